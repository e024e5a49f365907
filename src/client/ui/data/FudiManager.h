#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/net/data/huodong/FudisInfo.h"

namespace client::net::data::huodong {
class FudiQueryResult;
}  // namespace client::net::data::huodong

namespace client::ui::data {

// The treasure-land cache: the digging tiers and the activity ids across openings of the
// activity hub, so that the hub asks for the tiers only when it has none or the server has
// started a new run of the activity. Lives for the run; a logout keeps it.
class FudiManager {
public:
    // The cached tiers in tier order; none until a reply with tiers reached the digging cell.
    std::optional<std::vector<net::data::huodong::FudisInfo>> fudis;
    // The activity id the hub remembered at its previous opening; none at first.
    std::optional<std::string> preHuoDongID;
    // The activity id of the last reply that reached the digging cell; none at first.
    std::optional<std::string> curHuoDOngID;

    // Whether a hub opening asks for the tiers: when the activity changed since the previous
    // opening (which then remembers the new id), or when no tiers are cached.
    bool isRequestFudis();
    // A query reply the digging cell received: its activity id, and its tiers unless it has none.
    void takeReply(const net::data::huodong::FudiQueryResult& reply);
};

}  // namespace client::ui::data
