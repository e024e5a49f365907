#pragma once

#include <functional>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace client::croe {

// A notice with a title, a text, a close button and an OK button: OK runs the confirm action
// and closes the window; close only closes it. Closing disposes the window.
class PopNoticeWindow : public engine::display::Sprite {
public:
    static constexpr const char* OK_LABEL = "确定";

    // The types that differ from the others (see build).
    static constexpr int NO_BUTTONS = 2;
    static constexpr int NO_BUTTONS_TOO = -1;
    static constexpr int OK_CLOSES = 999;

    PopNoticeWindow(std::string title, std::string text, std::function<void()> confirm, int type = 0);
    ~PopNoticeWindow() override;

    const std::string& title() const { return _title; }
    const std::string& text() const { return _text; }
    engine::ui::Button* okButton() const;
    engine::ui::Button* closeButton() const;
    void close();

private:
    void build();

    std::string _title;
    std::string _text;
    std::function<void()> _confirm;
    int _type;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::croe
