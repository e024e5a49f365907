#pragma once

#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/PageKey.h"

namespace client::net::data::fight {
class FightReport;
}
namespace client::ui::displays::family::familyFight {
class FFFightReport;
}

namespace client::ui::data {

struct RecruitShow;

// The page ids whose page is opened with a record, typed by that record.
struct PageKeys {
    static constexpr kit::PageKey<net::data::fight::FightReport> FIGHT{KLUiType::FIGHT_PAGE};
    static constexpr kit::PageKey<net::data::fight::FightReport> FIGHT_RESULT{KLUiType::FIGHT_RESULT_PAGE};
    // The guild-war replay, opened by the war page with the report it was sent.
    static constexpr kit::PageKey<displays::family::familyFight::FFFightReport> FAMILY_FIGHT{
        KLUiType::FAMILY_FIGHT_PAGE};
    // The crew-obtained view, opened after a recruit or a crew fusion with the member it shows.
    static constexpr kit::PageKey<RecruitShow> RECRUIT{KLUiType::DISCIPLE_GET_PAGE};
};

}  // namespace client::ui::data
