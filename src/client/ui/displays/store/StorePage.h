#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
class KLTitlePanel;
}  // namespace client::ui::components

namespace client::ui::displays::store {

class GetPartnerView;
class StoreItemView;

// The cash shop, page "06": recruiting, the articles and the VIP gift boxes under three tabs,
// and the pay button at the end of the tab strip, which wears the first-recharge look until
// the player's first recharge. Each tab's view is made when first chosen and kept while the
// page lives.
class StorePage : public UIWindow,
                  public kit::TakesKey<game::dataCenter::ClientDataType::RECRUIT_INFO>,
                  public kit::TakesKey<game::dataCenter::ClientDataType::LIBAO_LIST_DATA>,
                  public kit::TakesKey<game::dataCenter::ClientDataType::FIRST_PAY_DATA> {
public:
    static constexpr const char* ATLAS = "ui_store";
    static constexpr int TAB_RECRUIT = 0;
    static constexpr int TAB_ITEMS = 1;
    static constexpr int TAB_LIBAO = 2;

    StorePage();
    ~StorePage() override;

    // The shop on the page board, or null.
    static StorePage* onStage();

    void setData(kit::From<game::dataCenter::ClientDataType::RECRUIT_INFO>,
                 const std::shared_ptr<net::data::cashshop::RecruitInfoRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::LIBAO_LIST_DATA>,
                 const std::shared_ptr<net::data::huodong::LevelPrizeQueryRes>& res) override;
    // The first recharge arrived: the pay button wears its normal look.
    void setData(kit::From<game::dataCenter::ClientDataType::FIRST_PAY_DATA>,
                 const std::shared_ptr<net::data::player::PlayerData>& player) override;
    void refreshFirstPay();
    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

    // Whether the player has never recharged, as the pay button shows it.
    static bool neverRecharged();
    int selectedTab() const;
    void selectTab(int index);
    components::KLTitlePanel* tabBar() const;
    components::KLButton* payButton() const;
    bool payShowsFirstRecharge() const { return _firstPayLook; }
    GetPartnerView* recruitView() const;
    StoreItemView* itemView() const;
    StoreItemView* libaoView() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTabChange();
    void showTab(int index);
    void skinPay(bool firstRecharge);

    engine::core::NodeRef<components::KLTitlePanel> _tabs;
    engine::core::NodeRef<engine::display::Sprite> _content;
    engine::core::NodeRef<components::KLButton> _pay;
    engine::core::NodeRef<GetPartnerView> _recruit;
    engine::core::NodeRef<StoreItemView> _items;
    engine::core::NodeRef<StoreItemView> _libao;
    kit::Size _contentSize{};
    bool _firstPayLook = false;
    // The tab views out of sight; off the stage.
    std::unique_ptr<engine::display::Sprite> _parking;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::store
