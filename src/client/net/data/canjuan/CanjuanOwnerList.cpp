#include "client/net/data/canjuan/CanjuanOwnerList.h"

#include "client/net/data/RecordField.h"
#include <algorithm>

namespace client::net::data::canjuan {

const FieldTable& CanjuanOwnerList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanOwnerList, owner_list),
    };
    return TABLE;
}

std::vector<sns::PlayerSimpleInfo2> CanjuanOwnerList::offered() const {
    const auto& all = owner_list.value();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), OFFERED))};
}

}  // namespace client::net::data::canjuan
