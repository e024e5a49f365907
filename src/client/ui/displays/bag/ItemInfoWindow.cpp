/*
 * Shows one item with its pictures and description, and offers its action where there is one.
 * configUI calls buildContent for the two columns, then places the OK button and, if actionOf
 * returns a label, an action button beside it. A tap on that button runs onAction, which sorts the
 * item by kind again: some kinds lead to another page or the rename flow and close the window, the
 * rest send a use request and leave it open. A missing item id is allowed and yields only the
 * title and the OK button.
 */
#include "client/ui/displays/bag/ItemInfoWindow.h"

#include "client/FontSize.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIItemIcon.h"
#include "client/common/image/RIItemName.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::bag {

namespace {

using common::enum_::ItemType;

constexpr float TOP = 20;
// With the side padding and the gap, the picture column and what precedes the description take 15
// + 300 + 10 = 325 of the panel's width.
constexpr float CELL_WIDTH = 300;
constexpr float CELL_HEIGHT = 400;
constexpr float GAP = 10;
constexpr float PADDING = 15;
constexpr float CAPTION_HEIGHT = 40;
constexpr float BUTTON_GAP = 60;
// The large picture (300 square) under the name plate, and the name picture (160 x 40) on it.
constexpr float PICTURE_TOP = 60;
// Centres the 160 wide name picture in the 300 wide column: (300 - 160) / 2 = 70.
constexpr float NAME_X = 70;
constexpr float NAME_Y = 5;

// Keys count as chests here, so both get the "open" label.
bool opensLikeAChest(long long id) { return ItemType::isItemABaoXiang(id) || ItemType::isItemAYaoShi(id); }

void swapTo(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

}  // namespace

ItemInfoWindow::ItemInfoWindow(std::optional<long long> itemid, std::string titleStr, bool isShow)
    : components::KLPopupWindow(true), _itemid(itemid), _titleStr(std::move(titleStr)), _isShow(isShow) {}

ItemInfoWindow::~ItemInfoWindow() = default;

engine::ui::Button* ItemInfoWindow::okButton() const { return _ok.get(); }
engine::ui::Button* ItemInfoWindow::actionButton() const { return _action.get(); }
engine::display::TextField* ItemInfoWindow::descField() const { return _desc.get(); }

// It names no atlas of its own, so nothing is waited for.
std::string ItemInfoWindow::actionOf(long long itemid) {
    // A gift pack is settled by its kind alone. Among the other kinds only TeShu goes on to the
    // finer tests, and what matches none of them, such as a rename item, ends at USE.
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (kind == ItemType::LiBao()) return OPEN;
    if (kind != ItemType::TeShu()) return {};
    if (opensLikeAChest(itemid)) return OPEN;
    if (ItemType::isItemAChuanChengJuan(itemid)) return INHERIT;
    if (ItemType::isItemAXiuLian(itemid)) return TRAIN;
    return USE;
}

void ItemInfoWindow::configUI() {
    setTitle(_titleStr);
    buildContent();
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    // The row has no height and lies on the panel's lower edge, so the buttons straddle it. Being
    // centred as a row, a single OK button sits in the middle and two share the space with a gap
    // of 60.
    auto buttons = panel.within({0, panel.height(), panel.width(), 0}).row(kit::centre(), BUTTON_GAP);
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { closeWindow(); });
    // An empty label means no button: viewing only, no id, or a kind without an action. _action
    // then stays null.
    const std::string action = _isShow || !_itemid ? std::string() : actionOf(*_itemid);
    if (!action.empty()) _action = &buttons.button(kit::looks::redBig(action), [this] { onAction(); });
}

void ItemInfoWindow::buildContent() {
    // Leaves the description field null and creates no texture pool.
    if (!_itemid) return;
    const long long id = *_itemid;
    // Must come before the two pictures below, which are both given this pool's id to load into.
    _pool = common::image::ResTexturePool::getInstance().addOnePool();
    const kit::Builder panel(*this, GameUI::atlas_icon2(), _subscriptions, panelBox());
    const kit::Builder cell = panel.within({PADDING, TOP, CELL_WIDTH, CELL_HEIGHT});
    cell.skin(kit::picture("infoBg", GameUI::atlas_icon2()), cell.fill());
    // The pictures load later, so they go where their known sizes put them, not measured.
    cell.add(std::make_unique<common::image::RIItemIcon>(id, _pool.id()), kit::at(0, PICTURE_TOP));
    cell.image("nameBg", kit::topCentre());
    cell.add(std::make_unique<common::image::RIItemName>(id, _pool.id()), kit::at(NAME_X, NAME_Y));

    // The description takes what is left: a panel 800 wide gives 800 - 325 - 15 = 460.
    const float descX = PADDING + CELL_WIDTH + GAP;
    const kit::Builder desc = panel.within({descX, TOP, panel.width() - descX - PADDING, CELL_HEIGHT});
    desc.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, desc.fill());
    kit::TextStyle caption = kit::styles::windowBold();
    desc.text("简介：", {PADDING, PADDING, desc.width() - 2 * PADDING, CAPTION_HEIGHT}, caption);
    kit::TextStyle body;
    body.size = float(FontSize::LITTLE_SMALL());
    body.color = caption.color;
    // The table text is shown as it is written, without markup.
    body.markup = false;
    _desc = &desc.text(
        ItemNames::infoDesc(id),
        desc.fill({.top = PADDING + CAPTION_HEIGHT, .right = PADDING, .bottom = PADDING, .left = PADDING}), body);
}

void ItemInfoWindow::onAction() {
    // The method is public, so it can be called on a window that has no item and no action button.
    if (!_itemid) return;
    const long long id = *_itemid;
    // These are the items labelled INHERIT and TRAIN; both are carried out on the crew page. In
    // each branch closeWindow comes last, and nothing of the window is used after it.
    if (ItemType::isItemAChuanChengJuan(id) || ItemType::isItemAXiuLian(id)) {
        swapTo(data::KLUiType::DISCIPLE_PAGE);
        return closeWindow();
    }
    if (ItemType::isItemARenameTeam(id)) {
        // Without a current flow no rename window opens, but this window closes all the same.
        if (auto* flow = data::PlayerCreateManager::current()) flow->openRandNameWindow(true);
        return closeWindow();
    }
    if (ItemType::isItemAJingLian(id)) {
        swapTo(data::KLUiType::EQUIP_PAGE);
        return closeWindow();
    }
    // Stays open: a gift pack's or chest's result closes it when it comes.
    if (auto& bag = croe::GameHandle::getInstance().data().bagData) bag->requestUseItem(int(id));
}

}  // namespace client::ui::displays::bag
