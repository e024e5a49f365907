#include "engine/display/TtfFace.h"

#include <SDL_ttf.h>

namespace engine::display {

TtfFace::TtfFace(const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    regular_ = TTF_OpenFont(path.c_str(), pixelSize);
    bold_ = TTF_OpenFont(path.c_str(), pixelSize);
    if (bold_) TTF_SetFontStyle(bold_, TTF_STYLE_BOLD);
}

TtfFace::~TtfFace() {
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

float TtfFace::textWidth(std::string_view utf8, bool bold) const {
    TTF_Font* f = font(bold);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    std::string s(utf8);  // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float TtfFace::lineHeight() const { return regular_ ? float(TTF_FontLineSkip(regular_)) : 0; }

}  // namespace engine::display
