/*
 * Gives list rows their tap handling: touches and the owner's scrolling both feed _tap, and
 * onTouch runs only when _tap.handle returns true. setOwner moves the scroll hook from the old
 * list to the new one, and dispose drops the item, the hook and the owner before the base class
 * cleans up.
 */
#include "client/ui/components/KLListRender.h"

#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/List.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

KLListRender::KLListRender(bool canTouch) : _canTouch(canTouch) {
    _subscriptions += addEventListener(engine::display::EventType::REMOVED_FROM_STAGE,
                                       [this](engine::core::Event&) { _tap.cancel(); });
    if (canTouch)
        _subscriptions += addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
            if (auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e)) touchEventHandle(*touch);
        });
}

KLListRender::~KLListRender() = default;

void KLListRender::setOwner(engine::ui::List* owner) {
    if (owner == _owner.get()) return;
    _ownerScroll.disconnect();
    _owner = owner;
    if (owner)
        _ownerScroll = owner->addEventListener(engine::ui::UiEventType::SCROLL, [this](engine::core::Event&) {
            // Asked at each scroll event, so a row class may change its answer while a touch is
            // being followed.
            if (!tapSurvivesScroll()) _tap.scrolled(false);
        });
    invalidate(INVALIDATION_FLAG_DATA);
}

void KLListRender::touchEventHandle(engine::display::TouchEvent& event) {
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    if (!_tap.handle(event, target ? *target : *this)) return;
    // Propagation stops only for a tap; other touches travel on to the parents.
    event.stopPropagation();
    onTouch(event);
}

void KLListRender::dispose() {
    _data.reset();
    _ownerScroll.disconnect();
    _owner.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::components
