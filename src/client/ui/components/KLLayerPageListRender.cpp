/*
 * Keeps a page's built flag and turns touches into taps. Touches and the owner's scrolling both
 * feed _tap, and onTouch runs only when _tap.handle returns true. createUIWidthData and
 * removeDisExceptData flip _isCreate, so a repeated call to either returns early and initUI runs
 * once per build.
 */
#include "client/ui/components/KLLayerPageListRender.h"

#include <string>

#include "client/common/Debug.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

KLLayerPageListRender::KLLayerPageListRender(bool canTouch) : _canTouch(canTouch) {
    _subscriptions += addEventListener(engine::display::EventType::REMOVED_FROM_STAGE,
                                       [this](engine::core::Event&) { _tap.cancel(); });
    if (canTouch)
        _subscriptions += addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
            if (auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e)) touchEventHandle(*touch);
        });
}

KLLayerPageListRender::~KLLayerPageListRender() = default;

void KLLayerPageListRender::setOwner(engine::ui::ScrollContainer* owner) {
    if (owner == _owner.get()) return;
    // The old hook goes first, so a page given another scroller no longer hears the previous one;
    // a null owner leaves it with no hook.
    _ownerScroll.disconnect();
    _owner = owner;
    if (owner)
        _ownerScroll = owner->addEventListener(engine::ui::UiEventType::SCROLL,
                                               [this](engine::core::Event&) { _tap.scrolled(true); });
    invalidate(INVALIDATION_FLAG_DATA);
}

void KLLayerPageListRender::createUIWidthData() {
    if (_isCreate) return;
    common::Debug::fmTrace("创建" + std::to_string(_index));
    _isCreate = true;
    initUI();
}

void KLLayerPageListRender::removeDisExceptData() {
    if (!_isCreate) return;
    common::Debug::fmTrace("移除" + std::to_string(_index));
    // Clearing the flag lets the next createUIWidthData run initUI again, so an override that
    // tests isCreate() has to do so before calling this.
    _isCreate = false;
}

void KLLayerPageListRender::touchEventHandle(engine::display::TouchEvent& event) {
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    if (!_tap.handle(event, target ? *target : *this)) return;
    event.stopPropagation();
    onTouch(event);
}

void KLLayerPageListRender::dispose() {
    _ownerScroll.disconnect();
    _owner.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::components
