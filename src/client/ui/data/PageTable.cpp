#include "client/ui/data/PageTable.h"

#include <vector>

#include "client/fight/FightPage2.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/setting/SettingPage.h"

namespace client::ui::data {

std::span<const kit::PageSpec> PageTable::rows() {
    // Rows join as the pages' classes arrive; a page opened with a record registers through
    // its key in PageKeys.
    static const std::vector<kit::PageSpec> table = {
        // The fight and its result: full screen, a new page for every fight.
        kit::PageSpec::of<fight::FightPage2>(PageKeys::FIGHT, {.type = KLWindowType::FULL_SCREEN}),
        kit::PageSpec::of<displays::fight::FightResultPage>(PageKeys::FIGHT_RESULT,
                                                            {.type = KLWindowType::FULL_SCREEN}),
        // Settings, with the about and help views.
        kit::PageSpec::of<displays::setting::SettingPage>(KLUiType::SETTING_PAGE),
    };
    return table;
}

}  // namespace client::ui::data
