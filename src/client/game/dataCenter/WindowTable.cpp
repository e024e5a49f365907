/*
 * Looks up a window's row by scanning the table for the open key's address.
 */
#include "client/game/dataCenter/WindowTable.h"

namespace client::game::dataCenter {

const WindowTable::Row* WindowTable::find(const void* key) {
    for (const Row& row : rows())
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace client::game::dataCenter
