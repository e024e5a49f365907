#include "client/ui/components/EquipBodyCell.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemIcon.h"
#include "client/common/image/RIItemName.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"

namespace client::ui::components {

namespace {

using kit::Builder;
using kit::StagePixels;

constexpr float BG_TOP = 12;
constexpr float GRADE_RIGHT = 20;
constexpr float GRADE_BOTTOM = 60;

std::optional<common::dat::ItemRow> equipRow(long long equipId) {
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, equipId);
    return row ? std::optional<common::dat::ItemRow>(*row) : std::nullopt;
}

}  // namespace

EquipBodyCell::EquipBodyCell(long long equipId)
    : _equipDat(equipRow(equipId)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { layout(); })) {
    engine::core::Subscriptions none;
    const Builder card(*this, GameUI::atlas_icon2(), none, {0, 0, WIDTH, HEIGHT});
    _background = card.skin(kit::picture("infoBg"), {0, BG_TOP, WIDTH, HEIGHT - BG_TOP});
    _picture = &card.add(std::make_unique<common::image::RIItemIcon>(equipId, _pool.id()), 0, 0);
    _plate = card.image("nameBg", kit::topCentre());
    if (_plate) _name = &card.add(std::make_unique<common::image::RIItemName>(equipId, _pool.id()), 0, 0);
    _grade = card.withAtlas(GameUI::atlas_icon())
                 .image("icon_apt_" + std::to_string(_equipDat ? _equipDat->grade() : 0), 0, 0);
    layout();
}

EquipBodyCell::~EquipBodyCell() = default;

void EquipBodyCell::layout() {
    const engine::display::DisplayObject* bg = _background.get();
    const float left = bg ? bg->x() : 0;
    const float top = bg ? bg->y() : StagePixels::px(BG_TOP);
    const float width = bg ? bg->width() : StagePixels::px(WIDTH);
    const float height = bg ? bg->height() : StagePixels::px(HEIGHT - BG_TOP);
    if (auto* picture = _picture.get()) {
        picture->setScale(StagePixels::px(1));
        picture->setPosition(left + (width - picture->width()) / 2, top + (height - picture->height()) / 2);
    }
    // The name picture has its width only once it has loaded: centred on its plate each time.
    if (auto* plate = _plate.get())
        if (auto* name = _name.get())
            name->setPosition(plate->x() + (plate->width() - name->width()) / 2, plate->y() + StagePixels::px(5));
    if (auto* grade = _grade.get())
        grade->setPosition(left + width - StagePixels::px(GRADE_RIGHT) - grade->width(),
                           top + height - StagePixels::px(GRADE_BOTTOM) - grade->height());
    flatten();
    if (auto* owner = parent()) owner->flatten();
}

void EquipBodyCell::dispose() {
    _pool.reset();
    engine::display::Sprite::dispose();
}

}  // namespace client::ui::components
