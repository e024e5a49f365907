#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine::ui {

// The looks of a button: four states and their selected variants.
enum class ButtonState { UP, DOWN, HOVER, DISABLED, UP_SELECTED, DOWN_SELECTED, HOVER_SELECTED, DISABLED_SELECTED };

inline constexpr std::array<std::string_view, 8> BUTTON_STATE_NAMES = {
    "up", "down", "hover", "disabled", "upAndSelected", "downAndSelected", "hoverAndSelected", "disabledAndSelected"};

inline std::string_view buttonStateName(ButtonState s) { return BUTTON_STATE_NAMES[static_cast<std::size_t>(s)]; }

// The state of a name; none for a name that is not a state.
inline std::optional<ButtonState> buttonStateFromName(std::string_view name) {
    for (std::size_t i = 0; i < BUTTON_STATE_NAMES.size(); ++i)
        if (BUTTON_STATE_NAMES[i] == name) return static_cast<ButtonState>(i);
    return std::nullopt;
}

inline bool isSelectedState(ButtonState s) { return static_cast<int>(s) >= static_cast<int>(ButtonState::UP_SELECTED); }

// The unselected state of a selected variant (and the state itself otherwise).
inline ButtonState unselectedState(ButtonState s) {
    return isSelectedState(s) ? static_cast<ButtonState>(static_cast<int>(s) - 4) : s;
}

inline ButtonState withSelection(ButtonState s, bool selected) {
    const ButtonState base = unselectedState(s);
    return selected ? static_cast<ButtonState>(static_cast<int>(base) + 4) : base;
}

}  // namespace engine::ui
