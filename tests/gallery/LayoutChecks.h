#pragma once

#include <SDL_surface.h>

#include <functional>
#include <string>
#include <vector>

#include "gallery/LayoutSnapshot.h"

namespace gallery {

// The layout rules every screen keeps; each returns what breaks them, one line per fault.
namespace checks {

// Every text lies inside its box (nothing is cut off), inside the panel or cell that holds it
// and inside the stage.
std::vector<std::string> placement(const LayoutSnapshot& s);
// No two texts overlap.
std::vector<std::string> overlaps(const LayoutSnapshot& s);
// Every text's colour has a contrast of at least 3:1 against what is drawn behind it
// (`behind`: the same frame rendered without its texts).
std::vector<std::string> contrast(const LayoutSnapshot& s, const SDL_Surface& behind);
// Every coloured part of a marked-up text (a figure in a font tag) has a contrast of at least
// 3:1 against what is drawn behind that part.
std::vector<std::string> markupContrast(const LayoutSnapshot& s, const SDL_Surface& behind);
// Every picture caption of a button stands out from its skin by at least 3:1 (`shown`: the
// frame as drawn; `behind`: the same frame without the texts and the captions).
std::vector<std::string> captionContrast(const LayoutSnapshot& s, const SDL_Surface& shown, const SDL_Surface& behind);
// Every modal panel hides what lies below it: `onBlack` and `onWhite` are the panel (and what
// is above it) rendered over a black and over a white stage.
std::vector<std::string> opaquePanels(const LayoutSnapshot& s, const SDL_Surface& onBlack, const SDL_Surface& onWhite);
// A picture the screen must show is drawn: it is shown, lies on the stage and changes the frame
// (`with`: the frame as drawn; `without`: the same frame with the picture hidden).
std::vector<std::string> drawnPicture(const LayoutSnapshot::Picture& p, const SDL_Surface& with,
                                      const SDL_Surface& without);
// Every tap target's touch area is at least 44 x 44 design pixels.
std::vector<std::string> tapTargets(const LayoutSnapshot& s);
// A tap at the centre of every tap target reaches that target: no picture or text laid over it
// takes the touch (the targets' `takenBy`, filled by hitTestTargets).
std::vector<std::string> tapsReachTargets(const LayoutSnapshot& s);
// Every character of every text has a glyph in the text's font: none shows as an empty box.
std::vector<std::string> glyphs(const LayoutSnapshot& s);
// A picture of words (a heading or a caption drawn as a picture, not on a button) stands out
// from its own ground by at least 3:1: the ground is what most of the picture's area shows, the
// ink the pixels that differ most from it (`shown`: the frame as drawn).
std::vector<std::string> wordPictureContrast(const std::vector<LayoutSnapshot::Caption>& pictures,
                                             const SDL_Surface& shown);

inline constexpr double MIN_CONTRAST = 3.0;
inline constexpr float MIN_TARGET = 44;

}  // namespace checks

// The relative luminance of 0xRRGGBB and the contrast ratio of two colours (WCAG).
double luminance(std::uint32_t rgb);
double contrastRatio(std::uint32_t a, std::uint32_t b);
std::uint32_t medianColour(std::vector<std::uint32_t> pixels);

}  // namespace gallery
