#include "client/ui/data/PageTable.h"

#include <vector>

namespace client::ui::data {

std::span<const kit::PageSpec> PageTable::rows() {
    // Rows join as the pages' classes arrive; a page opened with a record registers through
    // its key in PageKeys.
    static const std::vector<kit::PageSpec> table;
    return table;
}

}  // namespace client::ui::data
