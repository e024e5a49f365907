#pragma once

#include <memory>

#include "client/ui/components/KLCell.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::displays::equip::jinglian {

// The piece of the refine screens, 100 x 100: the grade frame of an equipment item ("head_5"
// for anything else) and its small picture. It keeps the stage, the level and the atlas its
// callers hand it.
class EquipJingLianCell : public components::KLCell {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    EquipJingLianCell(long long itemId, int poolId, int stage = 0, int level = 0, Atlas atlas = nullptr);

    long long itemId() const { return _itemId; }
    int stage() const { return _stage; }
    int level() const { return _level; }
    const Atlas& atlas() const { return _atlas; }

private:
    long long _itemId;
    int _stage;
    int _level;
    Atlas _atlas;
};

}  // namespace client::ui::displays::equip::jinglian
