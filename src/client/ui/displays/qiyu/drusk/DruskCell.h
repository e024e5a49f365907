#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/TouchTap.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/StepCountdown.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class TextField;
class TouchEvent;
}  // namespace engine::display

namespace client::ui::displays::qiyu::drusk {

// The world boss's cell of page "09": when the next daily battle starts (a countdown) or how
// long the running one has lasted, the boss's level, a line on the last battle with its ranking
// button, the join button once the battle runs, and, while the server's switch is on, the two
// auto-battle boxes (the second paid in gold) with their VIP gate and explaining window. Each
// time it becomes the shown page it asks for the boss's state half a second later and shows a
// pending prize. The boxes show what the last state said; a tap asks, and the next state shows.
class DruskCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::DRUSKLAIXI_OPEN> {
public:
    static constexpr const char* ATLAS = "ui_drusk";
    static constexpr int REQUEST_DELAY_MS = 500;
    static constexpr const char* PLACE = "海怪巢穴·迷雾海渊";
    static constexpr const char* TUOGUAN = "托管";
    static constexpr const char* CANCEL_TITLE = "提示";
    static constexpr const char* CANCEL_TEXT = "确认取消自动托管呢？";
    static constexpr const char* VIP_TEXT = "VIP{0}才能托管哦";

    // The time line while the battle has not started, at `seconds` left, and once it has.
    static std::string countdownText(long long seconds);
    static std::string startedText();
    // The time line of a running battle, `sec` being the state's (0 or less).
    static std::string runningText(int sec);
    // The last battle's line; empty when the state says nothing of one.
    static std::string lastBattleText(const net::data::worldboss::WorldBossOpenInfo& info);

    DruskCell();
    ~DruskCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::DRUSKLAIXI_OPEN>,
                 const std::shared_ptr<net::data::worldboss::WorldBossOpenInfo>& info) override;
    // The duty of a page change: the state request half a second later, and a pending prize.
    void onPageShown() override;
    void requestOpen();

    // The taps.
    void tapBox(bool gold);
    void join();
    void showLastBattle();

    components::KLButton* joinButton() const { return _join.get(); }
    components::KLButton* lastBattleButton() const { return _last.get(); }
    engine::display::TextField* timeText() const { return _time.get(); }
    engine::display::TextField* lastText() const { return _lastText.get(); }
    engine::display::TextField* levelText() const { return _level.get(); }
    components::LeafCheckBox* box(bool gold) const { return gold ? _goldBox.get() : _box.get(); }
    bool countingDown() const { return _countdown.running(); }
    bool litBackground() const;
    int vipLevel() const { return _vipLv; }

protected:
    void drawUI() override;
    void onStrip() override;

private:
    void updateView();
    void step(double seconds);
    void addBox(const kit::Builder& row, bool gold, float x);
    void onBoxTouch(engine::display::TouchEvent& event, bool gold);

    std::shared_ptr<net::data::worldboss::WorldBossOpenInfo> _info;
    int _vipLv = 5;
    int _cost = 0;
    kit::StepCountdown _countdown;
    std::vector<std::unique_ptr<kit::PageTimer>> _requests;
    components::TouchTap _boxTap{components::KLLayerPageListRender::TAP_LIMIT,
                                 components::KLLayerPageListRender::CANCEL_LIMIT};
    components::TouchTap _goldBoxTap{components::KLLayerPageListRender::TAP_LIMIT,
                                     components::KLLayerPageListRender::CANCEL_LIMIT};
    engine::core::NodeRef<engine::display::DisplayObject> _litBg;
    engine::core::NodeRef<engine::display::DisplayObject> _darkBg;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<engine::display::TextField> _level;
    engine::core::NodeRef<engine::display::TextField> _lastText;
    engine::core::NodeRef<components::KLButton> _join;
    engine::core::NodeRef<components::KLButton> _last;
    engine::core::NodeRef<components::LeafCheckBox> _box;
    engine::core::NodeRef<components::LeafCheckBox> _goldBox;
};

}  // namespace client::ui::displays::qiyu::drusk
