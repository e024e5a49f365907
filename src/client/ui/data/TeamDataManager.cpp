/*
 * Everything here works on one shared record, the data centre's TEAM_RES entry: replies and pushes
 * fetch it, change it, save it back and then send a message so that open screens redraw. The
 * queries fetch the record again on each call and answer with an empty, false or zero result while
 * there is none. Bench activation runs from the confirm window through a count of the bag's items,
 * and ends in either a server request or the quick-buy window. The title functions read rows
 * copied from a static sheet on first use, so loadChengHaoRows must have run before a title is
 * looked up by id or the bonus total is taken.
 */
#include "client/ui/data/TeamDataManager.h"

#include <algorithm>
#include <cmath>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/DatType.h"
#include "client/common/dat/rows/FormationAddRow.h"
#include "client/ui/data/BagDataManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/CrewListBuilders.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using net::data::chengjiu::ChengJiuInfo;
using net::data::team::TeamMember;
using net::data::team::TeamRes;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& store() { return hub().data(); }

// The order here is the order of the titles in the list getChengHaoInfo returns. An id without a
// row in the sheet is left out when the rows are loaded.
constexpr std::array<int, 18> TITLE_IDS = {101,  102,  103,  104,  105,  106,  107,  1001, 1002,
                                           1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011};

// A number in its shortest decimal form: 5 "5", 0.5 "0.5".
std::string decimal(double value) { return EcmaConvert::toText(engine::codec::Json(value)).value_or("0"); }

// Cuts toward zero, 2.9 to 2 and -2.9 to -2. Infinity and NaN become 0, because converting them to
// int is undefined.
int truncated(double value) { return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0; }

}  // namespace

TeamDataManager::TeamDataManager() = default;
TeamDataManager::~TeamDataManager() = default;

// --- requests ---

void TeamDataManager::requestShowTeam(int serverId, int playerId) {
    // Without a command client the request is dropped and the caller is not told; the other
    // requests of this class do the same.
    if (auto* client = commandClient("other line-up")) client->modTeam().requestShowTeam(serverId, playerId);
}

// An id's place in roleIds is the position asked for it. The stored line-up does not change here,
// only when onRearrangeTeam takes the reply.
void TeamDataManager::requestRearrangeTeam(const std::vector<int>& roleIds) {
    if (auto* client = commandClient("line-up order")) client->modTeam().requestRearrangeTeam(Json(roleIds));
}

void TeamDataManager::requestChangeFormation(int slot, int roleId) {
    if (auto* client = commandClient("bench placement")) client->modTeam().requestChangeFormation(slot, roleId);
}

// --- replies ---

std::shared_ptr<TeamRes> TeamDataManager::storedTeam() const { return store().get(ClientDataType::TEAM_RES); }

void TeamDataManager::storeTeam(std::shared_ptr<TeamRes> team) {
    store().save(ClientDataType::TEAM_RES, std::move(team));
}

// Takes one pushed member into the stored line-up by its position. With three members stored,
// positions 0 to 2 replace, 3 appends, and 4 or -1 is logged and dropped. With no line-up stored
// there is nothing to update, but a member with a valid position is still sent to the UI.
void TeamDataManager::updateMemberData(std::shared_ptr<TeamMember> member) {
    if (!member) return;
    if (auto team = storedTeam()) {
        auto& members = team->team.members.value();
        // An index the line-up cannot hold would leave a gap or wrap around: it is refused.
        if (member->teamMember < 0 || static_cast<std::size_t>(member->teamMember) > members.size()) {
            engine::core::Trace::write("TeamDataManager: member push for position " +
                                       std::to_string(member->teamMember) + " outside the line-up of " +
                                       std::to_string(members.size()) + " ignored");
            return;
        }
        if (static_cast<std::size_t>(member->teamMember) < members.size()) {
            members[member->teamMember] = *member;
        } else {
            // The check above leaves only a position equal to the size, so the new member lands at
            // exactly the index it names.
            members.push_back(*member);
        }
        storeTeam(std::move(team));
    } else if (member->teamMember < 0) {
        engine::core::Trace::write("TeamDataManager: member push for a negative position ignored");
        return;
    }
    // The line-up page and an open skill panel (the member's engravings) take the member.
    hub().sendDataToUI(ClientDataType::TEAM_MEMBER_DATA, member);
}

// Replaces only the role part of the first member with this role id; position, equipment and
// skills stay as they are. Without a stored line-up, with an id of 0 or less, or with a role that
// is not in the line-up, nothing is stored or sent.
void TeamDataManager::updateMemberByRoleData(const net::data::role::RoleData& role) {
    auto team = storedTeam();
    if (!team || role.role_id <= 0) return;
    for (TeamMember& member : team->team.members) {
        if (member.role.role_id != role.role_id) continue;
        member.role = role;
        // The copy is made before team is moved into the store, since member is a reference into
        // that record. The UI message thus carries a member of its own.
        auto pushed = std::make_shared<TeamMember>(member);
        storeTeam(std::move(team));
        hub().sendDataToUI(ClientDataType::TEAM_MEMBER_DATA, std::move(pushed));
        return;
    }
}

// The other player's line-up goes straight to its window and never touches the stored record,
// which holds only the own line-up.
void TeamDataManager::onShowTeam(std::shared_ptr<net::data::team::TeamData> team) {
    if (!team || team->members.empty()) return hub().addSystemNotice(EMPTY_TEAM_NOTICE);
    openWindow(OTHER_TEAM_WINDOW, *team);
}

// Rebuilds the line-up in the order of the ids the reply lists. With roles 7, 8 and 9 stored, a
// reply of 9, 7 gives 9 at position 0 and 7 at position 1, and 8 leaves the line-up. An id that
// matches no member is skipped without using up a position.
void TeamDataManager::onRearrangeTeam(std::shared_ptr<net::data::team::RearrangeTeamRes> res) {
    // Hidden before the checks, so that an empty reply or a missing line-up also ends the loading
    // display.
    components::Loading::hideLoading();
    auto team = storedTeam();
    if (!res || !team) return;
    auto& members = team->team.members.value();
    std::vector<TeamMember> ordered;
    for (const Json& entry : res->role_list) {
        const int roleId = EcmaConvert::toInt32(entry);
        const auto it = std::find_if(members.begin(), members.end(),
                                     [roleId](const TeamMember& m) { return m.role.role_id == roleId; });
        if (it == members.end()) continue;
        // A copy, not a move out of members: the following ids are still searched in that list,
        // and it must be whole if the new order is refused.
        TeamMember moved = *it;
        const int position = static_cast<int>(ordered.size());
        moved.teamMember = position;
        // Equipment, skills and spirits each carry the member's position themselves, so they are
        // renumbered together with it. Otherwise they would still point at the old place.
        for (auto& equip : moved.equips) equip.teamMember = position;
        for (auto& skill : moved.skills) skill.teamMember = position;
        for (auto& spirit : moved.spirits) spirit.teamMember = position;
        ordered.push_back(std::move(moved));
    }
    // A refused order names none of the members: the line-up stays as it was.
    if (ordered.empty() && !members.empty()) {
        engine::core::Trace::write("TeamDataManager: line-up order naming no member ignored");
        return;
    }
    members = std::move(ordered);
    storeTeam(team);
    // The stored skill and equipment bag entries are overwritten with empty values. This comes
    // before the page swap and the redraw message, so that neither finds the entries from before
    // the new order.
    store().saveClintData(ClientDataType::SKILL_BAG_DATA.text, {});
    store().save(ClientDataType::EQUIP_BAG_DATA, std::shared_ptr<net::data::equip::EquipBagData>());
    if (GameUI* ui = hub().ui()) ui->swapPage(TEAM_PAGE);
    // The line-up page behind the order window is already shown: it redraws the new order now.
    hub().sendDataToUI(ClientDataType::TEAM_RES, team);
}

// Any value but 0 counts as success and closes the confirm. The bench itself is not changed here;
// its new state arrives through onUpdataSubTeam.
void TeamDataManager::onActivityFormationSucc(int succ) {
    if (succ == 0) {
        // A failed try: the confirm stays for another, with the count left.
        if (IBenchConfirm* confirm = exitPopUpPnl2_.get()) confirm->updateNum();
        return;
    }
    closeConfirms();
}

// Does nothing visible when no confirm is open, so callers need not check first. The reference is
// cleared after close() so that later replies do not reach a closed window.
void TeamDataManager::closeConfirms() {
    if (IBenchConfirm* confirm = exitPopUpPnl2_.get()) confirm->close();
    exitPopUpPnl2_ = {};
}

// Slots count from 0 but the text counts from 1: slot 3 reads as the 4th, names 3 items and gets
// the lowest of the three chance phrases. Slot 0 is certain, 1 and 2 have the higher chance. A
// slot outside 0 to 7 gives an empty text. The count comes from eatItemNum, while canJiHuo checks
// against the table through costItem.
std::string TeamDataManager::activationText(int pos) {
    if (pos < 0 || pos >= static_cast<int>(eatItemNum.size())) return {};
    const char* chance = pos == 0 ? "100%可以激活。" : pos <= 2 ? "有较高几率可以激活。" : "有一定几率可以激活。";
    return "激活第" + std::to_string(pos + 1) + "位需要消耗守护之泪" + std::to_string(eatItemNum[std::size_t(pos)]) +
           "个，" + chance + "是否确认激活？";
}

// A missing settings row counts as 0, and a number below 1000 is not taken as an item id; in both
// cases BENCH_ITEM is used.
int TeamDataManager::benchItem() {
    const auto* id = common::dat::row(common::dat::FORMATION_SETTINGS_SHEET, std::string_view("itemId"));
    const int item = id ? id->number() : 0;
    return item < 1000 ? BENCH_ITEM : item;
}

// A negative slot and a slot without a table row both give 0.
int TeamDataManager::costItem(int pos) {
    if (pos < 0) return 0;
    const auto* slot = common::dat::row(common::dat::FORMATION_ADDS_SHEET, pos);
    return slot ? slot->costItem : 0;
}

// Compares the bag's count with the slot's cost; with no bag data yet the count is 0. Needing 3
// and owning 2 closes the confirm and opens the quick buy with needed set to 3, the full cost and
// not the missing 1.
bool TeamDataManager::canJiHuo(int pos, int /*poolId: the quick-buy window keeps its own icon pool*/) {
    const int owned = store().bagData ? store().bagData->getItemCount(benchItem()) : 0;
    const int needed = costItem(pos);
    if (owned >= needed) return true;
    closeConfirms();
    BenchBuy buy;
    buy.needed = needed;
    // If several articles sell the bench item, the last one is kept. If none does, the window
    // opens with a default article.
    for (CashArticle& article : CashShopDataManager::getCashItems(CashShopDataManager::DAOJU))
        if (article.itemId() == benchItem()) buy.article = std::move(article);
    openWindow(BENCH_BUY_WINDOW, buy);
    return false;
}

void TeamDataManager::showSubTeamPop(int pos, int poolId) {
    // The reference is kept because onActivityFormationSucc and closeConfirms reach the open
    // confirm through it.
    exitPopUpPnl2_ = openWindow(BENCH_CONFIRM_WINDOW, BenchSlot{pos, poolId});
}

void TeamDataManager::activate(const BenchSlot& slot) {
    // On false, canJiHuo has already closed the confirm and opened the quick buy. On true the
    // confirm stays open until onActivityFormationSucc answers.
    if (!canJiHuo(slot.pos, slot.poolId)) return;
    if (auto* client = commandClient("bench activation")) client->modTeam().requestActivityFormation(slot.pos);
}

// Replaces the whole formation part of the record and leaves the members alone. Without a stored
// line-up the update is dropped.
void TeamDataManager::onUpdataSubTeam(std::shared_ptr<net::data::team::FormationData> formation) {
    auto team = storedTeam();
    if (!formation || !team) return;
    team->formation = *formation;
    storeTeam(team);
    hub().sendDataToUI(ClientDataType::TEAM_RES, team);
}

// --- queries ---

bool TeamDataManager::isInTeam(int roleId) const {
    const auto ids = getRoleIdInTeam();
    return std::find(ids.begin(), ids.end(), roleId) != ids.end();
}

bool TeamDataManager::isInSubTeam(int roleId) const {
    const auto team = storedTeam();
    if (!team) return false;
    // The states are raw JSON values, so each is converted to a number before it is compared with
    // the role id.
    for (const Json& state : team->formation.formStates)
        if (EcmaConvert::toInt32(state) == roleId) return true;
    return false;
}

std::vector<int> TeamDataManager::getRoleIdInTeam() const {
    std::vector<int> ids;
    if (const auto team = storedTeam())
        for (const TeamMember& member : team->team.members) ids.push_back(member.role.role_id);
    return ids;
}

// Matches the member's own teamMember field, not its index in the list. The name comes from the
// role table, so the result is also empty while the role data is not loaded.
std::string TeamDataManager::getMemberName(int teamMember) const {
    const auto team = storedTeam();
    if (!team || !store().roleData) return {};
    for (const TeamMember& member : team->team.members)
        if (member.teamMember == teamMember) return crew::roleName(store().roleData->roleDats(), member.role.role_id);
    return {};
}

// apt belongs to the role's table row and not to the member, so each member is looked up by role
// id. A member whose role has no row is passed over.
bool TeamDataManager::hasPlayer(int apt) const {
    const auto team = storedTeam();
    if (!team || !store().roleData) return false;
    const auto& sheet = store().roleData->roleDats();
    for (const TeamMember& member : team->team.members) {
        const auto* row = sheet.find(member.role.role_id);
        if (row && row->apt == apt) return true;
    }
    return false;
}

int TeamDataManager::teamLimit() const { return store().playerDat ? store().playerDat->team_limit : 0; }

// --- rows ---

std::vector<crew::TileEntry> TeamDataManager::getTileListData(const std::vector<TeamMember>& members, bool fill) const {
    // With fill on, a limit of 5 and 3 members give 5 rows, the last two empty; a limit of 2 still
    // gives 3, so no member is cut off. A negative limit is raised to 0 before the cast, which
    // would otherwise turn it into a huge count.
    const std::size_t count =
        fill ? std::max(static_cast<std::size_t>(std::max(0, teamLimit())), members.size()) : members.size();
    std::vector<crew::TileEntry> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        crew::TileEntry row;
        if (i < members.size()) {
            row.role_id = members[i].role.role_id;
            // Each row owns a copy of its member, so it stays valid and unchanged when the list
            // passed in goes away.
            row.content = std::make_shared<const TeamMember>(members[i]);
            row.exp = members[i].role.exp;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The order is fixed: members as listed, then the titles, then the bench. Three members with the
// bench give five rows. Only member rows carry a role id and the icon pool.
std::vector<crew::HeadRow> TeamDataManager::getRoleHeadListData(const net::data::team::TeamData& team, int poolId,
                                                                bool bench) {
    std::vector<crew::HeadRow> rows;
    for (const TeamMember& member : team.members) {
        crew::HeadRow row;
        row.type = crew::HeadRow::FULL;
        row.role_id = member.role.role_id;
        row.poolid = poolId;
        rows.push_back(std::move(row));
    }
    crew::HeadRow titles;
    titles.type = crew::HeadRow::CHENGHAO;
    titles.bgImage = "icon_chenghao";
    rows.push_back(titles);
    if (bench) {
        crew::HeadRow subTeam;
        subTeam.type = crew::HeadRow::SUB_TEAM;
        subTeam.bgImage = "icon_bu";
        rows.push_back(subTeam);
    }
    return rows;
}

// --- titles ---

void TeamDataManager::loadChengHaoRows() {
    // Rows already loaded are never read again. If no row was found the list is still empty, and
    // the next call tries once more.
    if (!chengHaoDatInfo.empty()) return;
    for (int id : TITLE_IDS) {
        if (const auto* row = common::dat::row(common::dat::CHENGJIU_SHEET, id)) chengHaoDatInfo.emplace_back(id, *row);
    }
}

// The pointer leads into chengHaoDatInfo and holds only as long as that list is not changed.
const common::dat::ChengJiuRow* TeamDataManager::getOneChengHaoInfoByID(int id) const {
    for (const auto& [titleId, row] : chengHaoDatInfo)
        if (titleId == id) return &row;
    return nullptr;
}

void TeamDataManager::describeTitle(crew::ChengHaoInfo& info, const common::dat::ChengJiuRow& row) {
    info.chenghaoName = row.name.value_or("");
    info.iconName = row.icon.texture.value_or("");
    info.desc = row.desc.value_or("");
    // An unset limit leaves the value info already has, and so does a levelNeed that is not an
    // object; the texts become empty instead.
    if (row.isTimeLimit) info.isTimeLimit = *row.isTimeLimit;
    info.type = row.needType.value_or("");
    info.baseId = row.baseId;
    if (row.levelNeed.is_object()) info.levelNeed = row.levelNeed;
}

// Gives one entry for each loaded title, held or not. A title the player does not hold keeps the
// default level and shows the plain rate; a held one takes its state from the record and shows the
// bonus text for its level.
std::vector<crew::ChengHaoInfo> TeamDataManager::getChengHaoInfo(const std::vector<ChengJiuInfo>& held) {
    loadChengHaoRows();
    std::vector<crew::ChengHaoInfo> titles;
    for (const auto& [id, row] : chengHaoDatInfo) {
        crew::ChengHaoInfo info;
        info.id = id;
        const double rate = row.addRate;
        info.addRate = decimal(rate);
        const auto own =
            std::find_if(held.begin(), held.end(), [&info](const ChengJiuInfo& t) { return t.id == info.id; });
        if (own != held.end()) {
            info.level = own->level;
            info.available = own->available;
            info.lastLevel = own->lastLevel;
            info.lastUpdateTime = own->lastUpdateTime;
            info.left = own->left;
            info.owen = true;
            info.addRate = crew::ChengHaoInfo::bonusText(rate, own->level);
        }
        describeTitle(info, row);
        titles.push_back(std::move(info));
    }
    return titles;
}

// Adds up the bonuses of the available titles in two passes: rate times level for each, then an
// extra for a title whose base title is also held. With both available, a base of rate 2 at level
// 3 gives 6, a title of rate 0.5 at level 5 gives 2 (2.5 cut), and the extra is 2.5 * 6 = 15,
// together 23. Each term is cut on its own, so two bonuses of 2.5 add 4, not 5. Before the rows
// are loaded the total is 0.
int TeamDataManager::getZongQiShi(const std::vector<ChengJiuInfo>& held) const {
    int total = 0;
    for (const ChengJiuInfo& title : held) {
        const auto* row = getOneChengHaoInfoByID(title.id);
        if (!title.available || row == nullptr) continue;
        total += truncated(row->addRate * title.level);
    }
    for (const ChengJiuInfo& title : held) {
        const auto* row = getOneChengHaoInfoByID(title.id);
        if (!title.available || row == nullptr) continue;
        const int baseId = row->baseId;
        // A baseId of 0 means the title builds on no other, so it earns no extra.
        if (baseId == 0) continue;
        for (const ChengJiuInfo& base : held) {
            if (base.id != baseId) continue;
            const auto* baseRow = getOneChengHaoInfoByID(base.id);
            if (baseRow == nullptr) continue;
            total += truncated(row->addRate * title.level * (baseRow->addRate * base.level));
        }
    }
    return total;
}

// The value is already a percentage and is not scaled: HP with 0.5 reads "，生命提高0.5%". An attribute
// outside the four keeps its own name in the text.
std::string TeamDataManager::getCombineString(const std::string& attType, double value) {
    std::string word = attType;
    if (attType == "HP")
        word = "生命";
    else if (attType == "MP")
        word = "气力";
    else if (attType == "ATK")
        word = "攻击力";
    else if (attType == "DEF")
        word = "防御";
    return "，" + word + "提高" + decimal(value) + "%";
}

}  // namespace client::ui::data
