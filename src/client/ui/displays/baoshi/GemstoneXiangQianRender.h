#pragma once

namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::baoshi {

struct StoneSlotRow;

// A row of the inlay tab: an open slot with the inlay button, a locked slot with the level
// that opens it, or a set gem with the remove button.
class GemstoneXiangQianRender {
public:
    static constexpr const char* FREE_LINE = "每种宝石最多镶嵌2颗";
    static void fill(kit::Cell& cell, const StoneSlotRow& row);
};

}  // namespace client::ui::displays::baoshi
