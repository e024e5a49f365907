#pragma once

#include <array>
#include <memory>

#include "client/ui/components/KLPopupWindow.h"
#include "client/net/data/ProtoObj.h"
#include "client/ui/data/IJiLiPop.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::net::data::arena {
class Attributes;
}  // namespace client::net::data::arena

namespace client::ui::displays::kuafu {

// The cross-server encouragement: the level and percentage of the crew's four attributes, a
// silver and a gold button per attribute, the player's gold and silver, and the time the
// encouragement still lasts, counted from when the window was built.
class JiLiPopWindow : public components::KLPopupWindow, public data::IJiLiPop {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr const char* TIP = "激励队伍，全部船员属性增加";
    static constexpr const char* MAX_NOTICE = "已达到最高激励效果了！";
    static constexpr int TICKS_PER_SECOND = 10;

    explicit JiLiPopWindow(std::shared_ptr<net::data::arena::Attributes> record);
    ~JiLiPopWindow() override;

    void updateView(std::shared_ptr<net::data::arena::Attributes> record) override;
    void updatePlayerData(const engine::codec::Json* changes) override;
    void configUI() override;
    void dispose() override;

    // A button's press: the notice at the table's maximum level, else the request.
    void encourage(int attr, int type);
    // "+3      15%" for "3:15".
    static std::string bonusText(const net::data::String& value);
    static std::string leftText(long long seconds);
    // The silver as the window shows it: whole ten-thousands with "万" from the threshold on.
    static std::string silverText(int silver, int threshold);
    // The largest key of the "Encourage" sheet of "WorldArena"; 0 without one.
    static int maxLevel();

    engine::display::TextField* label(int row) const { return _labels[std::size_t(row)].get(); }
    engine::display::TextField* leftLine() const { return _left.get(); }
    engine::display::TextField* goldText() const { return _gold.get(); }
    engine::display::TextField* silverField() const { return _silver.get(); }
    const std::shared_ptr<net::data::arena::Attributes>& current() const { return _current; }

protected:
    void initialize() override;
    // A changed encouragement shows on the ladder's rows once the ladder is asked for again.
    void onClosing() override;

private:
    void tick();
    void writeLabels();

    std::shared_ptr<net::data::arena::Attributes> _opening;
    std::shared_ptr<net::data::arena::Attributes> _current;
    std::array<engine::core::NodeRef<engine::display::TextField>, 4> _labels;
    engine::core::NodeRef<engine::display::TextField> _left;
    engine::core::NodeRef<engine::display::TextField> _gold;
    engine::core::NodeRef<engine::display::TextField> _silver;
    long long _leftAtStart = 0;
    int _builtAtMs = 0;
    engine::core::Connection _countdown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::kuafu
