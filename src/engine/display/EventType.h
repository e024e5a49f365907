#pragma once

namespace engine::display {

// The names of the events the display list raises.
struct EventType {
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* RESIZE = "resize";
    // A turn of the mouse wheel over an object (data: the notches, a float; above 0 away from
    // the player, as SDL counts them); it bubbles to the scroller around the object.
    static constexpr const char* WHEEL = "wheel";
};

}  // namespace engine::display
