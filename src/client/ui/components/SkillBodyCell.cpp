#include "client/ui/components/SkillBodyCell.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RISkillIcon.h"
#include "client/common/image/RISkillName.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "engine/display/Image.h"

namespace client::ui::components {

namespace {

using kit::Builder;

constexpr float FRAME_TOP = 20;
constexpr float BOOK_INSET = 24;
constexpr float BADGE_INSET = 14;
// The frame's box, whose lower right corner holds the badge, and the book's inside it, on which
// the picture is centred.
constexpr kit::Box FRAME{0, FRAME_TOP, SkillBodyCell::WIDTH, SkillBodyCell::HEIGHT - FRAME_TOP};
constexpr kit::Box BOOK{BOOK_INSET, FRAME_TOP + BOOK_INSET, SkillBodyCell::WIDTH - 2 * BOOK_INSET,
                        SkillBodyCell::HEIGHT - FRAME_TOP - 2 * BOOK_INSET};
// The name's row while the atlas lacks its plate.
constexpr kit::Box NAME_ROW{0, 0, SkillBodyCell::WIDTH, 40};

int aptitude(long long skillId) {
    const auto* row = common::dat::row(common::dat::SKILL_SHEET, skillId);
    return row ? row->grade() : 0;
}

}  // namespace

SkillBodyCell::SkillBodyCell(long long skillId)
    : _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { layout(); })) {
    engine::core::Subscriptions none;
    const Builder card(*this, GameUI::atlas_icon2(), none, {0, 0, WIDTH, HEIGHT});
    _frame = card.skin(kit::picture("infoBg"), FRAME);
    _book = card.skin(kit::picture("bookBg"), BOOK);
    _picture = &card.add(std::make_unique<common::image::RISkillIcon>(skillId, _pool.id()), 0, 0);
    _plate = card.image("nameBg", kit::topCentre());
    _name = &card.add(std::make_unique<common::image::RISkillName>(skillId, _pool.id()), 0, 0);
    // The badge's name comes from the table's integer, never from server text.
    _badge = card.withAtlas(GameUI::atlas_icon()).image("icon_apt_" + std::to_string(aptitude(skillId)), 0, 0);
    layout();
}

SkillBodyCell::~SkillBodyCell() = default;

void SkillBodyCell::layout() {
    engine::core::Subscriptions none;
    const Builder card(*this, GameUI::atlas_icon2(), none, {0, 0, WIDTH, HEIGHT});
    // The pictures are placed by what they show: the large one reports a fixed square, and the
    // name has its size only once it has loaded, so both are centred again each time.
    // Each part is placed on the picture under it as drawn, on its box while it is missing.
    const auto* book = _book.get();
    const auto* frame = _frame.get();
    if (auto* picture = _picture.get())
        card.within(book ? card.boxOf(*book) : BOOK).moveTo(*picture, kit::centre(), Builder::drawnSize(*picture));
    if (auto* name = _name.get()) {
        const auto* plate = _plate.get();
        card.within(plate ? card.boxOf(*plate) : NAME_ROW).moveTo(*name, kit::centre(), Builder::drawnSize(*name));
    }
    if (auto* badge = _badge.get())
        card.within(frame ? card.boxOf(*frame) : FRAME).moveTo(*badge, kit::bottomRight(-BADGE_INSET, -BADGE_INSET));
    flatten();
    if (auto* owner = parent()) owner->flatten();
}

void SkillBodyCell::dispose() {
    _pool.reset();
    engine::display::Sprite::dispose();
}

}  // namespace client::ui::components
