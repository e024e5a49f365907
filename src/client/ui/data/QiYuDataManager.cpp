/*
 * Builds the activity lists the hub pages show, sends the player's activity requests and applies
 * the answers. The list builders are const and read what the data centre holds at the moment of
 * the call, so a page has to ask again to see a change. Requests return nothing; their outcome
 * comes in through the reply handlers, which change the stored records, push them to the UI under
 * a ClientDataType key and open result windows. Two flows keep state between calls: a login-streak
 * claim leaves its rewards in loginGains, and a prayer leaves its result in _xuyuanRes until its
 * effect has ended.
 */
#include "client/ui/data/QiYuDataManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/GlobalVars.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/XuYuanRows.h"
#include "client/common/dat/rows/XuYuanSoulRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/TeaProcessor.h"
#include "client/net/client/handlers/XuyuanProcessor.h"
#include "client/net/client/handlers/ZhaoCaiProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/huodong/CanBaiItem.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/FudiManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/WarDataManager.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using qiyu::ActivityEntry;
using qiyu::ActivityPage;
namespace huodong = net::data::huodong;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& data() { return hub().data(); }

// With no player loaded the level is 0, which is below every level gate, so the gated entries stay
// out of the lists instead of the call failing.
int playerLevel() { return data().player ? data().player->level : 0; }

// An entry of the word's icon and caption: "qiyu_" + word + "_icon" and "_text".
ActivityEntry entry(const char* type, const char* word, ActivityPage page) {
    const std::string base = std::string("qiyu_") + word;
    // The index, the page id and the payload pointers keep their defaults here; the list builders
    // fill them in for activities that can appear more than once.
    ActivityEntry made;
    made.type = type;
    made.icon = base + "_icon";
    made.text = base + "_text";
    made.page = page;
    return made;
}

// endTime counts seconds from the moment initTime was stamped, while the clock runs in
// milliseconds, hence the division. With endTime 600 and 300000 ms gone, passed is 300 and the
// activity still runs; at 600000 ms the difference is 0 and it is over. It also needs spins left,
// and a missing record counts as not running.
bool zhaoCaiRunning(const huodong::ZhaoCaiRes* fortune) {
    if (!fortune) return false;
    const double passed = (net::data::ArrivalClock::nowMs() - fortune->initTime) / 1000.0;
    return fortune->endTime - passed > 0 && fortune->left > 0;
}

// Pairs of player level and gold, in ascending level order, which is the order the prize rows are
// shown in. The number of pairs has to equal LEVEL_PRIZES: the hub drops its level-prize entry
// once that many prizes are claimed, so a tenth pair without raising the constant would hide a
// prize that can still be taken.
constexpr std::pair<int, int> LEVEL_PRIZE_TABLE[] = {{3, 50},   {5, 60},   {10, 100}, {15, 300}, {21, 300},
                                                     {26, 500}, {30, 600}, {33, 800}, {35, 1000}};

// Runs the request at once with the command client, or drops it silently when commandClient gives
// none. A caller that must know whether the request went out, or that changes state along with it,
// has to fetch the client itself, as requestGainForContinuousLogin does.
template <class Send>
void send(const char* what, Send request) {
    if (auto* client = commandClient(what)) request(*client);
}

// A free function without captured state, so that its address can serve as the callback of
// requestRoleBiguan. It looks the client up again when it runs, so a callback that comes late does
// not use a client fetched earlier.
void askRetreatState() {
    send("cultivation query", [](auto& client) { client.modPlayer().requestOpenBiguan(); });
}

// A number-keyed object's values in numeric key order, each with its key; a key that is no
// number sorts last, in its place.
std::vector<std::pair<int, const net::data::Json*>> byNumericKey(const net::data::Json& object) {
    // Each element pairs the sort number with the result pair, so the numeric key orders the list
    // and is then thrown away. Keys "10", "2" and "x" come out as "2", "10", "x", where text order
    // would put "10" first. The value pointers lead into the given object, which must outlive the
    // result and stay unchanged meanwhile.
    std::vector<std::pair<double, std::pair<int, const net::data::Json*>>> keyed;
    if (!object.is_object()) return {};
    for (const auto& [key, value] : object.items()) {
        const double number = EcmaConvert::textToNumber(key);
        // NaN compares false with everything, which would break the strict weak ordering the sort
        // requires; infinity gives such a key a defined place at the end.
        keyed.push_back({std::isnan(number) ? INFINITY : number, {EcmaConvert::toInt32(net::data::Json(key)), &value}});
    }
    // The stable sort keeps keys of equal number, such as "1" and "01", or several non-numeric
    // ones, in the order the object lists them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<int, const net::data::Json*>> out;
    out.reserve(keyed.size());
    for (auto& [number, value] : keyed) out.push_back(value);
    return out;
}

}  // namespace

// The two currencies are told by their type text alone and get negative ids in place of an item
// id; the id field counts only for other types.
long long qiyu::LoginReward::itemId() const {
    if (type == "yuanBao") return -1;
    if (type == "yinBi") return -2;
    return id;
}

QiYuDataManager& qiyuData() { return data().manager<QiYuDataManager>(); }
FudiManager& fudiManager() { return data().manager<FudiManager>(); }

float QiYuDataManager::pageHeight = 0;

// Constructor and destructor are defined here because the header only forward-declares EffectSet:
// the unique_ptr member needs the complete type wherever it may delete its object.
QiYuDataManager::QiYuDataManager() = default;
QiYuDataManager::~QiYuDataManager() = default;

// Entries are shown in the order they are pushed, so moving a block moves its cell. The noodle and
// maintenance entries are listed unconditionally; the others depend on a stored reply, a level
// gate, a setting or the team. An activity whose query has not been answered is therefore absent
// until the list is built again.
std::vector<ActivityEntry> QiYuDataManager::getQiYuAcitivities() const {
    const int level = playerLevel();
    // The settings may not be there yet; both switches then count as off.
    const auto& setting = GlobalVars::setting();
    const bool openInv = setting && setting->openInv;
    const bool openMonthCard = setting && setting->openMonthCard;
    std::vector<ActivityEntry> list;
    list.push_back(entry(ClientDataType::LA_MIAN_DATA, "lamian", ActivityPage::LA_MIAN));
    if (const auto logins = data().get(ClientDataType::CONTINUOUS_LANDING_RESULT)) {
        for (std::size_t i = 0; i < logins->size(); ++i) {
            ActivityEntry login =
                entry(ClientDataType::CONTINUOUS_LANDING_RESULT, "landing", ActivityPage::CONTINUOUS_LANDING);
            login.index = static_cast<int>(i);
            // The aliasing constructor points at one element but shares ownership of the whole
            // list, so the entry keeps its activity alive even after the data centre replaces the
            // stored list.
            login.huodongInfo = std::shared_ptr<const huodong::ContinuousLoginQueryResult>(logins, &(*logins)[i]);
            list.push_back(std::move(login));
        }
    }
    // Needs both the compile-time switch and a stored reply whose remain is not 0; without a reply
    // nothing is listed.
    const auto rebate = data().get(ClientDataType::CONSUME_REBATE_QUERY);
    if (CONSUME == 1 && rebate && rebate->remain != 0)
        list.push_back(entry(ClientDataType::CONSUME_REBATE_QUERY, "consume", ActivityPage::CONSUME_REBATE));
    if (zhaoCaiRunning(data().getDataByType<huodong::ZhaoCaiRes>(ClientDataType::ZHAOCAI_QUERY.text).get()))
        list.push_back(entry(ClientDataType::ZHAOCAI_QUERY, "zhaocai", ActivityPage::ZHAO_CAI));
    // The level gates are inclusive and follow display order, not level order. At level 15 this
    // entry (15) and the cultivation one (14) are listed, while the ones gated at 16 and 20 are
    // not.
    if (level >= TANBAO_LEVEL) list.push_back(entry(ClientDataType::TANBAO_OPEN, "tanbao", ActivityPage::TAN_BAO));
    if (openInv && data().get(ClientDataType::INVITATION_CODE_QUERY))
        list.push_back(entry(ClientDataType::INVITATION_CODE_QUERY, "invprize", ActivityPage::INV_PRIZE));
    if (openMonthCard && data().get(ClientDataType::MONTH_CARD_QUERY))
        list.push_back(entry(ClientDataType::MONTH_CARD_QUERY, "monthcard", ActivityPage::MONTH_CARD));
    const auto fudi = data().get(ClientDataType::LANGHUANFUDI_QUERY);
    if (fudi && fudi->left > 0)
        list.push_back(entry(ClientDataType::LANGHUANFUDI_QUERY, "xunbao", ActivityPage::LANG_HUN_FU_DI));
    // No stored record means the claims are unknown, so the entry waits for the reply. With eight
    // levels claimed it is still listed, with nine it is gone.
    const auto prizes = data().get(ClientDataType::LEVEL_PRIZE_DATA);
    if (prizes && prizes->levels.size() < LEVEL_PRIZES)
        list.push_back(entry(ClientDataType::LEVEL_PRIZE_DATA, "lvprize", ActivityPage::LEVEL_PRIZE));
    if (level >= CAIQUAN_LEVEL) list.push_back(entry(ClientDataType::CAI_QUAN_DATA, "caiquan", ActivityPage::CAI_QUAN));
    if (data().teamData && data().teamData->hasPlayer(1))
        list.push_back(entry(ClientDataType::XU_YUAN_DATA, "xuyuan", ActivityPage::XU_YUAN));
    list.push_back(entry(ClientDataType::CANBAI_QUERY_RESULT, "canbai", ActivityPage::CAN_BAI));
    if (level >= KAOROU_LEVEL)
        list.push_back(entry(ClientDataType::KAOROU_FIRST_PAGE, "kaorou", ActivityPage::KAO_ROU));
    if (level >= XIULIAN_LEVEL) list.push_back(entry(ClientDataType::XIULIAN_OPEN, "xiulian", ActivityPage::XIU_LIAN));
    if (const auto guidance = data().get(ClientDataType::ZHIDIAN_DATA)) {
        const auto& zhidians = guidance->zhidians.value();
        for (std::size_t i = 0; i < zhidians.size(); ++i) {
            ActivityEntry master = entry(ClientDataType::ZHIDIAN_DATA, "zhidian", ActivityPage::ZHI_DIAN);
            // The position in the stored list at the time of building. After a removal the later
            // positions move down by one, so an index taken from an older list can mean another
            // master.
            master.index = static_cast<int>(i);
            // A copy: a thanks erases its entry from the stored list, which moves the later ones.
            master.zhiDian = std::make_shared<const huodong::Zhidian>(zhidians[i]);
            list.push_back(std::move(master));
        }
    }
    return list;
}

std::vector<ActivityEntry> QiYuDataManager::getFireAcitivities() const {
    const int level = playerLevel();
    std::vector<ActivityEntry> list;
    if (level >= DRUSKLAIXI_LEVEL) list.push_back(entry(ClientDataType::DRUSKLAIXI_OPEN, "drusk", ActivityPage::DRUSK));
    if (level >= XUT_ZHAN_LEVEL)
        list.push_back(entry(ClientDataType::XUE_ZHAN_INDEX, "renzhan", ActivityPage::XUE_ZHAN));
    // One entry per group of fragments. They all share the same type, icon and caption, so the
    // page id and the skills are what tells them apart.
    if (const auto bag = data().get(ClientDataType::CAN_JUAN_BAG_DATA)) {
        for (auto& group : CanJuanDataManager::getCanJuanList(bag.get())) {
            ActivityEntry fragments = entry("canjuan", "canjuan", ActivityPage::CAN_JUAN);
            fragments.pageid = group.pageid;
            fragments.skills = std::move(group.skills);
            list.push_back(std::move(fragments));
        }
    }
    return list;
}

// Only an exact level matches: 10 gives 100, while 11 gives 0 and not the prize of the level
// below.
int QiYuDataManager::prizeGold(int level) {
    for (const auto& [prizeLevel, gold] : LEVEL_PRIZE_TABLE)
        if (prizeLevel == level) return gold;
    return 0;
}

std::vector<qiyu::LevelPrizeRow> QiYuDataManager::getLevelPrizeList() const {
    const auto claimed = data().get(ClientDataType::LEVEL_PRIZE_DATA);
    std::vector<qiyu::LevelPrizeRow> rows;
    int id = 0;
    // Ids run from 1 in table order, so level 3 has id 1 and level 35 has id 9. Without a stored
    // record every row shows as unclaimed.
    for (const auto& [level, gold] : LEVEL_PRIZE_TABLE)
        rows.push_back({.id = ++id, .level = level, .prize = gold, .geted = claimed && claimed->has(level)});
    return rows;
}

std::vector<qiyu::ContinuousLandingRow> QiYuDataManager::getContinuousLandingList(
    const huodong::ContinuousLoginQueryResult& result, std::shared_ptr<const engine::display::TextureAtlas> atlas,
    int poolId) {
    std::vector<qiyu::ContinuousLandingRow> rows;
    // The day is the row's position, not its key: keys "1" and "3" become days 1 and 2. The gain
    // state is looked up with that same number, so the rows must stay in numeric key order.
    for (const auto& [key, dayValue] : byNumericKey(result.actions)) {
        qiyu::ContinuousLandingRow row;
        row.day = static_cast<int>(rows.size()) + 1;
        for (const auto& [index, reward] : byNumericKey(*dayValue)) {
            // A malformed reward is left out without renumbering: the others keep the index from
            // their own key, so the indexes of a row may have gaps.
            if (!reward->is_object()) continue;
            // Missing fields do not reject the reward: id and count fall back to 0, and a type
            // that gives no text becomes an empty one.
            row.items.push_back({.index = index,
                                 .type = EcmaConvert::toText(reward->value("type", net::data::Json())).value_or(""),
                                 .id = EcmaConvert::toInt32(reward->value("id", net::data::Json(0))),
                                 .count = EcmaConvert::toInt32(reward->value("count", net::data::Json(0)))});
        }
        row.gainState = result.gainState(row.day);
        row.atlas = atlas;
        row.poolId = poolId;
        row.huoDongId = result.huoDongId.value_or("");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Up to VIP 2 the answer is 1 without a table lookup. Above that the row's count comes on top of
// that one prayer, so a row with count 3 gives 4; a level without a row falls back to 1.
int QiYuDataManager::prayerAllowance(int vipLevel) {
    if (vipLevel <= 2) return 1;
    const auto* row = common::dat::row(common::dat::XUYUAN_VIP_SHEET, vipLevel);
    return 1 + (row ? row->count : 0);
}

int QiYuDataManager::prayerItemId() {
    const auto* row = common::dat::row(common::dat::XUYUAN_SHEET, "info");
    return row ? row->itemid : 0;
}

// A linear search in which the first row with a matching source wins, so the row order matters if
// a source is listed twice.
int QiYuDataManager::getTargeRoleId(int roleId) {
    for (const auto& row : common::dat::sheet(common::dat::XUYUAN_SOUL_SHEET).rows())
        if (row.source == roleId) return row.gain;
    return 0;
}

// --- requests ---

void QiYuDataManager::requestZhidianQuery() {
    send("guidance query", [](auto& client) { client.modZhidian().requestQuery(); });
}
void QiYuDataManager::requestLevelPrizeQuery() {
    send("level-prize query", [](auto& client) { client.modLevelPrize().requestQuery(); });
}
void QiYuDataManager::requestZhaoCaiQuery() {
    send("fortune query", [](auto& client) { client.modZhaocai().requestQuery(); });
}

void QiYuDataManager::requestZhaoCai() {
    send("fortune spin", [](auto& client) { client.modZhaocai().requestZhaoCai(); });
}
// Login streaks have no processor of their own here; both their query and their claim go through
// the treasure-land one.
void QiYuDataManager::requestContinuousLoginQuery() {
    send("login-streak query", [](auto& client) { client.modFudi().requestQueryForContinuousLogin(); });
}
void QiYuDataManager::requestFudiQuery() {
    // The treasure-land cache is consulted inside the request, so it is asked only when there is a
    // client to send with.
    send("treasure-land query", [](auto& client) { client.modFudi().requestQuery(fudiManager().isRequestFudis()); });
}
void QiYuDataManager::requestKaoRouQuery() {
    send("fishing query", [](auto& client) { client.modTea().requestQuery(); });
}
void QiYuDataManager::requestXiuLianQuery() { askRetreatState(); }
void QiYuDataManager::requestConsumeRebateQuery() {
    send("spending-rebate query", [](auto& client) { client.modCZHuoDong().requestOpenConsumeHuodong(); });
}
void QiYuDataManager::requestMonthCardQuery() {
    send("month-card query", [](auto& client) { client.modCZHuoDong().requestOpenMonthCardHuodong(); });
}
void QiYuDataManager::requestInvitationQuery() {
    send("invitation query", [](auto& client) { client.modCZHuoDong().requestOpenInvPrize(); });
}

void QiYuDataManager::requestGainPrize(int level) {
    send("level-prize claim", [level](auto& client) { client.modLevelPrize().requestGainPrize(level); });
}
void QiYuDataManager::requestMealQuery() {
    send("meal query", [](auto& client) { client.modChiji().requestQuery(); });
}
void QiYuDataManager::requestEat() {
    send("meal", [](auto& client) { client.modChiji().requestEat(); });
}
void QiYuDataManager::requestCanBaiQuery() {
    send("maintenance query", [](auto& client) { client.modCanBai().requestQuery(); });
}
void QiYuDataManager::requestCanBaiSign() {
    send("maintenance", [](auto& client) { client.modCanBai().requestSign(); });
}
void QiYuDataManager::requestZhidianGain(int index, int doubling) {
    send("thanks", [=](auto& client) { client.modZhidian().requestGain(index, doubling); });
}
void QiYuDataManager::requestGainConsumeAmountPrize(int amount) {
    send("spending-rebate claim",
         [amount](auto& client) { client.modCZHuoDong().requestGainConsumeAmountPrize(amount); });
}
void QiYuDataManager::requestBuyMonthCard(int amount) {
    send("month-card purchase", [amount](auto& client) { client.modCZHuoDong().requestBuyMonthCardHuodong(amount); });
}
void QiYuDataManager::requestGainMonthCardPrize(int amount) {
    send("month-card claim", [amount](auto& client) { client.modCZHuoDong().requestGainMonthCardPrize(amount); });
}
void QiYuDataManager::requestGainInvPrize(int index) {
    send("invitation claim", [index](auto& client) { client.modCZHuoDong().requestGainInvPrize(index); });
}
void QiYuDataManager::requestFudiGain(int fudiId) {
    send("treasure-land dig", [fudiId](auto& client) { client.modFudi().requestGain(fudiId); });
}
// The retreat's state is asked for once the start has been answered: sent beside it, the query
// can be answered first (the two go on separate connections) and show no retreat.
void QiYuDataManager::requestRoleBiguan(int roleId) {
    send("cultivation start",
         [roleId](auto& client) { client.modPlayer().requestRoleBiguan(roleId, &askRetreatState); });
}
void QiYuDataManager::requestRoleChuguan() {
    send("cultivation end", [](auto& client) { client.modPlayer().requestRoleChuguan(); });
}
void QiYuDataManager::requestXuyuanQuery() {
    send("prayer query", [](auto& client) { client.modXuyuan().requestQuery(); });
}
void QiYuDataManager::requestXuyuan() {
    send("prayer", [](auto& client) { client.modXuyuan().requestXuyuan(); });
}
void QiYuDataManager::requestChangeRole(int roleId) {
    send("prayer member", [roleId](auto& client) { client.modXuyuan().requestChangeRole(roleId); });
}
void QiYuDataManager::requestGainForContinuousLogin(const std::string& huoDongId, int day,
                                                    std::vector<qiyu::LoginReward> gains) {
    // The client is checked before loginGains is touched, so a claim that cannot be sent leaves
    // the earlier rewards in place. They are stored before sending, so that they are there
    // whenever the answer is handled. A second claim made before the first is answered overwrites
    // them.
    auto* client = commandClient("login-streak claim");
    if (!client) return;
    loginGains = std::move(gains);
    client->modFudi().requestGainForContinuousLogin(huoDongId, day);
}

// --- replies ---

void QiYuDataManager::onLevelPrizeQueryResult(std::shared_ptr<huodong::LevelPrizeQueryRes> res) {
    hub().sendDataToUI(ClientDataType::LEVEL_PRIZE_DATA, std::move(res));
}

// The loading cover goes first, so that a refused or empty answer also takes it away. The guard
// then drops failures, answers without a stored record and levels already claimed, so a repeated
// answer shows no second notice.
void QiYuDataManager::onLevelPrizeGainResult(std::shared_ptr<huodong::LevelPrizeGainRes> res) {
    components::Loading::hideLoading();
    const auto claimed = data().get(ClientDataType::LEVEL_PRIZE_DATA);
    if (!res || !res->suc || !claimed || claimed->has(res->level)) return;
    claimed->add(res->level);
    // The gold comes from the local table, not from the answer: level 10 gives the notice
    // "获得100元宝".
    hub().addSystemNotice(GOLD_NOTICE_HEAD + std::to_string(prizeGold(res->level)) + GOLD_NOTICE_TAIL);
    // The claim just added is counted, so this holds from the ninth prize on. The page then
    // removes the cell, and the gain answer is not pushed to it any more.
    if (claimed->levels.size() >= LEVEL_PRIZES) {
        if (auto* page = hubPage.get(); page && page->onStage()) page->hideHuoDongPage();
        return;
    }
    data().save(ClientDataType::LEVEL_PRIZE_DATA, claimed);
    hub().sendDataToUI(ClientDataType::LEVEL_GAIN_RES, std::move(res));
}

void QiYuDataManager::onQueryResult(std::shared_ptr<huodong::ZhidianQueryResult> res) {
    // Stamped before the push, so that a listener reached by it reads the time of this reply and
    // not of the one before.
    zhiDianQueryTime = net::data::ArrivalClock::nowMs();
    hub().sendDataToUI(ClientDataType::ZHIDIAN_DATA, std::move(res));
}

void QiYuDataManager::onGainResult(std::shared_ptr<huodong::ZhidianGainResult> res) {
    if (!res) return;
    // A thanks the server did not take (an answer that does not say it did) leaves its guidance
    // with the server: the entry and its cell stay, for another thanks.
    if (!res->succ) {
        hub().addSystemNotice(ZHIDIAN_FAILED_NOTICE);
        return;
    }
    // The stored entry goes before the page drops its cell, so a list built from then on no longer
    // contains the thanked master. Both removals use the index from the answer.
    if (const auto stored = data().get(ClientDataType::ZHIDIAN_DATA)) stored->removeAt(res->index);
    openWindow(ZHIDIAN_RESULT_WINDOW, *res);
    if (auto* page = hubPage.get(); page && page->onStage()) page->finishedOneZhiDian(res->index);
}

void QiYuDataManager::onCanBaiQueryResult(std::shared_ptr<huodong::CanBaiQueryResult> res) {
    hub().sendDataToUI(ClientDataType::CANBAI_QUERY_RESULT, std::move(res));
}

void QiYuDataManager::onCanBaiSignResult(std::shared_ptr<huodong::CanBaiSignResult> res) {
    components::Loading::hideLoading();
    if (!res) return;
    if (const auto stored = data().get(ClientDataType::CANBAI_QUERY_RESULT)) {
        // A broken streak takes precedence over a prize, so exactly one of the three notices is
        // shown. This has to run before the stored days are overwritten: with 4 days stored the
        // prize notice says 5.
        if (res->again != 0)
            hub().addSystemNotice(CANBAI_BROKEN_NOTICE);
        else if (res->hasPrize())
            hub().addSystemNotice("连续" + std::to_string(stored->days + 1) + "天，定有收获。");
        else
            hub().addSystemNotice(CANBAI_PLAIN_NOTICE);
        // The stored record is updated in place and pushed again under the query's key, so the
        // page refreshes as if a new query had been answered.
        stored->id = res->id;
        stored->days = res->days;
        stored->can = res->can;
        hub().sendDataToUI(ClientDataType::CANBAI_QUERY_RESULT, stored);
    }
    const huodong::CanBaiItem& found = res->item;
    // An item id of 0 means nothing was found. This part does not depend on the stored record, so
    // a find is shown even when no query reply is held.
    if (found.itemid == 0) return;
    const auto kind = common::enum_::ItemType::getItemTypeByItemid(found.itemid);
    if (!kind) return;
    using common::enum_::ItemType;
    // The meaning of quantity depends on the kind: it is the level of a found skill and the
    // strength of a found piece of equipment. For the three plain item kinds it is not passed on,
    // and any other kind opens no window.
    if (*kind == ItemType::Skill()) {
        net::data::skill::SkillData skill = SkillDataManager::baseSkill(found.itemid);
        skill.level = found.quantity;
        openWindow(WarDataManager::FOUND_SKILL_WINDOW, skill);
    } else if (*kind == ItemType::ZhuangBei()) {
        net::data::equip::EquipData piece = EquipDataManager::basePiece(found.itemid);
        piece.strength = found.quantity;
        openWindow(WarDataManager::FOUND_EQUIP_WINDOW, piece);
    } else if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu() || *kind == ItemType::LiBao()) {
        openWindow(WarDataManager::FOUND_ITEM_WINDOW, {found.itemid, FOUND_ITEM_TITLE});
    }
}

// Keeps order and length, one item per reward. Currencies pass through with their negative ids, so
// whoever shows the items must know those as well as real item ids.
std::vector<net::data::item::SimpleItemData> QiYuDataManager::gainItems(const std::vector<qiyu::LoginReward>& gains) {
    std::vector<net::data::item::SimpleItemData> items;
    items.reserve(gains.size());
    for (const qiyu::LoginReward& gain : gains) {
        net::data::item::SimpleItemData& item = items.emplace_back();
        item.itemid = static_cast<int>(gain.itemId());
        item.quantity = gain.count;
    }
    return items;
}

void QiYuDataManager::onLoginGains() {
    // With no rewards kept there is nothing to show, and the loading cover is not raised either.
    // The list itself is left as it is until the next claim replaces it.
    if (loginGains.empty()) return;
    components::Loading::showLoading();
    openWindow(BagDataManager::GAINED_ITEMS_WINDOW, gainItems(loginGains));
}

void QiYuDataManager::onXuyuanResult(std::shared_ptr<huodong::XuyuanRes> res) {
    if (!res) return;
    // An empty answer has already been turned away, so it cannot disturb a prayer that is playing.
    // A real one takes the place of the waiting result, whose window is then not opened, and the
    // old effect is dropped with it.
    _xuyuanRes = std::move(res);
    _xuyuanEffect.reset();
    GameUI* ui = GameUI::current();
    // Without a game UI there is nothing to play the effect on, so the result is shown at once and
    // the counts are still updated.
    if (!ui) return showXuyuanResult();
    // Face ids are role ids shifted by FACE_BASE, so role 123 becomes 42000123. The second face is
    // the role the soul table gives for the first; the third is the soul the answer says was
    // gained.
    const engine::codec::Json faces{{"face1", _xuyuanRes->soulId + FACE_BASE},
                                    {"face2", getTargeRoleId(_xuyuanRes->soulId) + FACE_BASE},
                                    {"face3", _xuyuanRes->souleGet + FACE_BASE},
                                    {"count", _xuyuanRes->count}};
    // The set holds a single effect, which is why it is started by index 0 and why the end of one
    // effect is the end of the whole prayer.
    _xuyuanEffect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{skills::effects::EffectFactory::KEY_XuYuan, faces}}, ui);
    _xuyuanEffect->setFuncOneEffectStop([this](int) {
        _xuyuanEffect->clear();
        _xuyuanEffect.reset();
        showXuyuanResult();
    });
    _xuyuanEffect->loadRes([this] { _xuyuanEffect->startByIndex(0); });
}

void QiYuDataManager::showXuyuanResult() {
    // Taking the result out of the member first makes a second call do nothing, and the local
    // pointer keeps it alive while the window opens.
    const auto res = std::exchange(_xuyuanRes, nullptr);
    if (!res) return;
    openWindow(XUYUAN_RESULT_WINDOW, *res);
    // The answer carries the new counts, so they are written into the stored state and pushed,
    // without another query. If no state is stored, only the window opens.
    if (const auto state = data().get(ClientDataType::XU_YUAN_DATA)) {
        state->freeCount = res->freeCount;
        state->vipCount = res->vipCount;
        hub().sendDataToUI(ClientDataType::XU_YUAN_DATA, state);
    }
}

}  // namespace client::ui::data
