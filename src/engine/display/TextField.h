#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/TextLayout.h"

namespace engine::display {

class FontFace;
class Texture;

// Text in a box: font (a TrueType or registered bitmap font, by name), size in pixels,
// colour, bold, alignment in both directions, one line or wrapped within the box width
// (at most MAX_WIDTH), with the simple colour and bold markup. The text is laid out and
// drawn into a texture only when something about it changes.
class TextField : public DisplayObject {
public:
    enum class HAlign { LEFT, CENTER, RIGHT };
    enum class VAlign { TOP, CENTER, BOTTOM };
    // Which sides of the box follow the text.
    enum class AutoSize { NONE, HORIZONTAL, VERTICAL, BOTH };
    static constexpr float MAX_WIDTH = 2048;

    TextField(float width, float height, std::string text = {}, std::string fontName = {}, float fontSize = 12,
              std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    // Markup is read by default; off shows the text exactly as it is.
    bool markup() const { return markup_; }
    void setMarkup(bool on);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);

    // The box, which the text is aligned in; width is capped at MAX_WIDTH.
    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;
    float boxWidth() const;
    float boxHeight() const;
    // Where the text is drawn, in the field's own space.
    Rectangle textBounds() const;
    int numLines() const;
    // Each differently coloured part of the laid-out text (a markup colour, else the field's
    // own), where it is drawn in the field's own space: a line's height by the part's width.
    struct ColouredPart {
        Rectangle rect;
        std::uint32_t color;
    };
    std::vector<ColouredPart> colouredParts() const;

    void render(Painter& painter) override;

    // How many times any field laid out and drew its text (tests check caching with it).
    static std::size_t renderCount();

protected:
    Rectangle localBounds() const override;

private:
    struct Glyph {
        std::shared_ptr<const Texture> texture;
        Rectangle rect;
        std::uint32_t color;
    };
    void changed();
    void rebuild() const;
    void drawTrueType(const FontFace& face) const;
    void placeGlyphs(const FontFace& face) const;

    std::string text_, fontName_;
    float fontSize_;
    std::uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::LEFT;
    VAlign vAlign_ = VAlign::TOP;
    bool wordWrap_ = true;
    bool markup_ = true;
    AutoSize autoSize_ = AutoSize::NONE;
    mutable float w_, h_;

    mutable bool dirty_ = true;
    mutable LaidOutText layout_;
    mutable Rectangle textBounds_;
    mutable std::shared_ptr<const Texture> rendered_;
    mutable Rectangle renderedRect_;
    mutable std::vector<Glyph> glyphs_;
};

}  // namespace engine::display
