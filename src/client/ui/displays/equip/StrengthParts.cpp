/*
 * Builds the pieces of the strengthening screens and holds the rules behind their buttons. The
 * layout functions draw on the builder they are given and hand back references to the labels,
 * through which setText and setChange later alter the numbers without a rebuild. The price and
 * permission functions read the player record afresh at every call, so a screen has to ask again
 * after a strengthening. startAutoRun and leave are the two ends of an automatic run, which itself
 * lives in the equipment manager.
 */
#include "client/ui/displays/equip/StrengthParts.h"

#include <cmath>
#include <memory>

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipBodyCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"

namespace client::ui::displays::equip::StrengthParts {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using components::listRender::EquipRowParts::lightIconLabel;
using data::EquipDataManager;
using kit::Builder;

constexpr float CARD_X = 10;
constexpr float CARD_Y = 10;
constexpr float STRIP_HEIGHT = 60;
constexpr float BOX_X = 330;
constexpr float BOX_WIDTH = 300;
constexpr float BOX_HEIGHT = 400;
constexpr float ARROW_X = 135;
constexpr float TO_X = 180;

// A borrowed pointer, null until the player record exists; callers test it and do not keep it.
const net::data::player::PlayerData* player() { return croe::GameHandle::getInstance().data().player.get(); }

}  // namespace

Card card(const Builder& content, const data::EquipRow& equip, const std::string& level, const std::string& attr) {
    content.add(std::make_unique<components::EquipBodyCell>(equip.equip_id), CARD_X, CARD_Y);
    // Measured up from the card's foot, so strip and card end at the same height whatever the
    // card's height is.
    const float stripY = CARD_Y + components::EquipBodyCell::HEIGHT - STRIP_HEIGHT;
    content.nine(GameUI::atlas_icon2(), "alphaBg", {10, 10, 1, 1},
                 {CARD_X, stripY, components::EquipBodyCell::WIDTH, STRIP_HEIGHT});
    const Builder icons = content.withAtlas(GameUI::atlas_icon());
    Card made;
    made.level = &lightIconLabel(icons, "level", level, kit::at(CARD_X + 10, stripY + 15), 120);
    made.attr = &lightIconLabel(icons, equip.attrType, attr, kit::at(CARD_X + 140, stripY + 15));
    // A piece at refine level 0 gets no badge; level 2 asks for the picture "dengjie_2".
    if (equip.jingLianLevel > 0)
        content.withAtlas(GameUI::atlas_equip_jinglian())
            .image("dengjie_" + std::to_string(equip.jingLianLevel), CARD_X + components::EquipBodyCell::WIDTH - 70,
                   stripY + 10);
    return made;
}

// The builder returned is set within the box, so the y values of headings and rows count from the
// box's top, not the page's.
Builder previewBox(const Builder& content) {
    const kit::Box box{BOX_X, CARD_Y, BOX_WIDTH, BOX_HEIGHT};
    content.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, box);
    return content.within(box).withAtlas(GameUI::atlas_icon());
}

engine::display::TextField& heading(const Builder& box, const std::string& text, float y) {
    kit::TextStyle style = kit::styles::windowBold();
    style.markup = false;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    return box.text(text, {0, y, box.width(), 36}, style);
}

// Both labels take the same icon, since a row compares one quantity with itself. The line below
// starts at 15 and is 30 narrower than the box: in a box 300 wide it runs from 15 to 285.
Change change(const Builder& box, const std::string& icon, const std::string& from, const std::string& to, float y) {
    Change made;
    made.from = &iconLabel(box, icon, from, kit::at(20, y), 110);
    box.image("arrow", ARROW_X, y);
    made.to = &iconLabel(box, icon, to, kit::at(TO_X, y), 110);
    box.nine(GameUI::atlas_icon2(), "alphaBg", {10, 10, 1, 1}, {15, y + 40, box.width() - 30, 2});
    return made;
}

Label cost(const Builder& box, double amount, float y) {
    box.text(COST_PREFIX, {20, y, 40, 32}, components::listRender::EquipRowParts::line());
    return &iconLabel(box, "silver", priceText(amount), kit::at(60, y), 200);
}

void setChange(const Change& change, const std::string& from, const std::string& to) {
    setText(change.from, from);
    setText(change.to, to);
}

// An empty reference is passed over, so a row can be updated whether or not its label is there.
void setText(const Label& label, const std::string& text) {
    if (auto* shown = label.get()) shown->setText(text);
}

std::string priceText(double amount) { return engine::codec::numberToText(amount); }

// Cuts instead of rounding: 454.9 gives "454" and -0.5 gives "0". The value must fit a long long.
std::string whole(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

double price(const data::EquipRow& equip, int level) {
    return EquipDataManager::strengthCost(level, equip.apt, EquipDataManager::getEquipType(equip.equip_id));
}

// Without a player record level and silver count as 0. The fraction of a price is not demanded: at
// 454.5 a player with 454 silver passes and one with 453 does not, though priceText shows the
// half.
bool allowed(const data::EquipRow& equip, int level) {
    const auto* p = player();
    const int playerLevel = p ? static_cast<int>(p->level) : 0;
    const double silver = p ? static_cast<double>(p->yinbi) : 0;
    return EquipDataManager::canStrengthen(level, playerLevel) && silver >= std::trunc(price(equip, level));
}

// A piece missing from the sheet adds 0, so a preview built on it shows no gain.
double addOf(const data::EquipRow& equip) {
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, equip.equip_id);
    return row ? row->add : 0;
}

int vip() {
    const auto* p = player();
    return p ? static_cast<int>(p->vip) : 0;
}

kit::Look actionLook(const char* icon) {
    kit::Look look = kit::looks::redBig(icon);
    look.disabled = "btn_big_disabled";
    return look;
}

void startAutoRun(components::KLButton* button, const char* vipNotice) {
    EquipDataManager& equips = *croe::GameHandle::getInstance().data().equipData;
    const auto equip = equips.selectEquip;
    // The enabled test makes the button its own lock: it is disabled below before the run starts,
    // so a second tap ends here.
    if (!equip || !button || !button->isEnabled()) return;
    // Refusal comes before the overlay and the disabling, so a player below the level keeps a
    // working button.
    if (vip() < AUTO_VIP) {
        croe::GameHandle::getInstance().addSystemNotice(vipNotice);
        return;
    }
    components::Loading::showLoading();
    button->setEnabled(false);
    // The run gets the piece's owner, position and uid rather than the row. Overlay and button are
    // not restored here; that falls to whoever handles the run's answers.
    equips.startAutoStrength({equip->teamMember, equip->memberPos, equip->uid});
}

void leave() {
    EquipDataManager& equips = *croe::GameHandle::getInstance().data().equipData;
    // Stopped before the page is swapped, and also when there is no current UI to swap.
    equips.stopAutoStrength();
    if (GameUI* ui = GameUI::current()) ui->swapPage(equips.equipOperateFromPage);
}

}  // namespace client::ui::displays::equip::StrengthParts
