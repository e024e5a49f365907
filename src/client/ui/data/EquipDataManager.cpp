/*
 * Keeps the equipment pages supplied: it sends the bag, strengthening, refining, recasting and
 * stone commands, merges replies into the bag and line-up held by the data centre, and builds
 * sorted rows and page models. The page models are made from selectEquip, so a piece has to be
 * selected before they hold its data. Automatic strengthening is a loop through the server: a
 * reply either leads to the next request or ends the run, with a timeout and an error listener
 * guarding the wait. Fragment merges play an effect first and open the finished piece's window
 * when it stops.
 */
#include "client/ui/data/EquipDataManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "client/Eventer.h"
#include "client/PHPEvent.h"
#include "client/common/TimerManager.h"
#include "client/common/dat/DatTool.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/JingLianRows.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using common::dat::ItemRow;
using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using net::data::equip::EquipBagData;
using net::data::equip::EquipData;
using net::data::equip::FragmentBagData;
using net::data::team::TeamRes;
using Json = engine::codec::Json;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& centre() { return hub().data(); }
net::client::KLClient* client() { return game::GameClient::inst().client(); }

int playerLevel() { return centre().player ? static_cast<int>(centre().player->level) : 0; }
int playerSilver() { return centre().player ? static_cast<int>(centre().player->yinbi) : 0; }

std::shared_ptr<EquipBagData> cachedBag() { return centre().get(ClientDataType::EQUIP_BAG_DATA); }

// An equipment piece's row; null without one.
const ItemRow* equipRow(long long itemId) { return common::dat::row(common::dat::ZHUANGBEI_SHEET, itemId); }
// Its attribute at a strength: the base and the rise of every level above the first.
double attrAt(const ItemRow& dat, int strength) { return dat.base + (strength - 1) * dat.add; }

// Keeps two cases apart: a piece whose stones field was not received gives no value, while one
// received empty gives an empty vector.
std::optional<std::vector<int>> stonesOf(const EquipData& equip) {
    if (!equip.stones.received()) return std::nullopt;
    std::vector<int> stones;
    for (const Json& slot : equip.stones) stones.push_back(EcmaConvert::toInt32(slot));
    return stones;
}

// Names compare by their text with ASCII letters folded, byte by byte (the order of code
// points for UTF-8).
int compareNames(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast to unsigned char is needed because tolower is undefined for most negative
        // values, which UTF-8 bytes above 127 become where char is signed.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <class T>
int compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A row with the fields every builder shares.
EquipRow commonRow(const EquipData& equip, const ItemRow& dat, int poolId) {
    // attr is not filled here because the lists compute it in different ways, so a caller has to
    // set it before the row is used.
    EquipRow row;
    row.name = common::dat::text(&dat, &ItemRow::name);
    row.level = equip.strength;
    row.price = equip.shenjia;
    row.apt = dat.grade();
    row.attrType = EquipDataManager::getEquipTypeName(equip.itemid);
    row.poolid = poolId;
    row.uid = equip.uid.value_or("");
    row.teamMember = equip.teamMember;
    row.memberPos = equip.memberPos;
    row.teamMemberName = EquipDataManager::memberName(equip.teamMember);
    row.content = equip;
    row.equip_id = equip.itemid;
    row.jingLianLevel = equip.jingLianLevel;
    row.currJingLianValue = equip.currJingLianValue;
    return row;
}

std::string refineKind(const std::string& typeName) {
    if (typeName == "attack") return "jingtie";
    if (typeName == "define") return "sijing";
    if (typeName == "hp") return "lingmu";
    return {};
}

}  // namespace

// Rows are grades and columns are equipment types as getEquipType numbers them. Row 0 is all zero,
// so grade 0 costs nothing; grade 3 with type 1 multiplies the level's base cost by 2.
const std::array<std::array<double, 3>, 5> EquipDataManager::STRENGTH_MULTI = {{
    {0, 0, 0},
    {6, 3, 7},
    {6, 3, 7},
    {4.5, 2, 6},
    {3, 1, 4},
}};

EquipDataManager::EquipDataManager() = default;
EquipDataManager::~EquipDataManager() = default;

// At strength 1 the attribute formula adds no rise, so the piece has its bare base value; the
// merge window opens on such a piece.
EquipDataManager::EquipData EquipDataManager::basePiece(int equipId) {
    EquipData piece;
    piece.itemid = equipId;
    piece.strength = 1;
    return piece;
}

void EquipDataManager::requestOpenBag() {
    if (auto* c = client()) c->modEquip().requestOpenBag();
}

void EquipDataManager::requestOpenFragmentBag() {
    components::Loading::showLoading();
    if (auto* c = client()) c->modEquip().requestOpenFragmentBag();
}

void EquipDataManager::requestStrength(int teamMember, int memberPos, const std::string& uid) {
    if (auto* c = client()) c->modEquip().requestStrength(teamMember, memberPos, uid);
}

void EquipDataManager::requestSellEquip(const std::vector<std::string>& uids) {
    if (auto* c = client()) c->modEquip().requestSellEquip(Json(uids));
}

void EquipDataManager::requestEquipJingLian(const Json& payload) {
    if (auto* c = client()) c->modEquip().requestEquipJingLian(payload);
}

void EquipDataManager::requestChangeEquip(int teamMember, int equipPos, const std::string& uid) {
    if (auto* c = client()) c->modTeam().requestChangeEquip(teamMember, equipPos, uid);
}

void EquipDataManager::requestMergeFragment(int fragmentId) {
    if (auto* c = client()) c->modEquip().requestMergeFragment(fragmentId);
}

void EquipDataManager::requestSmeltEquip(const std::vector<std::string>& uids) {
    if (auto* c = client()) c->modEquip().requestSmeltEquip(Json(uids));
}

void EquipDataManager::requestRecast(int teamMember, int memberPos, const std::string& uid, int type) {
    if (auto* c = client()) c->modEquip().requestRecast(teamMember, memberPos, uid, type);
}

void EquipDataManager::requestOpenStoneBag() {
    if (auto* c = client()) c->modEquip().requestOpenStoneBag();
}

void EquipDataManager::requestMergeStone(int itemid, int quantity) {
    if (auto* c = client()) c->modEquip().requestMergeStone(itemid, quantity);
}

void EquipDataManager::requestInlayStone(int stoneid, const std::string& uid, int pos) {
    if (auto* c = client()) c->modEquip().requestInlayStone(stoneid, uid, pos);
}

void EquipDataManager::requestUnlayStone(const std::string& uid, int pos) {
    if (auto* c = client()) c->modEquip().requestUnlayStone(uid, pos);
}

// Takes the fifth digit from the right and subtracts 1: for 1020305 the division gives 102, its
// last digit is 2, and the type is 1. A digit of 0 gives -1, which strengthCost rejects.
int EquipDataManager::getEquipType(long long itemId) {
    // Integer arithmetic: a floating product (id x 0.0001) can truncate one below.
    return static_cast<int>((itemId / 10000) % 10) - 1;
}

std::string EquipDataManager::getEquipTypeName(long long itemId) {
    switch (getEquipType(itemId)) {
        case TYPE_WEAPON:
            return "attack";
        case TYPE_ARMOUR:
            return "define";
        case TYPE_ACCESSORY:
            return "hp";
        default:
            return {};
    }
}

// Goes from the type name to its group in the refining sheet's factor row, then to the grade. An
// unknown name or a missing row, group or grade gives no value, which refineBonus counts as 0.
std::optional<double> EquipDataManager::getAddValue(const std::string& typeName, int grade) {
    const char* kind = typeName == "attack"   ? "wuQi"
                       : typeName == "define" ? "fangJu"
                       : typeName == "hp"     ? "shiPin"
                                              : nullptr;
    if (!kind) return std::nullopt;
    const auto* add = common::dat::row(common::dat::JINGLIAN_SHEET, common::dat::JINGLIAN_ADD);
    const auto* byType = add ? add->find(kind) : nullptr;
    return byType ? byType->of(grade) : std::nullopt;
}

// Gives no value when the item has no row, so a caller can keep its old number. With base 100 and
// a rise of 10, strength 5 gives 100 + 4 x 10 = 140.
std::optional<double> EquipDataManager::baseAttr(long long itemId, int strength) {
    const ItemRow* dat = equipRow(itemId);
    if (!dat) return std::nullopt;
    return attrAt(*dat, strength);
}

double EquipDataManager::recastBonus(const EquipData& equip) {
    double sum = 0;
    for (const auto& recast : equip.recasts) sum += recast.addValue;
    return sum;
}

// The bonus grows with both strength and stage: strength 15, stage 2 and a factor of 4 give 1.5 x
// 2 x 4 = 12. Dividing by 10.0 keeps the fraction, where integer division would turn 1.5 into 1.
double EquipDataManager::refineBonus(const std::string& typeName, int grade, int strength, int stage) {
    if (stage <= 0) return 0;
    // A grade without a factor adds nothing rather than an unknown number.
    return strength / 10.0 * stage * getAddValue(typeName, grade).value_or(0.0);
}

double EquipDataManager::strengthCost(int level, int grade, int type) {
    // The bounds come first because grade and type index STRENGTH_MULTI directly. A grade, type or
    // level without data costs 0; a base of 100 with grade 1 and type 0 costs 600.
    if (grade < 0 || grade >= static_cast<int>(STRENGTH_MULTI.size()) || type < 0 || type > TYPE_ACCESSORY) return 0;
    const auto* base = common::dat::row(common::dat::EQUIP_STRENGTH_SHEET, level);
    if (!base) return 0;
    return base->value * STRENGTH_MULTI[grade][type];
}

std::string EquipDataManager::memberName(int teamMember) {
    if (teamMember < 0) return {};
    const auto team = centre().get(ClientDataType::TEAM_RES);
    if (!team) return {};
    for (const auto& member : team->team.members) {
        if (member.teamMember != teamMember) continue;
        return common::dat::text(common::dat::row(common::dat::ROLE_SHEET, member.role.role_id),
                                 &common::dat::RoleRow::name);
    }
    return {};
}

void EquipDataManager::updateLevelUpEquip(const EquipData& equip) {
    if (!selectEquip) return;
    selectEquip->level = equip.strength;
    selectEquip->price = equip.shenjia;
    if (auto attr = baseAttr(selectEquip->equip_id, selectEquip->level)) selectEquip->attr = *attr;
}

// Takes manual and automatic strengthening replies alike. The stored copies are updated first,
// then the stop checks run, and whether autoStrengthObj is still set decides between sending the
// next request and opening the result page.
void EquipDataManager::onStrengthResult(std::shared_ptr<EquipData> result) {
    if (!result) return;
    if (strengthResult && strengthResult->uid == result->uid) updateLevelUpEquip(*strengthResult);
    updateEquipData(*result);
    strengthResult = result;
    // The run goes on only for the piece it works on: a reply for another piece ends it.
    if (autoStrengthObj && result->uid != autoStrengthObj->uid) stopAutoStrength();
    // Checks whether the run can afford another step from the strength just reached. Without a
    // selected piece the type is -1 and the cost 0, so the level check alone decides. Silver equal
    // to the cost is enough to go on.
    if (autoStrengthObj) {
        const int grade = selectEquip ? selectEquip->apt : 0;
        const int type = selectEquip ? getEquipType(selectEquip->equip_id) : -1;
        const int cost = static_cast<int>(strengthCost(result->strength, grade, type));
        if (!canStrengthen(result->strength, playerLevel()) || playerSilver() < cost) stopAutoStrength();
    }
    components::Loading::hideLoading();
    // The target is tested again because the checks above may have cleared it. While the run lasts
    // the page is not swapped: the result is pushed, and loading, hidden for this reply, is shown
    // again for the next.
    if (autoStrengthObj) {
        requestStrength(autoStrengthObj->teamMember, autoStrengthObj->memberPos, autoStrengthObj->uid);
        guardAutoStep();
        hub().sendDataToUI(ClientDataType::EQUIP_STRENGTH_DATA, result);
        components::Loading::showLoading();
        return;
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage("02010202");
    hub().sendDataToUI(ClientDataType::EQUIP_STRENGTH_DATA, result);
}

// No level or silver check is made here; the first one happens when the reply reaches
// onStrengthResult. Setting autoStrengthObj is what makes that reply continue the run.
void EquipDataManager::startAutoStrength(const AutoStrength& target) {
    requestStrength(target.teamMember, target.memberPos, target.uid);
    autoStrengthObj = target;
    guardAutoStep();
}

// Forgets the target, so a late reply is handled as a single strengthening, and lets go of the
// timeout and the error listener.
void EquipDataManager::stopAutoStrength() {
    autoStrengthObj.reset();
    _autoGuard.clear();
}

// Called again for each step, so the timeout covers the wait for one reply and not the whole run.
// Clearing first keeps the guards of earlier steps from piling up.
void EquipDataManager::guardAutoStep() {
    _autoGuard.clear();
    // Its address is what counts: it is passed as an identity for the callback, and the value 0 is
    // not read here.
    static const char TIMEOUT_TAG = 0;
    _autoGuard += common::TimerManager::getInstance().add(
        common::TimerCallback(this, &TIMEOUT_TAG, [this] { stopAutoStrength(); }), true, AUTO_STRENGTH_TIMEOUT_TICKS);
    _autoGuard += Eventer::getInstance().addEventListener(PHPEvent::DATA_ERROR,
                                                          [this](engine::core::Event&) { stopAutoStrength(); });
}

// Patches the piece in both places that hold it: the bag and, if a member wears it, the line-up.
// Either may be missing and is then left alone. The callers do any sendDataToUI themselves.
void EquipDataManager::updateEquipData(const EquipData& equip) {
    if (auto bag = cachedBag()) {
        bag->putEquip(equip);
        centre().save(ClientDataType::EQUIP_BAG_DATA, bag);
    }
    if (equip.teamMember == -1) return;
    const auto team = centre().get(ClientDataType::TEAM_RES);
    if (!team) return;
    auto& members = team->team.members.value();
    // The wearer's index comes from the server: one outside the line-up patches nothing.
    if (equip.teamMember < 0 || static_cast<std::size_t>(equip.teamMember) >= members.size()) return;
    // A reference is needed, since a copy would lose the edit. A member's pieces are told apart by
    // memberPos, so the new piece replaces the one in that position, or is added when the position
    // has none.
    auto& worn = members[static_cast<std::size_t>(equip.teamMember)].equips.value();
    const auto slot =
        std::find_if(worn.begin(), worn.end(), [&](const EquipData& e) { return e.memberPos == equip.memberPos; });
    if (slot != worn.end()) {
        *slot = equip;
    } else {
        worn.push_back(equip);
    }
    centre().save(ClientDataType::TEAM_RES, team);
}

void EquipDataManager::onSellEquip(const net::data::equip::EquipSellRes& res) {
    hub().addSystemNotice(std::string(SELL_NOTICE) + SILVER_LABEL + "：" + std::to_string(res.yinbi));
    // Sold pieces are not taken out of the cached bag here; the bag is asked for again so that its
    // reply brings the new contents.
    requestOpenBag();
}

void EquipDataManager::showMergeMV(int equipId) {
    _equipId = equipId;
    startMergeEffect();
}

void EquipDataManager::onOpenFragmentBag(std::shared_ptr<FragmentBagData> bag) {
    hub().sendDataToUI(ClientDataType::EQUIP_FRAGMENT_BAG_DATA, std::move(bag));
}

// With no fragment bag stored nothing happens, not even the effect. Otherwise the bag is changed
// first; a true result from applyFragment starts the merge effect for the matching piece, and the
// bag is pushed in both cases.
void EquipDataManager::onUpdateFragmentInfo(const net::data::role::SoulData& fragment) {
    auto bag = centre().get(ClientDataType::EQUIP_FRAGMENT_BAG_DATA);
    if (!bag) return;
    if (bag->applyFragment(fragment)) {
        _equipId = fragment.id + FRAGMENT_TO_EQUIP;
        startMergeEffect();
    }
    hub().sendDataToUI(ClientDataType::EQUIP_FRAGMENT_BAG_DATA, bag);
}

void EquipDataManager::onReslutJingLIian(const Json& res) {
    auto reply = std::make_shared<Json>(res);
    // A reply that is not an object, or has no stage, is still pushed but opens no window. The
    // window needs a stage above the one in equipJLData: from 3, a reply of 4 opens it and a reply
    // of 3 does not.
    const auto stage = res.is_object() ? res.find("jingLianLevel") : res.end();
    if (equipJLData && stage != res.end() && EcmaConvert::toInt32(*stage) > equipJLData->curStage)
        openWindow(REFINE_RESULT_WINDOW, *reply);
    hub().sendDataToUI(ClientDataType::EQUIP_JINGLIAN, reply);
}

void EquipDataManager::startMergeEffect() {
    // A second start replaces the first, which is dropped unplayed.
    _mergeEffect.reset();
    // Without a UI the merged piece's window does not open either, since it is opened from the
    // effect's stop callback.
    GameUI* ui = GameUI::current();
    if (!ui) return;
    _mergeEffect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{MERGE_EFFECT_KEY, Json{{"equipId", _equipId}}}}, ui);
    _mergeEffect->setFuncOneEffectStop([this](int) {
        _mergeEffect->clear();
        _mergeEffect.reset();
        openWindow(MERGED_EQUIP_WINDOW, basePiece(_equipId));
    });
    _mergeEffect->loadRes([this] { _mergeEffect->startByIndex(0); });
}

// Returns a copy of the first match in bag order, so changing it does not change the bag.
// teamMember must match exactly, so -1 finds pieces nobody wears.
std::shared_ptr<EquipData> EquipDataManager::getEquipDataByItemId(int itemId, int maxStrength, int teamMember) const {
    const auto bag = cachedBag();
    if (!bag) return nullptr;
    for (const EquipData& equip : bag->equips)
        if (equip.itemid == itemId && equip.strength <= maxStrength && equip.teamMember == teamMember)
            return std::make_shared<EquipData>(equip);
    return nullptr;
}

// Picks the lowest strength, then the lowest refining stage, and the earlier piece on a full tie.
// Of strength 5 stage 0, strength 3 stage 2 and strength 3 stage 1, the last is chosen.
std::shared_ptr<EquipData> EquipDataManager::getEquipDataByItemIdWidthMinLossForPlayer(int itemId, int maxLevel,
                                                                                       int teamMember) const {
    const auto bag = cachedBag();
    if (!bag) return nullptr;
    const EquipData* best = nullptr;
    for (const EquipData& equip : bag->equips) {
        if (equip.itemid != itemId || equip.strength > maxLevel || equip.teamMember != teamMember) continue;
        if (!best || equip.strength < best->strength ||
            (equip.strength == best->strength && equip.jingLianLevel < best->jingLianLevel))
            best = &equip;
    }
    return best ? std::make_shared<EquipData>(*best) : nullptr;
}

int EquipDataManager::getEquipCountByItemId(int itemId, int maxStrength, int teamMember) const {
    const auto equip = getEquipDataByItemId(itemId, maxStrength, teamMember);
    return equip ? static_cast<int>(equip->quantity) : 0;
}

std::optional<EquipRow> EquipDataManager::bagRow(const EquipData& equip, int poolId, int tab) {
    const ItemRow* dat = equipRow(equip.itemid);
    if (!dat) return std::nullopt;
    EquipRow row = commonRow(equip, *dat, poolId);
    // The sum of strength value, refining bonus and recast values: 200, 11 and 7 make 218. The
    // select and sell lists leave the recast part out.
    row.attr = attrAt(*dat, equip.strength) + refineBonus(row.attrType, row.apt, equip.strength, equip.jingLianLevel) +
               recastBonus(equip);
    row.stones = stonesOf(equip);
    row.index = tab;
    row.itemSelected = false;
    row.recasts = equip.recasts.value();
    return row;
}

std::vector<EquipRow> EquipDataManager::getEquipBagDataList(const EquipBagData* bag, int poolId, int typeFilter,
                                                            int tab, bool autoPick) {
    strengthResult = nullptr;
    std::vector<EquipRow> rows;
    if (!bag) return rows;
    for (const EquipData& equip : bag->equips) {
        if (typeFilter != -1 && getEquipType(equip.itemid) != typeFilter) continue;
        auto row = bagRow(equip, poolId, tab);
        if (!row) continue;
        // A worn piece is kept out of the decompose list, and the reforge list takes grades 1 and
        // 2 only.
        if (tab == TAB_DECOMPOSE && row->teamMember != -1) continue;
        if (tab == TAB_REFORGE && row->apt != 1 && row->apt != 2) continue;
        rows.push_back(std::move(*row));
    }
    // Sorts by grade upwards, name, strength downwards, then teamMember downwards, which puts worn
    // pieces before unworn ones at -1. The sort is stable, so full ties keep bag order until the
    // decompose tab turns the whole list round.
    std::stable_sort(rows.begin(), rows.end(), [](const EquipRow& a, const EquipRow& b) {
        if (int c = compare(a.apt, b.apt)) return c < 0;
        if (int c = compareNames(a.name, b.name)) return c < 0;
        if (int c = compare(a.level, b.level)) return c > 0;
        return a.teamMember > b.teamMember;
    });
    if (tab == TAB_DECOMPOSE) std::reverse(rows.begin(), rows.end());
    // Runs after the final order is set, so the picks come from the top of the returned list.
    // Grades 1 and 2 and accessories are passed over without using up the limit.
    if (autoPick) {
        int picked = 0;
        for (EquipRow& row : rows) {
            if (picked == AUTO_PICK_LIMIT) break;
            if (row.apt == 1 || row.apt == 2 || getEquipType(row.equip_id) == TYPE_ACCESSORY) continue;
            row.itemSelected = true;
            ++picked;
        }
    }
    return rows;
}

std::vector<EquipRow> EquipDataManager::getEquipSelectListData(const EquipBagData* bag, int poolId, int slot, bool rank,
                                                               bool flip) const {
    std::vector<EquipRow> rows;
    if (!bag) return rows;
    const auto& setting = centre().listRankConfig;
    // Entry 0 serves the view of all slots, and a slot uses the entry after its own number: slot
    // -1 reads entry 0, slot 0 entry 1. The clamp keeps a larger slot on the last entry.
    const std::size_t settingIndex =
        static_cast<std::size_t>(std::clamp(slot + 1, 0, static_cast<int>(setting.size()) - 1));
    const auto& rankData = setting[settingIndex];
    for (const EquipData& equip : bag->equips) {
        if (slot != -1 && getEquipType(equip.itemid) != slot) continue;
        const ItemRow* dat = equipRow(equip.itemid);
        if (!dat) continue;
        EquipRow row = commonRow(equip, *dat, poolId);
        // Grade 1 is the first character of apts, so with "101" grade 2 is hidden. A grade of 0
        // wraps round to a huge unsigned index, fails the size check and stays in the list.
        const std::size_t grade = static_cast<std::size_t>(row.apt - 1);
        if (slot != -1 && rank && grade < rankData.apts.size() && rankData.apts[grade] == '0') continue;
        if (selectEquip && selectEquip->uid == row.uid) continue;
        // The strength part is cut to a whole number before the refining bonus is added: 152.7
        // with a bonus of 1.5 gives 153.5, not 154.2.
        const double base = std::trunc(attrAt(*dat, equip.strength));
        row.attr = base + refineBonus(row.attrType, row.apt, equip.strength, equip.jingLianLevel);
        rows.push_back(std::move(row));
    }
    // flip reverses the direction the setting asks for: both true gives ascending, just one of
    // them descending. With rank off the setting is ignored and flip alone decides. Names run
    // upwards either way.
    const bool descending = flip != (rank && rankData.up_down);
    std::stable_sort(rows.begin(), rows.end(), [descending](const EquipRow& a, const EquipRow& b) {
        if (int c = compare(a.apt, b.apt)) return descending ? c > 0 : c < 0;
        if (int c = compareNames(a.name, b.name)) return c < 0;
        if (int c = compare(a.level, b.level)) return descending ? c > 0 : c < 0;
        return descending ? a.teamMember > b.teamMember : a.teamMember < b.teamMember;
    });
    return rows;
}

std::vector<EquipRow> EquipDataManager::getEquipSellList(const EquipBagData* bag, int poolId, int typeFilter) {
    strengthResult = nullptr;
    std::vector<EquipRow> rows;
    if (!bag) return rows;
    for (const EquipData& equip : bag->equips) {
        if (typeFilter != -1 && getEquipType(equip.itemid) != typeFilter) continue;
        const ItemRow* dat = equipRow(equip.itemid);
        if (!dat) continue;
        EquipRow row = commonRow(equip, *dat, poolId);
        row.attr =
            attrAt(*dat, equip.strength) + refineBonus(row.attrType, row.apt, equip.strength, equip.jingLianLevel);
        rows.push_back(std::move(row));
    }
    // High grades come first, and within a grade the lowest strength; unworn pieces, at -1,
    // precede worn ones of the same strength. Names break the ties that are left.
    std::stable_sort(rows.begin(), rows.end(), [](const EquipRow& a, const EquipRow& b) {
        if (int c = compare(a.apt, b.apt)) return c > 0;
        if (int c = compare(a.level, b.level)) return c < 0;
        if (int c = compare(a.teamMember, b.teamMember)) return c < 0;
        return compareNames(a.name, b.name) < 0;
    });
    return rows;
}

std::vector<EquipFragmentRow> EquipDataManager::getEquipFragmentList(const FragmentBagData* bag, int poolId) {
    std::vector<EquipFragmentRow> rows;
    if (!bag) return rows;
    const auto needs = common::dat::sheet(common::dat::EQUIP_FRAGMENT_SHEET);
    for (const auto& fragment : bag->fragments) {
        EquipFragmentRow row;
        row.id = fragment.id;
        row.equip_id = fragment.id + FRAGMENT_TO_EQUIP;
        row.count = fragment.count;
        row.poolid = poolId;
        row.attrType = getEquipTypeName(row.equip_id);
        if (const ItemRow* dat = equipRow(row.equip_id)) {
            row.name = common::dat::text(dat, &ItemRow::name);
            row.apt = dat->grade();
            row.attr = dat->base;
        }
        const auto* needRow = needs.find(fragment.id);
        // Works out how many are still missing: 7 of 10 leaves 3, and 12 of 10 leaves 0. Without a
        // row the need is 0, so nothing is missing.
        const int need = needRow ? needRow->number() : 0;
        row.leftCount = row.count >= need ? 0 : need - row.count;
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<std::pair<std::string, JingLianCaiLiaoData>>& EquipDataManager::materials() {
    if (_materialsRead) return _materials;
    // The flag is set before the scan and used in place of an emptiness test, so a scan that finds
    // nothing is not repeated on later calls.
    _materialsRead = true;
    // The scan names each row it found by its id ("itemid"); the rest is the item's typed row.
    for (const auto& found : common::dat::DatTool::getAllJingLianId()) {
        if (!found || !found->is_object()) continue;
        const long long id = found->value("itemid", 0LL);
        const ItemRow* row = common::dat::row(common::dat::TESHU_SHEET, id);
        if (!row || (!row->spec.type && !row->spec.params)) continue;
        JingLianCaiLiaoData material;
        material.itemid = static_cast<int>(id);
        if (row->spec.params) material.addJindu = row->spec.params->value;
        _materials.emplace_back(row->spec.type.value_or(std::string()), material);
    }
    return _materials;
}

std::shared_ptr<EquipJingLianData> EquipDataManager::getEquipJinglianData() {
    auto model = std::make_shared<EquipJingLianData>();
    if (!selectEquip) return model;
    const EquipRow& equip = *selectEquip;
    model->fillFrom(equip);
    model->curStage = equip.jingLianLevel;
    // Stage 10 is the last: 9 leads to 10, and 10 stays at 10, so the requirement read below is
    // then that of stage 10 again.
    model->nextStage = model->curStage >= 10 ? 10 : model->curStage + 1;
    model->curJindu = equip.currJingLianValue;
    // The requirement is keyed by the next stage as text, then by grade. A missing stage leaves
    // maxJindu at its default, while a missing grade makes it 0.
    const auto* req = common::dat::row(common::dat::JINGLIAN_SHEET, common::dat::JINGLIAN_REQ);
    if (const auto* stage = req ? req->find(std::to_string(model->nextStage)) : nullptr)
        model->maxJindu = EcmaConvert::toInt32(stage->of(equip.apt).value_or(0));
    const std::string kind = refineKind(equip.attrType);
    for (const auto& [type, material] : materials())
        if (type == kind) model->items.push_back(material);
    return model;
}

// This snapshot's curStage is what onReslutJingLIian compares with, so it has to be taken before
// the refining reply arrives.
void EquipDataManager::getJingLianEquipData() { equipJLData = getEquipJinglianData(); }

void EquipDataManager::getEquipXiangQianInfo() {
    auto model = std::make_shared<EquipXiangQianData>();
    if (selectEquip) model->fillFrom(*selectEquip);
    equipXiangQianData = std::move(model);
}

void EquipDataManager::getEquipChongZhuData() {
    auto model = std::make_shared<EquipChongZhuData>();
    if (selectEquip) {
        model->fillFrom(*selectEquip);
        // fillFrom belongs to the shared base, which has no part in this model's recasts, so they
        // are copied separately.
        model->recasts = selectEquip->recasts;
    }
    equipChongZhuData = std::move(model);
}

}  // namespace client::ui::data
