#pragma once

#include <memory>

#include "client/ui/displays/pk/ArenaLadderView.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::pk {

// The arena's challenge list: the player's rank and challenges left over his ladder, the
// shown, strike-back and challengeable players above him and the lower ones below. It asks
// for the panel when made and whenever it is shown again.
class PkListView : public ArenaLadderView {
public:
    static constexpr const char* TIP = "击败所有战船，排名越高，积分奖励越多";
    static constexpr const char* NO_LINEUP_NOTICE = "无法查看该阵容";

    PkListView();
    ~PkListView() override;

    void reAddToStage() override;

    // The status line's markup.
    static std::string statusText(int rank, int challenge);

protected:
    void initialize() override;
    void initUI() override;
    std::string statusLine(int rank, int challenge) const override { return statusText(rank, challenge); }
    std::vector<data::ArenaListRow> ladderRows(const net::data::arena::ArenaPanel& panel, int poolId) const override;

private:
    // One row of the list (the challenge list's row renderer).
    void PkListRender(kit::Cell& cell, const data::ArenaListRow& row);
    void onButton(const data::ArenaListRow& row);

    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
