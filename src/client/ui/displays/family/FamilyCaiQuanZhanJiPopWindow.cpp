/*
 * Builds a window with a heading, a scrollable-size list area of event rows and an OK button that
 * closes it. The rows are made once in configUI from the events given to the constructor, and the
 * guild hub's row renderer draws them.
 */
#include "client/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"

#include <utility>

#include "client/net/data/banghui/BangEvents.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

FamilyCaiQuanZhanJiPopWindow::FamilyCaiQuanZhanJiPopWindow(std::shared_ptr<const net::data::banghui::BangEvents> events)
    : KLPopupWindow(true), _evtInfos(std::move(events)) {
    setDesignHeight(HEIGHT);
}

FamilyCaiQuanZhanJiPopWindow::~FamilyCaiQuanZhanJiPopWindow() = default;

void FamilyCaiQuanZhanJiPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, nullptr, _subscriptions, contentBox());
    kit::TextStyle heading = kit::styles::windowBold();
    heading.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(HEADING, kit::area().across(30).top(64).height(40), heading);
    // The rows on the window's inner panel (its box in the content's coordinates).
    const kit::Box inner = panelBox(), content = contentBox();
    // The margin of 15 is added to the origin and taken twice from the size, so a panel 500 wide
    // gives rows 470 wide.
    _list = &panel.list<data::FamilyDataManager::EventRow>(
        {inner.x - content.x + 15, inner.y - content.y + 15, inner.width - 30, inner.height - 30},
        {.rowHeight = FamilyContent::EVENT_ROW, .gap = 2}, &FamilyContent::FamilyEventsInfoRender);
    // The pointer is read without a check, so the constructor must be given non-null events whose
    // inner value is set.
    _list->setRows(data::FamilyDataManager::getEventsInfoList(_evtInfos->events.value(), 1));
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    panel.button(ok, kit::bottomCentre(0, -50), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::family
