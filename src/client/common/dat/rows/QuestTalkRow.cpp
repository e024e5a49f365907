#include "client/common/dat/rows/QuestTalkRow.h"

#include <charconv>

#include "engine/codec/Json.h"

namespace client::common::dat {

const QuestTalkLine* QuestTalkRow::line(int index) const {
    const auto it = _lines.find(index);
    return it == _lines.end() ? nullptr : &it->second;
}

bool QuestTalkRow::fromObject(const Json& value) {
    _lines.clear();
    if (!value.is_object()) return true;
    for (const auto& [key, line] : value.items()) {
        int index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // Only members named by a whole index that hold a line are lines.
        if (error != std::errc() || end != key.data() + key.size() || !line.is_object()) continue;
        _lines[index].fromObject(line);
    }
    return true;
}

}  // namespace client::common::dat
