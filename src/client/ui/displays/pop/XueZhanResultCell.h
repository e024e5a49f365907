#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::battle {
class BattleResult;
}  // namespace client::net::data::battle

namespace client::ui::displays::pop {

// "作战结束": the run of the blood battle is over; how many gates it passed and how many
// anchors it gained, and the hint of tomorrow's head start. Closing it (its OK or close button)
// goes back to "09" and asks for the run's next step, which brings the index.
class XueZhanResultCell : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "作战结束";
    static constexpr const char* ANCHORS_LABEL = "累计得锚：";
    static constexpr const char* HINT = "提示：明天再来战斗就会获得提前加成属性\r的奖励，以您今日最佳成绩为准";

    explicit XueZhanResultCell(std::shared_ptr<net::data::battle::BattleResult> result);
    ~XueZhanResultCell() override;

    static std::string gatesLine(int gates);

    void configUI() override;

protected:
    void onClosing() override;

private:
    std::shared_ptr<net::data::battle::BattleResult> _result;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
