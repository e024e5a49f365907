#pragma once

#include <string>
#include <vector>

namespace client::common::dat {
class VipRow;
}  // namespace client::common::dat

namespace client::ui::kit {
class Builder;
}  // namespace client::ui::kit

namespace client::ui::displays::pop {

// One VIP level's block of the privileges window: "VIP" + level and the privilege lines its
// row grants, each keeping its number when an earlier one is left out.
class VipContentElementRender {
public:
    VipContentElementRender() = delete;

    // The level's privilege lines (level = index + 1).
    static std::vector<std::string> lines(const ::client::common::dat::VipRow& row, int index);
    // 200 for VIP1, 300 for VIP2, 400 for every higher level.
    static float renderHeight(int index);
    // Draws the block into the builder's box.
    static void fill(const kit::Builder& block, const ::client::common::dat::VipRow& row, int index);
};

}  // namespace client::ui::displays::pop
