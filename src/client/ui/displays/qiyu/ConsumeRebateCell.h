#pragma once

#include <memory>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

class GiftsCell;

// The activity hub's spending rebate: the gold spent while the activity runs, its time line,
// and one row of tiers (GiftsCell), each claimable once when the gold spent reaches its
// threshold. The cell keeps the last record it was given; it sends only claims.
class ConsumeRebateCell : public kit::HubCell,
                          public kit::TakesKey<game::dataCenter::ClientDataType::CONSUME_REBATE_QUERY>,
                          public kit::TakesKey<game::dataCenter::ClientDataType::CONSUME_REBATE_GAIN> {
public:
    static constexpr const char* ATLAS = "ui2_consume_debate";
    static constexpr const char* CLAIMED_NOTICE = "领取成功，请到背包查看！";

    // The time line of a remaining time.
    static std::string timeLine(long long remain);

    ConsumeRebateCell();
    ~ConsumeRebateCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::CONSUME_REBATE_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::CONSUME_REBATE_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& res) override;
    std::vector<GiftsCell*> tiers() const;
    engine::display::TextField* spentLine() const;
    engine::display::TextField* timeText() const;

protected:
    void drawUI() override;
    void onStrip() override;

private:
    void updateView();

    std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes> _res;
    kit::Builder::Box _panel;
    std::vector<engine::core::NodeRef<GiftsCell>> _tiers;
    engine::core::NodeRef<engine::display::TextField> _spent;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _spentRow;
};

}  // namespace client::ui::displays::qiyu
