#pragma once

#include "client/ui/kit/Builder.h"

namespace client::ui::kit {

// Where the texts of a ticker enter, how far they move each frame and the gap between two of
// them, in design pixels from the pane's left.
struct TickerSpec {
    float enter = 0;
    float step = 0;
    float gap = 0;
};

// A strip that texts run across from right to left: a pane clipped to a box of a builder (a
// builder over it), and the spec's measures in the pane's own (stage) pixels, where the texts
// are moved frame by frame.
struct Ticker {
    Builder pane;
    float enter = 0;
    float step = 0;
    float gap = 0;
};

Ticker ticker(const Builder& builder, const Box& pane, const TickerSpec& spec);

}  // namespace client::ui::kit
