/*
 * Builds a toggle from two radio pictures and a caption, and switches it by showing or hiding the
 * "down" picture over the "up" one, which stays visible. The constructor places everything once;
 * setSelect then changes only the state and that picture. Either picture may be missing, and the
 * size then counts a missing "up" as 0.
 */
#include "client/ui/components/BtnSelect.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

using common::KLUtil;

constexpr const char* FONT = "Verdana";

}  // namespace

BtnSelect::BtnSelect(std::string label) : _label(std::move(label)) {
    const float scale = static_cast<float>(utils::Constants::uiScale());
    if (auto up = KLUtil::getImage("radio_up", GameUI::atlas_icon(), true)) {
        up->setScale(scale);
        _up = &addChild(std::move(up));
    }
    if (auto down = KLUtil::getImage("radio_down", GameUI::atlas_icon())) {
        down->setScale(scale);
        down->setVisible(false);
        _down = &addChild(std::move(down));
    }
    const int size = FontSize::NORMAL();
    const float boxW = static_cast<float>(KLUtil::getTextWidth(_label, size));
    // The height is measured for the text at boxW, so the width has to be known first.
    const float boxH = static_cast<float>(KLUtil::getTextHeight(boxW, _label, size));
    const float skinW = _up ? _up->width() : 0;
    const float skinH = _up ? _up->height() : 0;
    auto caption = std::make_unique<engine::display::TextField>(boxW, boxH, _label, FONT, static_cast<float>(size));
    // Centred on the skin in whole pixels: a skin 40 high and a text 25 high give 7. A taller text
    // starts above the skin, as floor(-2.5) is -3.
    caption->setPosition(skinW, std::floor((skinH - boxH) / 2));
    _caption = &addChild(std::move(caption));
}

BtnSelect::~BtnSelect() = default;

void BtnSelect::setSelect(bool selected) {
    _selected = selected;
    if (auto* down = _down.get()) down->setVisible(selected);
    // Called last, so the handler already sees the new state in isSelect(). Deselecting is not
    // reported.
    if (selected && selectedHandler) selectedHandler(_label);
}

float BtnSelect::width() const { return (_up ? _up->width() : 0) + (_caption ? _caption->width() : 0); }

float BtnSelect::height() const { return _up ? _up->height() : 0; }

}  // namespace client::ui::components
