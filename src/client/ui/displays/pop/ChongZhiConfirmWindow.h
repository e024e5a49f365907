#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/chongzhi/ChongZhiRoad.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// Gold is short for a player who has never recharged: the first-recharge offer with the first
// row of the recharge list, and the way to the recharge window.
class ChongZhiConfirmWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_chongzhi";
    static constexpr const char* TITLE = "元宝不足";
    static constexpr const char* TEXT = "您的元宝不足，首次充值";
    static constexpr float HEIGHT = 500;

    ChongZhiConfirmWindow();
    ~ChongZhiConfirmWindow() override;

    void configUI() override;
    void onPay();

    // The entry shown; null when the recharge list is empty.
    const data::VipDataManager::Entry& entry() const { return _entry; }
    components::KLButton* payButton() const { return _pay.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    data::VipDataManager::Entry _entry;
    chongzhi::ChongZhiRoad _road;
    engine::core::NodeRef<components::KLButton> _pay;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
