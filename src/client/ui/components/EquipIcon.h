#pragma once

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// The cell of an equipment item, optionally under the fragment mask; empty without a row.
class EquipIcon : public KLCell {
public:
    EquipIcon(long long equipId, int poolId, bool fragment = false);

    float cWidth() const override { return 100 * uiScale(); }
    float cHeight() const override { return 100 * uiScale(); }
    void dispose() override;

private:
    engine::display::Image* _fragmentMask = nullptr;
};

}  // namespace client::ui::components
