#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::huodong::cz {
class MonthCardHuodongQueryRes;
}  // namespace client::net::data::huodong::cz

namespace client::ui::displays::pop {

// "提示": this month's recharges are short of a month card's threshold; says how much more and
// offers the recharge window.
class MonthCardPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "提示";
    static constexpr float HEIGHT = 500;

    MonthCardPopWindow(std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes> data, int cardType, int need);
    ~MonthCardPopWindow() override;

    void configUI() override;
    void onPay();

    static std::string text(int consume, int need, int cardType);

    components::KLButton* payButton() const { return _pay.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes> _data;
    int _cardType;
    int _need;
    engine::core::NodeRef<components::KLButton> _pay;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
