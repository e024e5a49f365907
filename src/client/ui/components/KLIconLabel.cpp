/*
 * Shows an icon with a text or a digit-picture number to its right, following the children through
 * NodeRefs. The setters for icon, text, number and padding end in draw(), which places text and
 * number by the icon's size and does nothing while there is no icon. Setting an icon also drops
 * the number, so setCount() has to come after setIcon().
 */
#include "client/ui/components/KLIconLabel.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {
float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }
}  // namespace

// A colour of 0 and an empty font name leave the text field's own defaults in place.
KLIconLabel::KLIconLabel(float width, int fontSize, std::uint32_t color, std::string fontName)
    : _width(width),
      _fontsize(fontSize == DEFAULT_FONT_SIZE ? FontSize::LITTLE_SMALL() : fontSize),
      _color(color),
      _fontName(std::move(fontName)) {}

KLIconLabel::~KLIconLabel() = default;

void KLIconLabel::dispose() {
    if (_icon) removeChild(*_icon, true);
    if (_txt) removeChild(*_txt, true);
    _icon.reset();
    _txt.reset();
    engine::display::Sprite::dispose();
}

void KLIconLabel::setTxtWidth(float width) {
    if (_txt) _txt->setWidth(width);
}

// With "ICON" the name gets a prefix, so "yinbi" looks up "icon_yinbi"; with other atlases the
// name is used unchanged.
void KLIconLabel::setIcon(std::string_view name, std::string_view atlas, bool bottom) {
    if (atlas == "ICON") {
        takeIcon(common::KLUtil::getImage("icon_" + std::string(name), GameUI::atlas_icon()), bottom);
    } else {
        takeIcon(common::KLUtil::getImage(name, atlas), bottom);
    }
}

void KLIconLabel::setIcon(std::string_view name, const Atlas& atlas, bool bottom) {
    takeIcon(common::KLUtil::getImage(name, atlas), bottom);
}

// The old icon goes first, so a null picture leaves the label without one. bottom inserts the icon
// at child index 0, behind the text; otherwise it is added on top.
void KLIconLabel::takeIcon(std::unique_ptr<engine::display::Image> icon, bool bottom) {
    if (_icon) removeChild(*_icon, true);
    _icon.reset();
    removeNumber();
    if (icon) {
        icon->setScale(uiScale());
        _icon = bottom ? &addChildAt(std::move(icon), 0) : &addChild(std::move(icon));
    }
    draw();
}

void KLIconLabel::removeNumber() {
    if (_image) removeChild(*_image, true);
    _image.reset();
}

void KLIconLabel::setIconPaddingX(float x) {
    _iconPaddingX = x;
    draw();
}

void KLIconLabel::setIconPaddingY(float y) {
    _iconPaddingY = y;
    draw();
}

void KLIconLabel::setText(const std::string& text) {
    if (!_txt) {
        auto field = std::make_unique<engine::display::TextField>(_width, 40 * uiScale());
        field->setFontSize(static_cast<float>(_fontsize));
        if (_color != 0) field->setColor(_color);
        if (!_fontName.empty()) field->setFontName(_fontName);
        field->setMarkup(false);
        field->setText(text);
        if (_icon) field->setPosition(_icon->width() + 5, (_icon->height() - field->textBounds().height) / 2);
        _txt = &addChild(std::move(field));
    } else {
        _txt->setText(text);
    }
    draw();
}

// The offset is set after setText() because draw() inside it would overwrite the x. A later draw()
// without icon padding moves the text beside the icon again.
void KLIconLabel::setText(const std::string& text, float offset) {
    setText(text);
    if (_icon) _txt->setX(offset);
}

void KLIconLabel::setCount(int value) {
    removeNumber();
    _image = &addChild(KLCommonUI::getNumberImage(value, "hei_"));
    draw();
}

std::string KLIconLabel::text() const { return _txt ? _txt->text() : std::string{}; }

void KLIconLabel::setColor(std::uint32_t color) {
    _color = color;
    if (_txt) _txt->setColor(color);
}

float KLIconLabel::cWidth() const {
    const float text = _txt ? _txt->textBounds().width : 0;
    if (_txt && _icon) return text + _icon->width();
    if (_txt) return text;
    if (_icon) return _icon->width();
    // With neither text nor icon a nominal width is reported instead of 0.
    return 100 * uiScale();
}

float KLIconLabel::cHeight() const {
    const float text = _txt ? _txt->textBounds().height : 0;
    if (_txt && _icon) return std::max(text, _icon->height());
    if (_txt) return text;
    if (_icon) return _icon->height();
    return 20;
}

void KLIconLabel::draw() {
    if (!_icon) return;
    // A padding other than 0 on either axis places the icon by hand and leaves text and number
    // where they are.
    if (_iconPaddingX != 0 || _iconPaddingY != 0) {
        _icon->setPosition(_iconPaddingX, _iconPaddingY);
        return;
    }
    // At scale 1 an icon 40 wide and 40 high puts a text 20 high at x = 43, y = 10.
    const float x = _icon->width() + 3 * uiScale();
    if (_txt) _txt->setPosition(x, (_icon->height() - _txt->textBounds().height) / 2);
    if (_image) _image->setPosition(x, (_icon->height() - _image->height()) / 2);
}

}  // namespace client::ui::components
