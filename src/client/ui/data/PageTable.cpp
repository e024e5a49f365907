#include "client/ui/data/PageTable.h"

#include <vector>

#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/setting/SettingPage.h"

namespace client::ui::data {

std::span<const kit::PageSpec> PageTable::rows() {
    // Rows join as the pages' classes arrive; a page opened with a record registers through
    // its key in PageKeys.
    static const std::vector<kit::PageSpec> table = {
        // Settings, with the about and help views.
        kit::PageSpec::of<displays::setting::SettingPage>(KLUiType::SETTING_PAGE),
    };
    return table;
}

}  // namespace client::ui::data
