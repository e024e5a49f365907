/*
 * Shows the player's VIP standing in a header and the recharge list below it. configUI makes the
 * header's fields and an empty holder for the rows, then buildRows fills the holder from the VIP
 * data and refreshData fills the header from the player record. A change of VIP data redraws the
 * header alone; resetChongzhi rebuilds the rows as well. The rows share the window's _road, which
 * takes a tier's tap onward.
 */
#include "client/ui/displays/pop/ChongZhiPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/ChongZhiPopElementRender.h"
#include "client/ui/displays/pop/VipContentPop.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

namespace {

constexpr float HEADER_TOP = 75;
constexpr float HEADER_HEIGHT = 150;
constexpr float ROW_GAP = 5;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// Two lines of the header's text.
constexpr float NEED_LINES_HEIGHT = 72;

// Used for the need line when a badge stands before it and leaves it less width.
kit::TextStyle smaller(kit::TextStyle style) {
    style.size = style.size * 0.85f;
    return style;
}

}  // namespace

ChongZhiPopWindow::ChongZhiPopWindow() : KLPopupWindow(true, false) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
    addAtlas(TITLE_ATLAS);
}

ChongZhiPopWindow::~ChongZhiPopWindow() = default;

// Gives an empty text from level 13 on, or when nothing more is needed; refreshData hides the
// field for it. Level 3 with 500 needed reads as 500 more gold to reach VIP4, with both figures in
// red markup.
std::string ChongZhiPopWindow::needLine(int vip, int need) {
    if (vip >= MAX_VIP_NEED_LINE || need == 0) return {};
    return "(再充<font color='#ff0000'>" + std::to_string(need) + "元宝</font>可升到<font color='#ff0000'>VIP" +
           std::to_string(vip + 1) + "</font>)";
}

void ChongZhiPopWindow::configUI() {
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const kit::Builder header = window.within({0, HEADER_TOP, window.width(), HEADER_HEIGHT});
    header.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, header.fill());
    header.text(TIPS, {20, 12, header.width() - 180, 36}, kit::styles::windowBold());
    _youAre = &header.text("您是", {20, 60, 70, 36}, kit::styles::windowBold());
    _need = &header.text("", {20, 60, header.width() - 200, 36}, kit::styles::windowBold());
    header.button(kit::looks::redBig("text_vip"), kit::centreRight(-15),
                  [] { components::KLPopUpManager::addPopUp(std::make_unique<VipContentPop>()); });
    // The rows get a holder of their own so that buildRows can clear them all without touching the
    // header or the window's frame. It must exist before buildRows runs, just as the header's
    // fields must exist before refreshData.
    _rows = &addChild(std::make_unique<engine::display::Sprite>());
    buildRows();
    refreshData();
}

void ChongZhiPopWindow::buildRows() {
    auto* rows = dynamic_cast<engine::display::DisplayObjectContainer*>(_rows.get());
    if (!rows) return;
    // The earlier lists go first; otherwise a rebuild would lay the new rows over the old ones.
    rows->removeAllChildren();
    _entries = dataCenter().vipData->getChonZhiList();
    const kit::Builder window(*rows, getAtlas(ATLAS), _subscriptions, contentBox());
    // The rows begin 10 below the header, at 75 + 150 + 10 = 235.
    kit::Box box = window.fill({.top = HEADER_TOP + HEADER_HEIGHT + 10, .bottom = 40});
    std::vector<Entry> tiers;
    for (const Entry& entry : _entries) {
        if (entry->isTier()) {
            // Tiers are gathered for one common list because they share a row height; they keep
            // the order of the recharge list.
            tiers.push_back(entry);
            continue;
        }
        // The first-recharge entry stands above the tiers, at its own height.
        const float height = ChongZhiPopElementRender::renderHeight(entry);
        auto& first = window.list<Entry>(
            {box.x, box.y, box.width, height}, {.rowHeight = height},
            [this](kit::Cell& cell, const Entry& row) { ChongZhiPopElementRender::fill(cell, row, _road); });
        first.setRows({entry});
        // Moving the top down and cutting the height by the same amount keeps the bottom edge in
        // place. One first-recharge entry takes 170 + 5 = 175, so the tiers then start at 410
        // instead of 235.
        box.y += height + ROW_GAP;
        box.height -= height + ROW_GAP;
    }
    // Made even when there are no tiers, so _tiers points to the current list after each rebuild
    // and not to a removed one.
    auto& list = window.list<Entry>(
        box, {.rowHeight = ChongZhiPopElementRender::TIER_HEIGHT, .gap = ROW_GAP},
        [this](kit::Cell& cell, const Entry& row) { ChongZhiPopElementRender::fill(cell, row, _road); });
    list.setRows(std::move(tiers));
    _tiers = &list;
}

// The record passed in is not used: refreshData reads the player from the data centre, so this
// road and a direct call show the same.
void ChongZhiPopWindow::setData(kit::From<game::dataCenter::ClientDataType::VIP_CHANGED_DATA>,
                                const std::shared_ptr<net::data::player::PlayerData>&) {
    refreshData();
}

// Without a player record the level and the need count as 0, which hides both the "您是" text and
// the need line.
void ChongZhiPopWindow::refreshData() {
    const auto& player = dataCenter().player;
    const int vip = player ? player->vip : 0;
    const int need = player ? player->vip_levelup_need : 0;
    const std::string line = needLine(vip, need);
    if (auto* youAre = _youAre.get()) youAre->setVisible(vip > 0);
    // A fresh badge is added on each redraw, so the old one must leave first or badges would pile
    // up. This comes before the check of the need field, and level 0 therefore ends with no badge
    // at all.
    if (auto* old = _badge.get()) old->removeFromParent(true);
    _badge = nullptr;
    engine::display::TextField* needText = _need.get();
    if (!needText) return;
    const kit::Builder header(*this, getAtlas(TITLE_ATLAS), _subscriptions,
                              {contentBox().x, HEADER_TOP, contentBox().width, HEADER_HEIGHT});
    // The line ends before the privilege button and takes a second line when it is longer.
    const float right = header.width() - 200;
    if (vip > 0) {
        _badge = header.image("icon_vip" + std::to_string(vip), kit::at(90, 60));
        // The text starts 10 after the badge, which stands at 90: a badge 60 wide gives 160, the
        // same start as when there is no image to measure. The width shrinks by as much, so the
        // right end stays put.
        const float after = _badge.get() ? 100 + kit::Builder::sizeOf(*_badge.get()).width : 160;
        header.fitTo(*needText, {after, 64, right - after, NEED_LINES_HEIGHT});
        needText->setFontSize(smaller(kit::styles::windowBold()).size);
    } else {
        header.fitTo(*needText, {20, 60, right - 20, NEED_LINES_HEIGHT});
        // The field is kept from one redraw to the next, so the full size has to be set again here
        // in case an earlier redraw made it smaller.
        needText->setFontSize(kit::styles::windowBold().size);
    }
    needText->setText(line);
    needText->setVisible(!line.empty());
}

void ChongZhiPopWindow::resetChongzhi() {
    buildRows();
    refreshData();
}

}  // namespace client::ui::displays::pop
