#pragma once

#include <string>

namespace client::ui::data::canjuan {

// One holder of a fragment in the holder list, or (isBtn) the list's button that asks for others.
struct CanJuanOwnerRow {
    int sid = 0;
    int pid = 0;
    std::string name;
    int level = 0;
    std::string faces;
    int canjuanId = 0;
    int canjuan_id = 0;
    int poolid = 0;
    bool isBtn = false;
};

}  // namespace client::ui::data::canjuan
