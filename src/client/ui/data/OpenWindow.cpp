/*
 * Looks up the window table row for a key, lets the row make the window, and hands it to the
 * pop-up manager either at once or through its delayed queue.
 */
#include "client/ui/data/OpenWindow.h"

#include "client/game/dataCenter/WindowTable.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"

namespace client::ui::data {

Opened openWindowOf(const void* key, const void* record, Show show) {
    using game::dataCenter::WindowTable;
    const WindowTable::Row* row = WindowTable::find(key);
    if (!row || !row->make) return {};
    WindowTable::Window window = row->make(record);
    if (!window) return {};
    components::VJBaseControl& made = *window;
    // Taken before the window is moved away below, since the unique pointer is empty afterwards.
    const Opened opened{&made, row->view(made)};
    if (show != Show::POP_UP) {
        components::KLPopUpManager::addDelayPop(std::move(window), show == Show::QUEUED_LAST);
        return opened;
    }
    // Without a stage there is no pop-up layer, and the window is gone again.
    return components::KLPopUpManager::addPopUp(std::move(window)) ? opened : Opened{};
}

}  // namespace client::ui::data
