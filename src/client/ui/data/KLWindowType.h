#pragma once

namespace client::ui::data {

// How a page is shown: within the boards, or over the whole screen with the boards hidden.
struct KLWindowType {
    static constexpr unsigned NORMAL = 0;
    static constexpr unsigned FULL_SCREEN = 1;
};

}  // namespace client::ui::data
