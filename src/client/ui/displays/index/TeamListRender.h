#pragma once

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLListRender.h"
#include "engine/ui/List.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Image;
}
namespace client::common::image {
class RIFaceBody;
}

namespace client::ui::displays::index {

// A member of the home line-up strip: the member's standing body on a shadow, one third of
// the stage wide. It owns the icon pool its body loads in. A tap opens the line-up page on
// that member.
class TeamListRender : public components::KLListRender {
public:
    // Unscaled stage pixels from the row's top to the shadow's.
    static constexpr float SHADOW_TOP = 245;
    static constexpr float BODY_SCALE = 0.8f;

    TeamListRender();
    ~TeamListRender() override;

    void setData(const engine::ui::ListItem& data) override;
    void dispose() override;

    client::common::image::RIFaceBody* body() const;
    engine::display::Image* shadow() const;

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void placeBody();
    void onPoolLoaded();

    engine::core::NodeRef<engine::display::Image> _shadow;
    engine::core::NodeRef<client::common::image::RIFaceBody> _body;
    client::common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::displays::index
