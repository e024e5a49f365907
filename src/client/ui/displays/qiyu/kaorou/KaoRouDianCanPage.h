#pragma once

#include "client/ui/components/KLButton.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include <array>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/data/crew/FishingPick.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display
namespace client::net::data::huodong {
class TeaQueryResult;
}  // namespace client::net::data::huodong
namespace client::ui::components {
class KLButton;
class RoleHeadCell;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::kaorou {

// The fishing cell's bait page for the chosen member: the five baits with the one on the hook
// highlighted, the member's head with his potential and the gain of the bait, the top bait and
// the bait choice with their prices, the fish button, the trips left and the coupons earned
// today. The server decides everything; the page shows its replies and checks only the gold
// of a paid choice and whether the member can take the bait's gain.
class KaoRouDianCanPage : public engine::display::Sprite {
public:
    static constexpr int BAITS = 5;
    static constexpr std::array<int, BAITS> GAINS{1, 2, 4, 6, 8};
    static constexpr std::array<const char*, BAITS> BAIT_NAMES{"peigen", "xiangchang", "jichi", "yangtui", "niupai"};
    static constexpr const char* TIRED = "该船员太累，需要休息！请更换其他船员哦~";
    // The highlighted bait and the others: scale and alpha, and the time a change takes.
    static constexpr float SHOWN_SCALE = 1;
    static constexpr float OTHER_SCALE = 0.6F;
    static constexpr float OTHER_ALPHA = 0.5F;
    static constexpr double TWEEN_SECONDS = 0.2;

    static std::string tipText(int trips);
    static std::string gainText(int gain) { return "潜力+" + std::to_string(gain); }
    static std::string couponText(int today) { return "今日获得优惠券：" + std::to_string(today); }
    static std::string freeText(int free) { return "免费" + std::to_string(free) + "次"; }
    // Whether a member of that potential and cap may fish with a bait of that gain.
    static bool canFish(int potential, int cap, int gain) { return gain <= cap && potential != cap; }

    KaoRouDianCanPage(kit::Builder::Atlas atlas, const kit::Box& box, const data::crew::FishingPick& pick);
    ~KaoRouDianCanPage() override;

    // Another member, without a request: the bait and the counts stay, they are the player's.
    void updateRoleCell(const data::crew::FishingPick& pick);
    // A state reply ("kaorouDianCanRes") and a fishing reply ("kaorouKaiChiRes").
    void onState(const net::data::huodong::TeaQueryResult& state);
    void onTrip(const net::data::huodong::TeaQueryResult& trip);

    void onChooseBait();
    void onTopBait();
    void onFish();

    int roleId() const { return _roleid; }
    int currentBait() const { return _current; }
    int freeCount() const { return _freeCount; }
    int preAddQianli() const { return _preAddQianli; }
    const std::string& shownName() const { return _shownName; }
    engine::display::TextField* tipField() const { return _tip.get(); }
    engine::display::TextField* gainField() const { return _gain.get(); }
    engine::display::TextField* ratioField() const { return _ratio.get(); }
    engine::display::TextField* couponField() const { return _coupons.get(); }
    engine::display::TextField* freeField() const { return _free.get(); }
    engine::display::DisplayObject* priceLabel() const { return _price.get(); }
    components::KLButton* chooseButton() const { return _choose.get(); }
    components::KLButton* topButton() const { return _top.get(); }
    components::KLButton* fishButton() const { return _fish.get(); }
    engine::display::Image* baitIcon(int bait) const;
    void dispose() override;

private:
    void showBait(int pos);
    void showButtons(int pos);
    void refreshRatio();
    void placeHead();
    // No trip left: the hub page on stage shows the exchange with these counts.
    static void showExchange(const net::data::huodong::TeaQueryResult& reply);

    kit::Builder builder();

    kit::Builder::Atlas _atlas;
    kit::Box _box{};
    kit::Box _priceBox{};
    kit::Box _panel{};
    int _roleid = 0;
    int _potentialOfTea = 0;
    int _totalPotentialOfTea = 0;
    int _freeCount = 4;
    int _dianCanPrize = 0;
    int _preAddQianli = 0;
    int _current = 0;
    std::string _shownName;
    ::client::common::image::ResTexturePool::Handle _pool;
    std::array<engine::core::NodeRef<engine::display::Image>, BAITS> _icons;
    // Each icon's scale at its full size.
    std::array<float, BAITS> _baseScale{1, 1, 1, 1, 1};
    std::array<engine::core::NodeRef<engine::display::Image>, BAITS> _names;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::NodeRef<engine::display::TextField> _tip;
    engine::core::NodeRef<engine::display::TextField> _gain;
    engine::core::NodeRef<engine::display::TextField> _ratio;
    engine::core::NodeRef<engine::display::TextField> _coupons;
    engine::core::NodeRef<engine::display::TextField> _free;
    engine::core::NodeRef<engine::display::DisplayObject> _price;
    engine::core::NodeRef<components::KLButton> _choose;
    engine::core::NodeRef<components::KLButton> _top;
    engine::core::NodeRef<components::KLButton> _fish;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::kaorou
