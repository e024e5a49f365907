/*
 * Passes the score request on to the arena module of the command client.
 */
#include "client/ui/data/PkManager.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "../displays/pk/PkResultWindow.h"
void PkManager::requestUpdateScore() { commandClient("arena score")->modArena().requestUpdateScore(); }
