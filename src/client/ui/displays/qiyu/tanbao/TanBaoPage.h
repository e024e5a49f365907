#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace client::ui::data {
struct TanBaoItemInfo;
}  // namespace client::ui::data
namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu::tanbao {

class TanBaoItemIcon;

// Page "0501", the dice board: a ring of 20 squares, each a prize, and the player's piece on
// one of them. A roll asks the server for one throw and plays it as one chain: the die rolls,
// a halo flies to the landing square, the piece walks there square by square and the prize
// flies into the gains button. The page can roll ten times in a row, open the gains window
// and go back to the activity hub (not while a roll runs).
//
// After a lap closes the board's state is asked for again; the next roll (by hand or by the
// ten-roll loop) waits for that state, which gives the new lap's prizes. A landing square
// without a prize ends the chain without the flight, and a die face the atlas lacks keeps the
// face shown.
class TanBaoPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::TANBAO_REQUEST>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::TANBAO_DIE>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::TANBAO_GAIN> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_tanbao_second";
    static constexpr int SQUARES = 20;
    static constexpr int PRICE = 20;
    static constexpr int TEN = 10;
    static constexpr double STEP_SECONDS = 0.5;
    static constexpr const char* BUSY = "探宝中...";

    // The squares the piece stands on from the square it leaves to the one it lands on; on a
    // closed lap (landing on 0 from elsewhere) past 19 onto 0.
    static std::vector<int> pathOf(int oldPos, int pos);
    // The die's face for a roll: the squares walked, at most 6 on a closed lap.
    static int faceOf(int oldPos, int pos);
    static bool closedLap(int oldPos, int pos) { return pos == 0 && oldPos != 0; }
    // Silver over 1,000,000 as the ten thousands and "万"; else as it is.
    static std::string silverText(long long silver);
    // Where square i of the ring stands on the board (design pixels of the board).
    static kit::Box squareBox(int i);

    TanBaoPage();
    ~TanBaoPage() override;

    void setData(kit::From<Keys::TANBAO_REQUEST>, const std::shared_ptr<net::data::huodong::Die>& state) override;
    void setData(kit::From<Keys::TANBAO_DIE>, const std::shared_ptr<net::data::huodong::DieRes>& res) override;
    void setData(kit::From<Keys::TANBAO_GAIN>, const std::shared_ptr<net::data::huodong::DieGain>& gains) override;
    void dispose() override;

    // Roll once (the button and the die); false when nothing went out.
    bool requestRoll();
    // A step of the ten-roll loop (the button starts it).
    void autoRequestTen();
    void openGains();
    void quit();

    bool rolling() const;
    bool looping() const { return _auto; }
    int autoLeft() const { return _autoNum; }
    int freeCount() const { return _freeCnt; }
    bool drawn() const { return _drawn; }
    // Whether a roll waits for the board's state of a new lap.
    bool awaitingState() const { return _awaitState; }
    // Rolls whose chain has reached its completion since the page was made.
    int rollsPlayed() const { return _played; }
    TanBaoItemIcon* square(int i) const;
    engine::display::Image* piece() const;
    engine::display::Image* halo() const;
    components::KLButton* dieButton() const;
    components::KLButton* onceButton() const;
    components::KLButton* tenButton() const;
    components::KLButton* gainsButton() const;
    components::KLButton* quitButton() const;
    engine::display::TextField* freeText() const;
    components::KLIconLabel* goldLabel() const;
    components::KLIconLabel* silverLabel() const;
    // The die face shown ("shaizi_n").
    const std::string& dieFace() const { return _face; }
    // The squares the piece has tweened to during the last roll, in order.
    const std::vector<int>& walked() const { return _walked; }
    // Board pixels of a square's top-left corner in the page.
    kit::Point squareCorner(int i) const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawBoard();
    void initView(const net::data::huodong::Die& state);
    void resetItemIcon(std::vector<int> choices);
    void setControls(bool enabled);
    void showMoney(int gold, int silver);
    void showPlayerMoney();
    const data::TanBaoItemInfo* landingPrize() const;
    void diceEnded();
    void haloArrived();
    void walk();
    void landed();
    void complete();
    void stopAuto();
    void showPiece(bool shown);
    bool left() const;

    int _freeCnt = 0;
    int _curPos = 0;
    int _prePos = 0;
    int _lastPos = 0;
    std::string _msg;
    std::deque<int> _zhuanWanPos;
    bool _auto = false;
    int _autoNum = TEN;
    bool _drawn = false;
    bool _awaitState = false;
    bool _chain = false;
    int _played = 0;
    int _shownGold = 0;
    int _shownFree = 0;
    std::string _face = "shaizi_1";
    std::vector<int> _walked;
    kit::Point _boardAt{};
    kit::Point _haloRest{};
    std::array<engine::core::NodeRef<TanBaoItemIcon>, SQUARES> _squares;
    engine::core::NodeRef<engine::display::Sprite> _board;
    engine::core::NodeRef<engine::display::Image> _piece;
    engine::core::NodeRef<engine::display::Image> _halo;
    engine::core::NodeRef<engine::display::Sprite> _pieceLayer;
    engine::core::NodeRef<engine::display::Sprite> _haloLayer;
    engine::core::NodeRef<engine::display::Sprite> _dieLayer;
    engine::core::NodeRef<engine::display::DisplayObject> _flying;
    engine::core::NodeRef<components::KLButton> _die;
    engine::core::NodeRef<components::KLButton> _once;
    engine::core::NodeRef<components::KLButton> _ten;
    engine::core::NodeRef<components::KLButton> _gains;
    engine::core::NodeRef<components::KLButton> _quit;
    engine::core::NodeRef<engine::display::TextField> _free;
    engine::core::NodeRef<components::KLIconLabel> _gold;
    engine::core::NodeRef<components::KLIconLabel> _silver;
    std::unique_ptr<skills::effects::EffectSet> _pieceEffect;
    std::unique_ptr<skills::effects::EffectSet> _haloEffect;
    std::unique_ptr<skills::effects::EffectSet> _dieEffect;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::tanbao
