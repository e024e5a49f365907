#include "client/ui/displays/pop/GongGaoPopWindow.h"

#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/GongGaoList.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::pop {

namespace {

using utils::Constants;

float layoutScale() { return static_cast<float>(Constants::uiScale()); }

}  // namespace

GongGaoPopWindow::GongGaoPopWindow(std::string title) : KLPopupWindow(true, false), _title(std::move(title)) {
    _height = static_cast<float>(Constants::StageHeight) - 35 * layoutScale();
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
    const float scale = layoutScale();
    const float x = 30 * scale, y = 100 * scale;
    const float width = _width - 70 * scale;
    const float ration = static_cast<float>(Constants::RationScreenHeight);
    auto list = std::make_unique<GongGaoList>(getAtlas(ATLAS), _height - y - 39 * ration);
    list->setSize(width, _height - y - 40 * ration);
    list->setPosition(x, y);
    _list = &addChild(std::move(list));
}

void GongGaoPopWindow::returnToLastPnl() { closeWindow(); }

void GongGaoPopWindow::dispose() {
    if (disposed()) return;
    if (_queued) common::ReturnPanelHandler::inst().removeFromQueue(*this);
    _queued = false;
    if (auto* list = _list.get()) list->dispose();
    _list.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
