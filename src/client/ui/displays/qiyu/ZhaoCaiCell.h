#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class DisplayObject;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

class ZhaoCaiNumber;

// The fortune slot of the activity hub: for a price in gold the player spins five digit reels
// and the server pays out gold, which the reels spell out right-aligned. From top to bottom:
// the player's gold, the time left (counted from the state's arrival), a panel with the
// chances left, the reels, the next price and the spin button, and a box of the server's
// recent messages that scrolls up every 3 seconds. Once the reels have stopped the gold drops
// over the screen and the payout window opens. The cell changes the stored state record in
// place after a spin, so the hub no longer lists a slot without time or chances left.
class ZhaoCaiCell : public kit::HubCell,
                    public kit::TakesKey<game::dataCenter::ClientDataType::ZHAOCAI_QUERY>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::ZHAOCAI_RESULT>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::ZHAOCAI_MSG> {
public:
    static constexpr const char* ATLAS = "ui_zhaocai";
    static constexpr const char* NO_CHANCES = "报告船长，您的次数已经用完！";
    static constexpr int REELS = 5;
    static constexpr int TICKS_PER_SECOND = 10;
    // The message box moves on every third second.
    static constexpr int MESSAGE_TICKS = 3;

    // "稳赚不赔！活动剩余" and the days, hours, minutes and seconds, all four named.
    static std::string timeLine(int seconds);
    // The digits the reels stop on: the amount right-aligned, leading zeros, its last five.
    static std::array<int, REELS> reelDigits(int amount);
    // The messages as the box shows them, joined by line breaks; each escaped, so a name with
    // markup characters reads as it was sent.
    static std::string messageText(const net::data::huodong::ZhaoCaiRes& res);

    ZhaoCaiCell();
    ~ZhaoCaiCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::ZHAOCAI_QUERY>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& res) override;
    void setData(kit::From<game::dataCenter::ClientDataType::ZHAOCAI_RESULT>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& result) override;
    void setData(kit::From<game::dataCenter::ClientDataType::ZHAOCAI_MSG>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiMessege>& message) override;
    void onPlayerDataChanged() override;
    void addToCache() override;
    void resetCacheView() override;
    // The spin button's tap.
    void spin();

    const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& record() const { return _res; }
    bool viewDrawn() const { return _viewDrawn; }
    bool spinning() const { return _spinning; }
    int remaining() const { return _remaining; }
    bool ticking() const { return _tick.connected(); }
    components::KLButton* spinButton() const;
    engine::display::TextField* chancesLine() const;
    engine::display::TextField* timeText() const;
    engine::display::TextField* goldText() const;
    engine::display::TextField* messages() const;
    // The price line (caption, icon, price), shown while chances remain and no spin runs.
    engine::display::DisplayObject* priceLine() const;
    engine::display::TextField* priceText() const;
    ZhaoCaiNumber* reel(int i) const;
    // Whether the gold-drop effect plays now.
    bool effectPlaying() const { return _effect != nullptr; }

protected:
    void initialize() override;
    void drawUI() override;
    void onStrip() override;

private:
    void drawView();
    void refreshRecord();
    void showPrice(bool shown);
    void startMoveMSG();
    void updateText();
    void moveMessages();
    void reelStopped();
    void effectStopped();
    void resetReels();

    std::shared_ptr<net::data::huodong::ZhaoCaiRes> _res;
    std::shared_ptr<net::data::huodong::ZhaoCaiResult> _result;
    int _remaining = 0;
    int _messageTick = 0;
    int _stopped = 0;
    bool _viewDrawn = false;
    bool _spinning = false;
    engine::core::Connection _tick;
    std::unique_ptr<skills::effects::EffectSet> _effect;
    kit::Box _messageBox;
    float _messageTop = 0;
    engine::core::NodeRef<components::KLButton> _spin;
    engine::core::NodeRef<engine::display::TextField> _chances;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<engine::display::TextField> _gold;
    engine::core::NodeRef<engine::display::DisplayObject> _goldGroup;
    engine::core::NodeRef<engine::display::TextField> _messages;
    engine::core::NodeRef<engine::display::DisplayObject> _priceGroup;
    engine::core::NodeRef<engine::display::TextField> _price;
    std::array<engine::core::NodeRef<ZhaoCaiNumber>, REELS> _reels;
};

}  // namespace client::ui::displays::qiyu
