#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::components {

// A skill-fragment piece cell: a frame of the shared icon atlas ("chengBian"), the piece's
// picture ("icon_" and the piece's fruit type, "icon_1" without one) from the given atlas,
// centred on it, and a count badge at the frame's bottom-right corner; a negative count shows
// as 0. Its size is its frame's.
class CanJuanBookCell : public engine::display::Sprite {
public:
    struct Piece {
        int count = 0;
        // The piece's number within its skill.
        int id = 0;
        int skillId = 0;
        // 0: the default picture.
        int fruitType = 0;
    };

    CanJuanBookCell(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas);

    int shownCount() const { return _shown; }

protected:
    // The same cell on another frame of the shared icon atlas.
    CanJuanBookCell(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas,
                    const std::string& frame);

private:
    int _shown = 0;
};

}  // namespace client::ui::components
