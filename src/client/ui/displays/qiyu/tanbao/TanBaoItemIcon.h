#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/data/TanBaoManager.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace engine::display {
class Image;
class TextField;
class Tween;
}  // namespace engine::display

namespace client::ui::displays::qiyu::tanbao {

// One square of the dice board: a card that shows a prize, its icon in a frame on the front and
// its name and quantity on the back. A tap turns it over and, 1.5 s later, back. Prizes of
// level 5 and above glow. Once the piece has taken the prize the square shows its empty frame.
// It lays itself out in design pixels; the page draws it at the layout scale.
class TanBaoItemIcon : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr float PIVOT = 51;
    static constexpr double TURN_SECONDS = 0.5;
    static constexpr double BACK_MS = 1500;
    static constexpr int GLOW_LEVEL = 4;

    // The icon picture of a prize: the money heaps by amount, the page atlas's pictures, or
    // empty for an item (its small icon) and an unknown code.
    static std::string iconOf(const data::TanBaoItemInfo& info);
    // The back's text: the name, and for all but skills, materials and the tripled reward a
    // line break, "x" and the quantity.
    static std::string backText(const data::TanBaoItemInfo& info);

    TanBaoItemIcon(int index, Atlas pageAtlas);
    ~TanBaoItemIcon() override;

    const int id;
    // What the square shows; none while it is empty. Setting it changes nothing on screen.
    const std::optional<data::TanBaoItemInfo>& itemInfo() const { return _info; }
    void setItemInfoValue(const std::optional<data::TanBaoItemInfo>& info) { _info = info; }
    // Shows a prize; none leaves the square as it is.
    void setItemInfo(const std::optional<data::TanBaoItemInfo>& info);
    void resetView(bool front);
    // Removes the prize icon, the back picture and the glow: the frame stays.
    void removeCell();
    // The prize icon (the page flies it to the gains button), or null after removeCell.
    engine::display::Sprite* getCell() const { return _icon.get(); }
    // The back's text without its line breaks.
    std::string itemName() const;
    // A tap on the card: it turns now and again 1.5 s later; ignored while empty or turning.
    void tap();
    bool frontShown() const { return _front; }
    bool turning() const { return _turning; }
    bool glowing() const { return _glow != nullptr; }
    engine::display::TextField* backLabel() const { return _backText.get(); }
    void dispose() override;

private:
    void turn();
    void clearShown();

    Atlas _atlas;
    std::optional<data::TanBaoItemInfo> _info;
    client::common::image::ResTexturePool::Handle _pool;
    bool _front = true;
    bool _turning = false;
    bool _swapped = false;
    engine::core::NodeRef<engine::display::Image> _empty;
    engine::core::NodeRef<engine::display::Sprite> _card;
    engine::core::NodeRef<engine::display::Sprite> _frontSide;
    engine::core::NodeRef<engine::display::Sprite> _icon;
    engine::core::NodeRef<engine::display::Image> _back;
    engine::core::NodeRef<engine::display::TextField> _backText;
    engine::core::NodeRef<engine::display::Sprite> _glowLayer;
    std::unique_ptr<skills::effects::EffectSet> _glow;
    engine::core::Connection _tapListener;
};

}  // namespace client::ui::displays::qiyu::tanbao
