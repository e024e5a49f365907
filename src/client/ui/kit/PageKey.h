#pragma once

namespace client::ui::kit {

// A page id together with the record its page is opened with: opening the page through the
// key takes exactly that record, and only a class that takes it registers under the key.
template <class Record>
struct PageKey {
    const char* uiType;
};

}  // namespace client::ui::kit
