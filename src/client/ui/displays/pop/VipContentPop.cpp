/*
 * Shows the player's VIP standing in a tip line over a scrolling list of what each level grants.
 * The work is done once in configUI: it reads the player and the VIP rows from the data centre,
 * words the tip with headline, and has VipContentElementRender draw a block per row. The blocks
 * share one content sprite inside the scroll container, and each is placed by the summed heights
 * of those before it.
 */
#include "client/ui/displays/pop/VipContentPop.h"

#include "client/common/dat/rows/VipRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/pop/VipContentElementRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::pop {

namespace {
using Json = engine::codec::Json;
constexpr float BLOCK_GAP = 5;
}  // namespace

VipContentPop::VipContentPop() : KLPopupWindow(true) {}

VipContentPop::~VipContentPop() = default;

std::string VipContentPop::headline(int vip, int need, bool nextExists) {
    // Both conditions must hold for the recharge wording: level 3 with a row for level 4 names the
    // gold needed and VIP4, while level 12, or a level without a next row, gets the short line.
    if (vip < TOP_LEVEL && nextExists)
        return "您是<font color='#ff0000'>VIP" + std::to_string(vip) + "</font>再充值" + std::to_string(need) +
               "元宝可享<font color='#ff0000'>VIP" + std::to_string(vip + 1) + "</font>特权";
    return "您享受<font color='#ff0000'>VIP" + std::to_string(vip) + "</font>特权";
}

void VipContentPop::configUI() {
    setTitle(TITLE);
    auto& data = croe::GameHandle::getInstance().data();
    const int vip = data.player ? data.player->vip : 0;
    const int need = data.player ? data.player->vip_levelup_need : 0;
    const std::vector<common::dat::VipRow> rows = data.vipData->getVipContent();
    // Row i describes level i + 1, so the current level is itself the index of the next level's
    // row: with 12 rows, level 11 has a next one and level 12 has none.
    const bool nextExists = static_cast<std::size_t>(vip) < rows.size();
    const kit::Builder window(*this, _atlas, _subscriptions, contentBox());
    // Centred by hand: a window 640 wide puts the 500 wide tip at 70.
    const kit::Builder tip = window.within({(window.width() - 500) / 2, 85, 500, 40});
    tip.skin(kit::picture("tipSkin", GameUI::atlas_icon2()), tip.fill());
    kit::TextStyle head = kit::styles::onDark();
    head.vAlign = engine::display::TextField::VAlign::CENTER;
    _head = &tip.text(headline(vip, need, nextExists), tip.fill(), head);
    // One block per level, each as high as its level needs, stacked in a vertical scroll.
    const kit::Box panel = panelBox();
    const kit::Box area{0, panel.y + 40, panel.width - 40, panel.height - 80};
    auto& scroll = window.fit(std::make_unique<engine::ui::ScrollContainer>(), area);
    scroll.setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    auto* content = scroll.add(std::make_unique<engine::display::Sprite>());
    const kit::Builder list(*content, _atlas, _subscriptions, {0, 0, area.width, area.height});
    float top = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        // The height passed here and the one added to top must come from the same call, or blocks
        // would overlap or drift apart. The first four start at 0, 205, 510 and 915.
        VipContentElementRender::fill(list.within({0, top, area.width, VipContentElementRender::renderHeight(index)}),
                                      rows[i], index);
        top += VipContentElementRender::renderHeight(index) + BLOCK_GAP;
    }
    // The blocks never take touches: one static batch to scroll.
    content->setTouchable(false);
    // Comes after the loop, so that the batch holds every block.
    content->flatten();
    _blocks = rows.size();
}

}  // namespace client::ui::displays::pop
