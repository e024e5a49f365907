#include "client/ui/common/ReturnPanelHandler.h"

#include <algorithm>

#include "client/ui/common/IReturnable.h"

namespace client::ui::common {

namespace {
std::unique_ptr<ReturnPanelHandler>& slot() {
    static std::unique_ptr<ReturnPanelHandler> instance;
    return instance;
}
}  // namespace

IReturnable::~IReturnable() { ReturnPanelHandler::forget(*this); }

ReturnPanelHandler& ReturnPanelHandler::inst() {
    if (!slot()) slot().reset(new ReturnPanelHandler());
    return *slot();
}

void ReturnPanelHandler::resetForTests() { slot().reset(); }

void ReturnPanelHandler::forget(IReturnable& panel) {
    if (slot()) std::erase(slot()->_panels, &panel);
}

void ReturnPanelHandler::addToQueue(IReturnable& panel) { _panels.push_back(&panel); }

void ReturnPanelHandler::removeFromQueue(IReturnable& panel) {
    auto it = std::find(_panels.begin(), _panels.end(), &panel);
    if (it != _panels.end()) _panels.erase(it);
}

bool ReturnPanelHandler::removeOne() {
    if (_panels.empty()) return false;
    IReturnable* newest = _panels.back();
    _panels.pop_back();
    newest->returnToLastPnl();
    return true;
}

}  // namespace client::ui::common
