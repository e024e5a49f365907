#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace client::ui::displays::baoshi {

// The picture cell of a gem: the sealed mark, an empty black frame for a slot without a gem,
// or the frame of the gem's attribute colour with the gem's picture on it.
class GemStoneCell : public engine::display::Sprite {
public:
    static constexpr float SIZE = 87;

    GemStoneCell(int itemId, int poolId, bool sealed);
    ~GemStoneCell() override;

    // The frame region of a gem attribute code ("stone_heise" for an unknown one).
    static std::string frameOf(const std::string& attrType);
    const std::string& frame() const { return _frame; }

private:
    std::string _frame;
};

}  // namespace client::ui::displays::baoshi
