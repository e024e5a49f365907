/*
 * Sends the dice-board replies straight to the UI, with no manager in between: each row traces its
 * reply and pushes it under a TANBAO key of its own, so a reader of a key must expect that
 * callback's payload type.
 */
#include "client/game/mod/ModDie.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/DieRes.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

MOD_ROW(ModDie, onOpenResult, trace(), push(ClientDataType::TANBAO_OPEN));
MOD_ROW(ModDie, onQueryResult, trace(), push(ClientDataType::TANBAO_REQUEST));
MOD_ROW(ModDie, onDieResult, trace(), push(ClientDataType::TANBAO_DIE));
MOD_ROW(ModDie, onGainResult, trace(), push(ClientDataType::TANBAO_GAIN));

}  // namespace client::game::mod
