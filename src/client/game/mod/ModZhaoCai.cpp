#include "client/game/mod/ModZhaoCai.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

// The state's record stamps its arrival time (initTime) itself when it is decoded.
MOD_ROW(ModZhaoCai, onQueryResult, push(ClientDataType::ZHAOCAI_QUERY));
MOD_ROW(ModZhaoCai, onZhaoCaiResult, push(ClientDataType::ZHAOCAI_RESULT));
MOD_ROW(ModZhaoCai, onZhaoCaiMessege, push(ClientDataType::ZHAOCAI_MSG));

}  // namespace client::game::mod
