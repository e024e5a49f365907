#pragma once

#include <string>

#include "client/net/data/mystery/MysteryGoodItem.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::secretshop {

// One good of the secret shop's list: its picture, name and count, its cost, and the exchange
// button, enabled while the good can still be exchanged. The row tests the cost against what
// the player holds and asks before it sends the exchange.
class CorvasseRender {
public:
    using Good = net::data::mystery::MysteryGoodItem;

    static constexpr const char* SILVER = "银币";
    static constexpr const char* NO_GOLD = "元宝不足！";
    static constexpr const char* NO_DRAWINGS = "对不起，您的刻印图纸数量不足！";
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr const char* CONFIRM_TEXT = "您确定需要兑换吗？";

    CorvasseRender() = delete;

    // Draws the row into its cell.
    static void fill(kit::Cell& cell, const Good& good);
    // The name of what an id gives, by its kind.
    static std::string itemName(int itemId);
    // "元宝 X5", "银币 X5", or the item's name and " X" and the count.
    static std::string nameLine(const Good& good);
    // "需5元宝", "需5银币" or "需要刻印图纸：5".
    static std::string costLine(const Good& good);
    // The notice of a cost the player cannot pay; empty when he can.
    static std::string shortage(const Good& good);
    // A tap on the exchange button: the shortage notice, or the confirm that sends the exchange.
    static void exchange(const Good& good);
    // A tap on the good's picture: its contents or its information, by its kind.
    static void preview(const Good& good);
};

}  // namespace client::ui::displays::secretshop
