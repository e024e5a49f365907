/*
 * Traces both digging replies and pushes them unchanged, the query and the gain under separate
 * LANGHUANFUDI keys, with no manager step in between.
 */
#include "client/game/mod/ModFudi.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

MOD_ROW(ModFudi, onQueryResult, trace(), push(ClientDataType::LANGHUANFUDI_QUERY));
MOD_ROW(ModFudi, onGainResult, trace(), push(ClientDataType::LANGHUANFUDI_RESULT));

}  // namespace client::game::mod
