#pragma once

#include <cstdint>
#include <functional>

#include "client/ui/data/WarMapRow.h"

namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::war {

// One chapter row of the story map: its picture, the chapter's name picture and its text; a
// locked chapter is drawn grey. The row of chapter 1 offers the map's tutorial steps.
struct MapListRender {
    static constexpr float TEXT_INSET = 20;
    static constexpr std::uint32_t TEXT_COLOR = 0x442E13;
    static constexpr std::uint32_t LOCKED_COLOR = 0x999999;

    // Draws a row of WarDataManager::getChapterListData into the cell; onOpen opens it.
    static void fill(kit::Cell& cell, const data::WarMapRow& row, std::function<void()> onOpen);
};

}  // namespace client::ui::displays::war
