/*
 * Passes the game class on to the container if the reference still yields one, and otherwise drops
 * the request.
 */
#include "client/utils/InstanceCache.h"

#include "client/GameContainer.h"

namespace client::utils {

engine::core::NodeRef<GameContainer> InstanceCache::gameContainer;

void InstanceCache::showGame(const GameClass& gameClass) {
    if (GameContainer* container = gameContainer.get()) container->showGame(gameClass);
}

}  // namespace client::utils
