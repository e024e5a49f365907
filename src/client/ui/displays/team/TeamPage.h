#pragma once

#include <memory>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/crew/HeadRow.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/displays/team/ChengHaoCellRender.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::team {
class TeamMember;
class TeamRes;
}  // namespace client::net::data::team
namespace client::ui::components {
class KLButton;
class KLLayerPageList;
class KLLayerPageListRender;
}  // namespace client::ui::components

namespace client::ui::displays::team {

class ChengHaoCellRender;
class SubTeamCellRender;
class TeamRoleCellRender;

// The line-up page "02": a head strip with a row per line-up slot, the titles, the bench and the
// next locked slot, over a paged scroller with a member page per open slot, then the titles page
// and, while the bench exists, the bench page. Swiping the pages moves the strip with them; a
// tap on a strip row turns the pages to its page. The order button opens the line-up order.
class TeamPage : public UIWindow,
                 public kit::TakesKey<game::dataCenter::ClientDataType::TEAM_RES>,
                 public kit::TakesKey<game::dataCenter::ClientDataType::TEAM_MEMBER_DATA> {
public:
    using TeamRecord = std::shared_ptr<net::data::team::TeamRes>;
    using MemberRecord = std::shared_ptr<net::data::team::TeamMember>;

    static constexpr const char* ATLAS = "ui_team";
    static constexpr const char* TITLE_ATLAS = "ui2_chenghao";
    static constexpr const char* BENCH_ATLAS = "ui2_tibuduiyuan";
    static constexpr int GUIDE_STEP = 7;

    TeamPage();
    ~TeamPage() override;

    // Turns the line-up page on stage to page i, switching to "02" first when it is not shown.
    static void show(int page);
    // The line-up page on stage, or null.
    static TeamPage* onStage();

    void setData(kit::From<game::dataCenter::ClientDataType::TEAM_RES>, const TeamRecord& team) override;
    void setData(kit::From<game::dataCenter::ClientDataType::TEAM_MEMBER_DATA>, const MemberRecord& member) override;

    void selectRole(int index);
    // Re-applies the member pages' view from the line-up's data manager.
    void updateTeamCell();
    // The icon pool's pictures have loaded: every drawing is cached again.
    void imgListFlatten();

    void createFromCache() override;
    void dispose() override;

    // What the page shows, for tests.
    int shownPage() const { return _shownPage; }
    const std::vector<data::crew::HeadRow>& stripRows() const;
    kit::List<data::crew::HeadRow>* strip() const { return _strip.get(); }
    components::KLLayerPageList* pages() const { return _pages.get(); }
    std::vector<TeamRoleCellRender*> memberPages() const;
    ChengHaoCellRender* titlesPage() const { return _titles.get(); }
    SubTeamCellRender* benchPage() const { return _bench.get(); }
    components::KLButton* orderButton() const { return _orderButton.get(); }
    // The strip's "<" and ">": the page before and after the one shown.
    components::KLButton* leftArrow() const { return _leftArrow.get(); }
    components::KLButton* rightArrow() const { return _rightArrow.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawTeam(bool fromCache);
    void drawTail(const net::data::team::TeamRes& team);
    void takeOutTailPages();
    void showPage(int index);
    void onPageChanged(int index);
    void syncStrip(int index);
    void stepPage(int step);
    bool ready() const { return atlasLoadComplete() && _pages.get() != nullptr; }

    TeamRecord _team;
    int _shownPage = 0;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::HeadRow>> _strip;
    engine::core::NodeRef<components::KLLayerPageList> _pages;
    engine::core::NodeRef<components::KLButton> _orderButton;
    engine::core::NodeRef<components::KLButton> _leftArrow;
    engine::core::NodeRef<components::KLButton> _rightArrow;
    // The titles and the bench pages are made once and kept out of the scroller while it is
    // rebuilt, so that they follow the member pages.
    std::unique_ptr<components::KLLayerPageListRender> _titlesOut;
    std::unique_ptr<components::KLLayerPageListRender> _benchOut;
    engine::core::NodeRef<ChengHaoCellRender> _titles;
    engine::core::NodeRef<SubTeamCellRender> _bench;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
