/*
 * Lays the tab buttons out in a Stack and leaves the choice between them to a ToggleGroup. A
 * change in the group reaches onChange through its CHANGE event, which the listener drops while
 * select() holds _quiet up.
 */
#include "client/ui/kit/Tabs.h"

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"
#include "engine/core/Event.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::kit {

Tabs::Tabs(const std::shared_ptr<const engine::display::TextureAtlas>& atlas, TabsSpec spec)
    : _onChange(std::move(spec.onChange)) {
    const Builder build(*this, atlas, _subscriptions);
    Stack stack(build, at(0, 0), spec.gap, spec.vertical ? Stack::Axis::COLUMN : Stack::Axis::ROW);
    for (const Look& look : spec.looks) {
        // The button gets no action of its own; the group's event reports the change.
        components::KLButton& button = stack.button(look, {});
        // The selected tab shows the pressed picture.
        button.setSelectedUpSkin(common::KLUtil::getImage(look.down, look.skins ? look.skins : GameUI::atlas_icon()));
        _tabs.emplace_back(&button);
        _group.addItem(button);
    }
    // Runs before the listener is added, so the first selection never reaches onChange. An index
    // out of range leaves the group's own selection.
    select(spec.selected);
    _subscriptions += _group.addEventListener(engine::ui::UiEventType::CHANGE, [this](engine::core::Event&) {
        if (!_quiet && _onChange) _onChange(selected());
    });
}

Tabs::~Tabs() = default;

void Tabs::select(int index) {
    if (index < 0 || index >= count()) return;
    // Only events sent while setSelectedIndex runs are silenced.
    _quiet = true;
    _group.setSelectedIndex(index);
    _quiet = false;
}

components::KLButton* Tabs::tab(int index) const {
    return index >= 0 && index < count() ? _tabs[std::size_t(index)].get() : nullptr;
}

}  // namespace client::ui::kit
