#include "client/game/mod/ModLTHuodong.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"

namespace client::game::mod {

using dataCenter::ClientDataType;

MOD_ROW(ModLTHuodong, onLTQuery, skipped("reward manager"));
MOD_ROW(ModLTHuodong, onLTUpdate, skipped("reward manager"));
MOD_ROW(ModLTHuodong, handleLTGain, skipped("reward manager"));

void ModLTHuodong::handleLTGainNum(int num, int open) {
    const engine::codec::Json count{{"num", num}, {"open", open}};
    runRow("handleLTGainNum", count, trace(), push(ClientDataType::REWARD_ITEMS_UPDATE));
}

}  // namespace client::game::mod
