/*
 * Keeps the stored skill bag and line-up in step with what the server sends, and turns a bag into
 * filtered, sorted rows for the skill screens. Requests go out through commandClient, and nothing
 * is sent when it gives no client. Replies and pushes come in through the on... and update...
 * methods, which patch the stored data through patch() and then hand it to the UI. Queries read
 * the stored bag, while the row builders read the bag they are given. A comprehension result waits
 * in thinkResultSkill until its effect ends.
 */
#include "client/ui/data/SkillDataManager.h"

#include <algorithm>
#include <utility>

#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/skill/SkillRules.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::item::ItemData;
using net::data::item::SimpleItemData;
using net::data::skill::SkillBagData;
using net::data::skill::SkillData;
namespace rules = skill::SkillRules;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& centre() { return hub().data(); }
// May be null, so each caller here tests it before use.
std::shared_ptr<SkillBagData> cachedBag() { return centre().get(ClientDataType::SKILL_BAG_DATA); }

// A teamMember of -1 means no member holds the skill; that case and absent team data both give an
// empty name.
std::string memberName(int teamMember) {
    return teamMember != -1 && centre().teamData ? centre().teamData->getMemberName(teamMember) : std::string();
}

// maxLevel is inclusive: with 99, level 99 passes and level 100 does not. teamMember is compared
// exactly, so -1 finds only skills that no member holds; it is not a wildcard.
bool matches(const SkillData& skill, int itemId, int maxLevel, int teamMember) {
    return skill.itemid == itemId && skill.quantity > 0 && skill.level <= maxLevel && skill.teamMember == teamMember;
}

// A row without a table row is left out; the bag page's and the engraving builders note it.
void noteMissing(std::size_t index) { engine::core::Trace::write(std::to_string(index) + "------"); }

// Rows of the engravings that pass the test, in the engraving order.
template <class Keep>
std::vector<skill::TaBenRow> tabenRows(const SkillBagData* bag, const SkillDataManager::Atlas& atlas, int poolId,
                                       Keep keep) {
    std::vector<skill::TaBenRow> rows;
    if (!bag) return rows;
    const auto& list = bag->tuobens.value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ItemData& taben = list[i];
        auto row = rules::tabenRow(taben, atlas, poolId);
        if (!row) {
            // The index is the place in the bag's list, not an item id, which is why the loop
            // counts instead of iterating over the entries.
            noteMissing(i);
            continue;
        }
        // The test runs on the finished row, so a filter can use fields that rules::tabenRow fills
        // in, such as apt. It must come before the move, which empties the row.
        if (keep(*row)) rows.push_back(std::move(*row));
    }
    // A stable sort keeps engravings that compare equal in bag order, so the list does not shuffle
    // between builds.
    std::stable_sort(rows.begin(), rows.end(), rules::tabenOrder);
    return rows;
}

// Replaces the entry matched by same(), drops it on a deletion marker, appends a new one
// unless it is itself a deletion marker.
template <class List, class Same>
void patch(List& list, const typename List::value_type& pushed, Same same) {
    // A quantity of 0 or less is the deletion marker.
    const bool gone = pushed.quantity <= 0;
    // Only the first match is replaced or erased, so same() has to test something that is unique
    // within the list.
    const auto it = std::find_if(list.begin(), list.end(), same);
    if (it == list.end()) {
        if (!gone) list.push_back(pushed);
    } else if (gone) {
        list.erase(it);
    } else {
        *it = pushed;
    }
}

}  // namespace

// The constructor and destructor are defined in this file because the header only forward-declares
// EffectSet, and the unique_ptr member needs the complete type to delete it.
SkillDataManager::SkillDataManager() = default;

// Only the id and level are set; the other fields keep SkillData's defaults, so this describes a
// kind of skill and not one the player owns.
net::data::skill::SkillData SkillDataManager::baseSkill(int skillId) {
    net::data::skill::SkillData skill;
    skill.itemid = skillId;
    skill.level = 1;
    return skill;
}
SkillDataManager::~SkillDataManager() = default;

// --- requests ---

void SkillDataManager::requestOpenBag() {
    // The text tells commandClient which command is being tried. With no client the request is
    // dropped and the caller is not told, as in the requests below.
    if (auto* client = commandClient("skill bag")) client->modSkill().requestOpenBag();
}

void SkillDataManager::requestChangeSkill(int teamMember, int skillPos, const std::string& uid) {
    // Goes through the team processor, unlike the other requests here, which use the skill
    // processor.
    if (auto* client = commandClient("skill change")) client->modTeam().requestChangeSkill(teamMember, skillPos, uid);
}

void SkillDataManager::requestLevelUpProb(int teamMember, int memberPos, const std::string& uid,
                                          const std::vector<std::string>& consumes) {
    // The list of consumed items travels as a single JSON array.
    if (auto* client = commandClient("comprehension odds"))
        client->modSkill().requestLevelUpProb(teamMember, memberPos, uid, Json(consumes));
}

void SkillDataManager::requestLevelUp(int teamMember, int memberPos, const std::string& uid,
                                      const std::vector<std::string>& consumes) {
    if (auto* client = commandClient("comprehension"))
        client->modSkill().requestLevelUp(teamMember, memberPos, uid, Json(consumes));
}

void SkillDataManager::requestSellTuoben(const std::vector<std::string>& tuids) {
    if (auto* client = commandClient("engraving exchange")) client->modSkill().requestSellTuoben(Json(tuids));
}

void SkillDataManager::requestExchangeTuoben(int tabenId) {
    // Takes the id of a kind of engraving, where the exchange request above takes the uids of
    // single ones.
    if (auto* client = commandClient("engraving merge")) client->modSkill().requestExchangeTuoben(tabenId);
}

void SkillDataManager::requestEquipTuoben(int teamMember, int memberPos, const std::string& suid,
                                          const std::string& tuid, int pos) {
    if (auto* client = commandClient("engraving fit"))
        client->modSkill().requestEquipTuoben(teamMember, memberPos, suid, tuid, pos);
}

void SkillDataManager::requestRemoveTuoben(int teamMember, int memberPos, const std::string& suid, int pos) {
    if (auto* client = commandClient("engraving removal"))
        client->modSkill().requestRemoveTuoben(teamMember, memberPos, suid, pos);
}

// --- replies ---

void SkillDataManager::onLevelUpProb(std::shared_ptr<net::data::skill::ProbData> prob) {
    // The odds are passed straight on; this class keeps no copy.
    hub().sendDataToUI(ClientDataType::SKILL_THINK_PRO_DATA, std::move(prob));
}

// The reply refreshes the stored bag and pushes it (as a skill push does), and gives the target
// row its new worth. Its level and value the result page sets as it shows them beside the old
// ones.
void SkillDataManager::onLevelUp(std::shared_ptr<SkillData> skill) {
    // A null skill, which stands for a failure, is passed on as well; the steps below each cope
    // with null.
    hub().sendDataToUI(ClientDataType::SKILL_DATA, skill);
    applySkill(skill);
    // The uid check leaves the selected row alone when the reply is for another skill than the one
    // now selected.
    if (skill && selectThinkSkill && selectThinkSkill->uid == skill->uid.value_or(""))
        selectThinkSkill->price = skill->shenjia;
    // Moved only here because the lines above still read skill. It must be in place before
    // startThinkEffect, which hands the result over at once when there is no UI.
    thinkResultSkill = std::move(skill);
    startThinkEffect();
    // The patch above touches only the returned skill, so the whole bag is asked for again to
    // bring in whatever else has changed.
    requestOpenBag();
}

void SkillDataManager::startThinkEffect() {
    // A second reply while the first effect plays replaces it; the result page follows the last.
    _effectSet.reset();
    // Ends the comprehension in one place for both paths: straight away when there is no UI, or
    // from the effect's stop callback.
    const auto finish = [this] {
        // The result page is not on the board yet: this stores the result for its build.
        hub().sendDataToUI(ClientDataType::SKILL_LEVEL_UP_DATA, std::exchange(thinkResultSkill, nullptr));
        // The UI is looked up again instead of reusing the earlier pointer, since it may have gone
        // while the effect played.
        if (GameUI* ui = GameUI::current()) ui->swapPage(THINK_RESULT_PAGE);
    };
    GameUI* ui = GameUI::current();
    if (!ui) return finish();
    const int skillId = selectThinkSkill ? selectThinkSkill->skill_id : 0;
    // The set holds a single entry, the think effect for the selected skill, so index 0 below is
    // the only one to start.
    _effectSet = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{THINK_EFFECT_KEY, skillId}}, ui);
    _effectSet->setFuncOneEffectStop([this, finish](int) {
        finish();
        _effectSet->clear();
        _effectSet.reset();
    });
    // Playback starts from the load callback because the effect's resources have to be there
    // first.
    _effectSet->loadRes([this] { _effectSet->startByIndex(0); });
}

void SkillDataManager::onSkillInfo(std::shared_ptr<SkillData> skill) { applySkill(skill); }

// Writes one skill into both stored copies, the bag and the line-up. The bag finds its entry by
// uid and the line-up by member and slot. In both, a quantity of 0 or less removes the entry.
void SkillDataManager::applySkill(const std::shared_ptr<SkillData>& skill) {
    if (!skill) return;
    // A missing bag skips only this part; the line-up below is still updated.
    if (auto bag = cachedBag()) {
        patch(bag->skills.value(), *skill, [&](const SkillData& s) { return s.uid == skill->uid; });
        // The skill pages and an open skill panel (its engraving slots) take the bag.
        hub().sendDataToUI(ClientDataType::SKILL_BAG_DATA, bag);
    }
    // -1 names no member, so the line-up is left as it is.
    if (skill->teamMember == -1) return;
    auto team = centre().get(ClientDataType::TEAM_RES);
    if (!team) return;
    for (auto& member : team->team.members.value()) {
        if (member.teamMember != skill->teamMember) continue;
        // Matching by slot lets a skill with a different uid take over the place. For a push with
        // memberPos 1, the member's entry at position 1 is overwritten, or the skill is appended
        // if that position had none.
        patch(member.skills.value(), *skill, [&](const SkillData& s) { return s.memberPos == skill->memberPos; });
        // Saved only after a member was found and patched; the return then skips the trace below.
        centre().save(ClientDataType::TEAM_RES, team);
        return;
    }
    // Reached when a line-up is stored but has no such member. The bag patch made above stays in
    // force.
    engine::core::Trace::write("SkillDataManager: skill push for member " + std::to_string(skill->teamMember) +
                               " outside the line-up ignored");
}

void SkillDataManager::onCanjuanNumChange(int num) {
    // Kept here so that getCanjuanNum can answer at any time; the UI receives its own shared copy
    // of the number.
    _canjuan_num = num;
    hub().sendDataToUI(ClientDataType::CAN_JUAN_NUM, std::make_shared<int>(num));
}

// Each engraving is an entry of its own, so it is matched by uid, whereas fragments below are
// matched by kind. Without an engraving or a stored bag, nothing is changed or sent.
void SkillDataManager::updateTaBenData(std::shared_ptr<ItemData> taben) {
    auto bag = cachedBag();
    if (!taben || !bag) return;
    patch(bag->tuobens.value(), *taben, [&](const ItemData& t) { return t.uid == taben->uid; });
    hub().sendDataToUI(ClientDataType::SKILL_BAG_DATA, bag);
}

void SkillDataManager::updateSuiPianData(std::shared_ptr<SimpleItemData> suiPian) {
    // Comes before the early return so that the loading display is closed even when there is
    // nothing to patch.
    components::Loading::hideLoading();
    auto bag = cachedBag();
    if (!suiPian || !bag) return;
    auto& list = bag->suiPians.value();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const SimpleItemData& s) { return s.itemid == suiPian->itemid; });
    // A known kind keeps its entry and takes the new count.
    if (it != list.end() && suiPian->quantity > 0)
        it->quantity = suiPian->quantity;
    else
        patch(list, *suiPian, [&](const SimpleItemData& s) { return s.itemid == suiPian->itemid; });
    hub().sendDataToUI(ClientDataType::SKILL_BAG_DATA, bag);
}

// --- queries ---

std::shared_ptr<SkillData> SkillDataManager::getSkillData(int itemId, int maxLevel, int teamMember) const {
    // Gives the first match in bag order, whatever its level. The result is a copy, so changing it
    // does not change the stored bag.
    const auto bag = cachedBag();
    if (!bag) return nullptr;
    for (const SkillData& skill : bag->skills)
        if (matches(skill, itemId, maxLevel, teamMember)) return std::make_shared<SkillData>(skill);
    return nullptr;
}

std::shared_ptr<SkillData> SkillDataManager::getSkillDataWidthMinLossForPlayer(int itemId, int maxLevel,
                                                                               int teamMember) const {
    // The list is sorted by rising level, so its front is the lowest-level match. With levels 5, 2
    // and 9 and a maxLevel of 8, the list is 2, 5 and the level 2 skill is returned.
    auto all = getSkillDataCountWidthMinLossForPlayer(itemId, maxLevel, teamMember);
    return all.empty() ? nullptr : std::make_shared<SkillData>(all.front());
}

std::vector<SkillData> SkillDataManager::getSkillDataCountWidthMinLossForPlayer(int itemId, int maxLevel,
                                                                                int teamMember) const {
    std::vector<SkillData> found;
    if (const auto bag = cachedBag())
        for (const SkillData& skill : bag->skills)
            if (matches(skill, itemId, maxLevel, teamMember)) found.push_back(skill);
    // Skills of equal level stay in bag order, which also settles which of them the single-result
    // query above picks.
    std::stable_sort(found.begin(), found.end(),
                     [](const SkillData& a, const SkillData& b) { return a.level < b.level; });
    return found;
}

// Ignores teamMember, so a skill held by a line-up member counts too, while getSkillData by
// default finds only those nobody holds.
bool SkillDataManager::isSkillGot(int itemId, int maxLevel) const {
    const auto bag = cachedBag();
    if (!bag) return false;
    return std::any_of(bag->skills.begin(), bag->skills.end(),
                       [&](const SkillData& s) { return s.itemid == itemId && s.quantity > 0 && s.level <= maxLevel; });
}

bool SkillDataManager::isTaBenGot(int itemId) const {
    const auto bag = cachedBag();
    if (!bag) return false;
    // An entry whose quantity has run down to 0 does not count as owned.
    return std::any_of(bag->tuobens.begin(), bag->tuobens.end(),
                       [&](const ItemData& t) { return t.itemid == itemId && t.quantity > 0; });
}

bool SkillDataManager::isBuffSkill(int itemId) { return rules::skillTypeOf(itemId) == rules::ADD_ATTR; }

std::shared_ptr<SkillDataManager::SkillRow> SkillDataManager::skillRow(const SkillData& skill, int poolId) {
    auto row = rules::skillRow(skill, poolId);
    if (!row) return nullptr;
    // The member's name comes from the stored team data and is added here, after the rules have
    // built the row from the skill.
    row->teamMemberName = memberName(row->teamMember);
    return std::make_shared<SkillRow>(std::move(*row));
}

std::string SkillDataManager::skillValue(int itemId, int level) { return rules::valueText(itemId, level); }

// --- rows ---

std::vector<SkillDataManager::SkillRow> SkillDataManager::getSkillBagListData(const SkillBagData* bag, const Atlas&,
                                                                              int poolId) const {
    std::vector<SkillRow> rows;
    if (!bag) return rows;
    const auto& list = bag->skills.value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto row = skillRow(list[i], poolId))
            rows.push_back(std::move(*row));
        else
            noteMissing(i);
    }
    std::stable_sort(rows.begin(), rows.end(), rules::bagOrder);
    return rows;
}

std::vector<SkillDataManager::SkillRow> SkillDataManager::getSkillSelectListData(const SkillBagData* bag, const Atlas&,
                                                                                 int poolId, bool filter,
                                                                                 bool reverse) const {
    std::vector<SkillRow> rows;
    if (!bag) return rows;
    // The level-up list reads this same entry, so the player's filter and direction apply to both
    // lists.
    const auto& setting = centre().listRankConfig[4];
    const std::string replaced = selectSkill ? selectSkill->uid.value_or("") : std::string();
    // Tells "nothing to leave out" apart from a real uid. With an empty slot, or a selected skill
    // that has no uid, no skill is dropped.
    const bool hasReplaced = selectSkill && selectSkill->uid.has_value();
    for (const SkillData& skill : bag->skills) {
        if (hasReplaced && skill.uid.value_or("") == replaced) continue;
        auto row = skillRow(skill, poolId);
        // The apt filter applies only when filter is set. Without it, each skill that has a table
        // row is kept.
        if (!row || (filter && !rules::aptShown(setting.apts, row->apt))) continue;
        rows.push_back(std::move(*row));
    }
    // The comparison works as an exclusive or: reverse flips the stored direction. With filter on
    // and up_down true, the order is descending unless reverse is set. With filter off, up_down is
    // ignored and reverse alone decides.
    const bool descending = (filter && setting.up_down) != reverse;
    std::stable_sort(rows.begin(), rows.end(), [descending](const SkillRow& a, const SkillRow& b) {
        return rules::selectOrder(a, b, descending);
    });
    return rows;
}

std::vector<SkillDataManager::SkillRow> SkillDataManager::getSkillLevelUpListData(const std::string& excludedUid,
                                                                                  const SkillBagData* bag, int poolId,
                                                                                  bool reverse) const {
    std::vector<SkillRow> rows;
    if (!bag) return rows;
    const auto& setting = centre().listRankConfig[4];
    for (const SkillData& skill : bag->skills) {
        if (skill.uid.value_or("") == excludedUid) continue;
        auto row = skillRow(skill, poolId);
        // The apt setting applies here in any case; there is no filter switch as in the select
        // list.
        if (!row || !rules::aptShown(setting.apts, row->apt)) continue;
        rows.push_back(std::move(*row));
    }
    // Here the stored direction counts in any case: up_down true with reverse true gives
    // ascending.
    const bool descending = setting.up_down != reverse;
    std::stable_sort(rows.begin(), rows.end(), [descending](const SkillRow& a, const SkillRow& b) {
        return rules::levelUpOrder(a, b, descending);
    });
    return rows;
}

std::vector<SkillDataManager::TaBenRow> SkillDataManager::getTaBenBagListData(const SkillBagData* bag,
                                                                              const Atlas& atlas, int poolId,
                                                                              int aptType) const {
    return tabenRows(bag, atlas, poolId,
                     [aptType](const TaBenRow& row) { return rules::aptTypeKeeps(aptType, row.apt); });
}

std::vector<SkillDataManager::TaBenRow> SkillDataManager::getUnequipedTaBenBagListDataBySkillID(const SkillBagData* bag,
                                                                                                const Atlas& atlas,
                                                                                                int poolId,
                                                                                                int skillId) const {
    // A skillPos of -1 marks an engraving that is not fitted, so those already in use are left out
    // even when they belong to this skill.
    return tabenRows(bag, atlas, poolId,
                     [skillId](const TaBenRow& row) { return row.skill_id == skillId && row.skillPos == -1; });
}

std::vector<SkillDataManager::TaBenRow> SkillDataManager::getTabenBagListDataByID(const SkillBagData* bag,
                                                                                  const Atlas& atlas, int poolId,
                                                                                  int tabenId) const {
    // Matches the kind of engraving, so several owned ones of the same kind each give a row.
    return tabenRows(bag, atlas, poolId, [tabenId](const TaBenRow& row) { return row.itemid == tabenId; });
}

std::vector<SkillDataManager::TaBenSuiPianRow> SkillDataManager::getTaBenSuiPianBagListData(const SkillBagData* bag,
                                                                                            int poolId,
                                                                                            int aptType) const {
    std::vector<TaBenSuiPianRow> rows;
    if (!bag) return rows;
    const auto& list = bag->suiPians.value();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = rules::suiPianRow(list[i], poolId);
        if (!row) {
            // Notes the fragment's place in the bag list and goes on, so one entry without a table
            // row does not cost the rest of the list.
            noteMissing(i);
            continue;
        }
        if (rules::aptTypeKeeps(aptType, row->apt)) rows.push_back(std::move(*row));
    }
    // Sorted after filtering, with ties left in bag order.
    std::stable_sort(rows.begin(), rows.end(), rules::suiPianOrder);
    return rows;
}

}  // namespace client::ui::data
