#pragma once

#include <memory>
#include <string_view>

#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/HubCell.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::huodong {
class ContinuousLoginQueryResult;
}  // namespace client::net::data::huodong
namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// One login-streak activity of the activity hub: the days logged in a row, the activity's
// description, and one row per day (ContinuousLandingListRender) with its rewards and a claim
// button (enabled once the server made the day claimable) or the claimed stamp. The hub hands
// the cell the activity of its place in each query and claim reply ("continuousLoginResult",
// "continuousPrizeResult"); a claim's states replace those of the activity it holds. A tap on
// a reward shows what it is. The description is the server's text, shown plain.
class ContinuousLandingCell : public kit::HubCell {
public:
    static constexpr const char* ATLAS = "ui2_continuous_landing";
    static constexpr const char* SAMPLE_LINE = "您已连续登录2天";
    static constexpr float ROW_HEIGHT = 194;
    static constexpr float ROW_GAP = 5;

    ContinuousLandingCell();
    ~ContinuousLandingCell() override;

    const std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult>& record() const { return _res; }
    kit::List<data::qiyu::ContinuousLandingRow>* rows() const;
    engine::display::TextField* dayLine() const;
    engine::display::TextField* descLine() const;
    // A row's claim, as its button's trigger.
    void claim(const data::qiyu::ContinuousLandingRow& row);
    // A tap on a reward's icon.
    static void showReward(long long itemId, int count);

protected:
    void drawUI() override;

private:
    void showRecord();
    void showRows();
    void ContinuousLandingListRender(kit::Cell& cell, const data::qiyu::ContinuousLandingRow& row);

    std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult> _res;
    engine::core::NodeRef<kit::List<data::qiyu::ContinuousLandingRow>> _rows;
    engine::core::NodeRef<engine::display::TextField> _days;
    engine::core::NodeRef<engine::display::TextField> _desc;
};

}  // namespace client::ui::displays::qiyu
