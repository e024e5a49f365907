#pragma once

#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace engine::display {
class Tween;
}

namespace client::ui::displays::pop {

// A floating notice: a box with one message that rises 60 design pixels while it fades in
// (1 s), fades out (2 s) and then disposes itself. It builds itself when it reaches the
// stage; without the shared icon atlas it disposes itself at once and shows nothing. The
// message is shown as it is, never read as markup: most notices carry server texts.
class SystemNoticeView : public components::VJBaseControl {
public:
    static constexpr float NOTICE_WIDTH = 600;
    static constexpr float NOTICE_HEHGHT = 40;
    static constexpr double RISE_SECONDS = 1;
    static constexpr double FADE_SECONDS = 2;

    explicit SystemNoticeView(std::string text);
    ~SystemNoticeView() override;

    const std::string& message() const { return _msg; }
    // The message's field once the toast is built.
    engine::display::TextField* textField() const { return _txt.get(); }
    void dispose() override;

protected:
    void initialize() override;

private:
    void fadeOut();

    std::string _msg;
    engine::core::NodeRef<engine::display::TextField> _txt;
    engine::core::Subscriptions _subscriptions;
    engine::core::NodeRef<engine::display::Tween> _tweenUp;
    engine::core::NodeRef<engine::display::Tween> _tweenHide;
};

}  // namespace client::ui::displays::pop
