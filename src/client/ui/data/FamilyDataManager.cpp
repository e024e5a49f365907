/*
 * Turns guild replies into display rows, keeps the player's own guild rank and a few session
 * values, and forwards guild requests to the guild processor. The row builders are pure
 * conversions: they copy what they need from the reply and leave it unchanged. The player's
 * membership is split between this object, which holds the rank, and the DataCenter, which holds
 * the guild id; onFamilyOpen sets both together. Requests do not wait for an answer, and apart
 * from the notice they change no state here.
 */
#include "client/ui/data/FamilyDataManager.h"

#include <algorithm>
#include <utility>

#include "client/common/KLUtil.h"
#include "client/common/dat/rows/BanghuiRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/banghui/BangEvent.h"
#include "client/net/data/banghui/BangMemberSimpleInfo.h"
#include "client/net/data/banghui/BanghuiMember.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

namespace {

using net::client::handlers::BanghuiProcessor;

// The guild module's processor, or null (with a trace) before a server is entered.
BanghuiProcessor* guild(const char* what) {
    // The label names the request for the trace; it is not part of what is sent.
    auto* client = commandClient(what);
    return client ? &client->modBanghui() : nullptr;
}

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Reads a table text as a number: "50" gives 50, while an absent text, or one that is not a
// number, gives 0.
int numberOf(const net::data::String& text) {
    return text ? net::data::EcmaConvert::toInt32(engine::codec::Json(*text)) : 0;
}

}  // namespace

std::string FamilyDataManager::getFamilyMemberPost(int post) { return std::string(BanghuiMember::postName(post)); }

// Joins the text, the mark and the age into one string, so a row carries both parts in a single
// field.
std::string FamilyDataManager::getFamilyEventStr(const BangEvent& event) {
    return event.text() + EVENT_AGE_MARK + event.ageText();
}

std::vector<FamilyDataManager::EventRow> FamilyDataManager::getEventsInfoList(const std::vector<BangEvent>& events,
                                                                              int zhanji) {
    std::vector<EventRow> rows;
    rows.reserve(events.size());
    // The same zhanji value is repeated on each row, and the events keep the order they came in.
    for (const BangEvent& event : events) rows.push_back({getFamilyEventStr(event), zhanji});
    return rows;
}

std::vector<FamilyDataManager::InfoRow> FamilyDataManager::getFamilyInfoList(
    const std::vector<BangMemberSimpleInfo>& members) {
    std::vector<InfoRow> rows;
    rows.reserve(members.size());
    // The first field is the row's index, read before the push: the first member gets 0, the
    // second 1. A member without a name gets an empty one.
    for (const BangMemberSimpleInfo& member : members)
        rows.push_back({static_cast<int>(rows.size()), member.name.value_or(std::string()),
                        getFamilyMemberPost(member.rank), member.level, member.arena_rank});
    return rows;
}

std::vector<FamilyDataManager::ShenQingRow> FamilyDataManager::getFamilyShenQingList(
    const std::vector<BanghuiMember>& applicants, const std::string& sortKey) {
    std::vector<ShenQingRow> rows;
    rows.reserve(applicants.size());
    for (const BanghuiMember& applicant : applicants)
        rows.push_back({applicant.name.value_or(std::string()), applicant.level, applicant.arena_rank,
                        applicant.server_id, applicant.player_id});
    // "rank" sorts by rank, smallest first; any other key, an empty one included, sorts by level,
    // lowest first. The sort is stable, so applicants that tie keep the reply's order: levels 30,
    // 12, 30 become 12, then the first 30, then the second.
    if (sortKey == "rank")
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return rows;
}

std::vector<FamilyDataManager::MemberRow> FamilyDataManager::getMemberInfo(const BanghuiMemberList* list, int poolId) {
    std::vector<MemberRow> rows;
    // No member list yet gives no rows, which a caller cannot tell from an empty guild.
    if (!list) return rows;
    // Sorts pointers so that the const list keeps its order and no member is copied. They point
    // into list->members, which must not change until the rows are built.
    std::vector<const BanghuiMember*> members;
    members.reserve(list->members.size());
    for (const BanghuiMember& member : list->members) members.push_back(&member);
    // distributionBefore has to be a strict ordering, false for two equal members, as
    // std::stable_sort requires; equal members then keep the list's order.
    std::stable_sort(members.begin(), members.end(), [](const BanghuiMember* a, const BanghuiMember* b) {
        return BanghuiMember::distributionBefore(*a, *b);
    });
    rows.reserve(members.size());
    for (const BanghuiMember* member : members)
        rows.push_back({member->server_id, member->player_id, member->name.value_or(std::string()), member->rank,
                        member->level, member->arena_rank, member->total_contrib, member->last_login, poolId});
    return rows;
}

FamilyDataManager::FamilyCurLevelInfo FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(int level) {
    // The sheet is keyed by the level as decimal text, so level 3 looks up "3". A level without a
    // row, such as one past the table's end, gives a default result.
    const auto* row = common::dat::row(common::dat::BANGHUI_LEVEL_SHEET, std::to_string(level));
    if (!row) return {};
    return {row->exp, row->memberLimit};
}

// Returns each requirement twice, as a number to compare with and as the table's own text. Without
// the table row the result is a default one, so a caller cannot see from it that the row was
// absent.
FamilyDataManager::CreateRequirements FamilyDataManager::createRequirements() {
    const auto* row = common::dat::row(common::dat::BANGHUI_INFO_SHEET, common::dat::BANGHUI_INFO_KEY);
    if (!row) return {};
    return {numberOf(row->createCost), numberOf(row->createReqVip), row->createCost.value_or(std::string()),
            row->createReqVip.value_or(std::string())};
}

// Counts by GB2312, where an ASCII letter takes one byte and a Chinese character two. name.size()
// would count the bytes of the string as stored, which in UTF-8 is three for a common Chinese
// character.
int FamilyDataManager::nameBytes(const std::string& name) {
    return common::KLUtil::getStringBytesLength(name, "gb2312", 2);
}

void FamilyDataManager::onFamilyOpen(const net::data::banghui::BanghuiOpenInfo& info) {
    // The rank is taken from the reply whether or not the player is in a guild.
    myRank = info.myrank;
    // 0 stands for no guild: the reply's id is used only when inGuild() holds, so leaving a guild
    // clears the id at the next open reply.
    dataCentre().familyId = info.inGuild() ? info.banghui_id : 0;
}

bool FamilyDataManager::onChangeRank(const net::data::banghui::ChangeRankRes& change) {
    const auto& data = dataCentre();
    // Both the server id and the player id must match, as a member is identified by the pair. A
    // change of someone else's rank returns false and leaves myRank alone; true tells the caller
    // that the player's own rank was set.
    if (change.server_id != data.serverId || change.player_id != data.playerId) return false;
    myRank = change.rank;
    return true;
}

// Drops the values held here for one login, so that the next does not start with them. The guild
// id lives in the DataCenter and is not reset here.
void FamilyDataManager::clearLogin() {
    myRank = 0;
    curNotice.reset();
    baoxiangNum = 0;
    fenpeiNum = 0;
}

// This and the requests below share one pattern: without a processor nothing is sent, and the
// caller gets no return value to tell it so.
void FamilyDataManager::requestOpenBanghui() {
    if (auto* p = guild("guild hub")) p->requestOpenBanghui();
}
// Sends the name as it is given; the checks by nameBytes and createRequirements are left to the
// caller.
void FamilyDataManager::requestCreateBanghui(const std::string& name) {
    if (auto* p = guild("guild founding")) p->requestCreateBanghui(name);
}
void FamilyDataManager::requestBanghuiList() {
    if (auto* p = guild("guild list")) p->requestBanghuiList();
}
void FamilyDataManager::requestSearchBanghui(const std::string& name) {
    if (auto* p = guild("guild search")) p->requestSearchBanghui(name);
}
void FamilyDataManager::requestBanghuiApply(int banghuiId) {
    if (auto* p = guild("guild application")) p->requestBanghuiApply(banghuiId);
}
void FamilyDataManager::requestCancelApply(int banghuiId) {
    if (auto* p = guild("guild application withdrawal")) p->requestCancelApply(banghuiId);
}
void FamilyDataManager::requestBanghuiDetail(int banghuiId) {
    if (auto* p = guild("guild detail")) p->requestBanghuiDetail(banghuiId);
}
void FamilyDataManager::requestBanghuiMembers() {
    if (auto* p = guild("guild members")) p->requestBanghuiMembers();
}
// Leaves myRank as it is, even when the ids are the player's own; onChangeRank sets it from the
// reply.
void FamilyDataManager::requestChangeRank(int serverId, int playerId, int rank) {
    if (auto* p = guild("guild post")) p->requestChangeRank(serverId, playerId, rank);
}
void FamilyDataManager::requestExpelMember(int serverId, int playerId) {
    if (auto* p = guild("guild expulsion")) p->requestExpelMember(serverId, playerId);
}
// Goes out at once, without asking the player to confirm. The stored rank and guild id stay until
// a later reply or clearLogin changes them; the same holds for requestLeaveBanghui.
void FamilyDataManager::requestDisbandBanghui() {
    if (auto* p = guild("guild disbanding")) p->requestDisbandBanghui();
}
void FamilyDataManager::requestLeaveBanghui() {
    if (auto* p = guild("guild leaving")) p->requestLeaveBanghui();
}
void FamilyDataManager::requestChangeNotice(const std::string& notice) {
    // Stored before the processor is looked up, so curNotice holds the new text ahead of any
    // answer and also when nothing could be sent.
    curNotice = notice;
    if (auto* p = guild("guild notice")) p->requestChangeNotice(notice);
}
void FamilyDataManager::requestBanghuiChat(const std::string& message) {
    if (auto* p = guild("guild chat")) p->requestBanghuiChat(message);
}
void FamilyDataManager::requestApplyList() {
    if (auto* p = guild("guild applicants")) p->requestApplyList();
}
void FamilyDataManager::requestAcceptApply(int serverId, int playerId) {
    if (auto* p = guild("guild acceptance")) p->requestAcceptApply(serverId, playerId);
}
void FamilyDataManager::requestRejectApply(int serverId, int playerId) {
    if (auto* p = guild("guild refusal")) p->requestRejectApply(serverId, playerId);
}
void FamilyDataManager::requestRejectAll() {
    if (auto* p = guild("guild refusals")) p->requestRejectAll();
}
void FamilyDataManager::requestContributeStats() {
    if (auto* p = guild("guild construction state")) p->requestContributeStats();
}
void FamilyDataManager::requestContribute(int type) {
    if (auto* p = guild("guild construction")) p->requestContribute(type);
}
void FamilyDataManager::requestOpenCaiquan() {
    if (auto* p = guild("guild game state")) p->requestOpenCaiquan();
}
void FamilyDataManager::requestStartCaiquan() {
    if (auto* p = guild("guild game start")) p->requestStartCaiquan();
}
void FamilyDataManager::requestChuquan(int hand) {
    if (auto* p = guild("guild game hand")) p->requestChuquan(hand);
}
void FamilyDataManager::requestCaiquanAttack(int hand) {
    if (auto* p = guild("guild game challenge")) p->requestCaiquanAttack(hand);
}
void FamilyDataManager::requestCaiquanAttackAgain(int hand) {
    if (auto* p = guild("guild game rematch")) p->requestCaiquanAttackAgain(hand);
}
void FamilyDataManager::requestBanghuiEvents(int eventType) {
    if (auto* p = guild("guild events")) p->requestBanghuiEvents(eventType);
}
void FamilyDataManager::requestOpenWar() {
    if (auto* p = guild("guild war")) p->requestOpenWar();
}
void FamilyDataManager::requestJoinWar(std::function<void()> onGaveUp) {
    // The callback is handed over by move. Without a processor it is destroyed uncalled when this
    // method returns, so a caller must not count on it to learn that nothing was sent.
    if (auto* p = guild("guild war sign-up")) p->requestJoinWar(std::move(onGaveUp));
}
void FamilyDataManager::requestUseLing(int atk, int def, int hp, int mp) {
    if (auto* p = guild("guild war tokens")) p->requestUseLing(atk, def, hp, mp);
}
void FamilyDataManager::requestGainWarPrize() {
    if (auto* p = guild("guild war prize")) p->requestGainWarPrize();
}
void FamilyDataManager::requestWatchWarReplay() {
    if (auto* p = guild("guild war replay")) p->requestWatchWarReplay();
}
void FamilyDataManager::requestViewWarRank(int history) {
    if (auto* p = guild("guild war standings")) p->requestViewWarRank(history);
}
void FamilyDataManager::requestWarJoinerList() {
    if (auto* p = guild("guild war formation")) p->requestWarJoinerList();
}
void FamilyDataManager::requestRearrangeMembers(const std::vector<std::string>& guids) {
    // Starts as an explicit array, so an empty list is sent as an empty array and not as null. The
    // guids keep the caller's order, which is the order being requested.
    engine::codec::Json list = engine::codec::Json::array();
    for (const std::string& guid : guids) list.push_back(guid);
    if (auto* p = guild("guild war order")) p->requestRearrangeMembers(list);
}
void FamilyDataManager::requestBangPrizeList() {
    if (auto* p = guild("guild spoils")) p->requestBangPrizeList();
}
void FamilyDataManager::requestPrizeDistributeList() {
    if (auto* p = guild("guild spoils log")) p->requestPrizeDistributeList();
}
// The receiver is named by the server and player id pair, as in the rank and expulsion requests;
// num is passed on without a range check.
void FamilyDataManager::requestDistributeWarPrize(int serverId, int playerId, int num) {
    if (auto* p = guild("guild spoils hand-out")) p->requestDistributeWarPrize(serverId, playerId, num);
}

}  // namespace client::ui::data
