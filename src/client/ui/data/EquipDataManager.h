#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/data/EquipChongZhuData.h"
#include "client/ui/data/EquipFragmentRow.h"
#include "client/ui/data/EquipJingLianData.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/data/EquipXiangQianData.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class EquipBagData;
class EquipSellRes;
class FragmentBagData;
}  // namespace client::net::data::equip
namespace client::net::data::role {
class SoulData;
}  // namespace client::net::data::role
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::data {

// What the equipment screens share: the equipment module's requests, the replies the
// equipment listener hands over, the patches of the cached equipment bag, line-up and fragment
// bag, the rows of the equipment lists with their displayed values and costs, the automatic
// strengthening run and the fragment merge effect, and the view models of the refining, gem
// and reforging pages. One instance for the session (DataCenter::equipData). The server
// decides every outcome; these rules only decide what is shown and offered.
class EquipDataManager {
public:
    using Json = engine::codec::Json;
    using EquipData = net::data::equip::EquipData;
    using EquipBagData = net::data::equip::EquipBagData;
    using FragmentBagData = net::data::equip::FragmentBagData;

    // The strengthening cost multiplier by grade (row) and type (column).
    static const std::array<std::array<double, 3>, 5> STRENGTH_MULTI;
    static constexpr int TYPE_WEAPON = 0;
    static constexpr int TYPE_ARMOUR = 1;
    static constexpr int TYPE_ACCESSORY = 2;
    // Tabs of the equipment page that build rows.
    static constexpr int TAB_STRENGTHEN = 0;
    static constexpr int TAB_REFINE = 1;
    static constexpr int TAB_REFORGE = 2;
    static constexpr int TAB_DECOMPOSE = 3;
    static constexpr int AUTO_PICK_LIMIT = 10;
    // An equipment fragment's id plus this is the piece it merges into.
    static constexpr int FRAGMENT_TO_EQUIP = 9000000;
    static constexpr int MERGE_EFFECT_KEY = 16;
    static constexpr const char* MERGE_TITLE = "合成成功";

    // The windows the manager opens (their rows are in the window table): the piece a merge made
    // (at the end of its effect) and the refine result of a reply that gained a stage; and the
    // view-only window of a piece at strength 1 (the handbook's, a prize's).
    static constexpr kit::OpenKey<EquipData> MERGED_EQUIP_WINDOW{"MERGED_EQUIP_WINDOW"};
    static constexpr kit::OpenKey<Json> REFINE_RESULT_WINDOW{"REFINE_RESULT_WINDOW"};
    static constexpr kit::OpenKey<EquipData> VIEW_EQUIP_WINDOW{"VIEW_EQUIP_WINDOW"};
    // A piece at strength 1, as the view-only windows show one that is not owned.
    static EquipData basePiece(int equipId);
    static constexpr const char* SELL_NOTICE = "共获得";
    static constexpr const char* SILVER_LABEL = "银币";

    // Where the automatic strengthening run works: the piece and its wearer.
    struct AutoStrength {
        int teamMember = -1;
        int memberPos = 0;
        std::string uid;
    };

    EquipDataManager();
    ~EquipDataManager();
    EquipDataManager(const EquipDataManager&) = delete;
    EquipDataManager& operator=(const EquipDataManager&) = delete;

    // The page the operation pages return to: "0102" or "02".
    std::string equipOperateFromPage = "0102";
    // The slot of a line-up member being changed: 0 weapon, 1 armour, 2 accessory.
    int selectEquipPos = -1;
    // The piece an operation page works on.
    std::shared_ptr<EquipRow> selectEquip;
    // The piece as the latest strengthening reply returned it.
    std::shared_ptr<EquipData> strengthResult;
    // The equipment page's tab index minus one; the selling page's type filter.
    int selectType = 0;
    std::shared_ptr<EquipJingLianData> equipJLData;
    std::shared_ptr<EquipXiangQianData> equipXiangQianData;
    std::shared_ptr<EquipChongZhuData> equipChongZhuData;
    // The uids picked for decomposition.
    std::vector<std::string> equipFenJieIds;
    // The automatic strengthening target; none while the run is off.
    std::optional<AutoStrength> autoStrengthObj;
    // A run step whose reply has not come after this many ticks of 100 ms ends the run, as
    // the busy overlay gives up on it.
    static constexpr int AUTO_STRENGTH_TIMEOUT_TICKS = 170;

    // Requests.
    void requestOpenBag();
    void requestOpenFragmentBag();
    void requestStrength(int teamMember, int memberPos, const std::string& uid);
    void requestSellEquip(const std::vector<std::string>& uids);
    void requestEquipJingLian(const Json& payload);
    // Team module 9, action 4; the line-up and bags come back as pushes.
    void requestChangeEquip(int teamMember, int equipPos, const std::string& uid);
    void requestMergeFragment(int fragmentId);
    void requestSmeltEquip(const std::vector<std::string>& uids);
    void requestRecast(int teamMember, int memberPos, const std::string& uid, int type);
    // The gems: the stone bag, merging gems into one of the next level, and a piece's slots.
    void requestOpenStoneBag();
    void requestMergeStone(int itemid, int quantity);
    void requestInlayStone(int stoneid, const std::string& uid, int pos);
    void requestUnlayStone(const std::string& uid, int pos);

    // The automatic strengthening run: starting it sends the first step; it stops at the cap,
    // when silver runs short, when a reply names another piece, when a step's reply does not
    // come in time, on a failed post and when its page is left, so no silver is spent unasked.
    void startAutoStrength(const AutoStrength& target);
    void stopAutoStrength();

    // Replies, one per equipment listener callback.
    void onStrengthResult(std::shared_ptr<EquipData> result);
    void updateEquipData(const EquipData& equip);
    void onSellEquip(const net::data::equip::EquipSellRes& res);
    void showMergeMV(int equipId);
    void onOpenFragmentBag(std::shared_ptr<FragmentBagData> bag);
    void onUpdateFragmentInfo(const net::data::role::SoulData& fragment);
    void onReslutJingLIian(const Json& res);

    // Types and values.
    // 0 weapon, 1 armour, 2 accessory from the id's ten-thousands digit; other digits give a
    // value outside 0..2.
    static int getEquipType(long long itemId);
    // "attack", "define" or "hp"; empty for any other type.
    static std::string getEquipTypeName(long long itemId);
    // The refine bonus factor of a type name and grade; none for grades other than 1 and 2.
    static std::optional<double> getAddValue(const std::string& typeName, int grade);
    // base + (strength - 1) x add of the piece's row; none without a row.
    static std::optional<double> baseAttr(long long itemId, int strength);
    // strength / 10 x stage x factor; 0 without a stage or without a factor.
    static double refineBonus(const std::string& typeName, int grade, int strength, int stage);
    // What the item's reforge lines add to its attribute (the sum of their addValue).
    static double recastBonus(const net::data::equip::EquipData& equip);
    // The silver the next strengthening from level costs; a real (4.5 x an odd cost has a half).
    static double strengthCost(int level, int grade, int type);
    // Strengthening is offered while the level is below 3 x the player's level.
    static bool canStrengthen(int level, int playerLevel) { return level < playerLevel * 3; }
    // The wearer's name from the cached line-up; empty when not worn.
    static std::string memberName(int teamMember);

    // Brings selectEquip up to a strengthening reply (level, worth, unrefined attribute).
    void updateLevelUpEquip(const EquipData& equip);

    // Lookups in the cached bag.
    std::shared_ptr<EquipData> getEquipDataByItemId(int itemId, int maxStrength = 99, int teamMember = -1) const;
    std::shared_ptr<EquipData> getEquipDataByItemIdWidthMinLossForPlayer(int itemId, int maxLevel = 1000,
                                                                         int teamMember = -1) const;
    int getEquipCountByItemId(int itemId, int maxStrength = 99, int teamMember = -1) const;

    // Row builders. Each builds new rows from the given bag (none: no rows).
    std::vector<EquipRow> getEquipBagDataList(const EquipBagData* bag, int poolId, int typeFilter = -1, int tab = 0,
                                              bool autoPick = false);
    std::vector<EquipRow> getEquipSelectListData(const EquipBagData* bag, int poolId, int slot = -1, bool rank = false,
                                                 bool flip = false) const;
    std::vector<EquipRow> getEquipSellList(const EquipBagData* bag, int poolId, int typeFilter = -1);
    static std::vector<EquipFragmentRow> getEquipFragmentList(const FragmentBagData* bag, int poolId);

    // View models, built from selectEquip.
    std::shared_ptr<EquipJingLianData> getEquipJinglianData();
    void getJingLianEquipData();
    void getEquipXiangQianInfo();
    void getEquipChongZhuData();

    // A bag row of a piece: the bag list's fields and value; none without a table row.
    static std::optional<EquipRow> bagRow(const EquipData& equip, int poolId, int tab);

private:
    void startMergeEffect();
    // Watches the step in flight of the automatic run for a time-out or a failed post.
    void guardAutoStep();
    const std::vector<std::pair<std::string, JingLianCaiLiaoData>>& materials();

    std::vector<std::pair<std::string, JingLianCaiLiaoData>> _materials;
    bool _materialsRead = false;
    int _equipId = 0;
    std::unique_ptr<skills::effects::EffectSet> _mergeEffect;
    engine::core::Subscriptions _autoGuard;
};

}  // namespace client::ui::data
