/*
 * Hands its file, face, class name and getter to the base constructor.
 */
#include "client/ui/fonts/CommonFont.h"

namespace client::ui::fonts {

CommonFont::CommonFont() : ShippedBitmapFont(FILE, FACE, "CommonFont", "commonFont") {}

}  // namespace client::ui::fonts
