/*
 * Builds the background once, the first time it comes onto the stage with an atlas. The children
 * are added back to front: the picture, the version text, the logo. Without an atlas nothing is
 * built, not even the version text, while a missing region leaves out just its own picture.
 */
#include "client/welcome/WelcomeBG.h"

#include <algorithm>

#include "client/utils/AppConfig.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::welcome {

using utils::Constants;

WelcomeBG::WelcomeBG(std::shared_ptr<const engine::display::TextureAtlas> atlas) : _atlas(std::move(atlas)) {
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStage(); });
}

void WelcomeBG::onAddedToStage() {
    if (_built || !_atlas) return;
    _built = true;
    const float stageW = static_cast<float>(Constants::StageWidth);
    const float stageH = static_cast<float>(Constants::StageHeight);
    if (auto texture = _atlas->getTexture("bg")) {
        auto& bg = addChild(std::make_unique<engine::display::Image>(texture));
        // Cover the whole stage; what overflows is cut by the screen edges.
        const float scale = std::max(stageW / texture->width(), stageH / texture->height());
        bg.setScale(scale);
        // Half of the overflow goes off each edge: a 480 x 800 picture on a 640 x 960 stage is
        // scaled by 1.333 to 640 x 1067, so y is about -53.
        bg.setPosition((stageW - texture->width() * scale) / 2, (stageH - texture->height() * scale) / 2);
    }
    const float ui = static_cast<float>(Constants::uiScale());
    auto version = std::make_unique<engine::display::TextField>(200 * ui, 40 * ui, utils::AppConfig::versionNumber,
                                                                UIConfig::COMMON_FONT, 20 * ui, UIConfig::COLOR_WHITE);
    version->setHAlign(engine::display::TextField::HAlign::LEFT);
    addChild(std::move(version));
    if (auto texture = _atlas->getTexture("logo")) {
        auto& logo = addChild(std::make_unique<engine::display::Image>(texture));
        logo.setScale(ui);
        // Centred by the width after scaling; the top margin stays 20 at any scale.
        logo.setPosition((stageW - texture->width() * ui) / 2, 20);
    }
}

}  // namespace client::welcome
