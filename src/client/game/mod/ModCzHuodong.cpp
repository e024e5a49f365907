/*
 * Binds the recharge-activity callbacks to their delivery steps, one row per callback. A row
 * traces the reply and then either hands it to a CzylDataManager method or pushes it under a
 * ClientDataType key. The manager form used here names only the method, so the manager is chosen
 * by the class that method belongs to.
 */
#include "client/game/mod/ModCzHuodong.h"

#include "client/game/dataCenter/ClientDataType.h"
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

using dataCenter::ClientDataType;
using ui::data::CzylDataManager;

MOD_ROW(ModCzHuodong, onQueryResult, trace(), manager(&CzylDataManager::receiveCZYLResult));
MOD_ROW(ModCzHuodong, onGainResult, trace(), manager(&CzylDataManager::receiveCZYLGainResult));
MOD_ROW(ModCzHuodong, onQueryConsumeHuodongRes, trace(), push(ClientDataType::CONSUME_REBATE_QUERY));
MOD_ROW(ModCzHuodong, onGainGainConsumeAmountPrizeRes, trace(), push(ClientDataType::CONSUME_REBATE_GAIN));
// With trace() as the only step in this row and the next, a screen that shows the ranking would
// need a push or manager step added here.
MOD_ROW(ModCzHuodong, onQueryConsumeRankListRes, trace());
MOD_ROW(ModCzHuodong, onGainConsumeRankPrizeRes, trace());
MOD_ROW(ModCzHuodong, onQueryMonthCardHuodongRes, trace(), push(ClientDataType::MONTH_CARD_QUERY));
MOD_ROW(ModCzHuodong, onGainGainMonthCardPrizeRes, trace(), push(ClientDataType::MONTH_CARD_GAIN));
MOD_ROW(ModCzHuodong, onQueryInvPrize, trace(), push(ClientDataType::INVITATION_CODE_QUERY));
// ConsumeHuodongGainRes is also the payload of both spending-prize callbacks, so the key, not the
// type, tells a reader which claim was answered.
MOD_ROW(ModCzHuodong, onGainInvPrize, trace(), push(ClientDataType::INVITATION_CODE_GAIN));

}  // namespace client::game::mod
