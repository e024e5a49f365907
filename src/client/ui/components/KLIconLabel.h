#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::components {

// A small icon followed by a text or a number in digit pictures. It lays itself out at once on
// every change. Texts are shown as they are (they often come from server records).
class KLIconLabel : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int DEFAULT_FONT_SIZE = 6;  // stands for the little-small text size

    explicit KLIconLabel(float width, int fontSize = DEFAULT_FONT_SIZE, std::uint32_t color = 0,
                         std::string fontName = {});
    ~KLIconLabel() override;

    void dispose() override;
    void setTxtWidth(float width);
    // "ICON": the shared icon atlas's "icon_" + name; another text names a built-in atlas.
    void setIcon(std::string_view name, std::string_view atlas = "ICON", bool bottom = false);
    void setIcon(std::string_view name, const Atlas& atlas, bool bottom = false);
    void setIconPaddingX(float x);
    void setIconPaddingY(float y);
    // The text; with an icon it is then placed at x = offset.
    void setText(const std::string& text, float offset);
    void setText(const std::string& text);
    // The value in the "hei_" digit pictures, replacing any earlier number.
    void setCount(int value);
    std::string text() const;
    void setColor(std::uint32_t color);

    float cWidth() const override;
    float cHeight() const override;

    int fontSize() const { return _fontsize; }
    engine::display::TextField* textField() const { return _txt.get(); }
    engine::display::DisplayObject* iconObject() const { return _icon.get(); }
    engine::display::DisplayObject* numberImage() const { return _image.get(); }

private:
    void takeIcon(std::unique_ptr<engine::display::Image> icon, bool bottom);
    void removeNumber();
    void draw();

    float _width;
    int _fontsize;
    std::uint32_t _color;
    std::string _fontName;
    float _iconPaddingX = 0;
    float _iconPaddingY = 0;
    engine::core::NodeRef<engine::display::DisplayObject> _icon;
    engine::core::NodeRef<engine::display::TextField> _txt;
    engine::core::NodeRef<engine::display::DisplayObject> _image;
};

}  // namespace client::ui::components
