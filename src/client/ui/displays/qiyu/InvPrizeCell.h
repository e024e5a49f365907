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

class GiftsCell2;

// The activity hub's invitation rewards: the player's own invitation code and one row of four
// tiers (GiftsCell2) for invited friends reaching levels 5, 11, 21 and 31, each claimable once
// its count of friends is reached. The code is the server's text and is shown plain.
class InvPrizeCell : public kit::HubCell,
                     public kit::TakesKey<game::dataCenter::ClientDataType::INVITATION_CODE_QUERY>,
                     public kit::TakesKey<game::dataCenter::ClientDataType::INVITATION_CODE_GAIN> {
public:
    static constexpr const char* ATLAS = "ui2_invprize_page";
    static constexpr const char* CLAIMED_NOTICE = "领取成功，请到背包查看！";

    InvPrizeCell();
    ~InvPrizeCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::INVITATION_CODE_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::INVITATION_CODE_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& res) override;
    std::vector<GiftsCell2*> tiers() const;
    engine::display::TextField* codeLine() const;

protected:
    void drawUI() override;
    void onStrip() override;

private:
    void updateView();

    std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes> _res;
    kit::Builder::Box _panel;
    std::vector<engine::core::NodeRef<GiftsCell2>> _tiers;
    engine::core::NodeRef<engine::display::TextField> _code;
};

}  // namespace client::ui::displays::qiyu
