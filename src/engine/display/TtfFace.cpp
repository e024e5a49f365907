#include "engine/display/TtfFace.h"

#include "engine/core/Trace.h"
#include "engine/display/TtfLibrary.h"

namespace engine::display {

TtfFace::TtfFace(const std::string& path, int pixelSize) {
    std::string missing;
    ttf_ = TtfLibrary::load(missing);
    if (!ttf_) {
        engine::core::Trace::write("text: no fonts: " + missing);
        return;
    }
    regular_ = ttf_->openFont(path.c_str(), pixelSize);
    bold_ = ttf_->openFont(path.c_str(), pixelSize);
    if (bold_) ttf_->setFontStyle(bold_, TTF_STYLE_BOLD);
}

TtfFace::~TtfFace() {
    if (regular_) ttf_->closeFont(regular_);
    if (bold_) ttf_->closeFont(bold_);
}

SDL_Surface* TtfFace::render(const std::string& utf8, bool bold, SDL_Color colour) const {
    TTF_Font* f = font(bold);
    return f ? ttf_->renderUtf8Blended(f, utf8.c_str(), colour) : nullptr;
}

float TtfFace::textWidth(std::string_view utf8, bool bold) const {
    TTF_Font* f = font(bold);
    if (!f || utf8.empty()) return 0;
    auto& kept = widths_[bold ? 1 : 0];
    if (const auto found = kept.find(utf8); found != kept.end()) return found->second;
    std::string s(utf8);  // SDL_ttf wants a terminated string
    int w = 0, h = 0;
    if (ttf_->sizeUtf8(f, s.c_str(), &w, &h) != 0) return 0;
    if (kept.size() >= WIDTHS_KEPT) kept.clear();
    kept.emplace(std::move(s), float(w));
    return float(w);
}

bool TtfFace::hasGlyph(char32_t code) const {
    if (!regular_ || !ttf_->glyphIsProvided32) return true;
    return ttf_->glyphIsProvided32(regular_, std::uint32_t(code)) != 0;
}

float TtfFace::lineHeight() const { return regular_ ? float(ttf_->fontLineSkip(regular_)) : 0; }

}  // namespace engine::display
