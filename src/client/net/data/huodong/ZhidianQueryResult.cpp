/*
 * Removes an open guidance from the list by its position.
 */
#include "client/net/data/huodong/ZhidianQueryResult.h"

namespace client::net::data::huodong {

bool ZhidianQueryResult::removeAt(int index) {
    // The null test is the bounds check that keeps the erase below within the list.
    if (zhidians.at(index) == nullptr) return false;
    // Later guidances move down one: after removeAt(1), the one at position 2 is at 1, so
    // positions held elsewhere go stale.
    zhidians.value().erase(zhidians.value().begin() + index);
    return true;
}

}  // namespace client::net::data::huodong
