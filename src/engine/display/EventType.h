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
};

}  // namespace engine::display
