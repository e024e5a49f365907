#pragma once

#include <string>

#include "client/net/data/cashshop/RecruitRes.h"

namespace client::ui::data {

// What the crew-obtained view is opened with after a recruit or a crew fusion: the member's
// card, the page its continue button returns to, and whether a cash-shop recruit's bonus rolls
// (with the tutorial's step) once the view shows.
struct RecruitShow {
    net::data::cashshop::RecruitRes card;
    std::string fromPage;
    bool roulette = false;
};

}  // namespace client::ui::data
