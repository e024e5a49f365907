#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/StepCountdown.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BangCaiquanResult;
class BangCaiquanStatus;
class BangEvent;
class BangEvents;
class BangRes;
}  // namespace client::net::data::banghui
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class DisplayObject;
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::family {

// Page "0512": the guild's rock-paper-scissors. One member holds the defender's seat for a
// round with a secret hand; the others challenge it. The page shows both seats, the round's
// time left, the plays used of the day's limit and the latest two results; it opens the hand,
// result and record windows, and the server decides everything else.
class FamilyCaiQuanPage : public UIWindow,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_CAIQUAN_OPEN>,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_START_CAIQUAN>,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_CAIQUAN_PRIZE>,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_CAIQUAN_ZHANJI> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Items = std::vector<net::data::item::SimpleItemData>;
    static constexpr const char* ATLAS = "ui2_family_caiquan_page";
    static constexpr const char* TITLE_ATLAS = "ui_title";
    static constexpr const char* REFEREE = "caipan";
    static constexpr const char* REFEREE_SAYS = "来玩个游戏，我来当裁判赢了就有奖励哦！";
    static constexpr const char* NO_PLAYS = "次数已用完";
    static constexpr const char* REFUSED = "你不能够出拳";
    static constexpr const char* START_TIME = "00:00:00";
    static constexpr int DEFAULT_LIMIT = 2;
    static constexpr int SILVER = -2;

    FamilyCaiQuanPage();
    ~FamilyCaiQuanPage() override;

    void setData(kit::From<Keys::FAMILY_CAIQUAN_OPEN>,
                 const std::shared_ptr<net::data::banghui::BangCaiquanStatus>& status) override;
    void setData(kit::From<Keys::FAMILY_START_CAIQUAN>,
                 const std::shared_ptr<net::data::banghui::BangRes>& res) override;
    void setData(kit::From<Keys::FAMILY_CAIQUAN_PRIZE>,
                 const std::shared_ptr<net::data::banghui::BangCaiquanResult>& result) override;
    void setData(kit::From<Keys::FAMILY_CAIQUAN_ZHANJI>,
                 const std::shared_ptr<net::data::banghui::BangEvents>& events) override;
    void dispose() override;

    // The play button: a challenge of a held seat, else a start.
    void play();
    void record();

    // The line of one result: a draw or a win with the names cut, a line break and its age;
    // empty for a loss.
    static std::string resultLine(const net::data::banghui::BangEvent& event);
    // The prizes of a win: the prize item with its count, then silver, by the guild table.
    static Items prizesOf(const net::data::banghui::BangCaiquanResult& result);
    // The day's plays of the guild table (DEFAULT_LIMIT without its entry).
    static int playLimit();

    int limit() const { return _limit; }
    bool holdsStatus() const { return static_cast<bool>(_status); }
    bool countdownRunning() const { return _countdown.running(); }
    components::KLButton* playButton() const { return _play.get(); }
    components::KLButton* recordButton() const { return _record.get(); }
    engine::display::TextField* timeText() const { return _time.get(); }
    engine::display::TextField* countText() const { return _count.get(); }
    engine::display::TextField* resultText(int line) const { return _lines[line].get(); }
    engine::display::TextField* seatName(bool defender) const { return (defender ? _defender : _attacker).name.get(); }
    // Whether a side shows its level and VIP badges.
    bool showsBadges(bool defender) const;

    components::KLButton* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    struct Side {
        engine::core::NodeRef<engine::display::TextField> name;
        engine::core::NodeRef<components::KLIconLabel> level;
        engine::core::NodeRef<engine::display::Image> vip;
        float x = 0;
        float y = 0;
    };
    void setBadges(Side& side, int vip, int level);
    void clearSeats();
    void tick(double seconds);
    void stopCountdown();
    void setPlayEnabled(bool enabled);

    std::shared_ptr<net::data::banghui::BangCaiquanStatus> _status;
    int _limit = DEFAULT_LIMIT;
    kit::Box _board{};
    kit::StepCountdown _countdown;
    // The seconds the last step began with: a step shows them before it takes the time off.
    double _shown = 0;
    Side _defender;
    Side _attacker;
    engine::core::NodeRef<components::KLButton> _play;
    engine::core::NodeRef<components::KLButton> _record;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<engine::display::TextField> _count;
    std::array<engine::core::NodeRef<engine::display::TextField>, 2> _lines;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::Subscriptions _subscriptions;
    engine::core::Subscriptions _badgeSubscriptions;
};

}  // namespace client::ui::displays::family
