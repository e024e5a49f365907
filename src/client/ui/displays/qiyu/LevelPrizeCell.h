#pragma once

#include <memory>
#include <set>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::qiyu {

// The activity hub's level prizes: nine one-off gold prizes for reaching player levels 3 to
// 35, one row each (LevelPrizeElementRender) with its claim button while it is not taken;
// a button is enabled from the prize's level on, as the player's level was when the row was
// drawn. Every draw reads the stored claims anew; a claim's answer hides that level's button
// until the next draw shows the row as taken.
class LevelPrizeCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::LEVEL_GAIN_RES> {
public:
    static constexpr const char* ATLAS = "ui_level_prize";
    static constexpr const char* TITLE = "除了指定等级奖励，每次升级可获赠10元宝！";
    static constexpr float ROW_HEIGHT = 112;
    static constexpr float ROW_GAP = 10;

    LevelPrizeCell();
    ~LevelPrizeCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::LEVEL_GAIN_RES>,
                 const std::shared_ptr<net::data::huodong::LevelPrizeGainRes>& res) override;
    kit::List<data::qiyu::LevelPrizeRow>* rows() const;
    // Whether the row of a level shows its claim button now.
    bool showsButton(const data::qiyu::LevelPrizeRow& row) const;
    // A claim button's trigger.
    void claim(int level);

protected:
    void drawUI() override;

private:
    // Draws one row.
    void LevelPrizeElementRender(kit::Cell& cell, const data::qiyu::LevelPrizeRow& row);

    int _playerLevel = 0;
    // The levels whose buttons a claim answer hid since the draw.
    std::set<int> _claimed;
    engine::core::NodeRef<kit::List<data::qiyu::LevelPrizeRow>> _rows;
};

}  // namespace client::ui::displays::qiyu
