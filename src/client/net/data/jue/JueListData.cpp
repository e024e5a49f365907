#include "client/net/data/jue/JueListData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::jue {

const FieldTable& JueListData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(JueListData, juelist),
    };
    return TABLE;
}

void JueListData::putJue(const JueData& jue) {
    for (JueData& held : juelist) {
        if (held.attr == jue.attr) {
            held = jue;
            return;
        }
    }
    juelist.value().push_back(jue);
}

}  // namespace client::net::data::jue
