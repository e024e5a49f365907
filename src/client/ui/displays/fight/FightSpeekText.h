#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Scale9Image;
class TextField;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::fight {

// The story fight's speech bubble: a nine-slice background sized to its text.
class FightSpeekText : public engine::display::Sprite {
public:
    explicit FightSpeekText(const std::shared_ptr<const engine::display::TextureAtlas>& atlas);

    void setText(const std::string& text);
    std::string text() const;
    // The background's width, or 100 without one.
    float bubbleWidth() const;

private:
    engine::core::NodeRef<engine::display::Scale9Image> _bg;
    engine::core::NodeRef<engine::display::TextField> _text;
};

}  // namespace client::ui::displays::fight
