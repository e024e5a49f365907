#pragma once

#include <memory>
#include <optional>

#include "client/common/image/ResTexturePool.h"
#include "client/common/dat/rows/ItemRow.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
}
namespace client::common::image {
class RIItemIcon;
}

namespace client::ui::components {

// The large picture card of one piece of equipment: background, picture, name plate with the
// name picture, and the grade mark at the lower right, clear of the strip the windows lay over
// the card's bottom 60 pixels. Its pictures load through its own icon pool, released with it.
class EquipBodyCell : public engine::display::Sprite {
public:
    static constexpr float WIDTH = 308;
    static constexpr float HEIGHT = 440;

    explicit EquipBodyCell(long long equipId);
    ~EquipBodyCell() override;

    // The piece's "ZhuangBei" row; null without one.
    const ::client::common::dat::ItemRow* equipDat() const { return _equipDat ? &*_equipDat : nullptr; }
    int poolid() const { return _pool.id(); }
    engine::display::Image* gradeMark() const { return _grade.get(); }
    engine::display::Image* namePlate() const { return _plate.get(); }
    engine::display::DisplayObject* namePicture() const { return _name.get(); }
    void dispose() override;

private:
    void layout();

    std::optional<::client::common::dat::ItemRow> _equipDat;
    engine::core::NodeRef<engine::display::DisplayObject> _background;
    engine::core::NodeRef<client::common::image::RIItemIcon> _picture;
    engine::core::NodeRef<engine::display::Image> _plate;
    engine::core::NodeRef<engine::display::DisplayObject> _name;
    engine::core::NodeRef<engine::display::Image> _grade;
    client::common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::components
