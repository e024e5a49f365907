#pragma once

#include <concepts>
#include <memory>

#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"

namespace client::ui::kit {

// The one handle a screen keeps to a panel it shows. It reads null as soon as the panel is
// closed, by this handle or by anyone else, so the parts reached through it read null too.
template <class P>
requires std::derived_from<P, Panel>
class PanelRef {
public:
    // Shows the panel on a container of the screen, closing the one shown before.
    P& open(engine::display::DisplayObjectContainer& parent, std::unique_ptr<P> panel) {
        close();
        P& shown = parent.addChild(std::move(panel));
        _ref = &shown;
        return shown;
    }
    // Shows the panel on the pop-up layer; null without a layer.
    P* popUp(std::unique_ptr<P> panel, bool modal = true) {
        close();
        auto* shown = static_cast<P*>(Panel::popUp(std::move(panel), modal));
        _ref = shown;
        return shown;
    }
    P* get() const {
        P* panel = _ref.get();
        return panel && panel->isOpen() ? panel : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Closes the panel with all its parts.
    void close() {
        if (P* panel = get()) panel->close();
        _ref.reset();
    }

private:
    engine::core::NodeRef<P> _ref;
};

}  // namespace client::ui::kit
