#pragma once

#include <cstdint>

namespace client::welcome {

// The app's named text colours (0xRRGGBB) and its common font.
class UIConfig {
public:
    UIConfig() = delete;
    static constexpr std::uint32_t COLOR_SHEN_ZHONG = 0x43281C;
    static constexpr std::uint32_t COLOR_SHEN_HEI = 0x160700;
    static constexpr std::uint32_t COLOR_ZHONG = 0x442E13;
    static constexpr std::uint32_t COLOR_HUANG_1 = 0xEEA03E;
    static constexpr std::uint32_t COLOR_LIGHT = 0xEDE4D1;
    static constexpr std::uint32_t COLOR_SHEN_HUANG = 0x5C3822;
    static constexpr std::uint32_t COLOR_RED = 0xFF0000;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFFF66;
    static constexpr std::uint32_t COLOR_GREEN = 0x00FF00;
    static constexpr std::uint32_t COLOR_JINSE = 0xFFD700;
    static constexpr std::uint32_t COLOR_TUHUANG = 0x964432;
    static constexpr std::uint32_t COLOR_BLUE = 0x3EF5F9;
    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFE;  // not pure white, kept as the art expects
    static constexpr std::uint32_t COLOR_BEIGE = 0xFEF9CF;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;
    static constexpr std::uint32_t COLOR_NEW_WHITE = 0xFFF7D2;
    static constexpr std::uint32_t COLOR_HUI = 0x999999;
    static constexpr std::uint32_t COLOR_NEW_YELLOW = 0xFAD218;
    static constexpr std::uint32_t COLOR_SHENLV = 0x033647;
    static constexpr std::uint32_t COLOR_NEW_ZHONG = 0x753F27;
    static constexpr std::uint32_t COLOR_ORANGE = 0xE87400;
    static constexpr std::uint32_t COLOR_NEW_RIGHT = 0xE77305;
    static constexpr std::uint32_t COLOR_PKPRIZE_DESC = 0xDBA068;
    static constexpr std::uint32_t COLOR_QIAN_LV = 0x704711;
    static constexpr const char* COMMON_FONT = "Verdana";
};

}  // namespace client::welcome
