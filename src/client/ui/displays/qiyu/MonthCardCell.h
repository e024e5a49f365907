#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// The activity hub's month card: the month's recharge total (a number and a bar up to 500),
// the owned card's time left, and either the two card offers with their buy buttons (no card
// owned) or the daily claim button (a card owned), over the card rules. Buying a card the
// month's recharge does not reach opens the recharge prompt instead of sending.
class MonthCardCell : public kit::HubCell,
                      public kit::TakesKey<game::dataCenter::ClientDataType::MONTH_CARD_QUERY>,
                      public kit::TakesKey<game::dataCenter::ClientDataType::MONTH_CARD_GAIN> {
public:
    static constexpr const char* ATLAS = "ui3_monthcard";
    static constexpr const char* CLAIMED_NOTICE = "领取成功！";
    static constexpr int BAR_MAX = 500;
    static constexpr const char* RULES =
        " 1、需要充值相应的金额才能购买相应的月卡。\n 2、每次只能购买其中一种。\n "
        "3、购买后需要每天登录领取，每天0点刷新。";

    struct Card {
        int type;
        int recharge;
        int daily;
        const char* picture;
        const char* button;
    };
    static constexpr Card CARDS[] = {{30, 300, 100, "icon_1", "btn_30"}, {50, 500, 170, "icon_2", "btn_50"}};

    static std::string timeLine(long long remain);

    MonthCardCell();
    ~MonthCardCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::MONTH_CARD_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::MONTH_CARD_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongGainRes>& res) override;
    // A buy button's tap for a card type (30 or 50).
    void buy(int cardType);
    // The claim button's tap.
    void claim();

    components::KLButton* buyButton(int cardType) const;
    components::KLButton* claimButton() const;
    engine::display::TextField* timeText() const;
    engine::display::TextField* rechargeText() const;
    // The bar's fill, 0 to 1.
    double barValue() const { return _barValue; }
    bool offersShown() const;

protected:
    void drawUI() override;

private:
    void updateView();

    std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes> _res;
    double _barValue = 0;
    float _barWidth = 0;
    engine::core::NodeRef<engine::display::Image> _fill;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<engine::display::TextField> _recharge;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _offers;
    engine::core::NodeRef<components::KLButton> _buy30;
    engine::core::NodeRef<components::KLButton> _buy50;
    engine::core::NodeRef<components::KLButton> _claim;
};

}  // namespace client::ui::displays::qiyu
