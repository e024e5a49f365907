/*
 * Clips a pane to a box and converts the spec's lengths to stage pixels once, when the ticker is
 * made.
 */
#include "client/ui/kit/Ticker.h"

#include "client/ui/kit/Clip.h"
#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

Ticker ticker(const Builder& builder, const Box& pane, const TickerSpec& spec) {
    Builder clip = clipped(builder, pane);
    // Keeps the strip from taking touches.
    clip.container().setTouchable(false);
    return {.pane = clip,
            .enter = StagePixels::px(spec.enter),
            .step = StagePixels::px(spec.step),
            .gap = StagePixels::px(spec.gap)};
}

}  // namespace client::ui::kit
