#include "client/net/data/fight/FightTeam.h"

namespace client::net::data::fight {

std::string FightTeam::shownName() const {
    if (!name) return std::string();
    // Cut after 16 characters (UTF-8 code points), never inside one.
    std::size_t at = 0;
    std::size_t count = 0;
    while (at < name->size() && count < SHOWN_NAME_LENGTH) {
        ++at;
        while (at < name->size() && (static_cast<unsigned char>((*name)[at]) & 0xC0) == 0x80) ++at;
        ++count;
    }
    return name->substr(0, at);
}

}  // namespace client::net::data::fight
