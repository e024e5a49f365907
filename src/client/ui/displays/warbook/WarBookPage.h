#pragma once

#include <array>
#include <memory>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Point.h"

namespace client::ui::displays::warbook {

class WarBookItemRender;

// The handbook, page "0106": every crew member, piece of equipment and skill of the game as a
// grid of entries under three tabs, each never met, seen or owned as the player's collections
// say; a tap on a met entry opens its information window at base values. The crew grid is
// built at once, the others when their tab is first chosen; a collection that arrives rebuilds
// its grid, which shows only while its tab is chosen.
class WarBookPage : public UIWindow,
                    public kit::TakesKey<game::dataCenter::ClientDataType::HISTORY_RES_ROLE>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::HISTORY_RES_EQUIP>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::HISTORY_RES_SKILL> {
public:
    static constexpr int TAB_ROLE = 0;
    static constexpr int TAB_EQUIP = 1;
    static constexpr int TAB_SKILL = 2;
    static constexpr int TAB_COUNT = 3;

    WarBookPage();
    ~WarBookPage() override;

    void initUI() override;
    void dispose() override;

    using ClientDataType = game::dataCenter::ClientDataType;
    void setData(kit::From<ClientDataType::HISTORY_RES_ROLE>,
                 const std::shared_ptr<net::data::player::HistoryRes>& record) override;
    void setData(kit::From<ClientDataType::HISTORY_RES_EQUIP>,
                 const std::shared_ptr<net::data::player::HistoryRes>& record) override;
    void setData(kit::From<ClientDataType::HISTORY_RES_SKILL>,
                 const std::shared_ptr<net::data::player::HistoryRes>& record) override;

    // Where entry i stands in a grid of that width: as many columns as whole entries fit,
    // the rest spread as equal gaps beside them; lines are an entry width plus a gap apart.
    static engine::display::Point place(int index, float gridWidth, float entryWidth);
    // The entry type of a tab.
    static int entryType(int tab);

    // The grid of a tab, on the page or not; null before it is built.
    common::layerScrollController::LayerScrollContainer* grid(int tab) const;
    // Whether the grid of that tab is on the page.
    bool showsGrid(int tab) const;
    components::KLTitlePanel* tabPanel() const { return _tabPanel.get(); }
    // The icon pool of the entries; released when the page goes.
    int poolId() const { return _pool.id(); }

protected:
    void initialize() override;

private:
    void buildGrid(int tab);
    void onTabChange();
    void showOnly(int tab);
    void openInfo(const WarBookItemRender& entry);
    void flattenGrids();

    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLTitlePanel> _tabPanel;
    // The grids taken off the page are kept here; a grid on the page is its child.
    std::array<std::unique_ptr<common::layerScrollController::LayerScrollContainer>, TAB_COUNT> _offPage;
    std::array<engine::core::NodeRef<common::layerScrollController::LayerScrollContainer>, TAB_COUNT> _grids;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::warbook
