/*
 * Keeps a square slot as a stack of child pictures and fields that the setters replace one by one.
 * Setting an icon takes the background and label out of the display list and parks them in _bgOut
 * and _labelOut; reset() puts them back. New children land on top, so the setters lift the badges
 * afterwards to keep them visible. Set the overlay after the icon, because a later icon is added
 * above it.
 */
#include "client/ui/components/EquipCell.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/Units.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

using kit::Builder;

constexpr kit::DesignSize SQUARE{EquipCell::SIDE, EquipCell::SIDE};
// Leaves a gap of 5 under the square, whose side is 100.
constexpr float NAME_TOP = 105;
constexpr float NAME_HEIGHT = 30;
// The bottom left strip of the square: y runs from 100 - 26 = 74 down to 100.
constexpr kit::Box LEVEL_TEXT{0, EquipCell::SIDE - 26, 40, 26};
// The refine badge's lower right corner stands this far past the square's, across and down.
constexpr float REFINE_OVERHANG = 15;
// The overlay reaches this far past the label's top left.
constexpr float MASK_MARGIN = 2;
constexpr std::uint32_t BLACK = 0xff000000;
constexpr std::uint32_t WHITE = 0xffffffff;

// Background, label and overlay come from bare textures; making them here gives all three the same
// picture scale.
std::unique_ptr<engine::display::Image> picture(const std::shared_ptr<const engine::display::Texture>& texture) {
    auto image = std::make_unique<engine::display::Image>(texture);
    image->setScale(kit::units::pictureScale());
    return image;
}

}  // namespace

EquipCell::EquipCell() = default;
EquipCell::~EquipCell() = default;

// Has no atlas of its own: a caller that needs an atlas picture picks one with withAtlas() first.
Builder EquipCell::square() { return Builder(*this, nullptr, _subscriptions, {0, 0, SIDE, SIDE}); }

void EquipCell::setBackground(const Texture& texture) {
    if (!texture) return;
    _bg = &addChildAt(picture(texture), 0);
}

// The parent test skips a null or parked object, since only a child of this cell has an index to
// change.
void EquipCell::lift(engine::display::DisplayObject* object) {
    if (object && object->parent() == this) setChildIndex(*object, numChildren() - 1);
}

// Also drops a parked label, so that reset() cannot bring the old one back. The lifts run from
// bottom to top: the level number comes last, to stand over its badge.
void EquipCell::setLabel(const Texture& texture) {
    if (_label) removeChild(*_label, true);
    _labelOut.reset();
    if (!texture) return;
    auto& label = addChild(picture(texture));
    square().moveTo(label, kit::centre());
    _label = &label;
    lift(_item.get());
    lift(_txt.get());
    lift(_lvBg.get());
    lift(_lvTxt.get());
}

// Even a null icon takes the background and label out, and only reset() restores them. The tests
// on _bgOut and _labelOut keep a second icon from parking them again, so the first ones parked
// stay owned here until the reset.
void EquipCell::setIcon(std::unique_ptr<engine::display::DisplayObject> icon) {
    if (_item) removeChild(*_item, true);
    _item.reset();
    if (_bg && !_bgOut) _bgOut.reset(static_cast<engine::display::Image*>(removeChild(*_bg).release()));
    if (_label && !_labelOut) _labelOut.reset(static_cast<engine::display::Image*>(removeChild(*_label).release()));
    if (!icon) return;
    // Centred by what it draws, on whole pixels.
    auto& added = addChild(std::move(icon));
    square().moveTo(added, kit::centre(), Builder::drawnSize(added));
    added.setPosition(std::floor(added.x()), std::floor(added.y()));
    _item = &added;
    lift(_lvBg.get());
    lift(_lvTxt.get());
    lift(_jinglianBg.get());
}

// The field is made on the first call and kept, since reset() only empties it. Its width is
// therefore the one the cell had at that first call.
void EquipCell::setText(const std::string& text) {
    if (!_txt) {
        // Below the square, as wide as the cell.
        const kit::TextStyle style{.size = static_cast<float>(FontSize::LITTLE_SMALL()),
                                   .color = BLACK,
                                   .bold = true,
                                   .hAlign = engine::display::TextField::HAlign::CENTER,
                                   .font = {}};
        _txt = &square().text({}, {0, NAME_TOP, kit::ownBox(*this).width, NAME_HEIGHT}, style);
    }
    _txt->setText(text);
}

std::string EquipCell::text() const { return _txt ? _txt->text() : std::string(); }

// The badge picture depends on the aptitude and is made anew each time, while the number's field
// is reused; the final lift puts it back over the new badge.
void EquipCell::setLevel(int level, int aptitude) {
    if (_lvBg) removeChild(*_lvBg, true);
    _lvBg.reset();
    _lvBg = square().withAtlas(GameUI::atlas_icon()).image("corner_bg_" + std::to_string(aptitude), kit::bottomLeft());
    if (!_lvTxt) {
        const kit::TextStyle style{.size = static_cast<float>(FontSize::LITTLE_SMALL()),
                                   .color = WHITE,
                                   .hAlign = engine::display::TextField::HAlign::CENTER,
                                   .vAlign = engine::display::TextField::VAlign::BOTTOM,
                                   .font = {}};
        _lvTxt = &square().text({}, LEVEL_TEXT, style);
    }
    _lvTxt->setText(std::to_string(level));
    lift(_lvTxt.get());
}

std::string EquipCell::levelText() const { return _lvTxt ? _lvTxt->text() : std::string(); }

// Level 0 just removes the badge. Level 3 with aptitude 2 takes "icon_right_down_3_2", whose lower
// right corner lands at 100 + 15 = 115 both ways.
void EquipCell::setJingLian(int refineLevel, int aptitude) {
    if (_jinglianBg) removeChild(*_jinglianBg, true);
    _jinglianBg.reset();
    if (refineLevel == 0) return;
    _jinglianBg = square()
                      .withAtlas(GameUI::atlas_equip_jinglian())
                      .image("icon_right_down_" + std::to_string(refineLevel) + "_" + std::to_string(aptitude),
                             kit::bottomRight(REFINE_OVERHANG, REFINE_OVERHANG));
}

// The overlay takes no touches, so it does not block the cell beneath. With a label at (10, 10) it
// is placed at (8, 8); without a label it keeps its default position.
void EquipCell::setMask(const Texture& texture) {
    if (_mask) removeChild(*_mask, true);
    _mask.reset();
    if (!texture) return;
    auto image = picture(texture);
    image->setTouchable(false);
    if (_label) {
        const Builder cell = square();
        cell.within(cell.boxOf(*_label)).moveTo(*image, kit::at(-MASK_MARGIN, -MASK_MARGIN));
    }
    // Goes directly above the icon, or above the label when there is no icon: with the icon at
    // index 2 it is inserted at 3, which leaves the badges above it. With neither in the display
    // list it goes on top.
    engine::display::DisplayObject* above =
        _item ? _item.get() : static_cast<engine::display::DisplayObject*>(_label.get());
    const int at = above && above->parent() == this ? getChildIndex(*above) + 1 : numChildren();
    _mask = &addChildAt(std::move(image), at);
}

// The overlay, type, index and state are kept, so the owner sets those itself when it fills the
// cell again.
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
    // The background has just gone back to index 0, so the label takes 1, or 0 when there is no
    // background.
    if (_labelOut) _label = &addChildAt(std::move(_labelOut), _bg ? 1 : 0);
    if (_txt) _txt->setText("");
    _data.reset();
}

// A parked background still gives the size, so the cell does not change its measure when an icon
// covers it.
float EquipCell::cWidth() const {
    if (_bg) return _bg->width();
    if (_bgOut) return _bgOut->width();
    return SQUARE.stageWidth();
}

float EquipCell::cHeight() const {
    if (_bg) return _bg->height();
    if (_bgOut) return _bgOut->height();
    return SQUARE.stageHeight();
}

}  // namespace client::ui::components
