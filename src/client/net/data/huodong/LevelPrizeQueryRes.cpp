/*
 * Treats an array of levels as a set: add asks has first, so a level already held is not appended
 * again.
 */
#include "client/net/data/huodong/LevelPrizeQueryRes.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::huodong {

bool LevelPrizeQueryRes::has(int level) const {
    for (const Json& held : levels) {
        // The elements are Json, so each is converted to an int before the comparison.
        if (EcmaConvert::toInt32(held) == level) return true;
    }
    return false;
}

bool LevelPrizeQueryRes::add(int level) {
    if (has(level)) return false;
    levels.value().push_back(level);
    return true;
}

}  // namespace client::net::data::huodong
