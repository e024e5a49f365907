/*
 * Pushes the query and eat replies under one key, which works because both carry the same ChiJiRes
 * record type.
 */
#include "client/game/mod/ModChiji.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/ChiJiRes.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

MOD_ROW(ModChiji, onQueryResult, trace(), push(ClientDataType::LA_MIAN_DATA));
MOD_ROW(ModChiji, onEatResult, trace(), push(ClientDataType::LA_MIAN_DATA));

}  // namespace client::game::mod
