#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/ui/data/PkManager.h"
// A screen asks its manager: commandClient("arena") in a comment is no call.
void refresh() { pk().requestUpdateScore(); }
void challenge() { commandClient("arena challenge")->modArena().requestFight(1, 2); }
