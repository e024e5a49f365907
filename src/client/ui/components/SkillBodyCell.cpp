#include "client/ui/components/SkillBodyCell.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RISkillIcon.h"
#include "client/common/image/RISkillName.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"

namespace client::ui::components {

namespace {

using kit::Builder;
using kit::StagePixels;

constexpr float FRAME_TOP = 20;
constexpr float BOOK_INSET = 24;
constexpr float BADGE_INSET = 14;

int aptitude(long long skillId) {
    const auto* row = common::dat::row(common::dat::SKILL_SHEET, skillId);
    return row ? row->grade() : 0;
}

}  // namespace

SkillBodyCell::SkillBodyCell(long long skillId)
    : _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { layout(); })) {
    engine::core::Subscriptions none;
    const Builder card(*this, GameUI::atlas_icon2(), none, {0, 0, WIDTH, HEIGHT});
    _frame = card.skin(kit::picture("infoBg"), {0, FRAME_TOP, WIDTH, HEIGHT - FRAME_TOP});
    _book = card.skin(kit::picture("bookBg"), {BOOK_INSET, FRAME_TOP + BOOK_INSET, WIDTH - 2 * BOOK_INSET,
                                               HEIGHT - FRAME_TOP - 2 * BOOK_INSET});
    _picture = &card.add(std::make_unique<common::image::RISkillIcon>(skillId, _pool.id()), 0, 0);
    _plate = card.image("nameBg", kit::topCentre());
    _name = &card.add(std::make_unique<common::image::RISkillName>(skillId, _pool.id()), 0, 0);
    // The badge's name comes from the table's integer, never from server text.
    _badge = card.withAtlas(GameUI::atlas_icon()).image("icon_apt_" + std::to_string(aptitude(skillId)), 0, 0);
    layout();
}

SkillBodyCell::~SkillBodyCell() = default;

void SkillBodyCell::layout() {
    const engine::display::DisplayObject* book = _book.get();
    const float left = book ? book->x() : StagePixels::px(BOOK_INSET);
    const float top = book ? book->y() : StagePixels::px(FRAME_TOP + BOOK_INSET);
    const float width = book ? book->width() : StagePixels::px(WIDTH - 2 * BOOK_INSET);
    const float height = book ? book->height() : StagePixels::px(HEIGHT - FRAME_TOP - 2 * BOOK_INSET);
    if (auto* picture = _picture.get()) {
        picture->setScale(StagePixels::px(1));
        picture->setPosition(left + (width - picture->width()) / 2, top + (height - picture->height()) / 2);
    }
    if (auto* name = _name.get()) {
        const auto* plate = _plate.get();
        const float plateX = plate ? plate->x() : 0;
        const float plateW = plate ? plate->width() : StagePixels::px(WIDTH);
        const float plateH = plate ? plate->height() : StagePixels::px(40);
        name->setScale(StagePixels::px(1));
        name->setPosition(plateX + (plateW - name->width()) / 2, (plateH - name->height()) / 2);
    }
    if (auto* badge = _badge.get()) {
        const engine::display::DisplayObject* frame = _frame.get();
        const float right = frame ? frame->x() + frame->width() : StagePixels::px(WIDTH);
        const float bottom = frame ? frame->y() + frame->height() : StagePixels::px(HEIGHT);
        badge->setPosition(right - StagePixels::px(BADGE_INSET) - badge->width(),
                           bottom - StagePixels::px(BADGE_INSET) - badge->height());
    }
    flatten();
    if (auto* owner = parent()) owner->flatten();
}

void SkillBodyCell::dispose() {
    _pool.reset();
    engine::display::Sprite::dispose();
}

}  // namespace client::ui::components
