#include "client/ui/components/EquipCell.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

namespace {

using kit::Builder;
using kit::StagePixels;

constexpr float NAME_TOP = 105;
constexpr float NAME_HEIGHT = 30;
constexpr float REFINE_CORNER = 115;
constexpr std::uint32_t BLACK = 0xff000000;
constexpr std::uint32_t WHITE = 0xffffffff;

std::unique_ptr<engine::display::Image> picture(const std::shared_ptr<const engine::display::Texture>& texture) {
    auto image = std::make_unique<engine::display::Image>(texture);
    image->setScale(StagePixels::px(1));
    return image;
}

std::shared_ptr<const engine::display::Texture> region(const GameUI::Atlas& atlas, const std::string& name) {
    return atlas ? atlas->getTexture(name) : nullptr;
}

}  // namespace

EquipCell::EquipCell() = default;
EquipCell::~EquipCell() = default;

void EquipCell::setBackground(const Texture& texture) {
    if (!texture) return;
    _bg = &addChildAt(picture(texture), 0);
}

void EquipCell::lift(engine::display::DisplayObject* object) {
    if (object && object->parent() == this) setChildIndex(*object, numChildren() - 1);
}

void EquipCell::setLabel(const Texture& texture) {
    if (_label) removeChild(*_label, true);
    _labelOut.reset();
    if (!texture) return;
    auto& label = addChild(picture(texture));
    label.setX((StagePixels::px(SIDE) - label.width()) / 2);
    label.setY((StagePixels::px(SIDE) - label.height()) / 2);
    _label = &label;
    lift(_item.get());
    lift(_txt.get());
    lift(_lvBg.get());
    lift(_lvTxt.get());
}

void EquipCell::setIcon(std::unique_ptr<engine::display::DisplayObject> icon) {
    if (_item) removeChild(*_item, true);
    _item.reset();
    if (_bg && !_bgOut) _bgOut.reset(static_cast<engine::display::Image*>(removeChild(*_bg).release()));
    if (_label && !_labelOut) _labelOut.reset(static_cast<engine::display::Image*>(removeChild(*_label).release()));
    if (!icon) return;
    auto& added = addChild(std::move(icon));
    added.setX(std::floor((StagePixels::px(SIDE) - added.width()) / 2));
    added.setY(std::floor((StagePixels::px(SIDE) - added.height()) / 2));
    _item = &added;
    lift(_lvBg.get());
    lift(_lvTxt.get());
    lift(_jinglianBg.get());
}

void EquipCell::setText(const std::string& text) {
    if (!_txt) {
        const float width = _bg || _bgOut ? cWidth() : StagePixels::px(SIDE);
        auto field = std::make_unique<engine::display::TextField>(width, StagePixels::px(NAME_HEIGHT));
        field->setFontSize(static_cast<float>(FontSize::LITTLE_SMALL()));
        field->setBold(true);
        field->setColor(BLACK);
        field->setHAlign(engine::display::TextField::HAlign::CENTER);
        field->setY(StagePixels::px(NAME_TOP));
        _txt = &addChild(std::move(field));
    }
    _txt->setText(text);
}

std::string EquipCell::text() const { return _txt ? _txt->text() : std::string(); }

void EquipCell::setLevel(int level, int aptitude) {
    if (_lvBg) removeChild(*_lvBg, true);
    _lvBg.reset();
    if (auto texture = region(GameUI::atlas_icon(), "corner_bg_" + std::to_string(aptitude))) {
        auto& badge = addChild(picture(texture));
        badge.setY(StagePixels::px(SIDE) - badge.height());
        _lvBg = &badge;
    }
    if (!_lvTxt) {
        auto field = std::make_unique<engine::display::TextField>(StagePixels::px(40), StagePixels::px(26));
        field->setFontSize(static_cast<float>(FontSize::LITTLE_SMALL()));
        field->setColor(WHITE);
        field->setHAlign(engine::display::TextField::HAlign::CENTER);
        field->setVAlign(engine::display::TextField::VAlign::BOTTOM);
        field->setY(StagePixels::px(SIDE - 26));
        _lvTxt = &addChild(std::move(field));
    }
    _lvTxt->setText(std::to_string(level));
    lift(_lvTxt.get());
}

std::string EquipCell::levelText() const { return _lvTxt ? _lvTxt->text() : std::string(); }

void EquipCell::setJingLian(int refineLevel, int aptitude) {
    if (_jinglianBg) removeChild(*_jinglianBg, true);
    _jinglianBg.reset();
    if (refineLevel == 0) return;
    const auto texture = region(GameUI::atlas_equip_jinglian(),
                                "icon_right_down_" + std::to_string(refineLevel) + "_" + std::to_string(aptitude));
    if (!texture) return;
    auto& badge = addChild(picture(texture));
    badge.setX(StagePixels::px(REFINE_CORNER) - badge.width());
    badge.setY(StagePixels::px(REFINE_CORNER) - badge.height());
    _jinglianBg = &badge;
}

void EquipCell::setMask(const Texture& texture) {
    if (_mask) removeChild(*_mask, true);
    _mask.reset();
    if (!texture) return;
    auto image = picture(texture);
    image->setTouchable(false);
    if (_label) {
        image->setX(_label->x() - StagePixels::px(2));
        image->setY(_label->y() - StagePixels::px(2));
    }
    engine::display::DisplayObject* above =
        _item ? _item.get() : static_cast<engine::display::DisplayObject*>(_label.get());
    const int at = above && above->parent() == this ? getChildIndex(*above) + 1 : numChildren();
    _mask = &addChildAt(std::move(image), at);
}

void EquipCell::reset() {
    if (_jinglianBg) removeChild(*_jinglianBg, true);
    _jinglianBg.reset();
    if (_item) removeChild(*_item, true);
    _item.reset();
    if (_lvTxt) removeChild(*_lvTxt, true);
    _lvTxt.reset();
    if (_lvBg) removeChild(*_lvBg, true);
    _lvBg.reset();
    if (_bgOut) _bg = &addChildAt(std::move(_bgOut), 0);
    if (_labelOut) _label = &addChildAt(std::move(_labelOut), _bg ? 1 : 0);
    if (_txt) _txt->setText("");
    _data.reset();
}

float EquipCell::cWidth() const {
    if (_bg) return _bg->width();
    if (_bgOut) return _bgOut->width();
    return StagePixels::px(SIDE);
}

float EquipCell::cHeight() const {
    if (_bg) return _bg->height();
    if (_bgOut) return _bgOut->height();
    return StagePixels::px(SIDE);
}

}  // namespace client::ui::components
