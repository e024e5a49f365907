/*
 * Draws one piece as a frame, an icon centred in it and a count badge in its corner, all in the
 * constructor. The frame comes from the shared icon atlas and the piece's icon from the atlas
 * passed in.
 */
#include "client/ui/components/CanJuanBookCell.h"

#include <algorithm>
#include <string>

#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/Styles.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {
constexpr float BADGE = 34;
}  // namespace

CanJuanBookCell::CanJuanBookCell(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas)
    : CanJuanBookCell(piece, std::move(atlas), "chengBian") {}

// A negative count is shown as 0, and a fruitType below 1 falls back to "icon_1".
CanJuanBookCell::CanJuanBookCell(const Piece& piece, std::shared_ptr<const engine::display::TextureAtlas> atlas,
                                 const std::string& frame)
    : _shown(std::max(piece.count, 0)) {
    // The builder needs a subscription list, but nothing here registers a handler, so a local one
    // is enough.
    engine::core::Subscriptions none;
    const kit::Builder shared(*this, GameUI::atlas_icon(), none);
    const kit::Size size = shared.regionSize(frame);
    // The cell takes the size of the frame's region, so the icon and the badge follow whichever
    // frame is chosen. In a frame 100 wide the badge starts at 100 - 34 - 2 = 64.
    const kit::Builder cell = shared.within({0, 0, size.width, size.height});
    cell.image(frame, 0, 0);
    // The picture's name is made from the table's integer only.
    cell.withAtlas(std::move(atlas))
        .image("icon_" + std::to_string(piece.fruitType > 0 ? piece.fruitType : 1), kit::centre());
    // The badge sits inside the frame's bottom right corner.
    const kit::Builder badge = cell.within({size.width - BADGE - 2, size.height - BADGE - 2, BADGE, BADGE});
    badge.skin(kit::picture("bg_point"), badge.fill());
    kit::TextStyle count = kit::styles::onDark();
    count.hAlign = engine::display::TextField::HAlign::CENTER;
    badge.text(std::to_string(_shown), badge.fill({.top = 2}), count);
}

}  // namespace client::ui::components
