/*
 * Holds the page ids as compile-time strings, which other constants such as page keys can be built
 * from.
 */
#pragma once
// The planted tree's page ids.
struct KLUiType {
    static constexpr const char* INDEX_PAGE = "01";
    static constexpr const char* SELL_PAGE = "0102";
    static constexpr const char* GEM_PAGE = "0517";
    static constexpr const char* FIGHT_PAGE = "07";
    static constexpr const char* SHOP_PAGE = "0902";
};
