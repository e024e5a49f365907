#pragma once

#include "client/ui/kit/TextStyle.h"

// The text styles the screens share, by what the text is. Sizes follow the app's font sizes,
// which are worked out once the layout is known, so each style is read when the text is made.
namespace client::ui::kit::styles {

// A window's label or line of emphasis: normal size, dark brown, bold.
TextStyle windowBold();
// A heading over a part of a window: the same, centred across its box.
TextStyle windowHeading();
// A window's body text: normal size, dark brown, wrapped.
TextStyle windowBody();
// A window's body text, centred across its box.
TextStyle windowCentred();
// A list row's name line: normal size, bold, dark brown.
TextStyle rowTitle();
// A list row's other lines: small, brown.
TextStyle rowText();
// A list row's plain label on its ground: normal size, near white, never read as markup.
TextStyle rowLabel();
// The grey hint inside an empty input: normal size, one line, centred down.
TextStyle inputPrompt();
// Light text on a dark picture (banners, badges): small, bold, white, centred.
TextStyle onDark();

// The height of one line of the style in design pixels, with the room a text field keeps
// above and below its letters (one and a half times the size).
float lineHeight(const TextStyle& style);

}  // namespace client::ui::kit::styles
