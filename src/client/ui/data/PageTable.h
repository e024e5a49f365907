#pragma once

#include <span>

#include "client/ui/kit/PageSpec.h"

namespace client::ui::data {

// The game's page registry: every page id with its control classes, in registration order.
struct PageTable {
    PageTable() = delete;
    static std::span<const kit::PageSpec> rows();
};

}  // namespace client::ui::data
