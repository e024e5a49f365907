#pragma once

#include "client/ui/kit/Area.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::kit {

// A box of a builder whose content is clipped to it: a container of its own at the box, and a
// builder over it (its (0, 0) the box's top left), so that what scrolls or overhangs in it
// (a message box, a picture that covers an area) shows only inside the box.
Builder clipped(const Builder& builder, const Box& box);
Builder clipped(const Builder& builder, const Area& area);

}  // namespace client::ui::kit
