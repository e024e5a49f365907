#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::store {

// "购买成功": what was just bought is in the bag. Names the article (the item, or for kind
// "libao" the on-sale gift box of the VIP level), and offers the bag (for a gem the
// equipment page, where gems are inlaid) or more shopping.
class CashShopBuyResult : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_store";
    static constexpr const char* TITLE = "购买成功";
    static constexpr const char* LIBAO = "libao";
    static constexpr const char* UNNAMED = "物品";
    static constexpr const char* BAG_PAGE = "0105";
    static constexpr const char* EQUIP_PAGE = "0102";
    static constexpr float HEIGHT = 500;

    // The item bought (kind empty) or the VIP level of the box bought (kind "libao").
    CashShopBuyResult(long long itemid, int level, std::string kind = "");
    ~CashShopBuyResult() override;

    void configUI() override;

    // The name of what was bought; "物品" when no row names it.
    std::string articleName() const;
    // The window's text.
    std::string text() const;
    bool isGem() const;
    void onView();

    components::KLButton* viewButton() const { return _view.get(); }
    components::KLButton* goBuyButton() const { return _goBuy.get(); }

private:
    long long _itemid;
    int _level;
    std::string _kind;
    engine::core::NodeRef<components::KLButton> _view;
    engine::core::NodeRef<components::KLButton> _goBuy;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::store
