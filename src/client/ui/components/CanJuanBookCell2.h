#pragma once

#include <memory>

#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::components {

// A small skill-fragment piece cell: the frame "chengBian_small" of the shared icon atlas, the
// piece's picture ("icon_" and the piece's fruit type, "icon_1" without one) from the given
// atlas, and a count badge; a negative count shows as 0. Its size is its frame's.
class CanJuanBookCell2 : public engine::display::Sprite {
public:
    struct Piece {
        int count = 0;
        // The piece's number within its skill.
        int id = 0;
        int skillId = 0;
        // 0: the default picture.
        int fruitType = 0;
    };

    CanJuanBookCell2(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas);

    int shownCount() const { return _shown; }

private:
    int _shown = 0;
};

}  // namespace client::ui::components
