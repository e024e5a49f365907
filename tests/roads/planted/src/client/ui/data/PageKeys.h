/*
 * Ties the fight page's id to the FightReport type in one key.
 */
#pragma once
#include "client/ui/data/KLUiType.h"
struct PageKeys {
    static constexpr kit::PageKey<FightReport> FIGHT{KLUiType::FIGHT_PAGE};
};
