#include "client/game/mod/ModCzHuodong.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/ConsumeRankList.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/ui/data/CzylDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::CzylDataManager;

MOD_ROW(ModCzHuodong, onQueryResult, trace(), manager(&DataCenter::czylData, &CzylDataManager::receiveCZYLResult));
MOD_ROW(ModCzHuodong, onGainResult, trace(), manager(&DataCenter::czylData, &CzylDataManager::receiveCZYLGainResult));
MOD_ROW(ModCzHuodong, onQueryConsumeHuodongRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onGainGainConsumeAmountPrizeRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onQueryConsumeRankListRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onGainConsumeRankPrizeRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onQueryMonthCardHuodongRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onGainGainMonthCardPrizeRes, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onQueryInvPrize, trace(), skipped("activities manager"));
MOD_ROW(ModCzHuodong, onGainInvPrize, trace(), skipped("activities manager"));

}  // namespace client::game::mod
