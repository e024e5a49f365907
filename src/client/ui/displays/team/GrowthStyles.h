#pragma once

#include "client/ui/kit/Styles.h"

// The crew growth pages stand on the dark page ground: their texts are light, and the texts
// of list rows (on the light row picture) are black.
namespace client::ui::displays::team::growthStyles {

inline constexpr std::uint32_t LIGHT = 0xF0E6D2;

inline kit::TextStyle light(kit::TextStyle style) {
    style.color = LIGHT;
    return style;
}
inline kit::TextStyle bold() { return light(kit::styles::windowBold()); }
inline kit::TextStyle centred() { return light(kit::styles::windowCentred()); }
inline kit::TextStyle row() {
    kit::TextStyle style = kit::styles::rowText();
    style.color = 0x000000;
    return style;
}
inline kit::TextStyle rowTitle() {
    kit::TextStyle style = kit::styles::rowTitle();
    style.color = 0x000000;
    return style;
}

}  // namespace client::ui::displays::team::growthStyles
