#pragma once

#include "client/ui/displays/title/IBaseInfoView.h"

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace client::ui::components {
class KLProgressBar;
}  // namespace client::ui::components

namespace client::ui::displays::title {

// The left block of the top information bar: crew name, level, VIP badge and experience bar,
// drawn from the top bar's atlas (which the top bar owns and releases).
class BaseInfoView : public engine::display::Sprite, public IBaseInfoView {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    // Without an atlas nothing is built.
    explicit BaseInfoView(Atlas atlas);
    ~BaseInfoView() override;

    // The crew name as plain text.
    void teamName(const std::string& name) override;
    void level(int level) override;
    // 0 shows no badge; n shows "icon_vip" followed by n.
    void vip(int vip) override;
    // The bar fills current / needed (full at most) and reads "current/needed"; amounts below
    // 0 count as 0.
    void setExp(int current, int needed) override;

    engine::display::TextField* nameText() const { return _name.get(); }
    engine::display::TextField* levelText() const { return _level.get(); }
    engine::display::Image* vipBadge() const { return _vip.get(); }
    components::KLProgressBar* expBar() const { return _exp.get(); }

private:
    // Where the name goes without a badge, in design pixels.
    float nameY() const;

    Atlas _atlas;
    // The background's top and height, in design pixels.
    float _bgY = 0;
    float _bgHeight = 0;
    engine::core::NodeRef<components::KLProgressBar> _exp;
    engine::core::NodeRef<engine::display::TextField> _level;
    engine::core::NodeRef<engine::display::TextField> _name;
    engine::core::NodeRef<engine::display::Image> _vip;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::title
