#pragma once

#include "client/ui/kit/TextStyle.h"

// The text styles the screens share, by what the text is. Sizes follow the app's font sizes,
// which are worked out once the layout is known, so each style is read when the text is made.
namespace client::ui::kit::styles {

// A window's label or line of emphasis: normal size, dark brown, bold.
TextStyle windowBold();
// A window's body text: normal size, dark brown, wrapped.
TextStyle windowBody();
// A window's body text, centred across its box.
TextStyle windowCentred();
// A list row's name line: normal size, bold, dark brown.
TextStyle rowTitle();
// A list row's other lines: small, brown.
TextStyle rowText();
// Light text on a dark picture (banners, badges): small, bold, white, centred.
TextStyle onDark();

}  // namespace client::ui::kit::styles
