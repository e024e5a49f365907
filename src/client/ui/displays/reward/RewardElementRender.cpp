/*
 * Fills one list cell from a prize entry. The entry's type picks a row of the button table and its
 * state picks the picture within that row, while buttonEnabled() decides separately whether the
 * button reacts. fill() draws the background, the description and the button first, then the item
 * icons, and reports taps only through the two callbacks it is given.
 */
#include "client/ui/displays/reward/RewardElementRender.h"
#include "engine/display/Image.h"

#include "client/FontSize.h"
#include "client/net/data/huodong/lt/LTHuodongPrizes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"

namespace client::ui::displays::reward {

namespace {

using net::data::huodong::lt::LTHuodongItem;
using net::data::huodong::lt::LTHuodongPrizes;

constexpr float ICONS_TOP = 45;

struct ButtonIcons {
    const char* type;
    const char* up;
    const char* down;
    const char* disabled;
    const char* taken;
};
constexpr ButtonIcons BUTTONS[] = {
    {"prize", "btn_get_click", "btn_get_clicked", "btn_get_disable", "btn_has_get"},
    {"exchange", "btn_duihuan_click", "btn_duihuan_clicked", "btn_duihuan_disable", "btn_has_duihuan"},
};

// Null for a type the table lacks, a missing one included; lookOf() and buttonEnabled() both treat
// that as a plain button.
const ButtonIcons* iconsOf(const std::string& type) {
    for (const ButtonIcons& icons : BUTTONS)
        if (type == icons.type) return &icons;
    return nullptr;
}

// A "prize" entry in state 1 gets the red button with btn_get_click on it; once taken, the whole
// button becomes the btn_has_get picture. An unknown type keeps the red button without an icon.
kit::Look lookOf(const LTHuodongPrizes& entry, const kit::Builder::Atlas& atlas) {
    kit::Look look = kit::looks::red();
    look.disabled = "btn_disabled";
    const ButtonIcons* icons = iconsOf(entry.prizeType.value_or(""));
    if (!icons) return look;
    if (entry.state == LTHuodongPrizes::STATE_TAKEN) {
        kit::Look taken = kit::looks::skinned(icons->taken, icons->taken);
        taken.skins = atlas;
        // buttonEnabled() disables a taken entry, so the disabled skin is the one that shows and
        // must be the taken picture too.
        taken.disabled = icons->taken;
        return taken;
    }
    look.icon = icons->up;
    look.downIcon = icons->down;
    look.disabledIcon = icons->disabled;
    return look;
}

kit::TextStyle descStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_NEW_ZHONG;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.markup = false;
    return style;
}

kit::TextStyle countStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_NEW_ZHONG;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    return style;
}

}  // namespace

// Empty for a count of 1 or less, and fill() then adds no line. A type other than "prize" gets the
// exchange wording.
std::string RewardElementRender::takesLeftText(const LTHuodongPrizes& entry) {
    if (entry.canGainNum <= 1) return {};
    const std::string count = "<font color='#ff0000'>" + std::to_string(entry.canGainNum) + "</font>次";
    return (entry.prizeType == "prize" ? "可领" : "可兑换") + count;
}

bool RewardElementRender::buttonEnabled(const LTHuodongPrizes& entry) {
    // The state is not looked at for an unknown type: its button can be pressed even in state 0.
    if (!iconsOf(entry.prizeType.value_or(""))) return true;
    return entry.state != 0 && entry.state != LTHuodongPrizes::STATE_TAKEN;
}

void RewardElementRender::fill(kit::Cell& cell, const LTHuodongPrizes& entry, const kit::Builder::Atlas& atlas,
                               int poolId, std::function<void()> onTake, OnItem onItem) {
    cell.nine(GameUI::atlas_icon2(), "listBg", {20, 20, 1, 1});
    cell.text(entry.desc.value_or(""), {0, 5, cell.width(), 36}, descStyle());
    const kit::Builder row = cell.build().withAtlas(atlas);
    auto& button = row.button(lookOf(entry, atlas), kit::centreRight(-20, 15), std::move(onTake));
    button.setEnabled(buttonEnabled(entry));
    const std::string left = takesLeftText(entry);
    if (!left.empty()) {
        const kit::Size size = kit::Builder::sizeOf(button);
        // The line is 40 wider than the button and ends at the cell's edge, while the button ends
        // 20 before it, so the centred text stands over the button's middle: a button of 120 gets
        // a line of 160.
        row.text(left, {size.width + 40, 30}, kit::topRight(0, 40), countStyle());
    }

    const bool exchange = entry.prizeType == "exchange";
    // The description and button are already drawn here. An exchange without a cost shows no icons
    // at all, so the arrow does not appear with nothing before it.
    if (entry.prize.empty() || (exchange && entry.cost.empty())) return;
    auto icons = row.withAtlas(GameUI::atlas_icon()).row(kit::at(15, ICONS_TOP), 10);
    const auto addIcon = [&](const LTHuodongItem& item) {
        auto& icon = icons.add(std::make_unique<components::ItemIcon2>(item.itemId, poolId));
        // A count of zero is still drawn; only a negative one leaves the icon without a number.
        if (item.num >= 0) icon.drawNumbg(item.num);
        // Both are captured by value, because the tap comes long after fill() has returned.
        cell.onTapOn(icon, [onItem, item] { onItem(item); });
    };
    if (exchange) {
        for (const LTHuodongItem& item : entry.cost) addIcon(item);
        icons.image("arrow_big");
    }
    for (const LTHuodongItem& item : entry.prize) addIcon(item);
}

}  // namespace client::ui::displays::reward
