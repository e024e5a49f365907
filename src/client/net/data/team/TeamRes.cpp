/*
 * Applies a pushed title to the list held.
 */
#include "client/net/data/team/TeamRes.h"

namespace client::net::data::team {

void TeamRes::putChengJiu(const chengjiu::ChengJiuInfo& title) {
    for (chengjiu::ChengJiuInfo& held : chengJiu) {
        if (held.id == title.id) {
            held = title;
            // Stops at the first match; without this the title would also be appended below.
            return;
        }
    }
    chengJiu.value().push_back(title);
}

}  // namespace client::net::data::team
