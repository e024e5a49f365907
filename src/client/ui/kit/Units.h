#pragma once

// The other scales the screens are specified in, as design pixels, so that a screen hands
// the kit one kind of number. Each reads the layout when called.
namespace client::ui::kit::units {

// A length that grows with the screen's width ratio (n times the width ratio, in stage pixels).
float widthRatio(float n);
// A length that grows with the screen's height ratio.
float heightRatio(float n);
// A length that grows with the larger of the two ratios (what a picture that covers the
// screen is drawn at).
float maxRatio(float n);
// A length in design points at 326 dpi, as the device's DPI turns it into stage pixels.
float dpi(float n);
// A length in points (72 per inch).
float points(float n);
// The scale that draws a picture made outside a builder (an animated one, a scroller's
// content) `times` as large as the layout draws it.
float pictureScale(float times = 1);

}  // namespace client::ui::kit::units
