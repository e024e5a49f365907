/*
 * Keeps plain pointers to the open panels in the session's instances, with the newest at the back.
 * Panels register themselves, and the IReturnable destructor calls forget, so no pointer outlives
 * its panel on the live stack.
 */
#include "client/ui/common/ReturnPanelHandler.h"

#include <algorithm>

#include "client/Session.h"
#include "client/ui/common/IReturnable.h"

namespace client::ui::common {

namespace {
std::unique_ptr<ReturnPanelHandler>& slot() { return Session::current().instances().returnPanels; }
}  // namespace

IReturnable::~IReturnable() { ReturnPanelHandler::forget(*this); }

ReturnPanelHandler& ReturnPanelHandler::inst() {
    if (!slot()) slot().reset(new ReturnPanelHandler());
    return *slot();
}

void ReturnPanelHandler::forget(IReturnable& panel) {
    // A panel may go after its session.
    Session* session = Session::find();
    // Erases every occurrence, since addToQueue accepts duplicates, and does not create a stack
    // just to remove from it.
    if (session && session->instances().returnPanels) std::erase(session->instances().returnPanels->_panels, &panel);
}

void ReturnPanelHandler::addToQueue(IReturnable& panel) { _panels.push_back(&panel); }

void ReturnPanelHandler::removeFromQueue(IReturnable& panel) {
    auto it = std::find(_panels.begin(), _panels.end(), &panel);
    if (it != _panels.end()) _panels.erase(it);
}

bool ReturnPanelHandler::removeOne() {
    if (_panels.empty()) return false;
    IReturnable* newest = _panels.back();
    // Popped before the call, because closing may change the stack or destroy the panel.
    _panels.pop_back();
    newest->returnToLastPnl();
    return true;
}

}  // namespace client::ui::common
