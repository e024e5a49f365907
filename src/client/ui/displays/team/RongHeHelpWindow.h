#pragma once

#include <string>

#include "client/ui/components/KLHelpWindow.h"

namespace client::ui::displays::team {

// The crew fusion's help: five numbered points, left and top aligned in the content frame.
class RongHeHelpWindow : public components::KLHelpWindow {
public:
    static constexpr const char* TITLE = "进修帮助";

    // The frame is always shown; the flag is accepted as the panel passes it.
    RongHeHelpWindow(bool showCloseBtn, bool showContentFrame);
    ~RongHeHelpWindow() override;

    static std::string helpText();
};

}  // namespace client::ui::displays::team
