/*
 * Hands its file, face, class name and getter to the base constructor.
 */
#include "client/ui/fonts/LabelFont.h"

namespace client::ui::fonts {

LabelFont::LabelFont() : ShippedBitmapFont(FILE, FACE, "LabelFont", "labelFont") {}

}  // namespace client::ui::fonts
