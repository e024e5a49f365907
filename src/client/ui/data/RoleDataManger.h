#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/data/equip/EquipData.h"
#include "client/ui/data/crew/CrewListBuilders.h"
#include "client/ui/data/crew/FuseRecipes.h"
#include "client/ui/kit/OpenKey.h"
#include "client/ui/kit/UiKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::role {
class RoleBagData;
class RoleData;
class RoleTrainRes;
class RoleTransRes;
class SoulBreakRes;
class SoulData;
class SoulRecruitRes;
}  // namespace client::net::data::role
namespace client::net::data::player {
class FuseRes;
}  // namespace client::net::data::player
namespace client::net::data::cashshop {
class RecruitRes;
}  // namespace client::net::data::cashshop
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class KLPopupWindow;
}  // namespace client::ui::components

namespace client::ui::data {

class EquipDataManager;
class SkillDataManager;

// The crew: sends the role module's commands and the fusion, keeps the stored crew bag
// ("RoleBagData") in step with the replies, and holds the selection that carries a member from
// one crew page to the next. The server decides every outcome; this only mirrors the replies.
//
// The bag stores members by value, so nothing here keeps a pointer into it: the selected member
// is kept by role id and looked up in the stored bag again whenever it is read.
class RoleDataManger {
public:
    using Json = engine::codec::Json;
    using RoleBagData = net::data::role::RoleBagData;
    using RoleData = net::data::role::RoleData;

    static constexpr int SOUL_OFFSET = 1000000;
    static constexpr int DEFAULT_TRANS_ITEM = 25050001;
    static constexpr const char* TRAIN_RESULT_PAGE = "01010102";
    static constexpr const char* ROSTER_PAGE = "0101";
    static constexpr const char* SKILL_GAINED_NOTICE = "恭喜您获得，";
    static constexpr const char* TUOBEN_GAINED_NOTICE = "恭喜您获得";
    // A fusion's reply that made a member or a skill: the fusion's confirm window closes.
    static constexpr kit::UiKey<net::data::player::FuseRes> FUSE_DONE{"FuseDone"};
    // A fusion changed what the skill fusion lists (once a fused skill's effect has played, at
    // once for an engraving): the skill page redraws its fusion panel.
    static constexpr kit::UiKey<net::data::player::FuseRes> FUSION_CHANGED{"FusionChanged"};

    // A crew member's view-only information window (the handbook's, a prize's).
    static constexpr kit::OpenKey<RoleData> VIEW_ROLE_WINDOW{"VIEW_ROLE_WINDOW"};

    // How the member being worked on was chosen: from a crew row (its potential is "qianli")
    // or as the owned record itself.
    enum class SelectKind { CrewRow, Record };
    struct Selection {
        int role_id = 0;
        SelectKind kind = SelectKind::CrewRow;
    };

    // The cultivation details of a role's innate skill; fields are unset where the part of
    // the data they come from is missing.
    struct XiuLianInfo {
        std::optional<int> skillId;
        std::optional<int> skillLevel;
        std::optional<Json> biguan;
        std::optional<int> biguan_level;
        bool empty() const { return !skillId && !skillLevel && !biguan && !biguan_level; }
    };

    RoleDataManger();
    ~RoleDataManger();
    RoleDataManger(const RoleDataManger&) = delete;
    RoleDataManger& operator=(const RoleDataManger&) = delete;

    // Loads the crew sheets (when the root control initialises; a first read loads them too).
    void init();
    // The crew sheet (role id -> row); without rows when the table has none.
    const crew::RoleSheet& roleDats() const;
    // A role's row, or null.
    const ::client::common::dat::RoleRow* roleRow(int roleId) const;
    // A member at level 1 with the crew row's base attack, defence, hit points and mp, as the
    // view-only windows show one that is not owned.
    RoleData baseRole(int roleId) const;

    // --- selection ---
    // The member the training, transfer and breakthrough pages work on.
    std::optional<Selection> selectRole;
    // The selected member's record in the stored bag, or null (none selected, or not owned).
    const RoleData* selectedRole() const;
    // The line-up page index of the member being worked on; -1 none.
    int selectRolePos = -1;
    std::string roleOperiateFromPage;
    // The donor chosen for an experience transfer; 0 none.
    int roleTransFrom = 0;
    // The open stone picker of the transfer page.
    engine::core::NodeRef<components::KLPopupWindow> chuangongPop;
    int disciplePageSelectIndex = 0;
    // The materials of the fusion last confirmed.
    using SkillMaterial = crew::FuseConsumed;
    std::vector<int> rongheRoles;
    std::vector<net::data::equip::EquipData> rongheEquips;
    std::vector<SkillMaterial> rongheSkills;

    // --- requests ---
    void requestOpenBag();
    void requestChangeRole(int teamMember, int roleId);
    void requestRoleTrain(int roleId, int type, int cnt = 1);
    void requestRoleTrainConfirm(int roleId);
    void requestSoulRecruit(int soulId);
    void requestRoleTransExp(int fromId, int toId, int item = DEFAULT_TRANS_ITEM);
    void requestSoulBreakThrough(int roleId);
    // The engraving list goes only while the server's switch is on (the processor decides).
    void requestFuse(int targetId, const std::string& chuanchengId, const Json& skills, const Json& equips,
                     const Json& tuobens = Json());

    // --- replies ---
    void onRoleTrain(std::shared_ptr<net::data::role::RoleTrainRes> res);
    void onUpdateRoleInfo(std::shared_ptr<RoleData> role);
    void onSoulRecruitRes(std::shared_ptr<net::data::role::SoulRecruitRes> res);
    void onRoleTransExpRes(std::shared_ptr<net::data::role::RoleTransRes> res);
    void onUpdateSoulInfo(std::shared_ptr<net::data::role::SoulData> soul);
    void onSoulBreakThrough(std::shared_ptr<net::data::role::SoulBreakRes> res);
    void onFuseRes(std::shared_ptr<net::data::player::FuseRes> res);

    // Every recruit shows the same way: the recruit effect plays the member's card, then the
    // crew-obtained view shows it and returns to fromPage. A cash-shop recruit (fromPage "06")
    // rolls its bonus and offers the tutorial step once the view shows.
    void showRecruit(std::shared_ptr<net::data::cashshop::RecruitRes> card, const std::string& fromPage = ROSTER_PAGE,
                     bool withRoulette = false);
    // The recruit card of the last recruit or crew fusion, for the crew-obtained view.
    std::shared_ptr<net::data::cashshop::RecruitRes> lastRecruit() const { return _lastRecruit; }

    // --- bag ---
    // The stored crew bag, or null.
    std::shared_ptr<RoleBagData> storedBag() const;
    static const RoleData* getRoleInBag(int roleId, const RoleBagData* bag);
    void deleteRoleInBag(int roleId);
    XiuLianInfo getXiuLianInfoByRoleId(int roleId) const;
    // Writes a member's potential into its stored record (a training result kept: the server's
    // member push follows with the totals).
    void setPotential(int roleId, int potential);
    // Counts a breakthrough to a tier into the member's stored record once, and gives the
    // member's potential before its gain. A record already at that tier came with the member
    // push that rode ahead of the reply and holds the gain already: it is not added again.
    // Empty when the member is not in the stored bag.
    std::optional<int> countBreakthrough(int roleId, int cengci, int gain);
    int getTianFuSkillIdByRoleid(int roleId) const;

    // --- list builders over the stored bag and line-up ---
    crew::CrewTables tables() const;
    crew::LineUp lineUp() const;
    // Rows of a head strip for a line-up (strip "team" or "normal").
    std::vector<crew::HeadRow> getRoleHeadListData(const net::data::team::TeamRes* team, int poolId,
                                                   const std::string& strip = crew::HeadRow::STRIP_NORMAL) const;
    std::vector<crew::CrewRow> getRolesInBag(const RoleBagData* bag, const crew::Atlas& atlas, int poolId,
                                             bool fishing = false, bool cultivation = false) const;
    std::vector<crew::PickerRow> getRoleNotInTeamData(const RoleBagData* bag, const crew::Atlas& atlas, int poolId,
                                                      bool useSetting = false, bool reverse = false, int levelFloor = 0,
                                                      bool skipSelected = false, bool keepBench = false) const;
    std::vector<crew::SoulRow> getSoulListData(const RoleBagData* bag, const crew::Atlas& atlas, int poolId,
                                               bool rank = false) const;
    std::vector<crew::WishRow> getXuYuanRoleData(const RoleBagData* bag, const crew::Atlas& atlas, int poolId) const;
    // One page per fusion recipe row, set against the holdings; the skill and equipment managers
    // given are the ones the fusion reply asks to reload their bags.
    // The item bag and the stored skill bag are read as they are now.
    std::vector<crew::RecipePage> getRongHeLayerData(const std::vector<crew::FuseRecipe>& recipes,
                                                     const RoleBagData* bag, const SkillDataManager* skills,
                                                     const EquipDataManager* equips);

private:
    void updateRoleInfoInBag(const RoleData& role);
    void applySoul(const net::data::role::SoulData& soul);
    void storeBag(std::shared_ptr<RoleBagData> bag);
    void clearFuseMaterials();
    // The skill fusion's effect; when it stops the skill bag page's fusion tab is refreshed.
    void startFuseSkillEffect(std::shared_ptr<net::data::player::FuseRes> res);
    void refreshFusionView(const std::shared_ptr<net::data::player::FuseRes>& res);

    void ensureLoaded() const;

    mutable bool _loaded = false;
    mutable crew::CrewTables _tables;
    // What the commands in flight named, so that a reply naming something else edits nothing.
    int _pendingSoulRecruit = 0;
    int _pendingTransFrom = 0;
    int _pendingTransTo = 0;
    std::shared_ptr<net::data::cashshop::RecruitRes> _lastRecruit;
    std::unique_ptr<skills::effects::EffectSet> _effectSet;
    // The managers of the last recipe pages built, which reload their bags after a fusion.
    const SkillDataManager* _skillHandler = nullptr;
    const EquipDataManager* _equipHandler = nullptr;
};

}  // namespace client::ui::data
