#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/display/Touch.h"

namespace engine::display {

// A bubbling "touch" event: the touch that changed plus the others held at that moment
// (those as stationary).
class TouchEvent : public core::Event {
public:
    explicit TouchEvent(std::vector<Touch> touches);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch over the object (or a descendant), optionally in one phase; null if none.
    const Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject& object,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject& object) const { return getTouch(object) != nullptr; }
    // The touch with this id wherever it is on the stage, or null when the event does not carry it.
    const Touch* touchWithId(int id) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace engine::display
