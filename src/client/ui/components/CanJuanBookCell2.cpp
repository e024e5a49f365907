/*
 * Passes the piece and atlas through to the base class's protected constructor, changing only the
 * frame region.
 */
#include "client/ui/components/CanJuanBookCell2.h"

#include <utility>

namespace client::ui::components {

CanJuanBookCell2::CanJuanBookCell2(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas)
    : CanJuanBookCell(piece, std::move(atlas), "chengBian_small") {}

}  // namespace client::ui::components
