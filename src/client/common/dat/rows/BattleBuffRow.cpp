/*
 * Turns a list of offers into words, one for each entry.
 */
#include "client/common/dat/rows/BattleBuffRow.h"

#include "engine/codec/Json.h"

namespace client::common::dat {

bool BattleBuffRow::fromObject(const Json& value) {
    words.clear();
    if (!value.is_array()) return true;
    // An entry that is no text still takes its place, so later offers keep their index.
    for (const Json& entry : value) words.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    return true;
}

}  // namespace client::common::dat
