#pragma once

#include "client/ui/components/VJBaseControl.h"

namespace client::ui::displays {

// What the page system asks of the bottom board: the home menu under the bottom bar on the
// home page only, and the tutorial steps of the bar. The home screen's board derives from it;
// this base shows nothing.
class BottomBoard : public components::VJBaseControl {
public:
    virtual void showIndexButtons() {}
    virtual void hideIndexButtons() {}
    virtual void showGuideView() {}
};

}  // namespace client::ui::displays
