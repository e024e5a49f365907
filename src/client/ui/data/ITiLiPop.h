#pragma once

namespace client::ui::data {

// The open stamina window, as the story data reaches it: today's meals have arrived.
class ITiLiPop {
public:
    virtual ~ITiLiPop() = default;
    virtual void refreshTili() = 0;
};

}  // namespace client::ui::data
