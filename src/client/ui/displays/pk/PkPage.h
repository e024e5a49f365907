#pragma once

#include <array>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLTitlePanel;
}  // namespace client::ui::components

namespace client::ui::displays::pk {

class PkListView;
class PkPrizeListView;
}  // namespace client::ui::displays::pk
namespace client::ui::displays::kuafu {
class KuaFuPkView;
class ZhanBaoView;
}  // namespace client::ui::displays::kuafu

namespace client::ui::displays::pk {

// The arena page "05": a tab bar over the challenge list and the prizes, and from level 25 the
// cross-server ladder and its reports. Each tab's view is made when first chosen and kept
// while the page lives; the tab chosen last is remembered for the next visit.
class PkPage : public UIWindow,
               public kit::TakesKey<game::dataCenter::ClientDataType::ARENA_PANEL_DATA>,
               public kit::TakesKey<game::dataCenter::ClientDataType::ARENA_SCORE>,
               public kit::TakesKey<game::dataCenter::ClientDataType::ARENA_JINJI_COUNT>,
               public kit::TakesKey<game::dataCenter::ClientDataType::KUAFU_PK_PLAYER>,
               public kit::TakesKey<game::dataCenter::ClientDataType::KUAFU_PK_ZHANBAO> {
public:
    static constexpr int KUAFU_LEVEL = 25;
    static constexpr int TAB_COUNT = 4;

    PkPage();
    ~PkPage() override;

    // The arena atlas while a page has built its view; the rows of every tab draw from it.
    static const Atlas& atlas();

    void setData(kit::From<game::dataCenter::ClientDataType::ARENA_PANEL_DATA>,
                 const std::shared_ptr<net::data::arena::ArenaPanel>& panel) override;
    void setData(kit::From<game::dataCenter::ClientDataType::ARENA_SCORE>,
                 const std::shared_ptr<net::data::arena::ArenaScore>& score) override;
    void setData(kit::From<game::dataCenter::ClientDataType::ARENA_JINJI_COUNT>,
                 const std::shared_ptr<net::data::arena::ArenaChallenge>& challenge) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KUAFU_PK_PLAYER>,
                 const std::shared_ptr<net::data::arena::ArenaPanel>& panel) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KUAFU_PK_ZHANBAO>,
                 const std::shared_ptr<net::data::arena::ReportList>& reports) override;

    void createFromCache() override;
    void dispose() override;

    int tabCount() const;
    int selectedTab() const;
    // Chooses a tab as a tap on it would.
    void selectTab(int index);
    components::KLTitlePanel* tabBar() const;
    PkListView* listView() const;
    PkPrizeListView* prizeView() const;
    kuafu::KuaFuPkView* kuafuView() const;
    kuafu::ZhanBaoView* zhanBaoView() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    bool showsKuaFu() const;
    void onTabChange();
    void showTab(int index);
    void giveStoredData(int index);
    template <class View>
    void place(engine::core::NodeRef<View>& ref);

    engine::core::NodeRef<components::KLTitlePanel> _tabs;
    engine::core::NodeRef<engine::display::Sprite> _content;
    engine::core::NodeRef<PkListView> _list;
    engine::core::NodeRef<PkPrizeListView> _prizes;
    engine::core::NodeRef<kuafu::KuaFuPkView> _kuafu;
    engine::core::NodeRef<kuafu::ZhanBaoView> _zhanBao;
    // The tab views out of sight; off the stage.
    std::unique_ptr<engine::display::Sprite> _parking;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
