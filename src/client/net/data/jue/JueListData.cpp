/*
 * Overwrites the first aura with the same attr, which keeps its place in the list, or appends a
 * new one.
 */
#include "client/net/data/jue/JueListData.h"

namespace client::net::data::jue {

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
