#pragma once

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::setting {

// The about view of the settings page: the heading of the players' feedback group and the
// group text of the server's switch settings, on a plain list background. The group text comes
// from the server and is shown exactly as it is.
class AboutPage : public components::VJBaseControl {
public:
    static constexpr const char* HEADING = "用户QQ反馈群:";

    // Width and height in design pixels.
    AboutPage(float width, float height);
    ~AboutPage() override;

    engine::display::TextField* nameField() const { return _tfName.get(); }
    engine::display::TextField* contentField() const { return _tfContent.get(); }

private:
    engine::core::NodeRef<engine::display::TextField> _tfName;
    engine::core::NodeRef<engine::display::TextField> _tfContent;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::setting
