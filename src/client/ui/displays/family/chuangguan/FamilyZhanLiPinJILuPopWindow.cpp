/*
 * Shows the received guild events as a read-only list with one button that closes the window. The
 * window shares ownership of the events record, and configUI turns it into rows through
 * FamilyDataManager. The rows are drawn by FamilyContent's event renderer, so a change to that
 * renderer or to EVENT_ROW changes this log too.
 */
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"

#include <utility>

#include "client/net/data/banghui/BangEvents.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"

namespace client::ui::displays::family::chuangguan {

FamilyZhanLiPinJILuPopWindow::FamilyZhanLiPinJILuPopWindow(std::shared_ptr<const net::data::banghui::BangEvents> events)
    : KLPopupWindow(true, false), _events(std::move(events)) {
    setDesignHeight(HEIGHT);
}

FamilyZhanLiPinJILuPopWindow::~FamilyZhanLiPinJILuPopWindow() = default;

void FamilyZhanLiPinJILuPopWindow::configUI() {
    setTitle(TITLE);
    // The window has no atlas of its own, hence the null; the button below gets its skins and
    // icons from the popup window atlas.
    const kit::Builder window(*this, nullptr, _subscriptions, windowBox());
    _list = &window.list<data::FamilyDataManager::EventRow>(kit::area().across(40).top(90).bottom(130),
                                                            {.rowHeight = FamilyContent::EVENT_ROW, .gap = 2},
                                                            &FamilyContent::FamilyEventsInfoRender);
    _list->setRows(data::FamilyDataManager::getEventsInfoList(_events->events.value(), 1));
    kit::Look ok = kit::looks::skinned("btn_upSkin2", "btn_upSkin2_down", "text_ok");
    ok.skins = GameUI::atlas_popupwindow();
    ok.icons = GameUI::atlas_popupwindow();
    window.button(ok, kit::bottomCentre(0, -45), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::family::chuangguan
