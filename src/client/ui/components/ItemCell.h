#pragma once

#include "client/ui/components/VJBaseControl.h"

namespace engine::display {
class Image;
}

namespace client::ui::components {

// A plain item cell: the item's aptitude frame (equipment) or "head_5", with its small icon
// centred on it. It has no caption, badge or data record.
class ItemCell : public VJBaseControl {
public:
    ItemCell(long long itemId, int poolId);

    long long itemId() const { return _itemId; }
    float cWidth() const override;
    float cHeight() const override;

private:
    long long _itemId;
    engine::display::Image* _bg = nullptr;
};

}  // namespace client::ui::components
