#include "client/ui/data/FudiManager.h"

#include "client/net/data/huodong/FudiQueryResult.h"

namespace client::ui::data {

// An id change answers true once; after that only the missing cache does.
bool FudiManager::isRequestFudis() {
    if (preHuoDongID != curHuoDOngID) {
        preHuoDongID = curHuoDOngID;
        return true;
    }
    return !fudis.has_value();
}

void FudiManager::takeReply(const net::data::huodong::FudiQueryResult& reply) {
    curHuoDOngID = reply.huodongId;
    // An empty reply keeps the older tiers, though the id above still changes.
    if (!reply.fudis.value().empty()) fudis = reply.fudis.value();
}

}  // namespace client::ui::data
