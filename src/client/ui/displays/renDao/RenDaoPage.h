#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/displays/renDao/RenDaoTab.h"
#include "client/ui/kit/Tabs.h"
#include "engine/ui/Button.h"

namespace client::net::data::spirit {
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
class SpiritSoulRes;
}  // namespace client::net::data::spirit
namespace client::ui::kit {
class Tabs;
}  // namespace client::ui::kit
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace client::ui::displays::renDao {

class JingQiPanel;
class RenDaoPanel;
class XiuXiPanel;

// Page "0503", the shells: the buy, exchange and owned tabs, the one shown remembered by the
// shells' manager for the next visit, and the button to the crew page's shell view. Only the
// shown tab exists, each built anew when it is chosen, once its own atlas has loaded; a key goes
// only to the tab that takes it, while it shows.
class RenDaoPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::OPEN_RENDAO_PAGE>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::XIUXI_RENDAO_SUCCESS>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::XIUXI_RENDAO_TEN_SUCCESS>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::REQUEST_JINGQI_RENDAO_PAGE>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::DUIHUAN_JINGQI_SUCCESS> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_rendao_page";
    static constexpr const char* OWNED_ATLAS = "ui2_rendao_rendao";
    static constexpr const char* BUY_ATLAS = "ui2_rendao_xiuxi";
    static constexpr const char* EXCHANGE_ATLAS = "ui2_rendao_jingqi";
    static constexpr int TAB_BUY = 0;
    static constexpr int TAB_EXCHANGE = 1;
    static constexpr int TAB_OWNED = 2;

    RenDaoPage();
    ~RenDaoPage() override;

    void setData(kit::From<Keys::OPEN_RENDAO_PAGE>,
                 const std::shared_ptr<net::data::spirit::SpiritPanelData>& panel) override;
    void setData(kit::From<Keys::XIUXI_RENDAO_SUCCESS>,
                 const std::shared_ptr<net::data::spirit::SpiritLearnRes>& res) override;
    void setData(kit::From<Keys::XIUXI_RENDAO_TEN_SUCCESS>,
                 const std::shared_ptr<net::data::spirit::SpiritMultiLearnRes>& res) override;
    void setData(kit::From<Keys::REQUEST_JINGQI_RENDAO_PAGE>,
                 const std::shared_ptr<net::data::spirit::SpiritSoulRes>& soul) override;
    void setData(kit::From<Keys::DUIHUAN_JINGQI_SUCCESS>,
                 const std::shared_ptr<net::data::spirit::SpiritExchangeRes>& res) override;
    void dispose() override;

    void selectTab(int tab);
    // The crew page on its shell view.
    void toCrewShells();

    int shownTab() const;
    kit::Tabs* tabs() const { return _tabs.get(); }
    engine::ui::Button* crewButton() const { return _crew.get(); }
    XiuXiPanel* buyTab() const;
    JingQiPanel* exchangeTab() const;
    RenDaoPanel* ownedTab() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTabChange(int tab);

    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::NodeRef<RenDaoTab> _tab;
    engine::core::NodeRef<engine::ui::Button> _crew;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
