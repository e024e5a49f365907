#pragma once

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// The cell of a special or auxiliary item: the frame "head_5" and the item's small icon;
// empty for an id of any other kind or without a row.
class ItemIcon : public KLCell {
public:
    ItemIcon(long long itemId, int poolId);

    float cWidth() const override { return 100 * uiScale(); }
    float cHeight() const override { return 100 * uiScale(); }
};

}  // namespace client::ui::components
