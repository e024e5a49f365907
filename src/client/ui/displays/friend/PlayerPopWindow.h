#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/Look.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::friends {

// A small window of actions on another player: his name as the title and one row of buttons
// centred in the content frame (three a 10 apart, two a 60 apart, one alone). Every button closes
// the window first and then does its one thing, so none can be used twice.
class PlayerPopWindow : public components::KLPopupWindow {
public:
    static constexpr float HEIGHT = 500;
    static constexpr float FRAME_MARGIN = 10;

    struct Action {
        kit::Look look;
        std::function<void()> run;
    };

    ~PlayerPopWindow() override;

    // The buttons, left to right (after configUI).
    std::vector<components::KLButton*> buttons() const;
    // Presses a button as a tap on it would.
    void press(std::size_t index);

protected:
    PlayerPopWindow(std::string name, std::vector<Action> actions);
    void configUI() override;

private:
    void act(std::size_t index);

    std::string _name;
    std::vector<Action> _actions;
    std::vector<engine::core::NodeRef<components::KLButton>> _buttons;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::friends
