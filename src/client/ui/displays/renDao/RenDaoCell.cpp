#include "client/ui/displays/renDao/RenDaoCell.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/SpiritRow.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;
using kit::StagePixels;

kit::TextStyle nameStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

RenDaoCell::RenDaoCell(int poolId) : _poolId(poolId) { redraw(); }

RenDaoCell::~RenDaoCell() = default;

std::string RenDaoCell::name() const {
    return _fengYin
               ? std::string()
               : common::dat::text(common::dat::row(common::dat::SPIRIT_SHEET, _itemid), &common::dat::SpiritRow::name);
}

void RenDaoCell::setShell(long long itemId, int level) {
    _itemid = itemId;
    _count = level;
    redraw();
}

void RenDaoCell::clearShell() { setShell(0, 0); }

void RenDaoCell::setFengYin(bool sealed) {
    _fengYin = sealed;
    if (sealed) _itemid = _count = 0;
    redraw();
}

void RenDaoCell::redraw() {
    removeAllChildren();
    const Builder cell(*this, GameUI::atlas_icon(), _subscriptions, {0, 0, SIDE, SIDE});
    cell.image("chengBian", kit::at(0, 0));
    if (_fengYin) {
        cell.image("rendao_fengyin", kit::centre());
        return;
    }
    if (_itemid <= FIRST_SHELL_ID) return;
    auto icon = std::make_unique<common::image::RISpiritIcon>(_itemid, _poolId);
    icon->setTouchable(false);
    // The large icon is a 178-pixel square: it fills the cell.
    cell.add(std::move(icon), kit::at(0, 0)).setScale(StagePixels::px(SIDE) / 178);
    cell.text(name(), {0, SIDE + 5, SIDE, 30}, nameStyle());
    auto badge = nameStyle();
    badge.color = 0xff000000;
    badge.hAlign = engine::display::TextField::HAlign::RIGHT;
    cell.text(std::to_string(_count), {0, SIDE - 28, SIDE - 6, 26}, badge);
}

float RenDaoCell::cWidth() const { return StagePixels::px(SIDE); }
float RenDaoCell::cHeight() const { return StagePixels::px(SIDE); }

}  // namespace client::ui::displays::renDao
