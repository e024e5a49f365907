/*
 * Hosts the announcements list in a pop-up and keeps the window on the return queue while it
 * lives. The constructor joins the queue, configUI creates the list together with a callback that
 * resizes it once its items are built, and dispose leaves the queue and tears the list down before
 * the base class.
 */
#include "client/ui/displays/pop/GongGaoPopWindow.h"

#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/GongGaoList.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"

namespace client::ui::displays::pop {

namespace {

// The list's box in the window and the room it leaves at the foot, which grows with the
// screen's height.
constexpr float LIST_X = 30;
constexpr float LIST_Y = 100;
constexpr float LIST_RIGHT = 40;
constexpr float FOOT = 40;

}  // namespace

GongGaoPopWindow::GongGaoPopWindow(std::string title) : KLPopupWindow(true, false), _title(std::move(title)) {
    setDesignHeightOfStage(35);
    addAtlas(ATLAS);
    common::ReturnPanelHandler::inst().addToQueue(*this);
    _queued = true;
}

GongGaoPopWindow::~GongGaoPopWindow() = default;

GongGaoPopWindow* GongGaoPopWindow::open() {
    return dynamic_cast<GongGaoPopWindow*>(components::KLPopUpManager::addPopUp(std::make_unique<GongGaoPopWindow>()));
}

void GongGaoPopWindow::configUI() {
    setTitle(_title);
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, windowBox());
    const kit::Box box =
        window.fill({.top = LIST_Y, .right = LIST_RIGHT, .bottom = kit::units::heightRatio(FOOT), .left = LIST_X});
    // Once built, the list ends its last row a little below its own foot.
    kit::Box built = box;
    built.height += kit::units::heightRatio(1);
    // The callback runs frames after configUI has returned, so it holds the target box by value
    // and finds the list through _list, doing nothing once dispose has reset it.
    auto grow = [this, built] {
        const kit::Builder grown(*this, getAtlas(ATLAS), _subscriptions, windowBox());
        if (auto* list = _list.get()) grown.fitTo(*list, built);
    };
    _list = &window.fit(std::make_unique<GongGaoList>(getAtlas(ATLAS), std::move(grow)), box);
}

void GongGaoPopWindow::returnToLastPnl() { closeWindow(); }

void GongGaoPopWindow::dispose() {
    if (disposed()) return;
    if (_queued) common::ReturnPanelHandler::inst().removeFromQueue(*this);
    _queued = false;
    // The list goes first, which disconnects its frame listener and so ends a build still under
    // way.
    if (auto* list = _list.get()) list->dispose();
    _list.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
