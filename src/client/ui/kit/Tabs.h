#pragma once

#include <functional>
#include <vector>

#include "client/ui/kit/Look.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"
#include "engine/ui/ToggleGroup.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::kit {

struct TabsSpec {
    // One look per tab, left to right: its down skin is the selected tab's picture.
    std::vector<Look> looks{};
    float gap = 0;
    int selected = 0;
    // The newly selected tab, on every change the player makes (not on select()).
    std::function<void(int)> onChange{};
    // Top to bottom instead of left to right.
    bool vertical = false;
};

// A row of tab buttons of which exactly one is selected; the selected one shows its down
// skin. A tap on another tab selects it and tells onChange.
class Tabs : public engine::display::Sprite {
public:
    Tabs(const std::shared_ptr<const engine::display::TextureAtlas>& atlas, TabsSpec spec);
    ~Tabs() override;

    int selected() const { return _group.selectedIndex(); }
    // Selects a tab without telling onChange; an index out of range changes nothing.
    void select(int index);
    components::KLButton* tab(int index) const;
    int count() const { return static_cast<int>(_tabs.size()); }

private:
    engine::ui::ToggleGroup _group;
    std::vector<engine::core::NodeRef<components::KLButton>> _tabs;
    std::function<void(int)> _onChange;
    bool _quiet = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::kit
