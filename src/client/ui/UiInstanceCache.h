#pragma once

#include <memory>
#include <vector>

#include "client/ui/data/PageClass.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class VJBaseControl;
}

namespace client::ui {

// The shared instance of each control class that pages list as shared (the title bar, the
// broadcast marquee): made on first request, and kept here whenever it is off the boards.
class UiInstanceCache {
public:
    UiInstanceCache();
    ~UiInstanceCache();
    UiInstanceCache(const UiInstanceCache&) = delete;
    UiInstanceCache& operator=(const UiInstanceCache&) = delete;

    // The shared instance, made when there is none (or the old one was disposed).
    components::VJBaseControl& getUiFromCache(const data::PageClass& cla);
    // The shared instance if there is one.
    components::VJBaseControl* find(const data::PageClass& cla) const;
    // Hands over the instance to put it on a board; null when it is not kept here.
    std::unique_ptr<components::VJBaseControl> take(components::VJBaseControl& control);
    // Takes a shared instance back; one that is not a shared instance comes back.
    std::unique_ptr<components::VJBaseControl> keep(std::unique_ptr<components::VJBaseControl> control);

private:
    struct Entry {
        data::PageClass cla;
        engine::core::NodeRef<components::VJBaseControl> ref;
        std::unique_ptr<components::VJBaseControl> held;
    };
    Entry* entryOf(const components::VJBaseControl& control);

    std::vector<Entry> _entries;
};

}  // namespace client::ui
