#pragma once

#include <string>

#include "client/ui/data/TanBaoManager.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::qiyu::tanbao {

// One row of the dice board's gains window: the kind's picture at the left (the gold or
// silver cell, or a frame with the mystery skill or material picture of the row's level or
// the item's small icon), its name and, below, "x" and the amount, in white.
class TanBaoGainRender {
public:
    static constexpr float HEIGHT = 105;
    static constexpr float TEXT_LEFT = 110;
    static constexpr float AMOUNT_TOP = 60;
    static constexpr const char* PRAYER_ITEM_NAME = "船精灵";

    // The row's name: "元宝", the silver label, "{level}级 神秘技能", "{level}级 神秘材料", the
    // prayer item's and the cultivation token's names; empty for another kind.
    static std::string nameOf(const data::TanBaoGainRow& row);
    // The mystery skill picture of a level in the gains atlas.
    static std::string skillPicture(int level);
    static void fill(kit::Cell& cell, const data::TanBaoGainRow& row);
};

}  // namespace client::ui::displays::qiyu::tanbao
