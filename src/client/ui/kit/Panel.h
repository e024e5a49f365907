#pragma once

#include <memory>

#include "engine/display/Sprite.h"

namespace client::ui::kit {

// A panel or pop-up of a screen: one sub-tree that holds all its parts and goes in one call.
// It is shown on a container of its screen or on the pop-up layer (PanelRef).
class Panel : public engine::display::Sprite {
public:
    // Takes the whole sub-tree off the pop-up layer or off its parent and disposes it; it is
    // destroyed at the end of the frame (it may be the one whose handler is running now).
    void close();
    // On a parent (the pop-up layer included) and not disposed.
    bool isOpen() const { return parent() != nullptr && !disposed(); }

    // Shows the panel, already built, on the pop-up layer as one pop-up; null without a layer.
    static Panel* popUp(std::unique_ptr<Panel> panel, bool modal);

private:
    bool _popUp = false;
};

}  // namespace client::ui::kit
