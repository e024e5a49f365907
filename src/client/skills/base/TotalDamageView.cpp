/*
 * Builds and places the total-damage picture, its number and an optional outcome word, then drives
 * their text and alpha. Each piece is in one of two states: owned by the view after make(), or
 * owned by a container after show(), with the view keeping only a NodeRef. The setters work in
 * both states, because they look the piece up through either(). A piece that could not be made
 * stays null and is skipped from then on.
 */
#include "client/skills/base/TotalDamageView.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/SkillDirection.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/fonts/FontBloodInFight.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"

namespace client::skills::base {

using engine::display::Image;
using engine::display::TextField;
using utils::Constants;

namespace {

// The whole part of v, halved and rounded down.
double half(double v) { return double(static_cast<long long>(v) >> 1); }

// Gives the piece wherever it lives now: the owned pointer before show(), the reference after it,
// and null when it was not made or has been released.
template <class T>
T* either(const std::unique_ptr<T>& owned, const engine::core::NodeRef<T>& shown) {
    return owned ? owned.get() : shown.get();
}

}  // namespace

TotalDamageView::TotalDamageView() = default;

TotalDamageView::~TotalDamageView() { release(); }

// Starts with release(), so a second call replaces pieces that are already on the stage instead of
// adding to them. Without the sheet's texture the picture is left out, but the number is still
// made.
void TotalDamageView::make(battle::BattleRes* res, int direction, Layout layout, int effect) {
    release();
    _made = true;
    const double r = Constants::RationScreenMin, R = Constants::RationScreenMax;
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    auto texture = res ? res->getOneTextureTotalDamage() : nullptr;
    // w is already scaled by r while dh is the raw texture height, so each later use of dh
    // multiplies it by a ratio itself.
    const double w = texture ? texture->width() * r : 0, dh = texture ? texture->height() : 0;
    // cx is the picture's middle. With a stage 1000 wide and w = 200, RIGHT gives half(1100) = 550
    // and so left = 450; any other direction gives 100 + 100 = 200 and left = 100.
    const double cx = direction == SkillDirection::RIGHT ? half(sw - sw * 0.1 + w) : sw * 0.1 + half(w);
    // cy is the line where the picture ends and the number begins. In the Group layout top comes
    // out at a tenth of the stage height; in Single it is shifted by dh * (R - r).
    const double cy = sh * 0.1 + dh * (layout == Layout::Single ? R : r);
    const double left = cx - half(w);
    const double top = cy - dh * r;
    if (texture) {
        _pictureOwned = std::make_unique<Image>(texture);
        _pictureOwned->setScale(float(r));
        _pictureOwned->setTouchable(false);
        _pictureOwned->setX(float(left));
        _pictureOwned->setY(float(top));
    }
    // The field starts at the picture's left edge and centres its text, so a Single number sits
    // under the middle of the picture, and a Group number, with twice the width, is centred on the
    // picture's right edge.
    const float width = float(layout == Layout::Single ? w : 2 * w);
    _numberOwned = std::make_unique<TextField>(width, float(FontSize::H2() * 4), "0",
                                               ui::fonts::FontManager::fightBloodFont().name(),
                                               float(FontSize::H2() * 2), 0xFFFFFF, false);
    _numberOwned->setHAlign(TextField::HAlign::CENTER);
    _numberOwned->setVAlign(TextField::VAlign::TOP);
    _numberOwned->setTouchable(false);
    _numberOwned->setX(float(left));
    _numberOwned->setY(float(cy));
    // The range test is needed because outcomeName() turns any unknown value, 0 included, into
    // "shanbi".
    if (effect >= 1 && effect <= 3 && res) {
        auto names = res->getAtlasByPNGXML(SkillEffectFiles::effectNamesPng(), SkillEffectFiles::effectNamesXml());
        if (auto word = names ? common::KLUtil::getImage(SkillEffectFiles::outcomeName(effect), names) : nullptr) {
            word->setScale(ui::kit::units::pictureScale());
            word->setTouchable(false);
            word->setX(float(left + w));
            word->setY(float(top));
            _wordOwned = std::move(word);
        }
    }
}

// Moving a piece into the container empties its owned pointer, so a repeated call adds nothing.
// The order of adding puts the word last, after the picture and number.
void TotalDamageView::show(engine::display::DisplayObjectContainer& container) {
    if (_pictureOwned) _picture = &container.addChild(std::move(_pictureOwned));
    if (_numberOwned) _number = &container.addChild(std::move(_numberOwned));
    if (_wordOwned) _word = &container.addChild(std::move(_wordOwned));
}

void TotalDamageView::setNumber(int value) {
    if (auto* text = number()) text->setText(std::to_string(value));
}

void TotalDamageView::setAlpha(float alpha) {
    if (auto* text = number()) text->setAlpha(alpha);
    if (auto* image = picture()) image->setAlpha(alpha);
    if (auto* image = either(_wordOwned, _word)) image->setAlpha(alpha);
}

// Takes shown pieces off their container and drops those not yet shown, so it works before show(),
// after it, and when nothing was made. The destructor relies on it to leave no piece on the stage.
void TotalDamageView::release() {
    for (engine::display::DisplayObject* shown : {static_cast<engine::display::DisplayObject*>(_picture.get()),
                                                  static_cast<engine::display::DisplayObject*>(_number.get()),
                                                  static_cast<engine::display::DisplayObject*>(_word.get())})
        if (shown) shown->removeFromParent(true);
    _picture.reset();
    _number.reset();
    _word.reset();
    _pictureOwned.reset();
    _numberOwned.reset();
    _wordOwned.reset();
    _made = false;
}

TextField* TotalDamageView::number() const { return either(_numberOwned, _number); }

Image* TotalDamageView::picture() const { return either(_pictureOwned, _picture); }

}  // namespace client::skills::base
