#pragma once

#include <memory>

#include "client/ui/components/CanJuanBookCell.h"

namespace client::ui::components {

// The small skill-fragment piece cell: the same cell on the frame "chengBian_small".
class CanJuanBookCell2 : public CanJuanBookCell {
public:
    CanJuanBookCell2(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas);
};

}  // namespace client::ui::components
