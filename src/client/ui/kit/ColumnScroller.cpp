/*
 * Configures a vertically stacking scroll container, converting design pixels to stage pixels, and
 * hands it to the caller, not yet added to any parent.
 */
#include "client/ui/kit/ColumnScroller.h"

#include "client/ui/kit/StagePixels.h"
#include "engine/ui/LinearLayout.h"

namespace client::ui::kit {

std::unique_ptr<engine::ui::ScrollContainer> columnScroller(float gap, const Insets& padding) {
    auto container = std::make_unique<engine::ui::ScrollContainer>();
    auto layout = std::make_unique<engine::ui::VerticalLayout>();
    layout->gap = StagePixels::px(gap);
    // The values are positional: top, right, bottom, left.
    layout->padding = {StagePixels::px(padding.top), StagePixels::px(padding.right), StagePixels::px(padding.bottom),
                       StagePixels::px(padding.left)};
    container->setLayout(std::move(layout));
    container->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    container->setVerticalScrollPolicy(engine::ui::ScrollPolicy::ON);
    return container;
}

}  // namespace client::ui::kit
