/*
 * Builds the window that reports how a challenge ended: a title, a sentence with the opponent and
 * the hands, a list of items and an OK button that closes it. The constructor moves its arguments
 * into members and configUI lays them out later. The wording comes from two static functions that
 * depend on their arguments alone.
 */
#include "client/ui/displays/family/FamilyCaiQuanResultPopWindow.h"

#include <utility>

#include "client/ui/GameUI.h"
#include "client/ui/displays/bag/LiBaoItemRanderer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

FamilyCaiQuanResultPopWindow::FamilyCaiQuanResultPopWindow(int type, Items items, std::string winHand,
                                                           std::string lostHand, std::string opponent)
    : KLPopupWindow(true),
      _type(type),
      _data(std::move(items)),
      _win(std::move(winHand)),
      _lost(std::move(lostHand)),
      _winName(std::move(opponent)) {
    setDesignHeight(HEIGHT);
}

FamilyCaiQuanResultPopWindow::~FamilyCaiQuanResultPopWindow() = default;

std::string FamilyCaiQuanResultPopWindow::titleOf(int type) {
    if (type == WIN) return WON_TITLE;
    if (type == LOST) return LOST_TITLE;
    return {};
}

// The winning hand comes first in the parameters, but the sentence starts with the player's own:
// with winHand A and lostHand B, LOST reads B<A and WIN reads A>B. A win without an opponent or a
// losing hand gives the fixed unchallenged text, and a type other than WIN and LOST gives an empty
// string.
std::string FamilyCaiQuanResultPopWindow::labelOf(int type, const std::string& winHand, const std::string& lostHand,
                                                  const std::string& opponent) {
    if (type == LOST) return "你输给了  " + opponent + "(" + lostHand + "<" + winHand + ")";
    if (type != WIN) return {};
    if (opponent.empty() || lostHand.empty()) return UNCHALLENGED;
    return "你赢了  " + opponent + "(" + winHand + ">" + lostHand + "),获得以下物品";
}

void FamilyCaiQuanResultPopWindow::configUI() {
    setTitle(titleOf(_type));
    const kit::Builder panel(*this, nullptr, _subscriptions, contentBox());
    // The opponent's name comes from the server: plain text.
    kit::TextStyle line = kit::styles::windowBold();
    line.markup = false;
    line.hAlign = engine::display::TextField::HAlign::CENTER;
    _label = &panel.text(labelOf(_type, _win, _lost, _winName), kit::area().across(20).top(64).height(70), line);
    // The rows on the window's inner panel (its box in the content's coordinates).
    const kit::Box inner = panelBox(), content = contentBox();
    // Subtracting the content's origin turns the panel's position into the builder's coordinates:
    // with inner.x 30 and content.x 10 the list starts at 60. The 80 and 40 taken off the size
    // leave equal margins on opposite sides.
    _list = &panel.list<net::data::item::SimpleItemData>(
        {inner.x - content.x + 40, inner.y - content.y + 20, inner.width - 80, inner.height - 40},
        {.rowHeight = bag::LiBaoItemRanderer::HEIGHT, .gap = ROW_GAP},
        [](kit::Cell& cell, const net::data::item::SimpleItemData& item) {
            bag::LiBaoItemRanderer::fill(cell, item, 0, cell.width(), 0x000000);
        });
    _list->setRows(_data);
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    panel.button(ok, kit::bottomCentre(0, -50), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::family
