#include "client/ui/data/PageTable.h"

#include <vector>

#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::ui::data {

std::span<const kit::PageSpec> PageTable::rows() {
    // Rows join as the pages' classes arrive; a page opened with a record registers through
    // its key in PageKeys.
    static const std::vector<kit::PageSpec> table = {
        // The home page under every other page control, with the shared top bar.
        kit::PageSpec::of<displays::index::FirstPage>(KLUiType::INDEX_PAGE, {.index = 0}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::INDEX_PAGE, {.isCache = true}),
    };
    return table;
}

}  // namespace client::ui::data
