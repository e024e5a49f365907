#include "client/ui/components/EquipBodyCell.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemIcon.h"
#include "client/common/image/RIItemName.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "engine/display/Image.h"

namespace client::ui::components {

namespace {

using kit::Builder;

constexpr float BG_TOP = 12;
// The background's box: the picture is centred on it, the grade mark stands in its lower right.
constexpr kit::Box GROUND{0, BG_TOP, EquipBodyCell::WIDTH, EquipBodyCell::HEIGHT - BG_TOP};
constexpr float GRADE_RIGHT = 20;
constexpr float GRADE_BOTTOM = 60;
constexpr float NAME_TOP = 5;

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
    _background = card.skin(kit::picture("infoBg"), GROUND);
    _picture = &card.add(std::make_unique<common::image::RIItemIcon>(equipId, _pool.id()), 0, 0);
    _plate = card.image("nameBg", kit::topCentre());
    if (_plate) _name = &card.add(std::make_unique<common::image::RIItemName>(equipId, _pool.id()), 0, 0);
    _grade = card.withAtlas(GameUI::atlas_icon())
                 .image("icon_apt_" + std::to_string(_equipDat ? _equipDat->grade() : 0), 0, 0);
    layout();
}

EquipBodyCell::~EquipBodyCell() = default;

void EquipBodyCell::layout() {
    engine::core::Subscriptions none;
    const Builder card(*this, GameUI::atlas_icon2(), none, {0, 0, WIDTH, HEIGHT});
    // Placed on the background as drawn, on its box while it is missing.
    const auto* background = _background.get();
    const Builder ground = card.within(background ? card.boxOf(*background) : GROUND);
    // The pictures are placed by what they show: the large one reports a fixed square, and the
    // name has its width only once it has loaded, so both are centred again each time.
    if (auto* picture = _picture.get()) ground.moveTo(*picture, kit::centre(), Builder::drawnSize(*picture));
    if (auto* plate = _plate.get())
        if (auto* name = _name.get())
            card.within(card.boxOf(*plate)).moveTo(*name, kit::topCentre(0, NAME_TOP), Builder::drawnSize(*name));
    if (auto* grade = _grade.get()) ground.moveTo(*grade, kit::bottomRight(-GRADE_RIGHT, -GRADE_BOTTOM));
    flatten();
    if (auto* owner = parent()) owner->flatten();
}

void EquipBodyCell::dispose() {
    _pool.reset();
    engine::display::Sprite::dispose();
}

}  // namespace client::ui::components
