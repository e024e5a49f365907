#pragma once

#include <memory>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::huodong::lt {
class LTHuodongData;
}  // namespace client::net::data::huodong::lt
namespace client::ui::components {
class KLLayerPageList;
class RewardHeaderList;
}  // namespace client::ui::components

namespace client::ui::displays::reward {

class RewardActivityPage;

// The reward page "0901": the header strip of the running timed activities over a paged list
// of one page per activity (the lottery page for an activity whose first entry is "random",
// else the prize page). Header and pages always show the same activity; the page opens on the
// first activity with something to take. A new page on every visit, which asks the server.
class RewardPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::REWARD_PAGE>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::REWARD_GET_GAIN>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::REWARD_UPDATE> {
public:
    static constexpr const char* MUSIC = "xianshihuodong";

    RewardPage();
    ~RewardPage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::REWARD_PAGE>,
                 const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::REWARD_GET_GAIN>,
                 const std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::REWARD_UPDATE>,
                 const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>& res) override;

    // Shows page index (force: even when it is the current one).
    void onPageChanged(int index, bool force = false);
    int currentPage() const { return _current; }
    // The activity pages in list order.
    std::vector<RewardActivityPage*> pages() const;
    components::RewardHeaderList* header() const;
    components::KLLayerPageList* pageList() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildPages();
    void followList(int index);

    engine::core::NodeRef<components::RewardHeaderList> _header;
    engine::core::NodeRef<components::KLLayerPageList> _pageList;
    std::vector<engine::core::NodeRef<RewardActivityPage>> _pages;
    std::shared_ptr<std::vector<std::shared_ptr<net::data::huodong::lt::LTHuodongData>>> _activities;
    int _current = -1;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::reward
