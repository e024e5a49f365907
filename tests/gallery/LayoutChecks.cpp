#include "gallery/LayoutChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Screen.h"

namespace gallery {

namespace {

// Layout is measured in fractional pixels: a pixel of slack on every side.
constexpr float SLACK = 1.0f;

std::string rect(const Rectangle& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
    return text;
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.bottom() <= outer.bottom() + SLACK;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t MAX = 40;
    std::size_t cut = std::min(MAX, text.size());
    // Cut between characters, never inside one.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string shown = cut < text.size() ? text.substr(0, cut) + "..." : text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

double channel(std::uint32_t c) {
    const double v = double(c & 0xff) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint32_t rgbAt(const SDL_Surface& s, int x, int y) { return engine::display::Screen::pixelAt(s, x, y) >> 8; }

// The pixels of a rectangle, clamped to the surface; `step` thins large areas out.
template <class F>
void eachPixel(const SDL_Surface& s, const Rectangle& r, F&& f) {
    const int x0 = std::max(0, int(std::ceil(r.x))), y0 = std::max(0, int(std::ceil(r.y)));
    const int x1 = std::min(s.w, int(std::floor(r.right()))), y1 = std::min(s.h, int(std::floor(r.bottom())));
    const int step = std::max(1, int(std::sqrt(double(x1 - x0) * (y1 - y0) / 20000.0)));
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) f(x, y);
}

std::string hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb & 0xffffff);
    return text;
}

std::string contrastText(double ratio, std::uint32_t ink, std::uint32_t ground) {
    char text[96];
    std::snprintf(text, sizeof text, " has a contrast of %.2f:1 (#%06X on #%06X) at ", ratio, ink, ground);
    return text;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int diff = 0;
    for (int shift : {0, 8, 16}) diff = std::max(diff, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return diff;
}

}  // namespace

// The colour of median luminance among the pixels.
std::uint32_t medianColour(std::vector<std::uint32_t> pixels) {
    if (pixels.empty()) return 0;
    const auto middle = pixels.begin() + long(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](std::uint32_t a, std::uint32_t b) { return luminance(a) < luminance(b); });
    return *middle;
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace checks {

std::vector<std::string> placement(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    for (const auto& t : s.texts) {
        // A line is laid out a little taller than its glyphs: its leading may pass the box.
        const float leading = 0.3f * t.fontSize;
        const Rectangle box{t.box.x, t.box.y - leading, t.box.width, t.box.height + 2 * leading};
        if (!inside(t.ink, box))
            out.push_back(quoted(t.text) + " is cut off by its box: text " + rect(t.ink) + ", box " + rect(t.box));
        if (t.hasHolder && !inside(t.ink, t.holder))
            out.push_back(quoted(t.text) + " runs out of its panel: text " + rect(t.ink) + ", panel " + rect(t.holder));
        if (!inside(t.ink, s.stage)) out.push_back(quoted(t.text) + " is clipped by the stage: text " + rect(t.ink));
    }
    return out;
}

std::vector<std::string> overlaps(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
            const auto& a = s.texts[i];
            const auto& b = s.texts[j];
            const Rectangle both = a.ink.intersection(b.ink);
            if (both.width <= 2 * SLACK || both.height <= 2 * SLACK) continue;
            out.push_back(quoted(a.text) + " " + rect(a.ink) + " overlaps " + quoted(b.text) + " " + rect(b.ink));
        }
    }
    return out;
}

namespace {

// Each text (or, with `parts`, each coloured part of a marked-up text) against what lies behind it.
std::vector<std::string> textContrast(const LayoutSnapshot& s, const SDL_Surface& behind, bool parts) {
    std::vector<std::string> out;
    const auto check = [&](const std::string& text, const Rectangle& ink, std::uint32_t color) {
        // What lies behind the text: the median luminance of the pixels under it.
        std::vector<std::uint32_t> pixels;
        eachPixel(behind, ink, [&](int x, int y) { pixels.push_back(rgbAt(behind, x, y)); });
        if (pixels.empty()) return;
        const std::uint32_t ground = medianColour(pixels);
        const double ratio = contrastRatio(color, ground);
        if (ratio + 1e-9 >= MIN_CONTRAST) return;
        out.push_back(text + contrastText(ratio, color, ground) + rect(ink));
    };
    for (const auto& t : s.texts) {
        if (t.picture) continue;
        if (!parts) check(quoted(t.text), t.ink, t.color);
        // Each colour of a marked-up text on what lies behind that part.
        for (const auto& part : parts ? t.parts : std::vector<LayoutSnapshot::Text::Part>{})
            check(quoted(t.text) + " (its part in #" + hex(part.color) + ")", part.ink, part.color);
    }
    return out;
}

}  // namespace

std::vector<std::string> contrast(const LayoutSnapshot& s, const SDL_Surface& behind) {
    return textContrast(s, behind, false);
}

std::vector<std::string> markupContrast(const LayoutSnapshot& s, const SDL_Surface& behind) {
    return textContrast(s, behind, true);
}

std::vector<std::string> captionContrast(const LayoutSnapshot& s, const SDL_Surface& shown, const SDL_Surface& behind) {
    std::vector<std::string> out;
    for (const auto& c : s.captions) {
        // The caption's ink is where the picture changes the frame; its strongest half is the
        // glyphs' core, without their blended edges.
        struct Pixel {
            int change;
            std::uint32_t ink, ground;
        };
        std::vector<Pixel> pixels;
        eachPixel(shown, c.area, [&](int x, int y) {
            const std::uint32_t a = rgbAt(shown, x, y), b = rgbAt(behind, x, y);
            const int change = channelDifference(a, b);
            if (change > 24) pixels.push_back({change, a, b});
        });
        if (pixels.size() < 8) continue;
        std::sort(pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) { return a.change > b.change; });
        pixels.resize(pixels.size() / 2);
        std::vector<std::uint32_t> inks, grounds;
        for (const Pixel& p : pixels) {
            inks.push_back(p.ink);
            grounds.push_back(p.ground);
        }
        const std::uint32_t ink = medianColour(inks), ground = medianColour(grounds);
        const double ratio = contrastRatio(ink, ground);
        if (ratio + 1e-9 >= MIN_CONTRAST) continue;
        out.push_back("the caption picture of " + c.name + contrastText(ratio, ink, ground) + rect(c.area));
    }
    return out;
}

std::vector<std::string> opaquePanels(const LayoutSnapshot& s, const SDL_Surface& onBlack, const SDL_Surface& onWhite) {
    std::vector<std::string> out;
    for (const auto& p : s.panels) {
        // Rounded and shaded corners may let a little through: the edge band is not looked at.
        constexpr float EDGE = 6;
        const Rectangle inner{p.area.x + EDGE, p.area.y + EDGE, p.area.width - 2 * EDGE, p.area.height - 2 * EDGE};
        int seen = 0, through = 0;
        eachPixel(onBlack, inner, [&](int x, int y) {
            ++seen;
            const std::uint32_t a = rgbAt(onBlack, x, y), b = rgbAt(onWhite, x, y);
            if (channelDifference(a, b) > 8) ++through;
        });
        if (seen > 0 && through * 100 > seen) {
            out.push_back("modal panel " + p.name + " " + rect(p.area) + " lets what lies below show through (" +
                          std::to_string(through * 100 / seen) + "% of it)");
        }
    }
    return out;
}

std::vector<std::string> drawnPicture(const LayoutSnapshot::Picture& p, const SDL_Surface& with,
                                      const SDL_Surface& without) {
    if (!p.shown) return {p.name + " is not shown"};
    if (p.area.isEmpty()) return {p.name + " draws nothing: it has no size"};
    const Rectangle onStage = p.area.intersection({0, 0, float(with.w), float(with.h)});
    if (onStage.isEmpty()) return {p.name + " lies off the stage at " + rect(p.area)};
    // A picture that draws nothing of its own (no texture, an empty region) leaves the frame
    // as it is; a little change is a blended edge.
    constexpr int MIN_PERCENT = 5;
    int seen = 0, changed = 0;
    eachPixel(with, onStage, [&](int x, int y) {
        ++seen;
        if (channelDifference(rgbAt(with, x, y), rgbAt(without, x, y)) > 8) ++changed;
    });
    if (seen > 0 && changed * 100 >= seen * MIN_PERCENT) return {};
    return {p.name + " draws nothing at " + rect(p.area) + " (" + std::to_string(seen ? changed * 100 / seen : 0) +
            "% of it changes)"};
}

std::vector<std::string> glyphs(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    for (const auto& t : s.texts) {
        if (t.missingGlyphs.empty()) continue;
        std::string codes;
        for (const char32_t c : t.missingGlyphs) {
            char code[16];
            std::snprintf(code, sizeof code, " U+%04X", unsigned(c));
            codes += code;
        }
        out.push_back("text " + quoted(t.text) + " " + rect(t.ink) + " has characters its font \"" + t.font +
                      "\" has no glyph for (drawn as empty boxes):" + codes);
    }
    return out;
}

std::vector<std::string> wordPictureContrast(const std::vector<LayoutSnapshot::Caption>& pictures,
                                             const SDL_Surface& shown) {
    std::vector<std::string> out;
    for (const auto& p : pictures) {
        std::vector<std::uint32_t> all;
        eachPixel(shown, p.area, [&](int x, int y) { all.push_back(rgbAt(shown, x, y)); });
        if (all.size() < 16) continue;
        const std::uint32_t ground = medianColour(all);
        struct Pixel {
            int change;
            std::uint32_t colour;
        };
        std::vector<Pixel> inks;
        for (const std::uint32_t c : all)
            if (const int change = channelDifference(c, ground); change > 24) inks.push_back({change, c});
        // Too few pixels apart from the ground: nothing to read, or words of one colour with it.
        if (inks.size() < 8) {
            out.push_back("the word picture " + p.name + " " + rect(p.area) + " shows no words apart from its ground");
            continue;
        }
        std::sort(inks.begin(), inks.end(), [](const Pixel& a, const Pixel& b) { return a.change > b.change; });
        inks.resize(std::max<std::size_t>(1, inks.size() / 2));
        std::vector<std::uint32_t> colours;
        for (const Pixel& i : inks) colours.push_back(i.colour);
        const std::uint32_t ink = medianColour(colours);
        const double ratio = contrastRatio(ink, ground);
        if (ratio + 1e-9 >= MIN_CONTRAST) continue;
        out.push_back("the word picture " + p.name + contrastText(ratio, ink, ground) + rect(p.area));
    }
    return out;
}

namespace {

// The part of a text or a target that a picture overlaps by more than the slack; empty when none.
Rectangle overlapOf(const Rectangle& below, const LayoutSnapshot::Cover& picture) {
    const Rectangle both = below.intersection(picture.area);
    if (both.width <= 2 * SLACK || both.height <= 2 * SLACK) return {};
    return both;
}

bool partOf(const LayoutSnapshot::Target& t, const LayoutSnapshot::Cover& picture) {
    const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(t.object);
    return picture.object == t.object || (container && picture.object && container->contains(*picture.object));
}

// Where two frames differ by more than this, something is drawn there.
constexpr int INK_CHANGE = 24;
// A target keeps a badge or a lock on a corner, and is hidden once a picture lies over a
// quarter of it.
constexpr int TARGET_PERCENT_OVERLAP = 25;
// A target lies across a picture's edge when more than a sliver of it lies on the picture.
constexpr int STRADDLE_PERCENT = 5;

bool enough(const Rectangle& below, const Rectangle& both, int percent) {
    return !both.isEmpty() && both.width * both.height * 100 >= below.width * below.height * float(percent);
}

// A picture drawn at less than this opacity is a veil: what lies below it still shows.
constexpr float VEIL_ALPHA = 0.5f;

// Each target drawn before the picture that the picture overlaps by a quarter, with the part
// of it overlapped.
template <class F>
void eachTargetBelow(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture, F&& f) {
    if (picture.alpha < VEIL_ALPHA) return;
    for (const auto& t : s.targets)
        if (t.order < picture.order && !partOf(t, picture) && !inside(picture.area, t.visible))
            if (const Rectangle both = overlapOf(t.visible, picture); enough(t.visible, both, TARGET_PERCENT_OVERLAP))
                f(t, both);
}

}  // namespace

std::vector<const LayoutSnapshot::Text*> textsBelow(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture) {
    std::vector<const LayoutSnapshot::Text*> below;
    for (const auto& t : s.texts)
        if (t.object && t.order < picture.order && !overlapOf(t.ink, picture).isEmpty()) below.push_back(&t);
    return below;
}

bool targetsBelow(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture) {
    bool any = false;
    eachTargetBelow(s, picture, [&](const LayoutSnapshot::Target&, const Rectangle&) { any = true; });
    return any;
}

std::vector<std::string> covered(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture,
                                 const CoverFrames& frames) {
    constexpr int MIN_PERCENT_HIDDEN = 10;
    constexpr int MIN_PERCENT_DRAWN = 30;
    std::vector<std::string> out;
    for (const LayoutSnapshot::Text* t : textsBelow(s, picture)) {
        int glyphs = 0, hidden = 0;
        // A glyph's pixel is hidden where the picture takes away most of what sets it apart
        // from its ground; a see-through veil takes a part.
        eachPixel(frames.shown, t->ink, [&](int x, int y) {
            const int ink = channelDifference(rgbAt(frames.without, x, y), rgbAt(frames.bare, x, y));
            if (ink <= INK_CHANGE) return;
            ++glyphs;
            if (picture.area.contains({float(x), float(y)}) &&
                4 * channelDifference(rgbAt(frames.shown, x, y), rgbAt(frames.unwritten, x, y)) < ink)
                ++hidden;
        });
        if (glyphs < 8 || hidden * 100 < glyphs * MIN_PERCENT_HIDDEN) continue;
        out.push_back(quoted(t->text) + " " + rect(t->ink) + " lies under " + picture.name + ", which hides " +
                      std::to_string(hidden * 100 / glyphs) + "% of it at " + rect(overlapOf(t->ink, picture)));
    }
    eachTargetBelow(s, picture, [&](const LayoutSnapshot::Target& t, const Rectangle& both) {
        int seen = 0, changed = 0;
        eachPixel(frames.shown, both, [&](int x, int y) {
            ++seen;
            if (channelDifference(rgbAt(frames.shown, x, y), rgbAt(frames.without, x, y)) > INK_CHANGE) ++changed;
        });
        if (seen == 0 || changed * 100 < seen * MIN_PERCENT_DRAWN) return;
        out.push_back("tap target " + t.name + " " + rect(t.visible) + " lies under " + picture.name +
                      ", drawn over it at " + rect(both));
    });
    return out;
}

std::vector<std::string> unseen(const LayoutSnapshot& s, const SDL_Surface& shown, const SDL_Surface& unwritten) {
    std::vector<std::string> out;
    for (const auto& t : s.texts) {
        int seen = 0, showing = 0;
        std::vector<std::uint32_t> ground;
        eachPixel(shown, t.ink, [&](int x, int y) {
            ++seen;
            ground.push_back(rgbAt(unwritten, x, y));
            if (channelDifference(rgbAt(shown, x, y), rgbAt(unwritten, x, y)) > INK_CHANGE) ++showing;
        });
        if (seen < 16 || showing * 100 >= seen) continue;
        // A text of its ground's colour is the contrast check's to report.
        if (!t.picture && contrastRatio(t.color, medianColour(ground)) < MIN_CONTRAST) continue;
        out.push_back(quoted(t.text) + " " + rect(t.ink) + " does not show: what is drawn over it hides it");
    }
    return out;
}

std::vector<std::string> straddles(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    // A picture of most of the stage is the screen's backdrop: what lies on its edge is off it.
    const auto backdrop = [&s](const Rectangle& r) {
        return r.width >= 0.9f * s.stage.width && r.height >= 0.5f * s.stage.height;
    };
    for (const auto& t : s.targets) {
        for (const auto& picture : s.covers) {
            // Only a picture that the target's own control lays out beside it: one of another
            // control (a menu over the page, a bar over it, another button) lies above or below
            // as a whole, and is looked at by covered().
            if (picture.order > t.order || picture.control != t.control || backdrop(picture.area)) continue;
            // The ground of a holder of the target: the target lies on it as planned.
            const auto* holder = dynamic_cast<const engine::display::DisplayObjectContainer*>(picture.holderOf);
            if (holder && t.object && holder->contains(*t.object)) continue;
            const Rectangle both = overlapOf(t.visible, picture);
            if (both.isEmpty() || inside(t.visible, picture.area) || inside(picture.area, t.visible)) continue;
            if (!enough(t.visible, both, STRADDLE_PERCENT)) continue;
            out.push_back("tap target " + t.name + " " + rect(t.visible) + " lies across the edge of " + picture.name +
                          " " + rect(picture.area));
        }
    }
    return out;
}

std::vector<std::string> tapTargets(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    const float min = MIN_TARGET * s.designScale - SLACK;
    for (const auto& t : s.targets) {
        if (t.area.width >= min && t.area.height >= min) continue;
        out.push_back("tap target " + t.name + " " + rect(t.area) + " is smaller than 44 x 44 design pixels");
    }
    return out;
}

std::vector<std::string> tapsReachTargets(const LayoutSnapshot& s) {
    std::vector<std::string> out;
    for (const auto& t : s.targets)
        if (!t.takenBy.empty())
            out.push_back("a tap at the centre of tap target " + t.name + " " + rect(t.area) + " reaches " + t.takenBy +
                          " instead");
    return out;
}

}  // namespace checks

}  // namespace gallery
