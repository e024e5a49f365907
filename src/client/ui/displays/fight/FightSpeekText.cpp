/*
 * Draws a line of speech over a background picture that is resized to fit whenever the text
 * changes. Both children are held by node references, and each method checks its reference before
 * use, so a bubble made without the background still shows its text.
 */
#include "client/ui/displays/fight/FightSpeekText.h"

#include "client/FontSize.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::fight {

using utils::Constants;

// The background is added first so that the text draws over it. Without an atlas or its texture
// the bubble has no background.
FightSpeekText::FightSpeekText(const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
    if (auto texture = atlas ? atlas->getTexture("talk_bg") : nullptr) {
        const float w = float(Constants::RationScreenWidth), h = float(Constants::RationScreenHeight);
        _bg = &addChild(std::make_unique<engine::display::Scale9Image>(
            texture, engine::display::Rectangle{35 * w, 30 * h, 220 * w, 20 * h}, kit::units::pictureScale()));
    }
    auto text = std::make_unique<engine::display::TextField>(kit::StagePixels::px(400), kit::StagePixels::px(100), "",
                                                             std::string(), float(FontSize::NORMAL()), 0x000000, false);
    text->setHAlign(engine::display::TextField::HAlign::LEFT);
    text->setVAlign(engine::display::TextField::VAlign::TOP);
    text->setX(kit::StagePixels::px(10));
    text->setY(kit::StagePixels::px(20));
    _text = &addChild(std::move(text));
}

void FightSpeekText::setText(const std::string& value) {
    auto* text = _text.get();
    if (!text) return;
    text->setText(value);
    // Bounds are measured after the new text is set. The 20 and 40 pixels added are twice the
    // text's offsets of 10 and 20, which leaves equal margins on opposite sides.
    const auto bounds = text->textBounds();
    if (auto* bg = _bg.get()) {
        bg->setWidth(bounds.width + kit::StagePixels::px(20));
        bg->setHeight(bounds.height + kit::StagePixels::px(40));
    }
    flatten();
}

std::string FightSpeekText::text() const {
    auto* field = _text.get();
    return field ? field->text() : std::string();
}

float FightSpeekText::bubbleWidth() const {
    auto* bg = _bg.get();
    return bg ? bg->width() : 100.f;
}

}  // namespace client::ui::displays::fight
