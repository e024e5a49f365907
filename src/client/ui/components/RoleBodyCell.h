#pragma once

#include <memory>
#include <optional>

#include "client/common/dat/rows/RoleRow.h"
#include "client/common/image/RIFaceBody.h"
#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Image;
}  // namespace engine::display

namespace client::ui::components {

// A crew member's full-body picture with its quality mark and, on request, the soul mark. The
// figure opens an icon pool of its own and releases it when it goes.
class RoleBodyCell : public VJBaseControl {
public:
    explicit RoleBodyCell(int roleId, bool isSoul = false);
    ~RoleBodyCell() override;

    int poolid() const { return _pool.id(); }
    int roleId() const { return _roleId; }
    engine::display::Image* aptIcon() const { return _aptIcon.get(); }
    engine::display::Image* soulIcon() const { return _soulIcon.get(); }
    float cHeight() const override;

protected:
    void initUI() override;
    // The Role row, or null.
    const ::client::common::dat::RoleRow* roleDat() const { return _roleDat ? &*_roleDat : nullptr; }
    client::common::image::RIFaceBody* body() const { return _body.get(); }
    // Re-caches once the pool's pictures have loaded.
    virtual void onPicturesLoaded();

private:
    int _roleId;
    std::optional<::client::common::dat::RoleRow> _roleDat;
    bool _isSoul;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<client::common::image::RIFaceBody> _body;
    engine::core::NodeRef<engine::display::Image> _aptIcon;
    engine::core::NodeRef<engine::display::Image> _soulIcon;
};

}  // namespace client::ui::components
