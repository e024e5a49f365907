#pragma once

#include <memory>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/team/TeamData.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/crew/HeadRow.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::team {
class TeamRoleCellRender;
}

namespace client::ui::displays::pop {

// Another player's line-up, read-only: a strip of heads over a paged scroller with a member page
// per member, the titles page and, while that player's bench is open, the bench page. Swiping or
// tapping a head turns the pages; the view switch of any member page flips them all. While the
// window is open the line-up's data manager knows it (isOtherTeamPop).
class ShowTeamPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TEAM_ATLAS = "ui_team";
    static constexpr const char* TITLE_ATLAS = "ui2_chenghao";
    static constexpr const char* BENCH_ATLAS = "ui2_tibuduiyuan";
    static constexpr const char* TITLE = "阵容信息";

    explicit ShowTeamPopWindow(net::data::team::TeamData team);
    ~ShowTeamPopWindow() override;

    // The window open on the pop-up layer, or null.
    static ShowTeamPopWindow* open();

    void configUI() override;
    // Flips the member pages' view and applies it to every member page.
    void updateTeamCell();
    void showPage(int index);
    void dispose() override;

    bool memberView() const { return _curTeamView; }
    int shownPage() const { return _shownPage; }
    const std::vector<data::crew::HeadRow>& headRows() const;
    kit::List<data::crew::HeadRow>* headList() const { return _headList.get(); }
    components::KLLayerPageList* pages() const { return _listLayer.get(); }
    std::vector<team::TeamRoleCellRender*> memberPages() const;

private:
    void applyView();

    net::data::team::TeamData _data;
    bool _curTeamView = true;
    int _shownPage = 0;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::HeadRow>> _headList;
    engine::core::NodeRef<components::KLLayerPageList> _listLayer;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
