/*
 * Passes both stakes-game replies to hooks kept in the data centre; the text in each row names the
 * receiver, the stakes game manager.
 */
#include "client/game/mod/ModCaiQuan.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"

namespace client::game::mod {

using Hooks = dataCenter::DataCenter::FeatureHooks;

MOD_ROW(ModCaiQuan, onQueryResult, trace(), hook(&Hooks::caiQuanOnUpdateQueryResult, "stakes game manager"));
MOD_ROW(ModCaiQuan, onDoResult, trace(), hook(&Hooks::caiQuanOnCaiQuanResult, "stakes game manager"));

}  // namespace client::game::mod
