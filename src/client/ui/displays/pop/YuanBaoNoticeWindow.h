#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// Gold is short for a player who has recharged before: the recharge window is one tap away.
class YuanBaoNoticeWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "元宝不足";
    static constexpr const char* TEXT = "船长，您的元宝不足，通过充值可获得元宝。";
    static constexpr float HEIGHT = 500;

    YuanBaoNoticeWindow();
    ~YuanBaoNoticeWindow() override;

    void configUI() override;
    void onPay();

    components::KLButton* payButton() const { return _pay.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    engine::core::NodeRef<components::KLButton> _pay;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
