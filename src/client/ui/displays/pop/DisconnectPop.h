#pragma once

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// The connection-lost window. Opening it takes every other window off the screen (disposed,
// so a web page's view goes with its window and nothing stays above this one) and the
// tutorial overlay too. Its OK leads back through the login page, reconnecting when the
// client reconnects on its own; from the fifth lost connection of the run on, it advises
// leaving the game instead.
class DisconnectPop : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "网络连接中断";
    static constexpr const char* TEXT = "网络不给力，连接中断，请重新登录！";
    static constexpr const char* QUIT_TITLE = "温馨提示";
    static constexpr const char* QUIT_TEXT = "亲，重新连接多次失败，建议离开游戏，然后片刻再继续游戏";
    static constexpr int QUIT_ADVICE_FROM = 5;
    static constexpr const char* LOGIN_PAGE = "00";
    static constexpr float HEIGHT = 500;

    // Connection-lost windows made in this run of the app.
    static int disconnectedTimes;

    DisconnectPop();
    ~DisconnectPop() override;

    void configUI() override;
    // What its OK button does.
    void onOk();

    engine::ui::Button* okButton() const;

private:
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
