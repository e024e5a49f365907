#include "client/game/mod/ModJue.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"

namespace client::game::mod {

MOD_ROW(ModJue, onJueInfoList, skipped("aura manager"));
MOD_ROW(ModJue, onUpgradeJue, skipped("aura manager"));

}  // namespace client::game::mod
