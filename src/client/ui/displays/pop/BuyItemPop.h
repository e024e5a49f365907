#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/CashArticle.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

// The buy-quantity window: how many of one cash-shop item to buy, with the total in gold, and
// the purchase on OK. A gift pack ("libao") is bought one at a time, without quantity buttons.
// Made with the article; an opener that shows the outcome of its own quick buy opens it without
// the shop's result window (showResult false).
class BuyItemPop : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_buy_pop";
    static constexpr const char* TITLE = "购买道具";
    static constexpr const char* LIBAO = "libao";
    static constexpr float WINDOW_HEIGHT = 560;

    explicit BuyItemPop(data::CashArticle article, std::string itemType = "", bool showResult = true);
    ~BuyItemPop() override;

    void configUI() override;

    // The quantity after a tap on a quantity button (delta -10, -1, +1 or +10) at the list
    // price, with the player's gold: a step up that the gold cannot pay goes as far as it
    // pays (+10) or stays (+1); a step down never goes below 1. A free item always steps.
    static int step(int quantity, int delta, int origPrice, long long gold);
    // Whether the "Vip" sheet "vip" names the item as a VIP gift pack.
    static bool isVipLiBao(long long itemId);

    void onStep(int delta);
    void onOk();
    int quantity() const { return _quantity; }
    bool showsResult() const { return _showResult; }
    // The total in gold as the window shows it.
    long long total() const { return _total; }
    components::KLButton* stepButton(int delta) const;
    components::KLButton* okButton() const { return _ok.get(); }

private:
    int origPrice() const { return _article.row.origPrice; }
    // What one unit costs: the special price when the article has one, else the list price.
    int unitPrice() const { return _article.row.discountPrice != 0 ? _article.row.discountPrice : origPrice(); }
    void showQuantity();

    data::CashArticle _article;
    std::string _itemType;
    bool _showResult;
    int _quantity = 1;
    long long _total = 0;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<components::KLIconLabel> _totalLabel;
    engine::core::NodeRef<components::KLButton> _cutMax;
    engine::core::NodeRef<components::KLButton> _cut;
    engine::core::NodeRef<components::KLButton> _add;
    engine::core::NodeRef<components::KLButton> _addMax;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
