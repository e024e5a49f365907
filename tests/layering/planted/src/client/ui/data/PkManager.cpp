#include "client/ui/data/PkManager.h"
#include "client/net/client/handlers/ArenaProcessor.h"
void PkManager::requestUpdateScore() { commandClient("arena score")->modArena().requestUpdateScore(); }
