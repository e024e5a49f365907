/*
 * Edits the stored owned-shell record and the stored line-up when shells change, and builds from
 * them and the shell table the lists that the shell pages draw. An edit takes the shared record,
 * changes its list through a reference and saves the record again. A list builder turns each
 * record or table row into a RenDaoItem, whose table part comes from fromRow, then sorts or groups
 * the items. A level-up starts in startLevelUp, which empties the selection and switches the page,
 * is sent by requestLevelUp, reaches the record in applyLevelUp and is cleared by endLevelUp.
 */
#include "client/ui/data/RenDaoManager.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

#include "client/GlobalVars.h"
#include "client/common/dat/rows/SpiritRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::ui::data {

namespace {

using common::dat::SpiritRow;
using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using net::data::spirit::SpiritData;
using net::data::spirit::SpiritPanelData;

game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

// The icon keys of an attribute code: as owned and exchange lists show it, and as a shell
// shown by its id (a prize) shows it.
struct Kind {
    std::string_view code;
    std::string_view key;
    std::string_view prizeKey;
};
// The first six kinds look the same in both places; the last four have a separate prize icon, so
// "ATK" gives "attack" for an owned shell and "attack_white" for a prize.
constexpr Kind KINDS[] = {
    {"REDUCE", "gedang", "gedang"},     {"REFLECT", "pozhao", "pozhao"},   {"HIT", "mingzhong", "mingzhong"},
    {"UNTI_BSK", "fangbao", "fangbao"}, {"BSK", "baoji", "baoji"},         {"AVD", "shanbi", "shanbi"},
    {"MP", "mp", "mp_white"},           {"ATK", "attack", "attack_white"}, {"HP", "hp", "hp_white"},
    {"DEF", "define", "define_white"},
};

std::string keyOf(std::string_view code, bool prize) {
    for (const Kind& kind : KINDS)
        if (kind.code == code) return std::string(prize ? kind.prizeKey : kind.key);
    // A code the table does not know has no icon.
    return {};
}

// Cuts a text at each ";" and keeps empty parts: "ATK;HP" gives two parts, "ATK;" gives "ATK" and
// an empty one, and an empty text gives one empty part, so the result is never empty. The parts
// are views into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(';');
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

int integer(std::string_view text) { return EcmaConvert::toInt32(EcmaConvert::textToNumber(text)); }

// An aptitude that is not A, B or C, an empty one included, ranks as 4, the same as "D".
int aptOf(const std::string& aptitude) {
    if (aptitude == "A") return 1;
    if (aptitude == "B") return 2;
    if (aptitude == "C") return 3;
    return 4;
}

// The row's name, aptitude, cost and attributes, with the icon keys of owned shells or of prizes.
void fromRow(RenDaoItem& item, const SpiritRow& row, bool prize) {
    item.name = row.name.value_or("");
    item.apt = aptOf(row.aptitude.value_or(""));
    item.jingqi = row.souleCount;
    const std::string code = row.attrType.value_or("");
    // Without a code attType stays empty, and attributes() then reports no attribute even though
    // the two numbers are filled in.
    if (code.empty()) {
        item.addAttribute = integer(row.add.value_or(""));
        item.base = integer(row.base.value_or(""));
        return;
    }
    const auto codes = split(code);
    if (codes.size() == 1) {
        item.attType = keyOf(code, prize);
        item.addAttribute = integer(row.add.value_or(""));
        item.base = integer(row.base.value_or(""));
        return;
    }
    // Reached with two or more codes. The keys are joined again with ";" because attributes()
    // splits attType the same way; an unknown code leaves an empty part, so later keys still line
    // up with their numbers in addAttributes and bases.
    item.spiritType = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) item.attType += (i ? ";" : "") + keyOf(codes[i], prize);
    // The texts need names of their own: split returns views, which would dangle if they pointed
    // into a temporary.
    const std::string add = row.add.value_or(""), base = row.base.value_or("");
    for (const auto part : split(add)) item.addAttributes.push_back(integer(part));
    for (const auto part : split(base)) item.bases.push_back(integer(part));
}

// Reads what a consumed shell yields from the "sell" row. Unlike aptOf, it does not treat an
// unknown aptitude as D: a shell missing from the table ranks as 4 but yields 0.
int sellExp(const std::string& aptitude) {
    const auto* sell = common::dat::row(common::dat::SPIRIT_COMMON_SHEET, "sell");
    if (!sell) return 0;
    if (aptitude == "A") return sell->A;
    if (aptitude == "B") return sell->B;
    if (aptitude == "C") return sell->C;
    if (aptitude == "D") return sell->D;
    return 0;
}

// Both ends count, so the range covers seven ids, 26000031 to 26000037.
bool isLeading(long long id) { return id >= RenDaoManager::FIRST_LEADING_ID && id <= RenDaoManager::LAST_LEADING_ID; }

// Names compared by their character codes, letters without case.
bool nameBefore(const std::string& a, const std::string& b) {
    // The cast to unsigned char is required: std::tolower has undefined behaviour for a negative
    // char, which the bytes of a non-ASCII name can be.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Groups items into rows of ROW_SIZE. Nine items give rows of 4, 4 and 1. Eight give 4 and 4, plus
// an empty third row with alwaysLastRow; no items give no row, or one empty row with it.
RenDaoManager::Rows rowsOf(std::vector<RenDaoItem> items, bool alwaysLastRow) {
    RenDaoManager::Rows rows;
    std::vector<RenDaoItem> row;
    for (auto& item : items) {
        row.push_back(std::move(item));
        // std::exchange hands the full row over and leaves a fresh empty one; after a plain move
        // the content of row would be unspecified.
        if (row.size() == RenDaoManager::ROW_SIZE) rows.push_back(std::exchange(row, {}));
    }
    if (alwaysLastRow || !row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::string uidOf(const SpiritData& spirit) { return spirit.uid.value_or(""); }

// Replaces the first shell of the list that same(shell) picks by spirit, or removes it when
// spirit is gone (quantity -1); appends a shell it does not find unless it is gone.
template <class Same>
void putIn(std::vector<SpiritData>& list, const SpiritData& spirit, Same same) {
    // Only the quantity -1 means gone; a quantity of 0 is stored like any other. When several
    // shells match, the later ones stay untouched.
    const auto found = std::find_if(list.begin(), list.end(), same);
    if (found != list.end()) {
        if (spirit.quantity == -1)
            list.erase(found);
        else
            *found = spirit;
    } else if (spirit.quantity != -1) {
        list.push_back(spirit);
    }
}

// The first shell of that uid in the list.
std::vector<SpiritData>::iterator findUid(std::vector<SpiritData>& list, const std::string& uid) {
    return std::find_if(list.begin(), list.end(), [&](const SpiritData& s) { return uidOf(s) == uid; });
}

// A shell the owned record gains replaces the stored one of its uid, else goes to the front or
// the end; false when no owned record is stored.
bool putOwned(const SpiritData& spirit, bool front) {
    // In contrast to putIn, the quantity is not looked at here: the shell is stored whatever it
    // says.
    auto owned = RenDaoManager::panel();
    if (!owned) return false;
    auto& list = owned->spirits.value();
    if (const auto found = findUid(list, uidOf(spirit)); found != list.end())
        *found = spirit;
    else
        list.insert(front ? list.begin() : list.end(), spirit);
    store().save(ClientDataType::OPEN_RENDAO_PAGE, owned);
    return true;
}

}  // namespace

// Dereferences the pointer without a check, so the data centre must already hold its shells
// manager when a screen calls this.
RenDaoManager& rendaoData() { return *store().rendaoData; }

// Gives callers one form for both kinds of shell: the single fields when spiritType is 0,
// otherwise one entry per key of attType. The keys set the number of entries, and a key without a
// matching number gets 0: keys "hp;mp" with add {5} and bases {20, 30} give hp 5/20 and mp 0/30.
std::vector<RenDaoItem::Attribute> RenDaoItem::attributes() const {
    if (spiritType == 0) {
        if (attType.empty()) return {};
        return {{attType, addAttribute, base}};
    }
    std::vector<Attribute> two;
    const auto keys = split(attType);
    for (std::size_t i = 0; i < keys.size(); ++i)
        two.push_back(
            {std::string(keys[i]), i < addAttributes.size() ? addAttributes[i] : 0, i < bases.size() ? bases[i] : 0});
    return two;
}

// With a level-1 value of 50 and 10 more per level, level 3 reads (3 - 1) x 10 + 50, that is
// "+70". A shell without attribute gives no text.
std::vector<std::string> RenDaoItem::valueTexts(int atLevel) const {
    std::vector<std::string> texts;
    for (const auto& attribute : attributes()) texts.push_back("+" + std::to_string(attribute.valueAt(atLevel)));
    return texts;
}

std::shared_ptr<SpiritPanelData> RenDaoManager::panel() { return store().get(ClientDataType::OPEN_RENDAO_PAGE); }

// The table supplies what all shells of an id share, the record what belongs to this one: level,
// experience, holder and uid.
RenDaoItem RenDaoManager::getRenDaoItemBySpiritData(const SpiritData& spirit, int poolId, Atlas atlas) const {
    RenDaoItem item;
    item.itemid = spirit.itemid;
    item.poolid = poolId;
    item.count = spirit.quantity;
    // A shell of an id the table does not know keeps the defaults: no name, aptitude D, no attribute.
    std::string aptitude;
    if (const auto* row = common::dat::row(common::dat::SPIRIT_SHEET, spirit.itemid)) {
        fromRow(item, *row, false);
        aptitude = row->aptitude.value_or("");
    }
    item.level = spirit.level;
    item.exp = spirit.exp;
    // A teamMember of -1 means nobody holds the shell. The name also stays empty while there is no
    // team data, and getOwenRenDaoItems then sorts a held shell among the unheld ones; teamMember
    // still tells them apart.
    if (spirit.teamMember != -1 && store().teamData)
        item.zhuangbeizhe = store().teamData->getMemberName(spirit.teamMember);
    item.teamMember = spirit.teamMember;
    item.memberPos = spirit.memberPos;
    item.uid = uidOf(spirit);
    item.addExp = sellExp(aptitude);
    item.atlas = std::move(atlas);
    return item;
}

std::optional<RenDaoItem> RenDaoManager::getRenDaoItemByItemId(long long itemId, int poolId, Atlas atlas) const {
    const auto* row = common::dat::row(common::dat::SPIRIT_SHEET, itemId);
    if (!row) return std::nullopt;
    RenDaoItem item;
    item.itemid = itemId;
    item.poolid = poolId;
    item.count = 1;
    item.level = 1;
    // Passing true picks the prize icons, so "MP" shows "mp_white" here and "mp" in the owned
    // list.
    fromRow(item, *row, true);
    item.atlas = std::move(atlas);
    return item;
}

// Brings one changed shell into both records. The two steps are independent: a missing owned
// record does not keep the line-up from being updated, nor the other way round.
void RenDaoManager::onUpdateSpiritInfo(const std::shared_ptr<SpiritData>& spirit) {
    if (!spirit) return;
    const std::string uid = uidOf(*spirit);
    if (auto owned = panel()) {
        putIn(owned->spirits.value(), *spirit, [&](const SpiritData& s) { return uidOf(s) == uid; });
        store().save(ClientDataType::OPEN_RENDAO_PAGE, owned);
    }
    // Only a shell with a holder has a slot to update in the line-up.
    if (spirit->teamMember == -1) return;
    auto team = store().get(ClientDataType::TEAM_RES);
    if (!team) return;
    auto& members = team->team.members.value();
    // An update for a member the stored line-up does not have changes nothing there.
    if (spirit->teamMember < 0 || spirit->teamMember >= static_cast<int>(members.size())) return;
    // teamMember is an index into the line-up, so 2 means its third member; the check above keeps
    // it in range.
    auto& slots = members[std::size_t(spirit->teamMember)].spirits.value();
    // The owned record is matched by uid, the line-up by slot: a shell arriving in an occupied
    // memberPos takes the place of the one there, whose uid differs.
    putIn(slots, *spirit, [&](const SpiritData& s) { return s.memberPos == spirit->memberPos; });
    store().save(ClientDataType::TEAM_RES, team);
}

void RenDaoManager::deleteOpenRenDaoRes(const SpiritData& spirit) {
    auto owned = panel();
    if (!owned) return;
    auto& list = owned->spirits.value();
    // An unknown uid removes nothing, and the unchanged record is simply saved again.
    if (const auto found = findUid(list, uidOf(spirit)); found != list.end()) list.erase(found);
    store().save(ClientDataType::OPEN_RENDAO_PAGE, owned);
}

bool RenDaoManager::putBought(const SpiritData& spirit) { return putOwned(spirit, true); }

bool RenDaoManager::putExchanged(const SpiritData& spirit) { return putOwned(spirit, false); }

// Carries out on the stored record what the level-up reply reports. Uids that are no longer stored
// are passed over, so applying the same reply twice gives the same record.
void RenDaoManager::applyLevelUp(const std::vector<std::string>& consumed, const SpiritData& raised) {
    auto owned = panel();
    if (!owned) return;
    auto& list = owned->spirits.value();
    for (const auto& uid : consumed)
        if (const auto found = findUid(list, uid); found != list.end()) list.erase(found);
    // Looked up only after the removals, because erasing from a vector invalidates iterators at
    // and behind the erased place. Only level and experience are taken over; holder, slot and
    // quantity stay as stored.
    if (const auto found = findUid(list, uidOf(raised)); found != list.end()) {
        found->level = raised.level;
        found->exp = raised.exp;
    }
    store().save(ClientDataType::OPEN_RENDAO_PAGE, owned);
}

RenDaoManager::Rows RenDaoManager::getRenDaoItemListData(int poolId) const {
    const auto owned = panel();
    if (!owned) return {};
    std::vector<RenDaoItem> items;
    const auto& list = owned->spirits.value();
    items.reserve(list.size());
    // Walks the record from its end: five stored shells 1 to 5 give the rows 5, 4, 3, 2 and 1.
    // Held shells are included, and the items carry no atlas.
    for (auto it = list.rbegin(); it != list.rend(); ++it) items.push_back(getRenDaoItemBySpiritData(*it, poolId));
    return rowsOf(std::move(items), false);
}

// Offers table rows that cost soul points and are not marked invisible, each as a level-1 shell.
// The order comes from inserting while walking the table, so it depends on the order of the rows.
std::vector<RenDaoItem> RenDaoManager::getRenDaoItemsByCanDuiHuan(int poolId, Atlas atlas) const {
    const auto& setting = GlobalVars::setting();
    // While no settings are present this is false, and shells with two attributes are left out.
    const bool twoKinds = setting && setting->multiTypeRD;
    std::vector<RenDaoItem> list;
    for (const auto& [key, row] : common::dat::sheet(common::dat::SPIRIT_SHEET).entries()) {
        if (row.souleCount <= 0 || row.invisible == 1) continue;
        if (!twoKinds && row.attrType.value_or("").find(';') != std::string::npos) continue;
        RenDaoItem item;
        item.itemid = static_cast<long long>(EcmaConvert::textToNumber(key));
        item.poolid = poolId;
        item.count = 1;
        item.level = 1;
        fromRow(item, row, false);
        item.atlas = atlas;
        const auto id = item.itemid;
        if (id == FOURTH_EXCHANGE_ID || id == FIFTH_EXCHANGE_ID) {
            // Positions count from 0 and hold at the moment of insertion only; a leading shell
            // inserted later pushes these one further back. The min keeps the iterator within the
            // list: with two shells so far, the fourth-place shell goes to index 2, the end.
            const std::size_t at = id == FOURTH_EXCHANGE_ID ? 4 : 5;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at, list.size())), std::move(item));
        } else if (isLeading(id)) {
            // Each leading shell goes before the earlier ones, so rows met as 31, 32, 33 (last
            // digits of the id) end up as 33, 32, 31.
            list.insert(list.begin(), std::move(item));
        } else {
            list.push_back(std::move(item));
        }
    }
    return list;
}

std::vector<RenDaoItem> RenDaoManager::getOwenRenDaoItems(int poolId, Atlas atlas) const {
    const auto owned = panel();
    if (!owned) return {};
    std::vector<RenDaoItem> items;
    items.reserve(owned->spirits.size());
    for (const auto& spirit : owned->spirits) items.push_back(getRenDaoItemBySpiritData(spirit, poolId, atlas));
    // Best aptitude first, then name, level and holder. Names are tested in both directions
    // because nameBefore ignores case: "Abc" and "abc" are equal to it and must fall through to
    // the level. Shells equal in everything keep their stored order.
    std::stable_sort(items.begin(), items.end(), [](const RenDaoItem& a, const RenDaoItem& b) {
        if (a.apt != b.apt) return a.apt < b.apt;
        if (nameBefore(a.name, b.name)) return true;
        if (nameBefore(b.name, a.name)) return false;
        // Levels compare as decimal texts, the larger text first: 20, 2, 10, 1.
        const std::string la = std::to_string(a.level), lb = std::to_string(b.level);
        if (la != lb) return la > lb;
        // Unheld shells (an empty name) before held ones, these by their holder's name.
        return a.zhuangbeizhe < b.zhuangbeizhe;
    });
    // The leading shells go to the front one by one, so they come in the reverse of their order.
    std::vector<RenDaoItem> ordered;
    std::vector<RenDaoItem> rest;
    ordered.reserve(items.size());
    rest.reserve(items.size());
    // Both parts keep the sorted order, so the rest needs no second sort.
    for (auto& item : items) (isLeading(item.itemid) ? ordered : rest).push_back(std::move(item));
    std::reverse(ordered.begin(), ordered.end());
    ordered.insert(ordered.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return ordered;
}

// Lists what may be consumed, the cheapest first: aptitude D before A, and within a name the
// lowest level first. Levels compare as numbers here, so 2 comes before 10, unlike in the owned
// list.
RenDaoManager::Rows RenDaoManager::getRenDaoShengJiListData(int poolId) const {
    const auto owned = panel();
    if (!owned) return {};
    // The raised shell is recognised by uid, since shengji_item is a copy and not the stored
    // shell. Without a raised shell, none is left out for its uid.
    const std::string target = shengji_item ? shengji_item->uid : std::string();
    std::vector<RenDaoItem> items;
    for (const auto& spirit : owned->spirits)
        if (spirit.teamMember == -1 && (!shengji_item || uidOf(spirit) != target))
            items.push_back(getRenDaoItemBySpiritData(spirit, poolId));
    std::stable_sort(items.begin(), items.end(), [](const RenDaoItem& a, const RenDaoItem& b) {
        if (a.apt != b.apt) return a.apt > b.apt;
        if (nameBefore(a.name, b.name)) return true;
        if (nameBefore(b.name, a.name)) return false;
        return a.level < b.level;
    });
    return rowsOf(std::move(items), true);
}

// Counts stored shells, not their quantities: an unheld entry adds 1 whatever its quantity.
int RenDaoManager::getRenDaototalCount() const {
    const auto owned = panel();
    if (!owned) return 0;
    return static_cast<int>(std::count_if(owned->spirits.begin(), owned->spirits.end(),
                                          [](const SpiritData& s) { return s.teamMember == -1; }));
}

// The levels are the keys of the sheet, which are texts, hence the conversion before comparing. An
// empty sheet gives 0.
int RenDaoManager::getRenDaoMaxLevel() {
    int highest = 0;
    for (const auto& entry : common::dat::sheet(common::dat::SPIRIT_LEVEL_SHEET).entries())
        highest = std::max(highest, integer(entry.key));
    return highest;
}

int RenDaoManager::getLevelUpTotalExpByLevel(int level, int apt) {
    // The inner max keeps the upper bound at 1 or more when the sheet is empty, as std::clamp
    // requires a lower bound not above the upper one. With a highest level of 30, level 35 reads
    // row 30 and level 0 reads row 1.
    const int clamped = std::clamp(level, 1, std::max(1, getRenDaoMaxLevel()));
    const auto* row = common::dat::row(common::dat::SPIRIT_LEVEL_SHEET, clamped);
    if (!row) return 0;
    switch (apt) {
        case 1:
            return row->expA;
        case 2:
            return row->expB;
        case 3:
            return row->expC;
        default:
            return row->expD;
    }
}

// Sets up everything the level-up page shares before switching to it, so that the page finds its
// shell and an empty selection. Without a UI the state is still set, but no page changes.
void RenDaoManager::startLevelUp(const RenDaoItem& item, const std::string& returnPage) {
    enterType = returnPage;
    shengji_item_arr.emplace();
    shengji_apt_arr.emplace();
    // A copy, so the level-up page does not depend on the lifetime of the list the item came from.
    shengji_item = std::make_shared<RenDaoItem>(item);
    if (GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(LEVEL_UP_PAGE);
}

// Clears the shell and the selection but leaves enterType, so the return page can still be read
// afterwards.
void RenDaoManager::endLevelUp() {
    shengji_item.reset();
    shengji_item_arr.reset();
    shengji_apt_arr.reset();
}

void RenDaoManager::requestOpenPanel() {
    if (auto* client = commandClient("shell panel")) client->modSpirit().requestOpenPanel();
}

void RenDaoManager::requestQuerySoul() {
    if (auto* client = commandClient("shell soul points")) client->modSpirit().requestQuerySoul();
}

void RenDaoManager::requestExchangeSpirit(long long itemId) {
    // The request takes an int; shell ids such as 26000031 fit into 32 bits.
    if (auto* client = commandClient("shell exchange"))
        client->modSpirit().requestExchangeSpirit(static_cast<int>(itemId));
}

void RenDaoManager::requestLearnSpirit(int type) {
    if (auto* client = commandClient("shell buy")) client->modSpirit().requestLearnSpirit(type);
}

void RenDaoManager::requestLevelUp() {
    if (!shengji_item) return;
    // Sent as an empty array when nothing is chosen. The stored record is not touched here; the
    // consumed shells leave it in applyLevelUp.
    auto consumes = engine::codec::Json::array();
    if (shengji_item_arr)
        for (const auto& uid : *shengji_item_arr) consumes.push_back(uid);
    if (auto* client = commandClient("shell level-up"))
        client->modSpirit().requestLevelUp(shengji_item->teamMember, shengji_item->memberPos, shengji_item->uid,
                                           consumes);
}

bool RenDaoManager::requestChangeSpirit(const std::string& uid) {
    // Without role data the member counts as -1, which the next check turns away just like an
    // untapped slot.
    const int member = store().roleData ? store().roleData->selectRolePos : -1;
    if (member < 0 || pos < 0 || uid.empty()) return false;
    auto* client = commandClient("shell change");
    if (!client) return false;
    client->modTeam().requestChangeSpirit(member, pos, uid);
    return true;
}

}  // namespace client::ui::data
