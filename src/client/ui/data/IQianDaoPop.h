#pragma once

namespace client::ui::data {

// The open seven-day sign-in window, as the sign-in data reaches it: a claim's reply changed the
// list it shows.
class IQianDaoPop {
public:
    virtual ~IQianDaoPop() = default;
    virtual void updateListData() = 0;
};

}  // namespace client::ui::data
