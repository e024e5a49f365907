#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/displays/baoshi/StoneInfo.h"
#include "client/ui/displays/baoshi/StoneRow.h"
#include "client/ui/displays/baoshi/StoneSlotRow.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::equip {
class MergeStoneRes;
class StoneBagData;
}  // namespace client::net::data::equip

namespace client::ui::data {
class EquipXiangQianData;
}  // namespace client::ui::data

namespace client::ui::displays::baoshi {

class GemstoneLevelUpPopWindow;

// The client's gem rules: a gem's level from its id, the state of an item's gem slots, the
// highest gem level a strengthening level allows, the attribute icons and the gem lists. One
// instance for the session (DataCenter::gemStoneData); the server decides every inlay and merge.
class GemStoneDataManger {
public:
    static constexpr int GEMSTONEMAXLEVEL = 10;
    // A slot value above this is the id of the gem set there.
    static constexpr int GEM_ID_FLOOR = 100;
    static constexpr int DEFAULT_MERGE_REQ_NUM = 3;

    GemStoneDataManger();
    ~GemStoneDataManger() = default;
    GemStoneDataManger(const GemStoneDataManger&) = delete;
    GemStoneDataManger& operator=(const GemStoneDataManger&) = delete;

    // A gem's level: the last two decimal digits of its id.
    static int levelOf(int gemId);
    // One row per gem of the bag, in bag order; byLevel puts the highest level first.
    static std::vector<StoneRow> getStoneInfo(const net::data::equip::StoneBagData* bag, int poolId,
                                              bool byLevel = false);
    // One row per slot of the piece: open, locked by its strengthening level, or its gem.
    static std::vector<StoneSlotRow> getbaoshiStats(const data::EquipXiangQianData* model, int poolId);
    // The highest gem level whose requirement the strengthening level meets; -1 for none.
    static int getStoneMaxLevelByQhLevle(int strengthLevel);
    // How many of the gem the cached stone bag holds.
    static int getStoneCountByStoneid(int gemId);
    // The attribute icon name of a gem ("hp+" for an unknown kind or gem).
    static std::string getAttrType(int gemId);
    // The strengthening level from which slot i opens; -1 without the sheet, 0 for a slot it
    // does not name.
    static int slotOpenLevel(int slot);
    // The strengthening level a gem level needs before it may be set; 0 when the table does
    // not say.
    static int levelRequirement(int gemLevel);
    // How many gems of one level make one of the next.
    static int mergeReqNum();
    // The gem's "items" row: name, desc, attrType, attrValue; none without one.
    static std::optional<StoneInfo> stoneInfo(int gemId);

    // Opens the merge window of a gem row and remembers it as the window the next merge reply
    // goes to; a reply that comes after that window closed goes nowhere.
    void showGemstoneLevelupPop(const StoneRow& row);
    void updateStoneLevelUpPop(const net::data::equip::MergeStoneRes& res);
    GemstoneLevelUpPopWindow* levelUpPop() const;

private:
    engine::core::NodeRef<GemstoneLevelUpPopWindow> _levelUpPop;
};

}  // namespace client::ui::displays::baoshi
