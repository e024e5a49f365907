#pragma once

#include <memory>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/ArenaReportRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::net::data::arena {
class ReportList;
}  // namespace client::net::data::arena
namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::kuafu {

// The cross-server reports: the fights of the ladder's top ten and the player's own, each with
// its two sides, the winner's mark and a watch button. It asks for the list when made and
// whenever it is shown again.
class ZhanBaoView : public components::VJBaseControl {
public:
    static constexpr const char* HEADER = "可观看跨服竞技前10名的战斗情况";
    static constexpr std::size_t NAME_LIMIT = 10;
    static constexpr float ROW_HEIGHT = 150;

    enum class Winner { CHALLENGER, DEFENDER };

    ZhanBaoView();
    ~ZhanBaoView() override;

    void setReports(const std::shared_ptr<net::data::arena::ReportList>& reports);
    void reAddToStage() override;

    // Which badge the winner's mark goes on: the lower rank, a defender without rank losing,
    // a challenger facing an unranked defender winning.
    static Winner winner(int rank1, int rank2);
    // A side's name: "[n区]" before it for another zone, the whole cut to 10 characters.
    static std::string sideName(const net::data::sns::PlayerSimpleInfo& side);
    // The first head value of a side's faces; 0 for none.
    static int firstFace(const net::data::sns::PlayerSimpleInfo& side);

    kit::List<data::ArenaReportRow>* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    // One report row (the report list's row renderer).
    void ZhanBaoListRender(kit::Cell& cell, const data::ArenaReportRow& row);
    void side(kit::Cell& cell, const net::data::sns::PlayerSimpleInfo& info, int rank, bool mine, bool left,
              bool winner, int poolId);
    void draw() override;

    std::shared_ptr<net::data::arena::ReportList> _reports;
    engine::core::NodeRef<kit::List<data::ArenaReportRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::kuafu
