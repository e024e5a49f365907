#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/StepCountdown.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace engine::display
namespace engine::ui {
class ScrollContainer;
}  // namespace engine::ui

namespace client::ui::displays::qiyu::drusk {

class DamageRankPanel;

// The world boss's fight page "0502", full screen: the boss's health bar, this fleet's attacks
// and damage, the revive wait, the attack button, two paid revives, the leave button, a log of
// the latest attacks of every fleet rolling up one line a second, and the live damage ranking.
// It shows what the world boss's manager kept from the last visit at once and enters the fight;
// every fight state, attack and ranking push is kept there again.
class DruskFightPage : public UIWindow,
                       public kit::TakesKey<game::dataCenter::ClientDataType::DRUSKLAIXI_ENTERFIGHT>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::DRUSKLAIXI_PLAYERINFO> {
public:
    static constexpr const char* ATLAS = "ui_drusk_fight";
    static constexpr int LOG_LINES = 5;
    // The log is cut to its oldest and newest lines past this.
    static constexpr std::size_t LOG_LIMIT = 30;
    static constexpr std::size_t LOG_KEPT = 5;
    static constexpr int REVIVE_GOLD = 8;
    static constexpr const char* READY = "可以对战";

    static std::string playerLine(int count, int totalDamage);
    static std::string reviveLine(int seconds);

    DruskFightPage();
    ~DruskFightPage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::DRUSKLAIXI_ENTERFIGHT>,
                 const std::shared_ptr<net::data::worldboss::WorldBossPlayerInfo>& info) override;
    void setData(kit::From<game::dataCenter::ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG>,
                 const std::shared_ptr<net::data::worldboss::WorldBossActivePaiHang>& ranking) override;
    void setData(kit::From<game::dataCenter::ClientDataType::DRUSKLAIXI_PLAYERINFO>,
                 const std::shared_ptr<net::data::worldboss::WorldBossAttackInfo>& attack) override;

    // The buttons.
    void attack(const std::string& type);
    void leave();

    components::KLButton* attackButton() const;
    components::KLButton* reviveButton() const;
    components::KLButton* bonusButton() const;
    components::KLButton* quitButton() const;
    engine::display::TextField* playerText() const;
    engine::display::TextField* reviveText() const;
    engine::display::TextField* priceText() const;
    // The boss's health as the bar shows it.
    int hp() const { return _hp; }
    int maxHp() const { return _maxHp; }
    // The log's rows from the top, as they read now.
    std::array<std::string, LOG_LINES - 1> logRows() const;
    // The field resting in a slot of the log's ring (the last slot the parking one above the rows).
    engine::display::TextField* logField(int slot) const;
    DamageRankPanel* rankPanel() const;
    bool built() const { return _built; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void updateView(const net::data::worldboss::WorldBossPlayerInfo& info);
    void updateViewByTmpDate();
    void updateDamageRankView();
    void updateRollText();
    void timeRollText();
    void updateRollTextNow(const std::string& line);
    void setHp(int hp);
    void setButtons(bool ready);
    void watchRequest();

    bool _built = false;
    int _hp = 0;
    int _maxHp = 0;
    kit::StepCountdown _reviveWait;
    engine::core::Connection _logTick;
    engine::core::Connection _requestWatch;
    // The ring of log lines: _slots[s] is the field resting in slot s (slot 4 the parking one).
    std::array<engine::core::NodeRef<engine::display::TextField>, LOG_LINES> _slots;
    std::array<float, LOG_LINES> _slotY{};
    engine::core::NodeRef<engine::display::DisplayObject> _fill;
    engine::core::NodeRef<engine::display::TextField> _player;
    engine::core::NodeRef<engine::display::TextField> _revive;
    engine::core::NodeRef<engine::display::TextField> _price;
    engine::core::NodeRef<components::KLButton> _fuHuoBtn;
    engine::core::NodeRef<components::KLButton> _yhcsBtn;
    engine::core::NodeRef<components::KLButton> _quitBtn;
    engine::core::NodeRef<components::KLButton> _duizhanBtn;
    engine::core::NodeRef<engine::ui::ScrollContainer> _rankBox;
    engine::core::NodeRef<DamageRankPanel> _rankPanel;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::drusk
