#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::net::data::player {
class RoleBiguanRes;
}  // namespace client::net::data::player
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class KLButton;
class KLProgressBar;
}  // namespace client::ui::components
namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display
namespace engine::ui {
class Control;
}  // namespace engine::ui

namespace client::ui::displays::qiyu::xiulian {

// The cultivation cell's pane while a member is in retreat: the member and the talent skill the
// retreat raises, with the arrow between them. In progress (state 1) three effects play in
// turn between the two, and a bar with the time left counts down once a second; when the time
// is over (state 2, or the count's end) the completion picture and the finish button, which
// ends the retreat, take their place.
class XiuLianPane : public engine::display::Sprite {
public:
    static constexpr int XIULIAN_ZHONG = 1;
    static constexpr int XIULIAN_COMPLETE = 2;
    static constexpr const char* TIP = "进入闭关修炼可以提升船员天赋技能";
    static constexpr float BAR_SCALE = 0.8f;

    XiuLianPane(kit::Builder::Atlas atlas, float bgWidth, float bgHeight, int state,
                std::shared_ptr<net::data::player::RoleBiguanRes> record);
    ~XiuLianPane() override;
    XiuLianPane(const XiuLianPane&) = delete;
    XiuLianPane& operator=(const XiuLianPane&) = delete;

    // The length of one retreat, in seconds (the "Biguan" table's time; 0 without the table).
    static int retreatSeconds();

    // A new record: state 1 shows the in-progress view with the new time left, state 2 the
    // complete view; any other state only keeps the record.
    void updateView(int state, std::shared_ptr<net::data::player::RoleBiguanRes> record);
    // The count's tick (once a second on the shared ticker).
    void tick();
    void dispose() override;

    int roleId() const;
    long long remaining() const { return _remaining; }
    // The bar's fill (0 to 1); the count's text; the finish button; null outside their view.
    components::KLProgressBar* bar() const;
    engine::display::TextField* countdownText() const;
    components::KLButton* finishButton() const;
    engine::display::Image* statusPicture() const;
    std::size_t effectCount() const;

private:
    void buildCommon();
    void showInProgress();
    void showComplete();
    void makeEffects();
    void clearEffects();
    void showStatus(const char* region);
    void updateBar();

    kit::Builder::Atlas _atlas;
    float _bgWidth;
    float _bgHeight;
    std::shared_ptr<net::data::player::RoleBiguanRes> _record;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
    kit::Box _view{};
    engine::core::NodeRef<engine::ui::Control> _member;
    engine::core::NodeRef<engine::ui::Control> _skill;
    // The left ring, the line and the right ring, each in its own container.
    std::array<std::unique_ptr<skills::effects::EffectSet>, 3> _effects;
    std::array<engine::core::NodeRef<engine::display::Sprite>, 3> _effectLayers;
    engine::core::NodeRef<engine::display::Image> _status;
    std::string _statusRegion;
    engine::core::NodeRef<components::KLProgressBar> _bar;
    engine::core::NodeRef<engine::display::Image> _barFrame;
    kit::Box _frameBox{};
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<components::KLButton> _finish;
    engine::core::Connection _countdown;
    long long _remaining = 0;
    long long _lastCountMs = 0;
};

}  // namespace client::ui::displays::qiyu::xiulian
