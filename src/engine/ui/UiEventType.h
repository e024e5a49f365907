#pragma once

namespace engine::ui {

// The names of the events the control kit raises (besides the display list's own).
struct UiEventType {
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* ENTER = "enter";
};

}  // namespace engine::ui
