#pragma once

#include <memory>

#include "client/common/image/ResTexturePool.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
}
namespace client::common::image {
class RISkillIcon;
class RISkillName;
}  // namespace client::common::image

namespace client::ui::components {

// The large picture card of one skill: frame, book background with the skill's picture, name
// plate with the name picture, and the aptitude badge in the frame's lower right corner. Its
// pictures load through its own icon pool, released with it.
class SkillBodyCell : public engine::display::Sprite {
public:
    static constexpr float WIDTH = 308;
    static constexpr float HEIGHT = 440;

    explicit SkillBodyCell(long long skillId);
    ~SkillBodyCell() override;

    int poolid() const { return _pool.id(); }
    engine::display::Image* badge() const { return _badge.get(); }
    void dispose() override;

private:
    void layout();

    engine::core::NodeRef<engine::display::DisplayObject> _frame;
    engine::core::NodeRef<engine::display::DisplayObject> _book;
    engine::core::NodeRef<common::image::RISkillIcon> _picture;
    engine::core::NodeRef<engine::display::Image> _plate;
    engine::core::NodeRef<common::image::RISkillName> _name;
    engine::core::NodeRef<engine::display::Image> _badge;
    common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::components
