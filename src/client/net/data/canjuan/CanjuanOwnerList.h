#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/sns/PlayerSimpleInfo2.h"

#include <cstddef>
#include <vector>

namespace client::net::data::canjuan {

// Players holding a fragment (module 6, actions 4 and 10).
class CanjuanOwnerList : public ProtoObj {
public:
    RECORD(CanjuanOwnerList);
    static constexpr std::size_t OFFERED = 3;

    FIELD(ArrayObj<sns::PlayerSimpleInfo2>, owner_list);

    // The holders offered for robbing: at most the first three.
    std::vector<sns::PlayerSimpleInfo2> offered() const;
};

}  // namespace client::net::data::canjuan
