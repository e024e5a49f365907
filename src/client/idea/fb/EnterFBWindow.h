#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::idea::fb {

// A dungeon's enter window: what it drops, entering it, and resetting its challenges for gold
// (at most 10 times a day).
class EnterFBWindow : public ui::components::KLPopupWindow {
public:
    static constexpr int MAX_RESETS = 10;
    static constexpr float WINDOW_HEIGHT = 560;
    static constexpr const char* LIMIT_NOTICE = "您今天的重置次数已达上限!";

    struct Data {
        int fbId = 0;
        std::string title;
        std::string gainDesc;
        int reTimes = 0;
    };

    EnterFBWindow(Data data, bool showCloseBtn);
    ~EnterFBWindow() override;

    void configUI() override;
    // The gold of the next reset: the table's base plus the extra of that reset of the day.
    static int resetPrice(int fbId, int reTimes);

    void onEnter();
    void onReset();
    ui::components::KLButton* enterButton() const { return _enter.get(); }
    ui::components::KLButton* resetButton() const { return _reset.get(); }

private:
    Data _data;
    engine::core::NodeRef<ui::components::KLButton> _enter;
    engine::core::NodeRef<ui::components::KLButton> _reset;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::idea::fb
