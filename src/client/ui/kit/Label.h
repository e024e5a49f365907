#pragma once

#include <memory>
#include <string>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"

namespace client::ui::kit {

// A text of its own size in design pixels, looked as `style`, not yet in any container: for a
// widget that takes its label and places it itself (a check box's, a radio box's). A builder's
// `text` makes its texts the same way.
std::unique_ptr<engine::display::TextField> label(std::string content, const Size& size, const TextStyle& style);

}  // namespace client::ui::kit
