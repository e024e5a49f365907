#pragma once

#include <memory>

#include "client/ui/components/KLButton.h"
#include "client/ui/data/WarChapterRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}
namespace engine::ui {
class ScrollContainer;
}

namespace client::idea::fb {

// One row of a dungeon's mission page, 140 design px high: the dungeon's description, a
// mission (its monster, name, stars and fight button) or the return button.
class FBSubListCell : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr float HEIGHT = 140;
    static constexpr const char* USED_UP_NOTICE = "今日挑战次数已用完，需要重置副本!";

    explicit FBSubListCell(Atlas atlas);
    ~FBSubListCell() override;

    // Draws a row; the same row again, or a row of state 0, is ignored.
    void setData(const ui::data::WarChapterRow& row);
    const ui::data::WarChapterRow& data() const { return _row; }
    void setOwner(engine::ui::ScrollContainer* owner);

    ui::components::KLButton* fightButton() const { return _fight.get(); }
    ui::components::KLButton* returnButton() const { return _return.get(); }
    int starCount() const { return _stars; }
    void onFight();

private:
    ui::data::WarChapterRow _row;
    Atlas _atlas;
    int _stars = 0;
    engine::core::NodeRef<engine::ui::ScrollContainer> _owner;
    engine::core::NodeRef<ui::components::KLButton> _fight;
    engine::core::NodeRef<ui::components::KLButton> _return;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::idea::fb
