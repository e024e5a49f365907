#pragma once

#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/PageKey.h"

namespace client::net::data::fight {
class FightReport;
}

namespace client::ui::data {

// The page ids whose page is opened with a record, typed by that record.
struct PageKeys {
    static constexpr kit::PageKey<net::data::fight::FightReport> FIGHT{KLUiType::FIGHT_PAGE};
    static constexpr kit::PageKey<net::data::fight::FightReport> FIGHT_RESULT{KLUiType::FIGHT_RESULT_PAGE};
};

}  // namespace client::ui::data
