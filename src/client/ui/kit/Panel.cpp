#include "client/ui/kit/Panel.h"

#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"

namespace client::ui::kit {

using components::KLPopUpManager;

void Panel::close() {
    if (!isOpen()) return;
    if (_popUp && KLPopUpManager::removePopUp(*this, true)) return;
    removeFromParent(true);
}

Panel* Panel::popUp(std::unique_ptr<Panel> panel, bool modal) {
    if (!panel) return nullptr;
    panel->_popUp = true;
    auto* shown = static_cast<Panel*>(KLPopUpManager::addPopUp(std::move(panel), modal));
    // The pop-up manager raises the busy overlay until a window is built; a panel comes built.
    components::Loading::hideLoading();
    return shown;
}

}  // namespace client::ui::kit
