#pragma once

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/CashArticle.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::subTeam {

// The quick buy of an item the player is short of: its icon, name and description, how many
// the player owns and how many are needed, its price, and the buy button that opens the
// purchase window while the player's gold covers the regular price.
// Made with the cash shop's article of the item and the count needed.
class BuyItemPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* TITLE = "快速购买";
    static constexpr const char* NO_GOLD = "元宝不足！";
    static constexpr float HEIGHT = 350;

    BuyItemPopWindow(data::CashArticle article, int needed);
    ~BuyItemPopWindow() override;

    void configUI() override;
    void onBuy();
    void onIcon();
    void dispose() override;

    // The texts of its lines: the owned and needed counts, and the price lines.
    const std::vector<std::string>& lines() const { return _lines; }
    components::KLButton* buyButton() const { return _buy.get(); }

private:
    data::CashArticle _article;
    int _needed;
    std::vector<std::string> _lines;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLButton> _buy;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::subTeam
