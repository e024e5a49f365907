#pragma once

#include <memory>
#include <string>

#include "client/net/data/mystery/MysteryGoodItem.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::net::data::mystery {
class MysteryData;
}  // namespace client::net::data::mystery
namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::secretshop {

// The secret shop, page "0902": the goods until the next automatic refresh with the countdown
// to it, the player's drawings and refresh tokens, the refresh button with its cost, and the
// rules. It shows the manager's last offer; every new offer refills it.
class CorvassePage : public UIWindow, public kit::TakesKey<data::CorvasseDataManager::MYSTERY_DATA> {
public:
    using Good = net::data::mystery::MysteryGoodItem;

    static constexpr const char* ATLAS = "ui3_corvasse_page";
    static constexpr const char* STRIP_START = "下次刷新时间";
    static constexpr const char* STRIP_PREFIX = "下次刷新时间：";
    static constexpr const char* NO_GOLD = "船长，您的元宝不足，通过充值可获得元宝。";
    static constexpr const char* HELP_TITLE = "规则介绍";
    static constexpr float ROW_HEIGHT = 153;

    CorvassePage();
    ~CorvassePage() override;

    static CorvassePage* onStage();

    // Fills the page from an offer once it is built; before, only the countdown is taken.
    void setData(const std::shared_ptr<net::data::mystery::MysteryData>& offer);
    void setData(kit::From<data::CorvasseDataManager::MYSTERY_DATA>,
                 const std::shared_ptr<net::data::mystery::MysteryData>& offer) override;
    // One tick of the countdown.
    void run();
    void stopTimer();
    void onRefresh();
    void onHelp();
    void dispose() override;

    // The strip's text for the seconds left.
    static std::string stripText(long long seconds);
    // The six rules of the help window.
    static std::string helpText();

    std::string stripShown() const;
    std::string drawingsShown() const;
    std::string tokensShown() const;
    std::string costShown() const;
    // Whether the refresh labels show the token picture (else the gold icon).
    bool showsToken() const { return _withToken; }
    bool counting() const { return _ticker.connected(); }
    kit::List<Good>* list() const;
    components::KLButton* refreshButton() const { return _refresh.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void fill();
    void setIcons(bool token);

    long long _nextFreeTime = 0;  // ms, as the last offer gave it
    bool _withToken = false;
    engine::core::NodeRef<engine::display::TextField> _strip;
    engine::core::NodeRef<kit::List<Good>> _list;
    engine::core::NodeRef<components::KLIconLabel> _drawings;
    engine::core::NodeRef<components::KLIconLabel> _tokens;
    engine::core::NodeRef<components::KLIconLabel> _cost;
    engine::core::NodeRef<engine::display::TextField> _tokensLine;
    engine::core::NodeRef<components::KLButton> _refresh;
    engine::core::Connection _ticker;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::secretshop
