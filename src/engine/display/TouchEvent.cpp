/*
 * Searches the touches an event carries, in the order they were given, by target and phase or by
 * id. The pointers handed out lead into the event's own list, so they last no longer than the
 * event.
 */
#include "engine/display/TouchEvent.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/EventType.h"

namespace engine::display {

TouchEvent::TouchEvent(std::vector<Touch> touches)
    : core::Event(EventType::TOUCH, {}, true), touches_(std::move(touches)) {}

const Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    // Without a phase, any phase matches.
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) return &t;
    return nullptr;
}

const Touch* TouchEvent::touchWithId(int id) const {
    for (const auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) out.push_back(&t);
    return out;
}

}  // namespace engine::display
