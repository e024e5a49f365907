#pragma once

#include <memory>

#include "client/ui/components/KLButton.h"
#include "client/ui/displays/pk/ArenaLadderView.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::kuafu {

// The cross-server ladder: the opening day, the encourage button while the arena is open, the
// player's rank and challenges left, and the ladder around him in five kinds of rows. It asks
// for the ladder when made and whenever it is shown again.
class KuaFuPkView : public pk::ArenaLadderView {
public:
    static constexpr const char* OPENING = "开放时间：\n星期六";
    static constexpr const char* TIP = "排名越高，积分奖励越多";
    static constexpr const char* NO_LINEUP_NOTICE = "该队伍无法查看阵容";
    // A name with its zone prefix is cut to this many characters, markup included.
    static constexpr std::size_t NAME_LIMIT = 43;

    KuaFuPkView();
    ~KuaFuPkView() override;

    // The ladder's panel, which also shows the encourage button while the arena is open.
    void setPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel);
    void reAddToStage() override;

    static std::string statusText(int rank, int challenge);
    // An opponent's name as the row shows it: "[n区]" in red before it for another zone, the
    // whole cut to 43 characters; the name itself is escaped.
    static std::string rowName(const data::ArenaListRow& row);

    components::KLButton* encourageButton() const { return _encourage.get(); }

protected:
    void initialize() override;
    void initUI() override;
    std::string statusLine(int rank, int challenge) const override { return statusText(rank, challenge); }
    std::vector<data::ArenaListRow> ladderRows(const net::data::arena::ArenaPanel& panel, int poolId) const override;

private:
    // One ladder row (the cross-server list's row renderer).
    void KuaFuPkListRender(kit::Cell& cell, const data::ArenaListRow& row);
    void onButton(const data::ArenaListRow& row);

    engine::core::NodeRef<components::KLButton> _encourage;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::kuafu
