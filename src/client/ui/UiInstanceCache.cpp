/*
 * Makes one control per page class on demand and tracks it through a reference that does not own
 * it, so the control is still found while it is on a board. Ownership moves separately: a new
 * control starts out held here, take moves it out, and keep brings it back.
 */
#include "client/ui/UiInstanceCache.h"

#include "client/ui/components/VJBaseControl.h"

namespace client::ui {

using components::VJBaseControl;

UiInstanceCache::UiInstanceCache() = default;
UiInstanceCache::~UiInstanceCache() = default;

VJBaseControl* UiInstanceCache::find(const data::PageClass& cla) const {
    for (const auto& e : _entries)
        if (e.cla == cla)
            if (VJBaseControl* c = e.ref.get(); c && !c->disposed()) return c;
    return nullptr;
}

VJBaseControl& UiInstanceCache::getUiFromCache(const data::PageClass& cla) {
    if (VJBaseControl* existing = find(cla)) return *existing;
    // An entry that find passed over has lost its control or holds a disposed one; dropping it
    // first keeps a single entry per class.
    std::erase_if(_entries, [&](const Entry& e) { return e.cla == cla; });
    auto made = cla.create();
    VJBaseControl& control = *made;
    _entries.push_back(Entry{cla, engine::core::NodeRef<VJBaseControl>(control), std::move(made)});
    return control;
}

UiInstanceCache::Entry* UiInstanceCache::entryOf(const VJBaseControl& control) {
    for (auto& e : _entries)
        if (e.ref.get() == &control) return &e;
    return nullptr;
}

std::unique_ptr<VJBaseControl> UiInstanceCache::take(VJBaseControl& control) {
    Entry* e = entryOf(control);
    return e ? std::move(e->held) : nullptr;
}

std::unique_ptr<VJBaseControl> UiInstanceCache::keep(std::unique_ptr<VJBaseControl> control) {
    if (!control) return nullptr;
    Entry* e = entryOf(*control);
    if (!e) return control;
    e->held = std::move(control);
    return nullptr;
}

}  // namespace client::ui
