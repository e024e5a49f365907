#pragma once

#include <string_view>

#include "engine/display/BitmapFont.h"

namespace client::ui::fonts {

// A bitmap font shipped in the app folder as "resources/fonts/<file>.atf" (the glyph
// pictures) and "<file>.fnt" (the glyph description). Only the font manager may make one:
// constructed anywhere else it fails with a logic error that names the getter to use. When
// its files cannot be read it is an empty font under `face`, and the trace says why.
class ShippedBitmapFont : public engine::display::BitmapFont {
public:
    static constexpr const char* FOLDER = "resources/fonts/";

protected:
    ShippedBitmapFont(std::string_view file, std::string_view face, std::string_view className,
                      std::string_view getter);
};

}  // namespace client::ui::fonts
