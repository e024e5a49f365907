/*
 * Offers a meal for gold when the player's energy has run out. The window is built from the
 * purchase state it is given: configUI draws the count, the price and the VIP hint from it once,
 * and onRestore tests the same copy before asking to buy. Both buttons close the window, whatever
 * came of the press. The texture pool made in the constructor serves the meal icon and is released
 * in dispose.
 */
#include "client/ui/displays/pk/HuiFuYiZhiWindow.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pk {

namespace {

using kit::Builder;

constexpr float HEIGHT = 900;
constexpr long long MEAL = 25010002;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

}  // namespace

HuiFuYiZhiWindow::HuiFuYiZhiWindow(net::data::arena::BuyYiZhiRes state)
    : components::KLPopupWindow(true),
      _state(std::move(state)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool()) {
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

HuiFuYiZhiWindow::~HuiFuYiZhiWindow() = default;

// Names the next VIP step above the player's own: VIP 5 and 6 are told about VIP7, and from 9 on
// there is no hint.
std::string HuiFuYiZhiWindow::vipHint(int vip) {
    if (vip < 5) return "成为VIP5,每天可以喝6份海鲜饭哦~";
    if (vip < 7) return "成为VIP7,每天可以喝21份海鲜饭哦~";
    if (vip < 9) return "成为VIP9,每天可以喝46份海鲜饭哦~";
    return "";
}

void HuiFuYiZhiWindow::configUI() {
    setTitle(TITLE);
    const Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const kit::Size cook = panel.regionSize("cook");
    panel.image("cook", kit::bottomLeft(20, -(45 + 100)));
    // Starts 30 to the right of the cook and ends 20 before the panel's edge. With a cook 200 wide
    // in a panel of 600, the box begins at 230, is 350 wide and ends at 580.
    const Builder bubble = panel.within({cook.width + 30, 110, panel.width() - cook.width - 50, 150});
    bubble.skin(kit::picture("text_skin"), bubble.fill());
    bubble.text("船长，您的精力不足，不能再继续了。要不要来份海鲜饭，能恢复8点精力哦~", bubble.fill({15, 15, 15, 15}),
                kit::styles::windowBody());
    const Builder meal = panel.within({cook.width + 30, 280, panel.width() - cook.width - 50, 100});
    meal.put(std::make_unique<components::ItemIcon2>(MEAL, _pool.id()), kit::at(0, 0));
    kit::TextStyle large = kit::styles::windowBold();
    large.size = static_cast<float>(FontSize::H2());
    meal.text("补精力", {110, 30, 200, 44}, large);
    // Missing player data counts as VIP 0, which gives the VIP5 hint.
    const int vip = dataCenter().player ? dataCenter().player->vip : 0;
    // The text is kept in _count so that countText can read it back. The font tags colour the two
    // figures red, so this style has to accept markup.
    _count = &panel.text("已喝<font color='#FF0000'>" + std::to_string(_state.used) +
                             "</font>份（最多<font color='#FF0000'>" + std::to_string(_state.total) + "</font>份）" +
                             vipHint(vip),
                         {cook.width + 30, 390, panel.width() - cook.width - 50, 90}, kit::styles::windowBody());
    auto price = panel.row(kit::at(cook.width + 30, 490), 5);
    price.text("价格:", {70, 40}, kit::styles::windowBold());
    // The price is looked up by the number of meals already used, so it belongs to the next one.
    price.add(kit::iconLabel({.width = 120,
                              .icon = "gold",
                              .text = std::to_string(pop::TiLiAddPopWindow::price(_state.used)),
                              .fontSize = FontSize::NORMAL()}));
    // The captions are pictures of the pop-up atlas.
    kit::Look adventure = kit::looks::yellowBig("text_maoxian");
    kit::Look restore = kit::looks::redBig("text_jingqi");
    adventure.icons = restore.icons = _atlas;
    auto buttons = panel.row(kit::bottomCentre(0, -40), 60);
    _adventure = &buttons.button(adventure, [this] { onAdventure(); });
    _restore = &buttons.button(restore, [this] { onRestore(); });
}

// Empty until configUI has made the text.
std::string HuiFuYiZhiWindow::countText() const { return _count ? _count->text() : std::string(); }

void HuiFuYiZhiWindow::onAdventure() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(WAR_PAGE);
    closeWindow();
}

void HuiFuYiZhiWindow::onRestore() {
    if (dataCenter().checkYuanBaoEnough(GOLD_CHECK)) {
        // The limit is tested only after the gold check has passed. With 6 of 6 used, no request
        // is sent and a notice appears instead.
        if (_state.used < _state.total) {
            dataCenter().pkData->requestBuyYiZhi();
        } else {
            croe::GameHandle::getInstance().addSystemNotice(NO_MEAL_NOTICE);
        }
    }
    closeWindow();
}

void HuiFuYiZhiWindow::dispose() {
    // A second call stops here, so the pool and the base class are let go only once.
    if (disposed()) return;
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pk
