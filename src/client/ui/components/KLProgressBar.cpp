/*
 * Draws a progress bar in three layers: background, fill and text, added in that order so the text
 * lies on top. Skins handed over early wait in the pending slots until initialize() creates the
 * layers. Most setters only store a value and invalidate the layout flag, and draw() then applies
 * the stored state in one pass. The background decides the bar's size and, at creation, the size
 * of the text field.
 */
#include "client/ui/components/KLProgressBar.h"

#include <algorithm>

#include "client/ui/components/Measure.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

using engine::display::DisplayObject;
using engine::display::TextField;

namespace {

float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }

// An unknown name falls back to the centre.
TextField::VAlign alignOf(const std::string& name) {
    if (name == "top") return TextField::VAlign::TOP;
    if (name == "bottom") return TextField::VAlign::BOTTOM;
    return TextField::VAlign::CENTER;
}

}  // namespace

KLProgressBar::KLProgressBar(int type) : _type(type) {}
KLProgressBar::~KLProgressBar() = default;

void KLProgressBar::dispose() {
    for (auto* ref : {&_bgSkin, &_fillSkin})
        if (DisplayObject* skin = ref->get()) skin->removeFromParent(true);
    // The layers go after the skins they hold, and the base class is torn down last.
    for (auto* ref : {&_bgSkinLayer, &_fillSkinLayer})
        if (auto* layer = ref->get()) layer->removeFromParent(true);
    if (_text) _text->removeFromParent(true);
    _pendingBg.reset();
    _pendingFill.reset();
    VJBaseControl::dispose();
}

// Capped before the comparison, so going from 1.5 to 2 is no change and causes no redraw. A
// negative value is stored and returned as it is; draw() treats it as 0.
void KLProgressBar::setValue(double value) {
    value = std::min(value, 1.0);
    if (value == _value) return;
    _value = value;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

// Empties the slot before filling it, so a null skin simply removes the old one. The layer takes
// ownership of the new skin and the slot only refers to it.
void KLProgressBar::placeSkin(engine::core::NodeRef<DisplayObject>& slot, std::unique_ptr<DisplayObject> skin,
                              engine::display::Sprite* layer) {
    if (DisplayObject* old = slot.get()) old->removeFromParent(true);
    slot.reset();
    if (!skin || !layer) return;
    slot = &layer->addChild(std::move(skin));
}

void KLProgressBar::setBgSkin(std::unique_ptr<DisplayObject> skin) {
    if (skin) skin->setScale(uiScale());
    if (inStage() && _bgSkinLayer) {
        // Measured before the move, because skin is empty once placeSkin() has taken it.
        const float width = skin ? scaledWidth(*skin) : 0;
        placeSkin(_bgSkin, std::move(skin), _bgSkinLayer.get());
        if (_text && _bgSkin) _text->setWidth(width);
    } else {
        _pendingBg = std::move(skin);
    }
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::setFillSkin(std::unique_ptr<DisplayObject> skin) {
    if (skin) skin->setScale(uiScale());
    if (inStage() && _fillSkinLayer) {
        placeSkin(_fillSkin, std::move(skin), _fillSkinLayer.get());
    } else {
        _pendingFill = std::move(skin);
    }
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

// The label is kept as well as passed on, since initialize() creates the text field from it.
void KLProgressBar::setText(const std::string& label) {
    _label = label;
    if (_text) _text->setText(label);
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::setFontColor(std::uint32_t color) {
    _fontColor = color;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

// Applied directly and without invalidating, because draw() doesn't handle the font size.
void KLProgressBar::setTextSize(float size) {
    _textSize = size;
    if (_text) _text->setFontSize(size);
}

// Shifts the fill layer only; the background and the text stay where they are.
void KLProgressBar::setPaddingLeft(float x) {
    if (x == _paddingLeft) return;
    _paddingLeft = x;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::setPaddingTop(float y) {
    if (y == _paddingTop) return;
    _paddingTop = y;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::setTxtValign(const std::string& align) {
    _txtValign = align;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::setTextY(float y) {
    _textY = y;
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::initialize() {
    _bgSkinLayer = &addChild(std::make_unique<engine::display::Sprite>());
    if (_pendingBg) placeSkin(_bgSkin, std::move(_pendingBg), _bgSkinLayer.get());
    _fillSkinLayer = &addChild(std::make_unique<engine::display::Sprite>());
    if (_pendingFill) placeSkin(_fillSkin, std::move(_pendingFill), _fillSkinLayer.get());
    // The text field takes its size from the background: one of 200 by 20 gives a field of 200 by
    // 22. Without a background it would be 0 wide and 2 high.
    const float width = _bgSkin ? _bgSkin->width() : 0;
    const float height = _bgSkin ? _bgSkin->height() + 2 : 2;
    auto text =
        std::make_unique<TextField>(width, height, _label, welcome::UIConfig::COMMON_FONT, _textSize, _fontColor, true);
    text->setHAlign(TextField::HAlign::CENTER);
    text->setMarkup(false);
    text->setTouchable(false);
    _text = &addChild(std::move(text));
    invalidate(FM_PROGRESS_BAR_LAYOUT);
}

void KLProgressBar::draw() {
    if (!inStage() || !isInvalid(FM_PROGRESS_BAR_LAYOUT)) return;
    if (_fillSkin && _fillSkinLayer) {
        auto& layer = *_fillSkinLayer;
        layer.setPosition(_paddingLeft, _paddingTop);
        const float value = static_cast<float>(std::max(_value, 0.0));
        // Type 1 cuts the fill off without distorting it: at 0.25 a fill 200 wide shows its left
        // 50. The clip starts at 0, 0 because the padding already moved the layer itself. It is
        // set before flatten(), which is called again on each layout.
        if (_type == 1) {
            layer.setClipRect(engine::display::Rectangle{0, 0, _fillSkin->width() * value, _fillSkin->height()});
            layer.flatten();
        } else {
            // Starts from the UI scale, not from the skin's current scale, so repeated draws don't
            // compound. At UI scale 2 and value 0.25 the horizontal scale is 0.5; the vertical
            // scale stays 2.
            _fillSkin->setScaleX(uiScale() * value);
        }
    }
    if (_text) {
        _text->setVAlign(alignOf(_txtValign));
        _text->setY(_textY);
        _text->setColor(_fontColor);
    }
    // Only the background counts for the reported size; a fill or text reaching beyond it isn't
    // included.
    if (_bgSkin) setSizeInternal(_bgSkin->width(), _bgSkin->height());
}

}  // namespace client::ui::components
