#pragma once

namespace client::ui::data {

// The open recharge-rebate window, as the rebate data reaches it: a claim's reply changed its
// rows, or the window is asked to close.
class ICzylPop {
public:
    virtual ~ICzylPop() = default;
    virtual void updateListData() = 0;
    virtual void close() = 0;
};

}  // namespace client::ui::data
