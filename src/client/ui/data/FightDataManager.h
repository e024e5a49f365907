#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/ui/kit/OpenKey.h"

namespace client::net::data::fight {
class FightReport;
}

namespace client::ui::data {

// The last fight report the server pushed, the replay flag and the robbery's three pick cards;
// one instance for the run (DataCenter::fightData).
class FightDataManager {
public:
    // One pick card of the robbery result window; isselect 1 for the card the player picked.
    struct LotteryCard {
        int id = 0;
        std::string name;
        int isselect = 0;
    };

    // An arena fight that ends without the result page, with card turning switched on: its
    // report and whether the player won.
    struct ArenaFightEnd {
        std::shared_ptr<const net::data::fight::FightReport> report;
        bool won = false;
    };
    // The robbery-style result window over page "05" for it (its row is in the window table).
    static constexpr kit::OpenKey<ArenaFightEnd> ARENA_RESULT_WINDOW{"ARENA_RESULT_WINDOW"};

    // Where every fight report (module 11, action 0) arrives: opens the fight page "07" with it,
    // then keeps it as the last report with the replay flag off.
    void onFight(std::shared_ptr<net::data::fight::FightReport> report);

    std::shared_ptr<net::data::fight::FightReport> fightPeportData;
    bool replay = false;
    std::array<LotteryCard, 3> lottery{};
};

}  // namespace client::ui::data
