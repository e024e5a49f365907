#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/huodong/lt/LTHuodongPrizes.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/displays/reward/RewardActivityPage.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/StepCountdown.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
class Sprite;
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace client::ui::components {
class ItemIcon2;
class KLButton;
}  // namespace client::ui::components
namespace client::ui::kit {
class Builder;
}  // namespace client::ui::kit

namespace client::ui::displays::reward {

// The lottery page of the reward page: the activity's countdown and introduction, a ring of
// eight prizes around the start button, and a box of messages that scrolls by itself. A draw
// asks the server, which picks the prize; the highlight then runs three laps round the ring,
// speeding up and slowing down, stops on the prize won, and a second later the received-items
// window shows it. A draw whose prize lies outside the ring is refused: no run, no window.
class ChouJiangCell : public RewardActivityPage {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    enum class Phase { IDLE, REQUESTING, SPINNING, RESULT_PENDING };

    static constexpr int RING = 8;
    static constexpr int LAPS = 3;
    static constexpr float HEIGHT = 700;
    static constexpr float CELL = 100;
    static constexpr float CELL_GAP = 20;
    static constexpr int RESULT_DELAY_MS = 1000;
    static constexpr int REBUILD_DELAY_MS = 1000;
    // The ring's cell places (reading order of the 3 x 3 grid without its centre) in the
    // clockwise walk of the highlight from the top left.
    static constexpr std::array<int, RING> WALK{0, 1, 2, 4, 7, 6, 5, 3};

    ChouJiangCell(Activity activity, Atlas atlas, bool canTouch = false);
    ~ChouJiangCell() override;

    void onRewardUpdate(Activity activity) override;
    void onRewardGain(GainRes answer) override;
    void createUIWidthData() override;
    void addToCache() override;
    void resetCacheView() override;
    void dispose() override;

    // The awarded entry's place in the walk; none outside the ring.
    static std::optional<int> ringOffset(int index);
    // Ticks of the shared ticker that step s of a run of T steps lasts.
    static int ticksPerStep(int step, int total);

    // The draw, as the start button's tap.
    void startDraw();
    Phase phase() const { return _phase; }
    // The ring place the highlight stands on, or none while it is hidden.
    std::optional<int> highlightPlace() const;
    components::KLButton* startButton() const;
    components::ItemIcon2* prizeCell(int place) const;
    engine::display::TextField* countdownLine() const;
    engine::display::TextField* messageText() const;
    int builds() const { return _builds; }

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void updateUI();
    void createIcon();
    void initDescUI(const kit::Builder& content, float width, float bottom);
    void updateText();
    void scrollText();
    void showWholeLines(const engine::display::TextField& message);
    void showTime(double seconds);
    void startFlash();
    void showGetItems();
    void updataView();
    void finishDispose();
    const net::data::huodong::lt::LTHuodongPrizes* group() const;
    // A ring place's box in the grid.
    static kit::Box placeBox(int place);

    Atlas _atlas;
    Phase _phase = Phase::IDLE;
    GainRes _answer;
    int _total = 0;
    int _step = 0;
    int _position = 0;
    int _ticks = 0;
    int _shownPlace = 0;
    bool _highlightOn = false;
    bool _disposePending = false;
    bool _built = false;
    int _builds = 0;
    int _scrollCalls = 0;
    // Stage pixels: the clip's room inside the message box, and one line of the messages.
    float _clipHeight = 0;
    float _lineHeight = 0;
    float _ringTop = 0;
    kit::Box _gridBox;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::Sprite> _ring;
    std::array<engine::core::NodeRef<components::ItemIcon2>, RING> _cells;
    engine::core::NodeRef<engine::display::Image> _highlight;
    engine::core::NodeRef<components::KLButton> _start;
    engine::core::NodeRef<engine::display::TextField> _buttonText;
    engine::core::NodeRef<engine::display::TextField> _timeLine;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _clip;
    engine::core::NodeRef<engine::display::TextField> _message;
    kit::StepCountdown _countdown;
    kit::PageTimer _rebuild;
    kit::PageTimer _result;
    engine::core::Connection _spin;
    engine::core::Connection _scroller;
    engine::core::Subscriptions _ringSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::reward
