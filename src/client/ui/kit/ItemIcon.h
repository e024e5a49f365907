#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/ui/components/KLCell.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::kit {

// One prize as a square of 100 x 100 design pixels: its frame and picture, a gold or silver
// amount, or a picture the caller names, with an optional count badge in the lower right
// corner. Ids above 0 are items of the item id scheme; 0 and below are this cell's own codes
// (TYPE_YINBI, TYPE_YUANBAO, TYPE_SKILL), so callers turn the server's -1 for gold into
// TYPE_YUANBAO first. The cell reacts to no touch itself: a caller that previews the prize
// listens on it and reads itemid(). Built once; only the badge and the caption change.
class ItemIcon : public components::KLCell {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr int TYPE_YINBI = -2;
    static constexpr int TYPE_YUANBAO = -3;
    static constexpr int TYPE_SKILL = -4;
    static constexpr float SIDE = 100;

    // `amount` only picks the size of a gold or silver picture; `picture` names the region of
    // `atlas` that TYPE_SKILL shows.
    ItemIcon(long long itemid, int poolId, Atlas atlas = nullptr, std::string picture = {}, int amount = 0);
    ~ItemIcon() override;

    long long itemid() const { return _itemid; }
    // Draws or redraws the badge; 0 draws a badge that reads 0.
    void drawNumbg(int count);
    // An optional caption across the cell, 80 design pixels from its top unless moved.
    void setText(std::string_view text) override;
    void setTextPosY(float designY);

    // What the badge of a count reads ("5", "1万") and how wide it is in design pixels.
    static std::string badgeText(int count);
    static float badgeWidth(int count);

    // Always the square's size, whatever the content or a caller's scale.
    float cWidth() const override { return SIDE * uiScale(); }
    float cHeight() const override { return SIDE * uiScale(); }

    void dispose() override;

private:
    void build(int poolId, const Atlas& atlas, const std::string& picture, int amount);
    void framed(std::string_view aptitude, std::unique_ptr<engine::display::DisplayObject> picture);
    void covered(std::unique_ptr<engine::display::DisplayObject> cell);
    void currency(const char* picture);
    void buildEngraving(long long engravingId, int poolId, bool fragment);

    long long _itemid;
    float _textY = 80;
    engine::display::DisplayObject* _cover = nullptr;
};

}  // namespace client::ui::kit
