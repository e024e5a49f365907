#pragma once

#include <memory>
#include <vector>

namespace client::ui::common {

class IReturnable;

// The stack of open full-screen panels that the back key closes, newest first.
class ReturnPanelHandler {
public:
    static ReturnPanelHandler& inst();
    // Takes a panel off the live stack, if there is one (a panel being destroyed).
    static void forget(IReturnable& panel);

    // Appends the panel as the newest (no check for duplicates).
    void addToQueue(IReturnable& panel);
    // Removes the first occurrence of the panel, if any.
    void removeFromQueue(IReturnable& panel);
    // False when empty; otherwise takes the newest panel off and closes it.
    bool removeOne();

    std::size_t size() const { return _panels.size(); }

    ReturnPanelHandler(const ReturnPanelHandler&) = delete;
    ReturnPanelHandler& operator=(const ReturnPanelHandler&) = delete;

private:
    ReturnPanelHandler() = default;

    std::vector<IReturnable*> _panels;  // every one takes itself off before it is destroyed
};

}  // namespace client::ui::common
