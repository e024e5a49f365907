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
// The texts (and words in pictures) drawn before a picture that it overlaps, and whether it
// overlaps a quarter of a tap target drawn before it (a target's own pictures aside): what
// covered() looks at.
std::vector<const LayoutSnapshot::Text*> textsBelow(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture);
bool targetsBelow(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture);
// The frames covered() compares: as drawn, without its words (texts and pictures of words),
// without the picture, and without the picture and the words below it.
struct CoverFrames {
    const SDL_Surface& shown;
    const SDL_Surface& unwritten;
    const SDL_Surface& without;
    const SDL_Surface& bare;
};
// No picture hides a text or a tap target drawn before it. A text's glyphs are where the frame
// without the picture differs from the one without the picture and the words; a glyph is hidden
// where the frame as drawn keeps less than a quarter of that difference from the frame without
// the words. A tenth of a text's glyphs hidden is a fault; a see-through veil hides nothing. A
// target is hidden where a picture of half opacity or more draws over a quarter of it, other
// than a picture of its own (its icon).
std::vector<std::string> covered(const LayoutSnapshot& s, const LayoutSnapshot::Cover& picture,
                                 const CoverFrames& frames);
// Every text shows: something of it differs from the frame without the words (`unwritten`).
// One that should stand out from its ground and leaves no trace lies under what is drawn over
// it (a board, a bar, a page above its own).
std::vector<std::string> unseen(const LayoutSnapshot& s, const SDL_Surface& shown, const SDL_Surface& unwritten);
// No tap target lies across the edge of a picture drawn before it (a panel, a box of words, an
// icon) other than the ground of one of its holders: a control lies on a panel or off it, not
// half over it.
std::vector<std::string> straddles(const LayoutSnapshot& s);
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
