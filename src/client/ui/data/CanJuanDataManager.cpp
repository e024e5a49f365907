/*
 * Sends the skill fragment requests, turns their replies into screen pushes and windows, and
 * builds the page and holder rows for display. A request goes out only if commandClient yields a
 * client; its answer comes later through one of the reply methods. The stored bag is shared state
 * that merge replies and single-skill pushes update between full lists. A robbery fight takes two
 * steps: onCanjuanRobberyRes queues the result window and keeps the result, then
 * onRobberyFightOver counts it and releases the queue.
 */
#include "client/net/data/SwitchSetting.h"
#include "client/ui/data/CanJuanDataManager.h"

#include <algorithm>

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/data/skill/SkillRules.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using net::data::canjuan::CanjuanSkill;
namespace rules = skill::SkillRules;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& centre() { return hub().data(); }

// The piece number fills one decimal digit of the fragment id; 10 would carry into the next group,
// as (120 + 10) * 100000 is 13000000.
constexpr int MAX_PIECE = 9;
constexpr int VIP_SKIP_AT_ONCE = 5;

}  // namespace

CanJuanDataManager::CanJuanDataManager() = default;
CanJuanDataManager::~CanJuanDataManager() = default;

std::optional<int> CanJuanDataManager::getCanjuanIdFromSkillId(int skillId, int piece) {
    // A piece the skill does not have would name another skill's fragment, or leave group 12.
    const auto* dat = rules::skillDat(skillId);
    // A skill without a table row has 0 pieces, so the range check below refuses every piece
    // number for it.
    const int pieces = dat ? dat->merge : 0;
    if (piece < 1 || piece > std::min(pieces, MAX_PIECE) || skillId < 0) return std::nullopt;
    // Piece 3 of skill 1100042 gives (120 + 3) * 100000 + 42 = 12300042: the group, the piece
    // digit, then the last five digits of the skill id.
    return (CANJUAN * 10 + piece) * 100000 + skillId % 100000;
}

// --- requests ---

void CanJuanDataManager::requestCanjuanList() {
    if (auto* client = commandClient("fragment bag")) client->modSkill().requestCanjuanList();
}

void CanJuanDataManager::requestCanjuanOwnerQueryBySkillID(int skillId) {
    if (auto* client = commandClient("fragment holders")) client->modSkill().requestCanjuanOwnerQueryBySkillID(skillId);
}

void CanJuanDataManager::requestCanjuanMerge(int skillId) {
    if (auto* client = commandClient("fragment merge")) client->modSkill().requestCanjuanMerge(skillId);
}

void CanJuanDataManager::requestCanjuanRobbery(int serverId, int playerId, int canjuanId) {
    // Set before the request goes out, so the value is in place when the answer arrives: 0 from
    // VIP 5 upwards, 1 below that.
    if (centre().warData) {
        centre().warData->jumpRound = rules::playerVip() >= VIP_SKIP_AT_ONCE ? 0 : 1;
    }
    // Kept even when no client takes the request, so it names the last target tried, not the last
    // one sent.
    canjuanRobberyTempObject = RobberyTarget{serverId, playerId, canjuanId};
    if (auto* client = commandClient("fragment robbery"))
        client->modSkill().requestCanjuanRobbery(serverId, playerId, canjuanId);
}

// A missing player counts as having no energy. The busy overlay goes up only when there is an
// arena to ask, since otherwise there would be nothing to wait for.
bool CanJuanDataManager::energyForRobbery() {
    const auto& player = centre().player;
    if (player && player->yuanqi >= 1) return true;
    if (auto& arena = centre().pkData) {
        arena->requestQueryBuyYiZhi();
        components::Loading::showLoading();
    }
    return false;
}

// --- replies ---

void CanJuanDataManager::onCanjuanList(std::shared_ptr<CanjuanBag> bag) {
    hub().sendDataToUI(ClientDataType::CAN_JUAN_BAG_DATA, std::move(bag));
}

void CanJuanDataManager::onCanjuanOwnerList(std::shared_ptr<net::data::canjuan::CanjuanOwnerList> list) {
    hub().sendDataToUI(ClientDataType::CAN_JUAN_OWNER_LIST, std::move(list));
}

void CanJuanDataManager::onCanjuanMergeRes(std::shared_ptr<net::data::canjuan::CanjuanMergeRes> res) {
    // Comes before the null check so that an empty reply also takes the busy overlay down.
    components::Loading::hideLoading();
    if (!res) return;
    if (auto bag = centre().get(ClientDataType::CAN_JUAN_BAG_DATA)) {
        auto& skills = bag->skills.value();
        const auto it = std::find_if(skills.begin(), skills.end(),
                                     [&](const CanjuanSkill& s) { return s.skill_id == res->skill_id; });
        if (it != skills.end()) {
            // A merge uses one of each piece and yields one copy of the skill: counts 2, 1, 1
            // become 1, 0, 0 while skill_count goes from 0 to 1.
            for (auto& piece : it->canjuan.value()) piece.count = piece.count - 1;
            it->skill_count = it->skill_count + 1;
            // Pushes a copy of the entry, so later edits to the bag do not change the record the
            // screens were given.
            hub().sendDataToUI(ClientDataType::CAN_JUAN_SINGLE_DATA, std::make_shared<CanjuanSkill>(*it));
        }
    }
    // Asked for even when the bag or the skill was not found above; the full list that comes back
    // supersedes the local count changes.
    requestCanjuanList();
    // Must be set before startMergeEffect, which opens the skill window at once when there is no
    // UI to play the effect on.
    _canjuanSkill = std::make_shared<net::data::skill::SkillData>(SkillDataManager::baseSkill(res->skill_id));
    startMergeEffect();
}

void CanJuanDataManager::startMergeEffect() {
    // An effect still held from an earlier merge is dropped first, so at most one is held at a
    // time.
    _effectSet.reset();
    const auto showSkill = [this] {
        if (_canjuanSkill) openWindow(MERGED_SKILL_WINDOW, *_canjuanSkill);
    };
    GameUI* ui = GameUI::current();
    if (!ui) return showSkill();
    _effectSet = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{MERGE_EFFECT_KEY}}, ui);
    _effectSet->setFuncOneEffectStop([this, showSkill](int) {
        _effectSet->clear();
        _effectSet.reset();
        showSkill();
    });
    // Playback has to wait for the resources. The set holds a single entry, hence index 0.
    _effectSet->loadRes([this] { _effectSet->startByIndex(0); });
}

void CanJuanDataManager::onCanjuanRobberyRes(std::shared_ptr<CanjuanRobRes> res, int mode) {
    if (!res) return;
    // With the switch off, even a fight's result takes the plain won or lost window, and
    // canjuanResult is left as it was.
    if (!rules::switches().openCJFP) mode = 1;
    if (mode == 0) {
        auto report = centre().fightData ? centre().fightData->fightPeportData : nullptr;
        openWindow(ROBBERY_FIGHT_WINDOW, {res, std::move(report), res->win == 1}, Show::QUEUED);
        // onRobberyFightOver reads this once the fight has been played; the fragment is not
        // counted here.
        canjuanResult = res;
    } else if (res->tookFragment()) {
        openWindow(FRAGMENT_WON_WINDOW, *res, Show::QUEUED);
    } else {
        openWindow(FRAGMENT_LOST_WINDOW, *res, Show::QUEUED);
    }
}

// Call it once per fight: the kept result is not cleared, so another call would count the same
// fragment again.
void CanJuanDataManager::onRobberyFightOver() {
    if (canjuanResult && canjuanResult->tookFragment()) ++curSkillGot;
    // Compared after the increment. With 3 of 4 pieces held, a won fragment makes 4 == 4 and the
    // current page stays; a lost fight never counts as complete, whatever the totals.
    const bool complete = canjuanResult && canjuanResult->tookFragment() && curSkillGot == curSkillTotal;
    GameUI* ui = GameUI::current();
    if (ui && !complete) {
        // Without the holder list in this build the battle activities take the player back.
        const bool listed = ui->entriesOf(KLUiType::CANJUAN_OWNER_LIST_VIEW);
        ui->swapPage(listed ? KLUiType::CANJUAN_OWNER_LIST_VIEW : KLUiType::FIRE_PAGE);
    }
    // Runs last, so the queued result window appears after the page has been swapped.
    components::KLPopUpManager::popDelay();
}

void CanJuanDataManager::onCanjuanSingleSkillData(std::shared_ptr<CanjuanSkill> skill) {
    if (!skill) return;
    // The bag is updated now, but both pushes reach the screens 1000 ms later. Without a stored
    // bag only the single skill is pushed.
    if (auto bag = centre().get(ClientDataType::CAN_JUAN_BAG_DATA)) {
        bag->putSkill(*skill);
        hub().sendDataToUI(ClientDataType::CAN_JUAN_BAG_DATA, bag, PUSH_DELAY_MS);
    }
    hub().sendDataToUI(ClientDataType::CAN_JUAN_SINGLE_DATA, skill, PUSH_DELAY_MS);
}

// --- builders ---

std::vector<canjuan::CanJuanPageEntry> CanJuanDataManager::getCanJuanList(const CanjuanBag* bag) {
    std::vector<canjuan::CanJuanPageEntry> pages;
    if (!bag) return pages;
    const auto& skills = bag->skills.value();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Pages follow the position in the bag, not the number of entries added. Eight skills give
        // positions 0 to 5 on page 0 and 6 to 7 on page 1; a skill skipped below for want of a
        // table row leaves its page one short, and a page may even end up empty.
        if (i % SKILLS_PER_PAGE == 0) {
            pages.emplace_back();
            pages.back().pageid = static_cast<int>(pages.size()) - 1;
        }
        const CanjuanSkill& skill = skills[i];
        const auto* dat = rules::skillDat(skill.skill_id);
        if (!dat) continue;
        canjuan::CanJuanSkillEntry entry;
        entry.name = dat->name.value_or("");
        entry.apt = dat->grade();
        entry.skillId = skill.skill_id;
        entry.count = skill.skill_count;
        entry.canjuans = skill.canjuan.value();
        entry.canjuanType = dat->merge;
        // The colour runs opposite to the grade: grade 1 gives 3, grade 4 gives 0.
        entry.color = 4 - entry.apt;
        entry.fruitType = dat->fruitType ? std::to_string(dat->fruitType) : std::string();
        pages.back().skills.push_back(std::move(entry));
    }
    return pages;
}

std::vector<canjuan::CanJuanOwnerRow> CanJuanDataManager::getOwnerList(const net::data::canjuan::CanjuanOwnerList* list,
                                                                       int poolId) {
    std::vector<canjuan::CanJuanOwnerRow> rows;
    if (!list) return rows;
    for (const auto& holder : list->offered()) {
        canjuan::CanJuanOwnerRow row;
        row.sid = holder.sid;
        row.pid = holder.pid;
        row.name = holder.name.value_or("");
        row.level = holder.level;
        row.faces = holder.faces.value_or("");
        row.canjuanId = holder.canjuan_id;
        row.canjuan_id = holder.canjuan_id;
        row.poolid = poolId;
        rows.push_back(std::move(row));
    }
    // Added even when no holder is offered, so an empty list yields one row, whereas a null list
    // yields none. Readers must check isBtn before using a row as a holder.
    canjuan::CanJuanOwnerRow button;
    button.isBtn = true;
    button.poolid = poolId;
    rows.push_back(button);
    return rows;
}

}  // namespace client::ui::data
