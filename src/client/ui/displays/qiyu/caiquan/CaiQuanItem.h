#pragma once

#include <memory>
#include <optional>

#include "client/ui/components/KLButton.h"
#include "client/net/data/huodong/CaiQuanPairData.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/Builder.h"
#include "engine/ui/Control.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::caiquan {

// One stake row of the stakes cell: the row plate titled "猜拳奖励", the stake's frame, an
// arrow and the prize's frame, the play button at the right end and, on the third row, the VIP
// 4 mark beside the prize. A row given a pair shows both icons with their captions and corner
// marks; a tap on an icon shows what it is. The play button opens the throw window when the
// player holds the stake, else the tip that says what is missing. A row without a pair shows
// its frames only, and its button does nothing.
class CaiQuanItem : public components::VJBaseControl {
public:
    static constexpr const char* TITLE = "猜拳奖励";
    static constexpr std::uint32_t CAPTION_COLOR = 0x442E13;
    // Where the row's parts stand on the row plate (design pixels from its left).
    static constexpr float STAKE_X = 40;
    static constexpr float PRIZE_GAP = 70;

    // The row over the stage's width, drawing from the stakes cell's atlas, with its icons in
    // the given pool; the third row carries the VIP 4 mark.
    CaiQuanItem(kit::Builder::Atlas atlas, int poolId, bool vipRow = false);
    ~CaiQuanItem() override;

    // Shows a pair of the offer and remembers the row's index.
    void setData1(const net::data::huodong::CaiQuanPairData& pair, int index);
    const std::optional<net::data::huodong::CaiQuanPairData>& pair() const { return _pair; }
    int index() const { return _index; }
    bool vipRow() const { return _vipRow; }

    // The icon of a stake or prize id: equipment, skill, silver and gold cells, else the item's.
    static std::unique_ptr<engine::ui::Control> createOneItemIcon(int itemId, int poolId);
    // The caption under such an icon: the name, then the amount for money or "x" and the count.
    static std::string caption(int itemId, int count);
    // What a tap on an icon shows: nothing for money; a skill, a piece of equipment or an item
    // window; nothing for other kinds.
    static void showItemInfoPanel(int itemId, int count);

    // The play button's tap.
    void onAction();
    components::KLButton* playButton() const { return _play.get(); }
    engine::ui::Control* stakeIcon() const { return _stakeIcon.get(); }
    engine::ui::Control* prizeIcon() const { return _prizeIcon.get(); }

    float cWidth() const override;
    float cHeight() const override;
    void dispose() override;

private:
    kit::Builder builder();

    kit::Builder::Atlas _atlas;
    int _poolId;
    bool _vipRow;
    int _index = 0;
    std::optional<net::data::huodong::CaiQuanPairData> _pair;
    kit::Size _plate;
    kit::Box _stakeFrame;
    kit::Box _prizeFrame;
    engine::core::NodeRef<components::KLButton> _play;
    engine::core::NodeRef<engine::ui::Control> _stakeIcon;
    engine::core::NodeRef<engine::ui::Control> _prizeIcon;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::caiquan
