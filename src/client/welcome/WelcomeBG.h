#pragma once

#include <memory>

#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::welcome {

// The start-up screen's background: the picture covering the stage, the logo and the app's
// version number.
class WelcomeBG : public engine::display::Sprite {
public:
    explicit WelcomeBG(std::shared_ptr<const engine::display::TextureAtlas> atlas);

private:
    void onAddedToStage();

    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    bool _built = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::welcome
