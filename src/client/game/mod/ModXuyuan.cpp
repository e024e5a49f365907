/*
 * Traces both prayer replies, then pushes the first to the screens and gives the second to a hook.
 */
#include "client/game/mod/ModXuyuan.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using Hooks = dataCenter::DataCenter::FeatureHooks;

MOD_ROW(ModXuyuan, onQueryResult, trace(), push(ClientDataType::XU_YUAN_DATA));
// With the hook unset the outcome is dropped after "onXuyuanResult: no prayer yet, skipped".
MOD_ROW(ModXuyuan, onXuyuanResult, trace(), hook(&Hooks::qiyuOnXuyuanResult, "prayer"));

}  // namespace client::game::mod
