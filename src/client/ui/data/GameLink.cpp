#include "client/ui/data/GameLink.h"

#include <utility>

namespace client::ui::data {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
GameLink::Binding& binding() {
    static GameLink::Binding b;
    return b;
}
}  // namespace

// The returned binding lets a caller put the former one back later.
GameLink::Binding GameLink::bind(Binding b) { return std::exchange(binding(), std::move(b)); }

net::client::KLClient* GameLink::client() { return binding().client ? binding().client() : nullptr; }

bool GameLink::isAutoConnected() { return binding().isAutoConnected && binding().isAutoConnected(); }

void GameLink::reconnect() {
    if (binding().reconnect) binding().reconnect();
}

}  // namespace client::ui::data
