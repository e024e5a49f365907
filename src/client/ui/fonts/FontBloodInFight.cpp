/*
 * Hands its file, face, class name and getter to the base constructor.
 */
#include "client/ui/fonts/FontBloodInFight.h"

namespace client::ui::fonts {

FontBloodInFight::FontBloodInFight() : ShippedBitmapFont(FILE, FACE, "FontBloodInFight", "fightBloodFont") {}

}  // namespace client::ui::fonts
