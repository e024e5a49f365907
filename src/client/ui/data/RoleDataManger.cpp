/*
 * Sends crew commands through the connected client, then turns each reply into edits of the stored
 * crew bag, UI data keys, page changes and effects. Replies that edit the bag read it from the
 * data centre, change it and save it back, and most of them first drop a reply that names no valid
 * id. Ids remembered when a soul recruit or an experience transfer is sent decide whether its
 * reply is accepted. Fusion also relies on the material lists and on the managers noted when the
 * recipe pages were last built. The list builders at the end gather sheets, bag and line-up for
 * the crew functions that make the rows.
 */
#include "client/ui/data/RoleDataManger.h"

#include <algorithm>

#include "client/common/dat/DatTool.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/DatType.h"
#include "client/common/enum/ItemType.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/data/RecruitShow.h"
#include "client/ui/data/SkillDataManager.h"
#include "engine/display/Image.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using net::data::role::RoleBagData;
using net::data::role::RoleData;
using net::data::role::SoulData;
using skills::effects::EffectFactory;
using skills::effects::EffectSet;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& store() { return hub().data(); }

void swapPage(const std::string& page) {
    if (GameUI* ui = hub().ui()) ui->swapPage(page);
}

// Returns void, so a reply handler can reject its input in one statement with "return trace(...)".
void trace(const std::string& text) { engine::core::Trace::write("RoleDataManger: " + text); }

}  // namespace

RoleDataManger::RoleDataManger() = default;
// Defined here because _effectSet is a unique_ptr to EffectSet, which the header only
// forward-declares; destroying it needs the full type.
RoleDataManger::~RoleDataManger() = default;

void RoleDataManger::init() {
    // Clearing the flag forces a fresh read even when an earlier getter has already loaded the
    // sheets.
    _loaded = false;
    ensureLoaded();
}

// Const so that the const getters can load on first use; the flag and the tables are mutable for
// this. What the first load found stays in use until init() runs again.
void RoleDataManger::ensureLoaded() const {
    if (_loaded) return;
    _loaded = true;
    // The sheets are filled in by position, so their order here must match CrewTables.
    _tables = {common::dat::sheet(common::dat::ROLE_SHEET), common::dat::sheet(common::dat::ROLE_BREAK_SHEET),
               common::dat::sheet(common::dat::ROLE_RECRUIT_SHEET)};
}

const crew::RoleSheet& RoleDataManger::roleDats() const {
    ensureLoaded();
    return _tables.role;
}

const common::dat::RoleRow* RoleDataManger::roleRow(int roleId) const { return roleDats().find(roleId); }

RoleData RoleDataManger::baseRole(int roleId) const { return crew::freshRole(roleDats(), roleId); }

// Looks the member up again on every call, so a record replaced by a push is seen at once. The
// result points into the bag's role list: use it straight away and do not keep it across an edit
// of the bag.
const RoleData* RoleDataManger::selectedRole() const {
    if (!selectRole) return nullptr;
    const auto bag = storedBag();
    return getRoleInBag(selectRole->role_id, bag.get());
}

// --- requests ---

void RoleDataManger::requestOpenBag() {
    if (auto* client = commandClient("crew bag")) client->modRole().requestOpenBag();
}

void RoleDataManger::requestChangeRole(int teamMember, int roleId) {
    if (auto* client = commandClient("member change")) client->modTeam().requestChangeRole(teamMember, roleId);
}

void RoleDataManger::requestRoleTrain(int roleId, int type, int cnt) {
    if (auto* client = commandClient("training")) client->modRole().requestRoleTrain(roleId, type, cnt);
}

void RoleDataManger::requestRoleTrainConfirm(int roleId) {
    if (auto* client = commandClient("training confirm")) client->modRole().requestRoleTrainConfirm(roleId);
}

void RoleDataManger::requestSoulRecruit(int soulId) {
    // The soul id is remembered only when there is a client to send with, and before the send, so
    // that onSoulRecruitRes() can match the reply. Without a client an earlier pending id stays as
    // it was.
    if (auto* client = commandClient("soul recruit")) {
        _pendingSoulRecruit = soulId;
        client->modRole().requestSoulRecruit(soulId);
    }
}

void RoleDataManger::requestRoleTransExp(int fromId, int toId, int item) {
    // Both ends are remembered together; onRoleTransExpRes() checks each of them and clears both
    // once a reply is accepted.
    if (auto* client = commandClient("experience transfer")) {
        _pendingTransFrom = fromId;
        _pendingTransTo = toId;
        client->modRole().requestRoleTransExp(fromId, toId, item);
    }
}

void RoleDataManger::requestSoulBreakThrough(int roleId) {
    if (auto* client = commandClient("breakthrough")) client->modRole().requestSoulBreakThrough(roleId);
}

void RoleDataManger::requestFuse(int targetId, const std::string& chuanchengId, const Json& skills, const Json& equips,
                                 const Json& tuobens) {
    if (auto* client = commandClient("fusion"))
        client->modPlayer().requestFuse(targetId, chuanchengId, skills, equips, tuobens);
}

// --- bag ---

std::shared_ptr<RoleBagData> RoleDataManger::storedBag() const { return store().get(ClientDataType::ROLE_BAG_DATA); }

void RoleDataManger::storeBag(std::shared_ptr<RoleBagData> bag) {
    store().save(ClientDataType::ROLE_BAG_DATA, std::move(bag));
}

// A linear search that gives the first match, or null for a null bag or an id that is not there.
// The pointer belongs to the bag, and adding or erasing a member can invalidate it.
const RoleData* RoleDataManger::getRoleInBag(int roleId, const RoleBagData* bag) {
    if (bag == nullptr) return nullptr;
    for (const RoleData& role : bag->roles)
        if (role.role_id == roleId) return &role;
    return nullptr;
}

// An id that is not in the bag erases nothing, though the bag is still saved.
void RoleDataManger::deleteRoleInBag(int roleId) {
    auto bag = storedBag();
    if (!bag) return;
    auto& roles = bag->roles.value();
    const auto it =
        std::find_if(roles.begin(), roles.end(), [roleId](const RoleData& r) { return r.role_id == roleId; });
    if (it != roles.end()) roles.erase(it);
    storeBag(std::move(bag));
}

// Replaces the whole record of a member already in the bag and appends one that is new, so the
// same call serves updates and newly gained members without making a duplicate.
void RoleDataManger::updateRoleInfoInBag(const RoleData& role) {
    auto bag = storedBag();
    if (!bag) return;
    auto& roles = bag->roles.value();
    const auto it =
        std::find_if(roles.begin(), roles.end(), [&role](const RoleData& r) { return r.role_id == role.role_id; });
    if (it != roles.end()) {
        *it = role;
    } else {
        roles.push_back(role);
    }
    storeBag(std::move(bag));
}

void RoleDataManger::applySoul(const SoulData& soul) {
    auto bag = storedBag();
    if (!bag) return;
    bag->applySoul(soul);
    storeBag(std::move(bag));
}

void RoleDataManger::setPotential(int roleId, int potential) {
    auto bag = storedBag();
    if (!bag) return;
    for (RoleData& role : bag->roles.value())
        if (role.role_id == roleId) {
            role.potential = potential;
            // Must leave the loop here: the bag has been moved away, and the loop runs over its
            // roles. A member that is not found saves nothing.
            return storeBag(std::move(bag));
        }
}

// Gives the same answer whichever arrives first, the member push or the breakthrough reply. With
// potential 100, tier 2 and a gain of 30 to tier 3, an unpushed record becomes 130 at tier 3 and
// 100 is returned. If the push already made it 130 at tier 3, nothing is written and 130 - 30 =
// 100 is returned.
std::optional<int> RoleDataManger::countBreakthrough(int roleId, int cengci, int gain) {
    auto bag = storedBag();
    if (!bag) return std::nullopt;
    for (RoleData& role : bag->roles.value()) {
        if (role.role_id != roleId) continue;
        if (role.cengci >= cengci) return role.potential - gain;
        // Kept in a local because role refers into the bag, which is moved away before the return.
        const int before = role.potential;
        role.potential = before + gain;
        role.cengci = cengci;
        storeBag(std::move(bag));
        return before;
    }
    return std::nullopt;
}

// The sheet row gives the skill at level 1, then an owned record overrides the level and adds
// biguan_level. A role that is not owned therefore shows level 1 with biguan_level unset, and an
// owned one whose stored level is 0 also shows 1.
RoleDataManger::XiuLianInfo RoleDataManger::getXiuLianInfoByRoleId(int roleId) const {
    XiuLianInfo info;
    if (const auto* row = roleRow(roleId)) {
        info.skillId = row->skill_id;
        info.skillLevel = 1;
        info.biguan = row->biguan;
    }
    const auto bag = storedBag();
    if (const RoleData* owned = getRoleInBag(roleId, bag.get())) {
        info.skillLevel = owned->skill_level > 0 ? owned->skill_level : 1;
        info.biguan_level = owned->biguan_level;
    }
    return info;
}

int RoleDataManger::getTianFuSkillIdByRoleid(int roleId) const {
    const auto* row = roleRow(roleId);
    return row ? row->skill_id : 0;
}

// --- replies ---

void RoleDataManger::onRoleTrain(std::shared_ptr<net::data::role::RoleTrainRes> res) {
    if (!res) return;
    // The result page is asked for before its data is sent.
    swapPage(TRAIN_RESULT_PAGE);
    hub().sendDataToUI(ClientDataType::ROLE_TRAN_RESULT_DATA, std::move(res));
}

void RoleDataManger::onUpdateRoleInfo(std::shared_ptr<RoleData> role) {
    // A refused or empty push names no member: nothing to patch.
    if (!role || role->role_id <= 0) return trace("member update without a member ignored");
    // The bag is patched before the UI is told, so a page that calls selectedRole() on that signal
    // reads the pushed record.
    updateRoleInfoInBag(*role);
    // The selected member is the bag's record, now the pushed one: the training page redraws.
    if (selectRole && selectRole->role_id == role->role_id) hub().sendDataToUI(ClientDataType::ROLE_SINGLE_DATA, role);
    if (store().teamData) store().teamData->updateMemberByRoleData(*role);
}

void RoleDataManger::onSoulRecruitRes(std::shared_ptr<net::data::role::SoulRecruitRes> res) {
    // A pending id of 0 accepts any soul. With 12 pending, a reply for soul 15 is dropped and 12
    // stays pending, so the right reply can still be taken.
    if (!res || res->role.role_id <= 0 || (_pendingSoulRecruit != 0 && res->soul_id != _pendingSoulRecruit))
        return trace("soul recruit reply that names no recruit ignored");
    _pendingSoulRecruit = 0;
    auto card = std::make_shared<net::data::cashshop::RecruitRes>();
    card->is_soul = 0;
    card->item_count = 1;
    card->item_id = res->role.role_id;
    updateRoleInfoInBag(res->role);
    // The reply's soul_count is passed on as it is; nothing is subtracted here.
    SoulData left;
    left.id = res->soul_id;
    left.count = res->soul_count;
    applySoul(left);
    showRecruit(std::move(card));
}

void RoleDataManger::onRoleTransExpRes(std::shared_ptr<net::data::role::RoleTransRes> res) {
    // Comes before the checks, so the loading display is taken down even when the reply is then
    // ignored.
    components::Loading::hideLoading();
    // Both roles must be named, and each must match its pending id unless that id is 0. After a
    // transfer from 7 to 9, a reply with role 9 and source 7 passes, while role 9 with source 8 is
    // ignored and both ids stay pending.
    const bool named = res && res->role.role_id > 0 && res->src_role_id > 0 &&
                       (_pendingTransTo == 0 || res->role.role_id == _pendingTransTo) &&
                       (_pendingTransFrom == 0 || res->src_role_id == _pendingTransFrom);
    if (!named) return trace("transfer reply that names no transfer ignored");
    _pendingTransFrom = _pendingTransTo = 0;
    if (GameUI* ui = hub().ui()) {
        _effectSet = std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{EffectFactory::KEY_ChuanGong}}, ui);
        // Leaving the page waits for the effect to stop: only then is the donor choice cleared and
        // the page the player came from shown again.
        _effectSet->setFuncOneEffectStop([this](int) {
            roleTransFrom = 0;
            swapPage(roleOperiateFromPage);
            if (_effectSet) _effectSet->clear();
            _effectSet.reset();
        });
        _effectSet->loadRes([this] {
            if (_effectSet) _effectSet->startByIndex(0);
        });
    }
    // These edits do not wait for the effect and also run without a UI. For a transfer from 7 to
    // 9, record 9 is replaced by the reply's and record 7 is removed.
    updateRoleInfoInBag(res->role);
    deleteRoleInBag(res->src_role_id);
    if (store().teamData) store().teamData->updateMemberByRoleData(res->role);
}

void RoleDataManger::onUpdateSoulInfo(std::shared_ptr<SoulData> soul) {
    if (!soul || soul->id <= 0) return trace("soul update without a soul ignored");
    applySoul(*soul);
}

// Only passes the reply on. The stored record is changed by countBreakthrough(), which this
// handler does not call.
void RoleDataManger::onSoulBreakThrough(std::shared_ptr<net::data::role::SoulBreakRes> res) {
    if (!res) return;
    hub().sendDataToUI(ClientDataType::SOUL_BREAK_DATA, std::move(res));
}

void RoleDataManger::onFuseRes(std::shared_ptr<net::data::player::FuseRes> res) {
    if (!res || res->targetId <= 0) return trace("fusion reply without a target ignored");
    // The target's item id decides the branch. An id without a kind, or of a kind other than the
    // three below, changes nothing.
    const auto kind = common::enum_::ItemType::getItemTypeByItemid(res->targetId);
    if (!kind) return;
    if (*kind == common::enum_::ItemType::Role()) {
        hub().sendDataToUI(FUSE_DONE, res);
        const auto bag = storedBag();
        // Must be read before the new member is added below, or every fused member would count as
        // already owned. An owned target makes a soul card and leaves its bag record alone; a new
        // one is added as a level 1 base record.
        const bool owned = getRoleInBag(res->targetId, bag.get()) != nullptr;
        auto card = std::make_shared<net::data::cashshop::RecruitRes>();
        card->item_id = res->targetId;
        card->item_count = res->soulCount;
        card->is_soul = owned ? 1 : 0;
        card->role = res->role;
        if (!owned && bag) updateRoleInfoInBag(baseRole(res->targetId));
        showRecruit(std::move(card));
        clearFuseMaterials();
    } else if (*kind == common::enum_::ItemType::Skill()) {
        hub().sendDataToUI(FUSE_DONE, res);
        // The fusion view is refreshed when this effect ends, while the notice and the clearing of
        // materials below do not wait for it.
        startFuseSkillEffect(res);
        hub().addSystemNotice(
            SKILL_GAINED_NOTICE +
            common::dat::text(common::dat::row(common::dat::SKILL_SHEET, res->targetId), &common::dat::ItemRow::name));
        clearFuseMaterials();
    } else if (*kind == common::enum_::ItemType::Taben()) {
        // An engraving plays no effect, so the view is refreshed directly, after the consumed
        // members have left the bag.
        clearFuseMaterials();
        refreshFusionView(res);
        const auto skillBag = store().get(ClientDataType::SKILL_BAG_DATA);
        if (store().skillData) {
            const auto rows = store().skillData->getTabenBagListDataByID(skillBag.get(), nullptr, -1, res->targetId);
            // The name comes from the first engraving row listed for the target; with no such row
            // there is no notice.
            if (!rows.empty()) hub().addSystemNotice(TUOBEN_GAINED_NOTICE + rows.front().name);
        }
    }
}

void RoleDataManger::startFuseSkillEffect(std::shared_ptr<net::data::player::FuseRes> res) {
    _effectSet.reset();
    GameUI* ui = hub().ui();
    // Without a UI no effect can end, so the refresh that would follow it happens now.
    if (!ui) return refreshFusionView(res);
    _effectSet =
        std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{EffectFactory::KEY_CANWU, res->targetId}}, ui);
    // The callback holds the reply, keeping it alive until the effect stops. The refresh goes
    // first, because dropping the set afterwards also drops what the callback captured.
    _effectSet->setFuncOneEffectStop([this, res](int) {
        refreshFusionView(res);
        _effectSet->clear();
        _effectSet.reset();
    });
    _effectSet->loadRes([this] { _effectSet->startByIndex(0); });
}

void RoleDataManger::refreshFusionView(const std::shared_ptr<net::data::player::FuseRes>& res) {
    hub().sendDataToUI(FUSION_CHANGED, res);
}

// Consumed members are erased from the stored bag here, while equipment and skills are asked for
// again from the server, and only if the fusion used some. The remembered handlers serve just as a
// test that recipe pages were built with them; the requests go through the data centre's own
// managers.
void RoleDataManger::clearFuseMaterials() {
    for (int roleId : rongheRoles) deleteRoleInBag(roleId);
    if (_equipHandler && !rongheEquips.empty() && store().equipData) store().equipData->requestOpenBag();
    if (_skillHandler && !rongheSkills.empty() && store().skillData) store().skillData->requestOpenBag();
}

std::vector<crew::RecipePage> RoleDataManger::getRongHeLayerData(const std::vector<crew::FuseRecipe>& recipes,
                                                                 const RoleBagData* bag, const SkillDataManager* skills,
                                                                 const EquipDataManager* equips) {
    _skillHandler = skills;
    _equipHandler = equips;
    // Held in a local so that the raw pointer handed to recipePages() stays valid during the call.
    const auto skillBag = store().get(ClientDataType::SKILL_BAG_DATA);
    return crew::recipePages(recipes, {.crew = bag,
                                       .roleSheet = roleDats(),
                                       .skills = skills,
                                       .skillBag = skillBag.get(),
                                       .equips = equips,
                                       .items = store().bagData.get()});
}

void RoleDataManger::showRecruit(std::shared_ptr<net::data::cashshop::RecruitRes> card, const std::string& fromPage,
                                 bool withRoulette) {
    if (!card) return;
    // Stored before the page opens, so the view already gets the new card from lastRecruit(). A
    // null card leaves the previous one in place.
    _lastRecruit = card;
    common::sound::SoundPlayer::getInstance().playZhaoMu(0);
    // The view plays the recruit effect itself and shows once it stops.
    if (GameUI* ui = hub().ui()) ui->openPage(PageKeys::RECRUIT, RecruitShow{*card, fromPage, withRoulette});
}

// --- list builders ---

crew::CrewTables RoleDataManger::tables() const {
    ensureLoaded();
    return _tables;
}

// Members are listed in team order by role id, and the bench takes the formation states converted
// to integers. Without a stored team both lists are empty.
crew::LineUp RoleDataManger::lineUp() const {
    crew::LineUp lineUp;
    if (const auto team = store().get(ClientDataType::TEAM_RES)) {
        for (const auto& member : team->team.members) lineUp.members.push_back(member.role.role_id);
        for (const auto& state : team->formation.formStates) lineUp.bench.push_back(EcmaConvert::toInt32(state));
    }
    return lineUp;
}

std::vector<crew::HeadRow> RoleDataManger::getRoleHeadListData(const net::data::team::TeamRes* team, int poolId,
                                                               const std::string& strip) const {
    // The limit and the open formation come from the stored player and team data, whichever team
    // is passed in. Without a player row the limit is 0.
    int teamLimit = 0;
    if (const auto& row = store().playerDat) teamLimit = row->team_limit;
    const auto stored = store().get(ClientDataType::TEAM_RES);
    return crew::headRows(team, teamLimit, stored && stored->formation.isOpen(), poolId, strip);
}

std::vector<crew::CrewRow> RoleDataManger::getRolesInBag(const RoleBagData* bag, const crew::Atlas& atlas, int poolId,
                                                         bool fishing, bool cultivation) const {
    return crew::crewRows(bag, lineUp(), tables(), atlas, poolId, fishing, cultivation);
}

std::vector<crew::PickerRow> RoleDataManger::getRoleNotInTeamData(const RoleBagData* bag, const crew::Atlas& atlas,
                                                                  int poolId, bool useSetting, bool reverse,
                                                                  int levelFloor, bool skipSelected,
                                                                  bool keepBench) const {
    crew::PickerFilter filter{useSetting, reverse, levelFloor, 0, keepBench};
    // With no member selected, skipSelected has no effect on the filter.
    if (skipSelected && selectRole) filter.skipRoleId = selectRole->role_id;
    return crew::pickerRows(bag, lineUp(), tables(), store().listRankConfig[0], filter, atlas, poolId);
}

std::vector<crew::SoulRow> RoleDataManger::getSoulListData(const RoleBagData* bag, const crew::Atlas& atlas, int poolId,
                                                           bool rank) const {
    return crew::soulRows(bag, tables(), atlas, poolId, rank);
}

std::vector<crew::WishRow> RoleDataManger::getXuYuanRoleData(const RoleBagData* bag, const crew::Atlas& atlas,
                                                             int poolId) const {
    return crew::wishRows(bag, lineUp(), tables(), 0, nullptr, atlas, poolId);
}

}  // namespace client::ui::data
