/*
 * Cuts the list of fragment holders down to those offered for robbing.
 */
#include "client/net/data/canjuan/CanjuanOwnerList.h"

#include <algorithm>

namespace client::net::data::canjuan {

std::vector<sns::PlayerSimpleInfo2> CanjuanOwnerList::offered() const {
    const auto& all = owner_list.value();
    // The smaller of size and OFFERED keeps the end iterator in range: two holders yield two, none
    // an empty vector.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), OFFERED))};
}

}  // namespace client::net::data::canjuan
