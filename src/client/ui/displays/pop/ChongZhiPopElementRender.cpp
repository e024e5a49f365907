/*
 * Draws one recharge entry into a list cell, in one of two layouts chosen by isTier(). A
 * first-recharge entry gets its gifts side by side and, for types other than "first", a claim
 * button that sends a request through the VIP data; a price tier gets its figures and a button
 * that hands the entry to the caller's road. renderHeight and fill branch on the same test, so a
 * list that takes its row height from the one has the room the other draws into. No state is kept
 * between calls.
 */
#include "client/ui/displays/pop/ChongZhiPopElementRender.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/chongzhi/ChongZhiRoad.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {

using Entry = data::VipDataManager::Entry;

constexpr float GIFT_GAP = 135;
constexpr float GIFT_LEFT = 20;
// A gift's icon with the room it keeps from the next one or from the claim button.
constexpr float GIFT_ICON = 110;
constexpr float GIFT_ROOM = 10;

// The reward cell's code of a gift: its gold is -3, the list's -1.
long long iconId(int itemid) { return itemid == -1 ? kit::ItemIcon::TYPE_YUANBAO : itemid; }

// Only "getyuanbao" asks for the gold; every other type that comes here asks for the libao.
// Without VIP data the tap does nothing.
void claim(const std::string& type) {
    auto& recharge = croe::GameHandle::getInstance().data().vipData;
    if (!recharge) return;
    if (type == "getyuanbao")
        recharge->requestFirstChargeYuanbao();
    else
        recharge->requestFirstChargeLibao();
}

void fillFirst(kit::Cell& cell, const Entry& entry) {
    cell.nine(GameUI::atlas_icon2(), "listBg", {30, 30, 1, 1});
    kit::TextStyle caption = kit::styles::windowCentred();
    caption.bold = true;
    cell.text(ChongZhiPopElementRender::FIRST_CAPTION, {0, 8, cell.width(), 36}, caption);
    kit::TextStyle name = kit::styles::rowText();
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    name.markup = false;
    name.wordWrap = false;
    // The gifts stand left to right in the room the claim button leaves them, closer together
    // when they need to.
    float room = cell.width() - GIFT_LEFT;
    // An entry of type "first" has nothing to claim yet, so it gets no button and its gifts may
    // use the cell up to the right edge.
    if (entry->type != "first") {
        // The row's smaller red button: the gifts keep their room beside it.
        const auto& button =
            cell.button(kit::looks::red("text_get"), kit::centreRight(-20, 15), [type = entry->type] { claim(type); });
        // The button has to be placed before the gifts, because its laid-out left edge is where
        // their room ends.
        room = cell.build().boxOf(button).x - GIFT_LEFT;
    }
    const std::size_t gifts = entry->items.size();
    // Spreads the gifts over the room, at most 135 and at least 110 apart. With a room of 480,
    // four gifts stand (480 - 110) / 3 = 123.3 apart, while two would come to 370 and are held to
    // 135. A single gift, or none, takes the fixed gap, which also keeps gifts - 1 from being zero
    // or wrapping round.
    const float step =
        gifts > 1 ? std::clamp((room - GIFT_ICON) / static_cast<float>(gifts - 1), GIFT_ICON, GIFT_GAP) : GIFT_GAP;
    for (std::size_t i = 0; i < gifts; ++i) {
        const auto& gift = entry->items[i];
        const float x = GIFT_LEFT + static_cast<float>(i) * step;
        cell.rewardIcon(iconId(gift.itemid), kit::at(x, 40), gift.quantity > 1 ? gift.quantity : 0);
        // The name is centred under the icon's 100 units, not under the whole step. At a step of
        // 135 it starts 17.5 left of the icon and is 132 wide, so its middle lies at x + 48.5; the
        // 3 units taken off keep neighbouring names apart.
        cell.text(gift.name, {x + (GIFT_ICON - GIFT_ROOM - step) / 2, 138, step - 3, 28}, name);
    }
}

void fillTier(kit::Cell& cell, const Entry& entry, chongzhi::ChongZhiRoad& road) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    cell.image(ChongZhiPopElementRender::goldPicture(entry->value), kit::centreLeft(15));
    cell.add(
        kit::iconLabel(
            {.width = 120, .icon = "rmb", .text = std::to_string(entry->value) + "=", .fontSize = FontSize::NORMAL()}),
        kit::at(130, 20));
    cell.add(
        kit::iconLabel(
            {.width = 120, .icon = "gold", .text = std::to_string(entry->yuanbao), .fontSize = FontSize::NORMAL()}),
        kit::at(260, 20));
    cell.text(ChongZhiPopElementRender::bonusText(entry->zengsong), {130, 62, 250, 36}, kit::styles::rowTitle());
    // The entry is captured by value, so the tap still has it after the list's rows are gone, but
    // the road is captured by reference and must outlive the cell.
    cell.button(kit::looks::redBig("btn_chongzhi"), kit::centreRight(-20), [&road, entry] { road.onTier(entry); });
}

}  // namespace

// A null entry counts as a first-recharge one here and gets 170, though fill draws nothing for it.
float ChongZhiPopElementRender::renderHeight(const Entry& entry) {
    return entry && entry->isTier() ? TIER_HEIGHT : FIRST_HEIGHT;
}

// Each limit belongs to the larger pile: 99 gives yuanbao_b, 100 gives yuanbao_la and 1000 gives
// yuanbao_big.
const char* ChongZhiPopElementRender::goldPicture(int value) {
    if (value < 100) return "yuanbao_b";
    if (value < 500) return "yuanbao_la";
    if (value < 1000) return "yuanbao";
    return "yuanbao_big";
}

// The result carries a font tag, so it belongs in a text whose style reads markup.
std::string ChongZhiPopElementRender::bonusText(int zengsong) {
    return "另送<font color='#000000'>" + std::to_string(zengsong) + "</font>";
}

void ChongZhiPopElementRender::fill(kit::Cell& cell, const Entry& entry, chongzhi::ChongZhiRoad& road) {
    if (!entry) return;
    if (entry->isTier())
        fillTier(cell, entry, road);
    else
        fillFirst(cell, entry);
}

}  // namespace client::ui::displays::pop
