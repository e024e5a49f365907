/*
 * Traces the role, skill and equipment collections and hands none of them to a screen or manager.
 */
#include "client/game/mod/ModCollect.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/collect/CollectData.h"

namespace client::game::mod {

MOD_ROW(ModCollect, onRoleCollections, trace());
MOD_ROW(ModCollect, onSkillCollections, trace());
MOD_ROW(ModCollect, onEquipCollections, trace());

}  // namespace client::game::mod
