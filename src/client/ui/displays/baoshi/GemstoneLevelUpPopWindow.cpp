/*
 * Builds the merge window for one gem and keeps its count. configUI lays out the header, the count
 * box, OK and the preview, and keeps references to the texts that change. Minus and plus both go
 * through onTlistener, which moves gems between _count and _remaining, and showCount then rewrites
 * the number box and the preview's count block together. onOk only sends the request and leaves
 * the window open. The window closes in updateView, once the merge reply is passed to it.
 */
#include "client/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/EquipDataManager.h"
#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/displays/baoshi/GemStoneCell.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::baoshi {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using kit::Builder;

// The strengthening level a gem level needs, as the preview shows it.
int requirement(int level) {
    // Without the sheet the lookup is skipped, so both sides of the preview show the same 30.
    if (common::dat::sheet(common::dat::STONE_LEVEL_SHEET).empty())
        return GemstoneLevelUpPopWindow::NO_SHEET_REQUIREMENT;
    return GemStoneDataManger::levelRequirement(level);
}

kit::TextStyle centred() {
    kit::TextStyle style = components::listRender::EquipRowParts::line();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    style.wordWrap = false;
    return style;
}

}  // namespace

// Nothing is picked at first, so _remaining starts as the whole quantity. _count + _remaining then
// stays equal to _row.quantity through each minus and plus.
GemstoneLevelUpPopWindow::GemstoneLevelUpPopWindow(StoneRow row)
    : components::KLPopupWindow(true), _row(row), _remaining(row.quantity) {
    addAtlas(ATLAS);
}

GemstoneLevelUpPopWindow::~GemstoneLevelUpPopWindow() = default;

void GemstoneLevelUpPopWindow::configUI() {
    setTitle(TITLE);
    const auto info = GemStoneDataManger::stoneInfo(_row.itemid);
    // For a gem without info the window keeps just its title. The text and button references stay
    // empty, which is why showCount and countBlock test them before use.
    if (!info) return;
    _mergeReqNum = GemStoneDataManger::mergeReqNum();
    // Everything stands on the inner panel: the gem header at its top left corner, the OK
    // button centred on its bottom edge and the preview just above that button.
    const kit::Box inner = panelBox();
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, inner);
    const Builder icons = window.withAtlas(GameUI::atlas_icon());

    window.add(std::make_unique<GemStoneCell>(_row.itemid, -1, false), 15, 15);
    kit::TextStyle name = kit::styles::windowBold();
    name.markup = false;
    window.text(info->name, {120, 15, window.width() - 135, 30}, name);
    kit::TextStyle desc = kit::styles::windowBody();
    desc.markup = false;
    window.text(info->desc, {120, 50, window.width() - 135, 50}, desc);
    iconLabel(icons, "level", std::to_string(_row.lv), kit::at(120, 105), 100);
    window.text("数量：" + std::to_string(_row.quantity), {230, 103, 200, 30}, kit::styles::windowBody());

    window.text("请输入数量", {0, 150, window.width(), 30}, kit::styles::windowCentred());
    const Builder second = window.withAtlas(GameUI::atlas_icon2());
    // The 120 wide box is centred and the buttons stand 10 away on each side. With a width of 500
    // the box starts at 190, minus (56 wide) at 124 and plus at 320.
    const float boxX = (window.width() - 120) / 2;
    second.nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}, {boxX, 190, 120, 56});
    kit::TextStyle number = kit::styles::windowCentred();
    number.vAlign = engine::display::TextField::VAlign::CENTER;
    _countText = &window.text("0", {boxX, 190, 120, 56}, number);
    kit::Look minus = kit::looks::skinned("btn_jian_click", "btn_jian_clicked");
    minus.skins = getAtlas(ATLAS);
    _minus = &window.button(minus, kit::at(boxX - 10 - 56, 190), [this] { onTlistener(false); });
    kit::Look plus = kit::looks::skinned("btn_jia_click", "btn_jia_clicked");
    plus.skins = getAtlas(ATLAS);
    _plus = &window.button(plus, kit::at(boxX + 120 + 10, 190), [this] { onTlistener(true); });
    window.text("(每" + std::to_string(_mergeReqNum) + "个低级宝石合成一个高级宝石)", {0, 256, window.width(), 30},
                kit::styles::windowCentred());

    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    components::KLButton& okButton = window.button(ok, kit::bottomCentre(), [this] { onOk(); });
    // Moves the button down by half its height so that it straddles the panel's bottom edge. This
    // must come before okTop is read below, because the preview is placed from the button's final
    // position.
    okButton.setY(okButton.y() + okButton.height() / 2);
    _ok = &okButton;

    constexpr float PREVIEW_WIDTH = 460, PREVIEW_HEIGHT = 200, PREVIEW_GAP = 10;
    const float okTop = window.boxOf(okButton).y;
    const Builder preview = window.within(
        {(window.width() - PREVIEW_WIDTH) / 2, okTop - PREVIEW_GAP - PREVIEW_HEIGHT, PREVIEW_WIDTH, PREVIEW_HEIGHT});
    preview.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, preview.fill());
    preview.text("升级预览", {0, 8, PREVIEW_WIDTH, 30}, kit::styles::windowCentred());
    // At the highest level there is no gem to preview: next stays at the current level, nextInfo
    // is empty, and the attribute shows the same value on both sides. Below it, the next gem is
    // looked up as itemid + 1, so the ids of successive levels must be consecutive.
    const int next = std::min(_row.lv + 1, GemStoneDataManger::GEMSTONEMAXLEVEL);
    const auto nextInfo = _row.lv + 1 > GemStoneDataManger::GEMSTONEMAXLEVEL
                              ? std::nullopt
                              : GemStoneDataManger::stoneInfo(_row.itemid + 1);
    // Draws a caption over "from, arrow, to" in a column 230 wide, so two columns fill the 460 of
    // the preview. It returns both value texts so that the caller can keep those that change
    // later.
    auto block = [&](float x, float y, const std::string& caption, const std::string& from, const std::string& to) {
        preview.text(caption, {x, y, 230, 28}, centred());
        auto& fromText = preview.text(from, {x, y + 32, 120, 28}, centred());
        preview.withAtlas(GameUI::atlas_icon()).image("arrow", x + 120, y + 32);
        auto& toText = preview.text(to, {x + 160, y + 32, 70, 28}, centred());
        return std::pair{&fromText, &toText};
    };
    block(0, 45, "等级", std::to_string(_row.lv), std::to_string(next));
    block(230, 45, "镶嵌需求", "强化等级 " + std::to_string(requirement(_row.lv)), std::to_string(requirement(next)));
    // Only this block follows the buttons, so its two texts are the ones kept for showCount.
    const auto [from, to] = block(0, 120, "数量", "0", "0");
    _countFrom = from;
    _countTo = to;
    preview.text("属性", {230, 120, 230, 28}, centred());
    iconLabel(preview.withAtlas(GameUI::atlas_icon()), GemStoneDataManger::getAttrType(_row.itemid),
              std::to_string(info->attrValue), kit::at(240, 152), 100);
    preview.withAtlas(GameUI::atlas_icon()).image("arrow", 330, 152);
    preview.text(std::to_string(nextInfo ? nextInfo->attrValue : info->attrValue), {370, 152, 90, 28}, centred());
}

// Gives empty strings when the preview was not built.
std::pair<std::string, std::string> GemstoneLevelUpPopWindow::countBlock() const {
    const auto* from = _countFrom.get();
    const auto* to = _countTo.get();
    return {from ? from->text() : std::string(), to ? to->text() : std::string()};
}

// Moves one merge's worth of gems per tap, so _count stays a multiple of the merge number and what
// is left over cannot be picked. With 10 gems and a merge number of 3, three taps on plus give
// _count 9 and _remaining 1, and a fourth does nothing. Minus stops at 0.
void GemstoneLevelUpPopWindow::onTlistener(bool plus) {
    const int m = _mergeReqNum;
    if (!plus) {
        if (_count <= 0) return;
        _count -= m;
        _remaining += m;
    } else {
        if (_row.quantity < m || _remaining < m || _count > _row.quantity) return;
        _count += m;
        _remaining -= m;
    }
    showCount();
}

void GemstoneLevelUpPopWindow::showCount() {
    if (auto* text = _countText.get()) text->setText(std::to_string(_count));
    if (auto* from = _countFrom.get()) from->setText(std::to_string(_count));
    // The right side is the number of gems the merge yields, so 9 picked at 3 each shows 3. The
    // test keeps a merge number of 0 from dividing.
    if (auto* to = _countTo.get()) to->setText(std::to_string(_mergeReqNum > 0 ? _count / _mergeReqNum : 0));
}

void GemstoneLevelUpPopWindow::onOk() {
    // Needs at least one full merge and an item id above the floor, otherwise the player gets the
    // short notice. _count is sent as the number of gems used up, not the number made.
    if (_count >= _mergeReqNum && _row.itemid > GemStoneDataManger::GEM_ID_FLOOR) {
        if (auto& equip = croe::GameHandle::getInstance().data().equipData)
            equip->requestMergeStone(_row.itemid, _count);
        return;
    }
    croe::GameHandle::getInstance().addSystemNotice(SHORT_NOTICE);
}

// The reply's content is not read; its arrival counts as success. The stone bag is requested again
// because the merge changed the gems held, and GemstonePage hands the new bag to the level-up
// list.
void GemstoneLevelUpPopWindow::updateView(const net::data::equip::MergeStoneRes&) {
    _count = 0;
    showCount();
    if (auto& equip = croe::GameHandle::getInstance().data().equipData) equip->requestOpenStoneBag();
    croe::GameHandle::getInstance().addSystemNotice(DONE_NOTICE);
    closeWindow();
}

}  // namespace client::ui::displays::baoshi
