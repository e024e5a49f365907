#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/kit/Geometry.h"
#include "client/ui/data/CashArticle.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::store {

// One article tab of the cash shop: the on-sale articles of sheet "daoju", or the VIP gift
// boxes the player may see ("libao"), one row each. The gift-box list is asked of the server
// unless the bought boxes are known, and is rebuilt whenever they change.
class StoreItemView : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr float ROW_HEIGHT = 140;
    static constexpr float ROW_GAP = 10;
    static constexpr const char* VIP_REFUSED_TITLE = "购买失败";

    // The content of the tab: its size in design pixels.
    StoreItemView(std::string kind, Atlas atlas, kit::Size content);
    ~StoreItemView() override;

    const std::string& kind() const { return _kind; }
    // The gift boxes bought changed: the gift-box list is built again while it is shown.
    void onBoughtBoxes();
    // The rows the list shows.
    const std::vector<data::CashArticle>& rows() const;
    kit::List<data::CashArticle>* list() const;

    // The refusal of a gift box above the player's VIP level.
    static std::string vipRefusal(int reqVip);
    // A tap on a row's buy button.
    static void buy(const data::CashArticle& row);
    // A tap on a row's picture.
    static void preview(const data::CashArticle& row);

private:
    void buildList();
    // One row: the article's picture, name, description, price and buy button.
    static void StoreItemElement(kit::Cell& cell, const data::CashArticle& row);

    std::string _kind;
    Atlas _atlas;
    kit::Size _content;
    engine::core::NodeRef<kit::List<data::CashArticle>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::store
