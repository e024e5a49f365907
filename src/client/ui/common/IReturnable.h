#pragma once

namespace client::ui::common {

// A full-screen panel that is not a page and that the back key can close. It puts itself on
// the back-key stack when it is built (ReturnPanelHandler::addToQueue) and leaves it when it
// is disposed; a panel that is destroyed leaves it in any case.
class IReturnable {
public:
    IReturnable() = default;
    IReturnable(const IReturnable&) = delete;
    IReturnable& operator=(const IReturnable&) = delete;
    virtual ~IReturnable();

    // Does what the panel's own close or back button does.
    virtual void returnToLastPnl() = 0;
};

}  // namespace client::ui::common
