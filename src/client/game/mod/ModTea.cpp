#include "client/game/mod/ModTea.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/TeaQueryResult.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

// The state query and a bait choice land under one key.
MOD_ROW(ModTea, onQueryTea, trace(), push(ClientDataType::KAOROU_DIANCAN_RES));
MOD_ROW(ModTea, onRequestChooseTeaBag, trace(), push(ClientDataType::KAOROU_DIANCAN_RES));
MOD_ROW(ModTea, onRequestDrink, trace(), push(ClientDataType::KAOROU_KAICHI_RES));
MOD_ROW(ModTea, onRequestExchange, trace(), push(ClientDataType::KAOROU_DUIHUAN_RES));

}  // namespace client::game::mod
