/*
 * Keeps the controls of recently left pages in two structures that must agree: _cachedPages lists
 * them by page id, and _cacheKeys orders the ids by when they were last cached. GameUI calls
 * cachePage while a control is still on the board, then detaches it and passes ownership to keep.
 * On return, getUIFromCachePage finds it and take lends it out while its entry stays.
 */
#include "client/ui/UICacheManager2.h"

#include <algorithm>

#include "client/Session.h"
#include "client/ui/GameUI.h"
#include "client/ui/IUiHost.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"

namespace client::ui {

using components::VJBaseControl;

namespace {
std::unique_ptr<UICacheManager2>& slot() { return Session::current().instances().uiCache; }

// Disposes a held control that is off the boards; one on a board is only let go (the page
// switch that follows retires it).
void release(std::unique_ptr<VJBaseControl> owned) {
    if (!owned) return;
    owned->dispose();
    engine::core::Graveyard::instance().bury(std::move(owned));
}
}  // namespace

UICacheManager2::UICacheManager2() = default;
UICacheManager2::~UICacheManager2() = default;

UICacheManager2& UICacheManager2::getInstance() {
    if (!slot()) slot().reset(new UICacheManager2());
    return *slot();
}

// Looks without creating: neither a session nor a cache comes into being by asking.
bool UICacheManager2::hasInstance() {
    Session* session = Session::find();
    return session && session->instances().uiCache;
}

bool UICacheManager2::needCache(const std::string& uiType) const {
    if (!openCache || !IUiHost::get().isGuideFinished()) return false;
    return std::find(NEED_CACHE_PAGES.begin(), NEED_CACHE_PAGES.end(), uiType) != NEED_CACHE_PAGES.end();
}

VJBaseControl* UICacheManager2::getUIFromCachePage(const data::PageClass& cla, const std::string& uiType) const {
    auto it = _cachedPages.find(uiType);
    if (it == _cachedPages.end()) return nullptr;
    for (const auto& held : it->second)
        if (VJBaseControl* c = held.ref.get(); c && !c->disposed() && cla.isInstance(*c)) return c;
    return nullptr;
}

UICacheManager2::Held* UICacheManager2::heldOf(const VJBaseControl& control) {
    for (auto& [id, list] : _cachedPages)
        for (auto& held : list)
            if (held.ref.get() == &control) return &held;
    return nullptr;
}

void UICacheManager2::cachePage(VJBaseControl& control) {
    // Held once and let go since (dropped, or left on the board when the cache was destroyed):
    // it is never handed out again, so the switch that retires it disposes it.
    if (control.inCache() && !heldOf(control)) return;
    const std::string id = control.pageType;
    auto& list = _cachedPages[id];
    const engine::core::NodeRef<VJBaseControl> ref(control);
    if (std::none_of(list.begin(), list.end(), [&](const Held& h) { return h.ref == ref; }))
        list.push_back(Held{ref, nullptr});
    // Moves the id to the back: with 01, 02 held, caching 01 again gives 02, 01, and 02 becomes
    // the next to go.
    std::erase(_cacheKeys, id);
    _cacheKeys.push_back(id);
    control.addToCache();
    engine::core::Trace::write("UICacheManager2: cached page " + id);

    const GameUI* ui = GameUI::current();
    const std::string current = ui ? ui->nowPageIndex() : std::string();
    // Stops when the oldest id is the page being shown, even over the limit: going from 03 back to
    // 01 with 01, 02, 03 held drops nothing until a later call.
    while (_cacheKeys.size() > MAX_PAGES && _cacheKeys.front() != current) {
        const std::string oldest = _cacheKeys.front();
        _cacheKeys.erase(_cacheKeys.begin());
        dropPage(oldest);
    }
}

void UICacheManager2::dropPage(const std::string& uiType) {
    auto it = _cachedPages.find(uiType);
    if (it == _cachedPages.end()) return;
    // Moved out of the map before anything is disposed, so a lookup made during disposal no longer
    // finds these controls.
    std::vector<Held> list = std::move(it->second);
    _cachedPages.erase(it);
    for (auto& held : list) release(std::move(held.owned));
    IUiHost::get().gc(true);
    engine::core::Trace::write("UICacheManager2: dropped page " + uiType);
}

// Null means either that the control is not held or that it is already on a board.
std::unique_ptr<VJBaseControl> UICacheManager2::take(VJBaseControl& control) {
    Held* held = heldOf(control);
    return held ? std::move(held->owned) : nullptr;
}

std::unique_ptr<VJBaseControl> UICacheManager2::keep(std::unique_ptr<VJBaseControl> control) {
    if (!control) return nullptr;
    Held* held = heldOf(*control);
    if (!held) return control;
    held->owned = std::move(control);
    return nullptr;
}

void UICacheManager2::destory() {
    if (!hasInstance()) return;
    UICacheManager2& cache = *slot();
    // Unlike cachePage, this also drops the page being shown; its controls on the board have an
    // empty owned, so release leaves them alone.
    while (!cache._cacheKeys.empty()) {
        const std::string oldest = cache._cacheKeys.front();
        cache._cacheKeys.erase(cache._cacheKeys.begin());
        cache.dropPage(oldest);
    }
    slot().reset();
}

}  // namespace client::ui
