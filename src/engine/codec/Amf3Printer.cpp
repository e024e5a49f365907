#include "engine/codec/Amf3Printer.h"

#include "engine/codec/Amf3Input.h"
#include "engine/codec/Json.h"
#include "engine/codec/KeyHash.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

namespace engine::codec {
namespace {

// Objects up to this many members look for a repeated name by a scan; larger ones whose names
// come in ascending order (as a table's row ids mostly do) compare each with the one before,
// and the others keep a hash table of their names.
constexpr std::size_t SCAN_NAMES = 16;

// The names of one object being printed, to tell a repeated one (which the tree keeps once,
// with its last value, so this text cannot say it).
class NameCheck {
public:
    void start() {
        if (tableUsed_) std::fill(slots_.begin(), slots_.end(), Slot{});
        tableUsed_ = false;
        orderKnown_ = false;
        // The places of the object before at this level, whose names were all told apart.
        known_.swap(places_);
        places_.clear();
        matching_ = true;
        names_.clear();
        probesLeft_ = 0;
        crowded_ = false;
    }

    // False when the name came before, or when names crowd into a few slots of the table (as
    // names made against its hash would): the printer then leaves the value to the tree.
    // `place` is the name's place in the input's string table, if it has one.
    bool add(std::string_view name, std::size_t place = Amf3Input::NOT_IN_TABLE) {
        const std::size_t count = names_.size();
        if (count < SCAN_NAMES) {
            // Rows mostly name the same strings of the table in the same order as the row before,
            // where they were found distinct: while this one does, there is nothing to compare.
            matching_ =
                matching_ && count < known_.size() && known_[count] == place && place != Amf3Input::NOT_IN_TABLE;
            if (!matching_) {
                for (const std::string_view earlier : names_) {
                    if (sameKey(earlier, name)) return false;
                }
            }
            names_.push_back(name);
            places_.push_back(place);
            return true;
        }
        if (!tableUsed_) {
            if (!orderKnown_) {
                orderKnown_ = true;
                ascending_ =
                    std::adjacent_find(names_.begin(), names_.end(), [](std::string_view a, std::string_view b) {
                        return !keyBefore(a, b);
                    }) == names_.end();
            }
            if (ascending_ && keyBefore(names_.back(), name)) {
                names_.push_back(name);
                return true;
            }
            // Out of order: every name so far goes into the table.
            tableUsed_ = true;
            grow();
        }
        if (names_.size() * 2 >= slots_.size()) grow();
        probesLeft_ += 4;
        if (crowded_ || !insert(name, names_.size())) return false;
        names_.push_back(name);
        return true;
    }

private:
    // A slot holds a name's place + 1 (0 when free) and the upper bits of its hash, so a probe
    // seldom has to look at the name itself.
    struct Slot {
        std::uint32_t place = 0;
        std::uint32_t tag = 0;
    };

    bool insert(std::string_view name, std::size_t place) {
        const std::uint64_t hash = keyHash(name);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.place == 0) {
                slot = Slot{static_cast<std::uint32_t>(place + 1), tag};
                return true;
            }
            if (slot.tag == tag && sameKey(names_[slot.place - 1], name)) return false;
            if (probesLeft_-- == 0) {
                crowded_ = true;
                return false;
            }
        }
    }

    void grow() {
        slots_.assign(std::bit_ceil(std::max<std::size_t>(64, 4 * names_.size())), Slot{});
        probesLeft_ += 4 * names_.size();
        for (std::size_t i = 0; i < names_.size() && !crowded_; ++i) insert(names_[i], i);
    }

    std::vector<std::string_view> names_;
    std::vector<Slot> slots_;
    // The table places of the first names of this object, and of the object before.
    std::vector<std::size_t> places_;
    std::vector<std::size_t> known_;
    // This object's names so far are at the places the object before had.
    bool matching_ = false;
    // The table holds this object's names.
    bool tableUsed_ = false;
    // Each name of the first SCAN_NAMES came after the one before it (once orderKnown_).
    bool ascending_ = true;
    bool orderKnown_ = false;
    std::size_t probesLeft_ = 0;
    // The probes ran out: no name is taken as new any more.
    bool crowded_ = false;
};

// The text being written, lengthened a step at a time and written to with plain copies.
class Output {
public:
    explicit Output(std::string& text) : text_(text), at_(text.size()) {}
    // Ends the text after what was written.
    void finish() { text_.resize(at_); }
    // Where the next text goes, and a step back to such a place (dropping what came after it).
    std::size_t mark() const { return at_; }
    void rewind(std::size_t at) { at_ = at; }

    // Room for n bytes, and SLACK bytes past them that a writer may fill with what later text
    // writes over (or finish() cuts off).
    char* room(std::size_t n) {
        if (text_.size() - at_ < n + SLACK) [[unlikely]]
            grow(n);
        char* at = text_.data() + at_;
        at_ += n;
        return at;
    }
    void put(char c) { *room(1) = c; }
    // Lets `append` add to the text itself, then goes on after what it added.
    template <class Append>
    bool appendDirect(Append&& append) {
        text_.resize(at_);
        const bool ok = append(text_);
        at_ = text_.size();
        return ok;
    }
    void put(std::string_view text) { std::memcpy(room(text.size()), text.data(), text.size()); }
    // A line break, then indent spaces.
    void newLine(unsigned indent) {
        char* at = room(indent + 1);
        *at = '\n';
        spaces(at + 1, indent);
    }

    // Writes indent spaces at a place that room() gave, in one fixed-size copy where the slack
    // takes it.
    static void spaces(char* at, unsigned indent) {
        static constexpr char SPACES[SLACK + 1] = "                                ";
        if (indent <= SLACK) {
            std::memcpy(at, SPACES, SLACK);
        } else {
            std::memset(at, ' ', indent);
        }
    }

    static constexpr std::size_t SLACK = 32;

    // A text as a JSON string, as appendJsonString writes it; `plain` says whether it goes out
    // as it is (isPlainJsonText).
    void putString(std::string_view text, bool plain) {
        if (!plain) {
            std::string escaped;
            appendJsonString(escaped, text);
            put(escaped);
            return;
        }
        char* at = room(text.size() + 2);
        *at = '"';
        std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
    }

private:
    // The text is made longer a step at a time, so the bytes it is filled with are still in the
    // cache when they are written over; its storage grows as a string's does.
    [[gnu::noinline]] void grow(std::size_t n) { text_.resize(at_ + n + SLACK + GROWTH_STEP); }

    static constexpr std::size_t GROWTH_STEP = 64 * 1024;

    std::string& text_;
    std::size_t at_;
};

// Reads values as the tree decoder does, charging the same costs and meeting the same
// limits, and writes their text as the tree would print. Any value it cannot print for sure
// ends the run with false.
class Printer {
public:
    Printer(std::span<const std::uint8_t> data, std::string& out, const Amf3Limits& limits,
            const Amf3BytesPrinter* topBytes)
        : in_(data), out_(out), limits_(limits), topBytes_(topBytes) {}

    bool run(unsigned indent) {
        if (!printValue(0, indent)) return false;
        out_.finish();
        return true;
    }

    // Prints the value of the top object's member `wanted`, skipping the others.
    Amf3MemberPrint runMember(std::string_view wanted) {
        std::uint8_t marker = 0;
        std::uint32_t header = 0;
        std::size_t traitIndex = 0;
        if (!in_.readByte(marker) || static_cast<Amf3Marker>(marker) != Amf3Marker::OBJECT ||
            !readInlineHeader(0, header) || !in_.readTraits(header, traitIndex)) {
            return Amf3MemberPrint::UNSURE;
        }
        const std::size_t start = out_.mark();
        bool found = false;
        const auto visit = [&](std::string_view name) {
            if (name != wanted) return skipValue(1);
            // A later member of the same name replaces the earlier, as in the tree.
            out_.rewind(start);
            found = true;
            return printValue(1, 0);
        };
        const std::size_t sealedCount = in_.traits(traitIndex).sealedCount;
        for (std::size_t i = 0; i < sealedCount; ++i) {
            if (!visit(in_.sealedName(traitIndex, i))) return Amf3MemberPrint::UNSURE;
        }
        if (in_.traits(traitIndex).dynamic) {
            for (;;) {
                std::string_view name;
                if (!in_.readString(name)) return Amf3MemberPrint::UNSURE;
                if (name.empty()) break;
                if (!visit(name)) return Amf3MemberPrint::UNSURE;
            }
        }
        if (!found) return Amf3MemberPrint::MISSING;
        out_.finish();
        return Amf3MemberPrint::PRINTED;
    }

private:
    bool charge(std::size_t n) {
        used_ += n;
        return used_ <= limits_.maxOutputBytes;
    }

    bool printValue(std::size_t depth, unsigned indent) {
        std::uint8_t marker = 0;
        if (!in_.readByte(marker) || !charge(AMF3_VALUE_COST)) return false;
        switch (static_cast<Amf3Marker>(marker)) {
            case Amf3Marker::UNDEFINED:
            case Amf3Marker::NULL_VALUE:
                out_.put("null");
                return true;
            case Amf3Marker::FALSE_VALUE:
                out_.put("false");
                return true;
            case Amf3Marker::TRUE_VALUE:
                out_.put("true");
                return true;
            case Amf3Marker::INTEGER: {
                std::int32_t v = 0;
                if (!in_.readInt29(v)) return false;
                char digits[16];
                out_.put(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, v).ptr));
                return true;
            }
            case Amf3Marker::DOUBLE: {
                double d = 0;
                if (!in_.readDouble(d)) return false;
                if (!std::isfinite(d)) {
                    out_.put("null");
                    return true;
                }
                char digits[64];
                out_.put(std::string_view(digits, writeJsonDouble(digits, digits + sizeof digits, d)));
                return true;
            }
            case Amf3Marker::STRING: {
                std::string_view s;
                std::size_t place = 0;
                if (!in_.readString(s, place) || !charge(s.size())) return false;
                out_.putString(s, isPlain(s, place));
                return true;
            }
            case Amf3Marker::ARRAY:
                return printArray(depth, indent);
            case Amf3Marker::OBJECT:
                return printObject(depth, indent);
            case Amf3Marker::BYTE_ARRAY:
                return depth == 1 && topBytes_ && printBytes(indent);
            default:
                return false;
        }
    }

    // A byte array given inline, read (and charged) as the tree decoder reads it, printed by
    // the caller's printer.
    bool printBytes(unsigned indent) {
        std::uint32_t header = 0;
        if (!in_.readU29(header) || (header & 1u) == 0) return false;
        std::string_view bytes;
        if (!in_.readBytes(header >> 1, bytes) || !charge(bytes.size())) return false;
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        return out_.appendDirect([&](std::string& text) { return (*topBytes_)(data, text, indent); });
    }

    // Whether a string read from the input goes out as it is: found once for each string of
    // the table, however often it is named.
    bool isPlain(std::string_view text, std::size_t place) {
        if (place == Amf3Input::NOT_IN_TABLE) return isPlainJsonText(text);
        if (place >= plainness_.size()) plainness_.resize(place + 1, Plainness::UNKNOWN);
        Plainness& known = plainness_[place];
        if (known == Plainness::UNKNOWN) known = isPlainJsonText(text) ? Plainness::PLAIN : Plainness::ESCAPED;
        return known == Plainness::PLAIN;
    }

    // A member: its name (`plain` as isPlainJsonText finds it), then its value one level in.
    bool printMember(std::string_view name, bool plain, std::size_t& count, std::size_t depth, unsigned indent) {
        if (count >= AMF3_MAX_MEMBERS || !charge(AMF3_MEMBER_COST + name.size())) return false;
        const char opening = count++ == 0 ? '{' : ',';
        if (plain) {
            // The common case in one piece: the separator, the line, the quoted name.
            char* at = out_.room(name.size() + indent + 8);
            at[0] = opening;
            at[1] = '\n';
            Output::spaces(at + 2, indent + 2);
            at += indent + 4;
            *at++ = '"';
            std::memcpy(at, name.data(), name.size());
            at += name.size();
            // Into the output's room, which is no C string: the quote, colon and space alone.
            std::memcpy(at, "\": ", 3);  // NOLINT(bugprone-not-null-terminated-result)
        } else {
            out_.put(opening);
            out_.newLine(indent + 2);
            out_.putString(name, false);
            out_.put(": ");
        }
        return printValue(depth + 1, indent + 2);
    }

    // The end of an array or object of count entries.
    void close(std::size_t count, unsigned indent, std::string_view empty, char last) {
        if (count == 0) {
            out_.put(empty);
            return;
        }
        out_.newLine(indent);
        out_.put(last);
    }

    // The header of an array or object that is given inline, within the depth limit. A
    // reference repeats an earlier value, which this run does not keep.
    bool readInlineHeader(std::size_t depth, std::uint32_t& header) {
        return in_.readU29(header) && (header & 1u) != 0 && depth < limits_.maxDepth;
    }

    // Members given by name, up to the empty name.
    bool printNamedMembers(NameCheck& names, std::size_t& count, std::size_t depth, unsigned indent) {
        for (;;) {
            std::string_view name;
            std::size_t place = 0;
            if (!in_.readString(name, place)) return false;
            if (name.empty()) return true;
            if (!names.add(name, place) || !printMember(name, isPlain(name, place), count, depth, indent)) return false;
        }
    }

    bool printArray(std::size_t depth, unsigned indent) {
        std::uint32_t header = 0;
        if (!readInlineHeader(depth, header)) return false;
        const std::size_t denseCount = header >> 1;
        // Named members first: with any, the array is an object with the dense elements
        // under their index.
        NameCheck& names = nameCheck(depth);
        names.start();
        std::size_t count = 0;
        if (!printNamedMembers(names, count, depth, indent)) return false;
        if (denseCount > in_.remaining()) return false;
        if (count == 0) {
            for (std::size_t i = 0; i < denseCount; ++i) {
                out_.put(i == 0 ? '[' : ',');
                out_.newLine(indent + 2);
                if (!printValue(depth + 1, indent + 2)) return false;
            }
            close(denseCount, indent, "[]", ']');
            return true;
        }
        for (std::size_t i = 0; i < denseCount; ++i) {
            // The check keeps views of the names, so an index name is kept for the run.
            const std::string_view name = indexNames_.emplace_back(std::to_string(i));
            if (!names.add(name) || !printMember(name, true, count, depth, indent)) return false;
        }
        close(count, indent, "{}", '}');
        return true;
    }

    bool printObject(std::size_t depth, unsigned indent) {
        std::uint32_t header = 0;
        if (!readInlineHeader(depth, header)) return false;
        std::size_t traitIndex = 0;
        if (!in_.readTraits(header, traitIndex)) return false;
        // Nested objects may grow the trait table: index it afresh on each member.
        const std::size_t sealedCount = in_.traits(traitIndex).sealedCount;
        const bool dynamic = in_.traits(traitIndex).dynamic;
        // Distinct sealed names alone need no check; dynamic members may repeat any name.
        const bool check = dynamic || !in_.traits(traitIndex).uniqueSealed;
        NameCheck& names = nameCheck(depth);
        names.start();
        std::size_t count = 0;
        for (std::size_t i = 0; i < sealedCount; ++i) {
            const std::string_view name = in_.sealedName(traitIndex, i);
            if (check && !names.add(name)) return false;
            if (!printMember(name, isPlainJsonText(name), count, depth, indent)) return false;
        }
        if (dynamic && !printNamedMembers(names, count, depth, indent)) return false;
        close(count, indent, "{}", '}');
        return true;
    }

    // Reads past a value as the tree decoder would read it (entering its strings and traits in
    // the tables, for the values after it), making nothing of it. What the printer would leave
    // to the tree (references to earlier values, dates, XML) ends the run with false too.
    bool skipValue(std::size_t depth) {
        std::uint8_t marker = 0;
        if (!in_.readByte(marker)) return false;
        switch (static_cast<Amf3Marker>(marker)) {
            case Amf3Marker::UNDEFINED:
            case Amf3Marker::NULL_VALUE:
            case Amf3Marker::FALSE_VALUE:
            case Amf3Marker::TRUE_VALUE:
                return true;
            case Amf3Marker::INTEGER: {
                std::uint32_t v = 0;
                return in_.readU29(v);
            }
            case Amf3Marker::DOUBLE: {
                double d = 0;
                return in_.readDouble(d);
            }
            case Amf3Marker::STRING: {
                std::string_view text;
                return in_.readString(text);
            }
            case Amf3Marker::ARRAY:
                return skipArray(depth);
            case Amf3Marker::OBJECT:
                return skipObject(depth);
            case Amf3Marker::BYTE_ARRAY: {
                std::uint32_t header = 0;
                std::string_view bytes;
                return in_.readU29(header) && (header & 1u) != 0 && in_.readBytes(header >> 1, bytes);
            }
            default:
                return false;
        }
    }

    // Named values up to the empty name.
    bool skipNamedValues(std::size_t depth) {
        for (;;) {
            std::string_view name;
            if (!in_.readString(name)) return false;
            if (name.empty()) return true;
            if (!skipValue(depth + 1)) return false;
        }
    }

    bool skipArray(std::size_t depth) {
        std::uint32_t header = 0;
        if (!readInlineHeader(depth, header) || !skipNamedValues(depth)) return false;
        const std::size_t denseCount = header >> 1;
        if (denseCount > in_.remaining()) return false;
        for (std::size_t i = 0; i < denseCount; ++i) {
            if (!skipValue(depth + 1)) return false;
        }
        return true;
    }

    bool skipObject(std::size_t depth) {
        std::uint32_t header = 0;
        std::size_t traitIndex = 0;
        if (!readInlineHeader(depth, header) || !in_.readTraits(header, traitIndex)) return false;
        const std::size_t sealedCount = in_.traits(traitIndex).sealedCount;
        const bool dynamic = in_.traits(traitIndex).dynamic;
        for (std::size_t i = 0; i < sealedCount; ++i) {
            if (!skipValue(depth + 1)) return false;
        }
        return !dynamic || skipNamedValues(depth);
    }

    // One check per nesting level; deeper levels are added at the end, so a shallower one
    // stays where it is.
    NameCheck& nameCheck(std::size_t depth) {
        while (nameChecks_.size() <= depth) nameChecks_.emplace_back();
        return nameChecks_[depth];
    }

    Amf3Input in_;
    Output out_;
    const Amf3Limits& limits_;
    const Amf3BytesPrinter* topBytes_;
    std::size_t used_ = 0;
    std::deque<NameCheck> nameChecks_;
    std::deque<std::string> indexNames_;
    enum class Plainness : std::uint8_t { UNKNOWN, PLAIN, ESCAPED };
    // For each string of the input's table, by its place.
    std::vector<Plainness> plainness_;
};

}  // namespace

namespace {

bool printWith(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits,
               const Amf3BytesPrinter* topBytes) {
    const std::size_t start = out.size();
    try {
        Printer printer(data, out, limits, topBytes);
        if (printer.run(indent)) return true;
    } catch (const std::bad_alloc&) {}
    out.resize(start);
    return false;
}

}  // namespace

bool printAmf3(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits) {
    return printWith(data, out, indent, limits, nullptr);
}

bool printAmf3(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits,
               const Amf3BytesPrinter& topBytes) {
    return printWith(data, out, indent, limits, topBytes ? &topBytes : nullptr);
}

Amf3MemberPrint printAmf3Member(std::span<const std::uint8_t> data, std::string_view name, std::string& out,
                                const Amf3Limits& limits, const Amf3BytesPrinter& topBytes) {
    const std::size_t start = out.size();
    Amf3MemberPrint result = Amf3MemberPrint::UNSURE;
    try {
        Printer printer(data, out, limits, topBytes ? &topBytes : nullptr);
        result = printer.runMember(name);
    } catch (const std::bad_alloc&) {
        result = Amf3MemberPrint::UNSURE;
    }
    if (result != Amf3MemberPrint::PRINTED) out.resize(start);
    return result;
}

}  // namespace engine::codec
