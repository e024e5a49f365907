/*
 * Reads a pattern once into an ordered list of character ranges, each accepting or refusing, which
 * accepts() then runs through for every character.
 */
#include "engine/ui/CharacterFilter.h"

#include "engine/ui/Utf8.h"

namespace engine::ui {

CharacterFilter::CharacterFilter(std::string_view pattern) {
    std::u32string p = decodeUtf8(pattern);
    // In "[a\]" the last bracket is escaped, so both brackets are ordinary characters.
    const bool escapedClose = p.size() >= 3 && p[p.size() - 2] == U'\\';
    if (p.size() >= 2 && p.front() == U'[' && p.back() == U']' && !escapedClose) p = p.substr(1, p.size() - 2);
    bool refuse = false;
    std::size_t i = 0;
    auto next = [&](char32_t& out) {
        if (i >= p.size()) return false;
        // A backslash at the very end has nothing to escape and stands for itself.
        if (p[i] == U'\\' && i + 1 < p.size()) ++i;
        out = p[i++];
        return true;
    };
    while (i < p.size()) {
        if (p[i] == U'^') {
            refuse = !refuse;
            ++i;
            continue;
        }
        char32_t first = 0;
        if (!next(first)) break;
        char32_t last = first;
        // A "-" at the end is no range: "a-" lists both characters. A reversed range such as "z-a"
        // is turned round.
        if (i + 1 < p.size() && p[i] == U'-') {
            ++i;
            next(last);
            if (last < first) std::swap(first, last);
        }
        rules_.push_back({first, last, refuse});
        anyAccepting_ = anyAccepting_ || !refuse;
    }
}

// With "a-z^m", "b" is accepted, "m" matches both rules and is refused by the later one, and "5"
// matches none and is refused.
bool CharacterFilter::accepts(char32_t c) const {
    if (rules_.empty()) return true;
    // With only refusals listed, everything else is accepted; the last matching rule decides.
    bool accepted = !anyAccepting_;
    for (const Rule& r : rules_)
        if (c >= r.first && c <= r.last) accepted = !r.refuse;
    return accepted;
}

}  // namespace engine::ui
