/*
 * Keeps one signal per event type, made on first subscription and never erased; dispatching sets
 * the target, then currentTarget, then emits to that type's signal.
 */
#include "engine/core/EventDispatcher.h"

namespace engine::core {

EventDispatcher::~EventDispatcher() = default;

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    auto& sig = listeners_[type];
    // operator[] inserts a null pointer for a new type; the other methods dereference entries
    // unchecked, so it must be filled here.
    if (!sig) sig = std::make_unique<Signal<Event&>>();
    return sig->connect(std::move(listener));
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto it = listeners_.find(type);
    // An entry outlives its listeners, so finding one is not enough.
    return it != listeners_.end() && !it->second->empty();
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second->disconnectAll();
}

void EventDispatcher::removeEventListeners() {
    for (auto& [type, sig] : listeners_) sig->disconnectAll();
}

void EventDispatcher::dispatchEvent(Event& event) {
    // An event forwarded from another dispatcher keeps its first target.
    if (!event.target()) event.setTarget(this);
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, std::any data, bool bubbles) {
    Event e(type, std::move(data), bubbles);
    // The call is virtual, so an overriding subclass's bubbling applies here too.
    dispatchEvent(e);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    event.setCurrentTarget(this);
    // The signal can be dropped by a listener (removeEventListeners during dispatch only
    // disconnects, it never destroys the signal), so the reference stays valid.
    Signal<Event&>& sig = *it->second;
    sig.emit(event);
}

}  // namespace engine::core
