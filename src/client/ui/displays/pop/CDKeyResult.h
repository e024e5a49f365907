#pragma once

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// Confirms a redeemed gift pack; its view button leads to the bag.
class CDKeyResult : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "兑换成功";
    static constexpr const char* TEXT = "船长，您兑换的礼包已经放入包裹，可在【首页-菜单-背包】中查看";
    static constexpr const char* BAG_PAGE = "0105";
    static constexpr float HEIGHT = 500;

    CDKeyResult();
    ~CDKeyResult() override;

    void configUI() override;
    void onView();
    engine::ui::Button* viewButton() const;

private:
    engine::core::NodeRef<engine::ui::Button> _view;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
