#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/codec/KeyHash.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

namespace engine::codec {
namespace {

// Deeper nesting than any reply carries; the cap keeps hostile input bounded.
constexpr std::size_t MAX_JSON_DEPTH = 256;
// The fast reader's own limit for parseJson, above ours: deeper texts go to the streaming
// reader, which reports the cap.
constexpr std::size_t FAST_READER_DEPTH = 2 * MAX_JSON_DEPTH;
// The limit of a document read in place: exactly the nesting parseJson takes.
constexpr std::size_t IN_PLACE_DEPTH = MAX_JSON_DEPTH;
// Objects up to this size find a repeated key by looking through their members; larger ones
// keep an index, so building an object stays linear in its size.
constexpr std::size_t SCAN_LIMIT = 16;
// The key buffer of the repeated-key check is kept up to this many keys.
constexpr std::size_t KEPT_KEY_BUFFER = 4096;

std::string depthError() { return "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"; }

// Adds members to one object in the order they come. A repeated key keeps the place of its
// first occurrence and takes the last value, as the ordered object's own insert does, but
// without searching the whole object on every insert.
template <class Key>
class ObjectFiller {
public:
    // The object's member vector itself: the ordered object's own insert is the search this
    // class avoids.
    explicit ObjectFiller(Json& object) : members_(object.get_ref<Json::object_t&>()) {}

    // The slot the value of key goes to.
    Json& slot(const Key& key) {
        if (members_.size() < SCAN_LIMIT) {
            for (auto& member : members_) {
                if (member.first == key) return member.second;
            }
        } else {
            if (index_.empty()) {
                index_.reserve(2 * members_.size());
                for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(Key(members_[i].first), i);
            }
            auto [at, added] = index_.emplace(key, members_.size());
            if (!added) return members_[at->second].second;
        }
        members_.emplace_back(std::string(key), nullptr);
        return members_.back().second;
    }

private:
    Json::object_t::Container& members_;
    std::unordered_map<Key, std::size_t> index_;
};

// A value that is neither an object nor an array, as Json.
Json scalarJson(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::INT64:
            return element.get_int64().value_unsafe();
        case Type::UINT64:
            return element.get_uint64().value_unsafe();
        case Type::DOUBLE:
            return element.get_double().value_unsafe();
        case Type::STRING:
            return std::string(element.get_string().value_unsafe());
        case Type::BOOL:
            return element.get_bool().value_unsafe();
        default:
            return nullptr;
    }
}

// Copies the fast reader's document into a Json value; false past the depth cap. A repeated
// key keeps its first place and its last value.
bool copyElement(simdjson::dom::element element, Json& out, std::size_t depth) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::OBJECT: {
            if (depth >= MAX_JSON_DEPTH) return false;
            const simdjson::dom::object object = element.get_object().value_unsafe();
            out = Json::object();
            out.get_ref<Json::object_t&>().reserve(object.size());
            ObjectFiller<std::string_view> filler(out);
            for (const auto member : object) {
                if (!copyElement(member.value, filler.slot(member.key), depth + 1)) return false;
            }
            return true;
        }
        case Type::ARRAY: {
            if (depth >= MAX_JSON_DEPTH) return false;
            const simdjson::dom::array array = element.get_array().value_unsafe();
            out = Json::array();
            auto& elements = out.get_ref<Json::array_t&>();
            elements.reserve(array.size());
            for (const auto child : array) {
                elements.emplace_back();
                if (!copyElement(child, elements.back(), depth + 1)) return false;
            }
            return true;
        }
        default:
            out = scalarJson(element);
            return true;
    }
}

// Objects up to this size are checked for a repeated key by comparing each key with the ones
// before it; larger ones hash their keys into a table.
constexpr std::size_t PAIRWISE_LIMIT = 12;
// The hash table of the repeated-key check is kept up to this many slots.
constexpr std::size_t KEPT_KEY_SLOTS = 8192;

// True when the sorted keys hold no two equal ones: the check for objects whose keys crowd
// into a few hash slots, so crafted keys cannot make the check quadratic.
bool sortedKeysUnique(const simdjson::dom::object& object) {
    // One buffer for the thread, no allocation per key.
    thread_local std::vector<std::string_view> keys;
    keys.clear();
    keys.reserve(object.size());
    for (const auto member : object) keys.push_back(member.key);
    std::sort(keys.begin(), keys.end());
    const bool unique = std::adjacent_find(keys.begin(), keys.end()) == keys.end();
    if (keys.capacity() > KEPT_KEY_BUFFER) std::vector<std::string_view>().swap(keys);
    return unique;
}

// The thread's table for the repeated-key check of larger objects: open-addressed, at most
// half full. A slot belongs to the object being checked when it carries that object's mark,
// so the table is not cleared between objects.
class KeyTable {
public:
    // True when key was not added since start().
    bool add(std::string_view key) {
        const std::uint64_t hash = keyHash(key);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.mark != mark_) {
                slot = Slot{hash, mark_, static_cast<std::uint32_t>(keys_.size())};
                keys_.push_back(key);
                return true;
            }
            if (slot.hash == hash && sameKey(keys_[slot.key], key)) return false;
            if (--probesLeft_ == 0) {
                crowded_ = true;
                return true;
            }
        }
    }

    // Starts an object of count keys.
    void start(std::size_t count) {
        const std::size_t size = std::bit_ceil(2 * count);
        if (size > slots_.size() || ++mark_ == 0) {
            slots_.assign(std::max(size, slots_.size()), Slot{});
            mark_ = 1;
        }
        mask_ = size - 1;
        keys_.clear();
        keys_.reserve(count);
        probesLeft_ = 4 * count + 64;
        crowded_ = false;
    }

    // True when the keys so far crowd into a few slots, as crafted keys would: the check then
    // sorts instead, so it cannot turn quadratic.
    bool crowded() const { return crowded_; }

    // Gives back the memory of an unusually large object.
    void trim() {
        if (slots_.size() > KEPT_KEY_SLOTS) {
            std::vector<Slot>().swap(slots_);
            std::vector<std::string_view>().swap(keys_);
            mark_ = 0;
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t mark = 0;
        std::uint32_t key = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::string_view> keys_;
    std::size_t mask_ = 0;
    std::size_t probesLeft_ = 0;
    std::uint32_t mark_ = 0;
    bool crowded_ = false;
};

// True when the object names no key twice.
bool keysUnique(const simdjson::dom::object& object) {
    const std::size_t count = object.size();
    if (count < 2) return true;
    if (count <= PAIRWISE_LIMIT) {
        // Left uninitialised: only the first n entries are read.
        struct Seen {
            const char* data;
            std::size_t size;
        };
        Seen seen[PAIRWISE_LIMIT];
        std::size_t n = 0;
        for (const auto member : object) {
            const std::string_view key = member.key;
            for (std::size_t i = 0; i < n; ++i) {
                if (sameKey(std::string_view(seen[i].data, seen[i].size), key)) return false;
            }
            seen[n++] = Seen{key.data(), key.size()};
        }
        return true;
    }
    thread_local KeyTable table;
    table.start(count);
    bool unique = true;
    for (const auto member : object) {
        if (!table.add(member.key)) {
            unique = false;
            break;
        }
        if (table.crowded()) break;
    }
    const bool crowded = table.crowded();
    table.trim();
    return crowded ? sortedKeysUnique(object) : unique;
}

// The streaming reader's events, built into a value like nlohmann's own DOM parser but
// linear in the size of each object, stopping at the depth cap and keeping the error text
// instead of throwing it.
class BoundedSax {
public:
    explicit BoundedSax(Json& result) : root_(result) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return value(v); }
    bool string(Json::string_t& v) { return value(std::move(v)); }
    bool binary(Json::binary_t& v) { return value(Json::binary(std::move(v))); }
    bool key(Json::string_t& v) {
        next_ = &open_.back().filler->slot(v);
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Open {
        Json* value;
        std::unique_ptr<ObjectFiller<std::string>> filler;  // objects only
    };

    // Where the next value goes: the root, the slot of the last key, or a new array element.
    Json& place() {
        if (open_.empty()) return root_;
        if (open_.back().filler) return *next_;
        auto& elements = open_.back().value->get_ref<Json::array_t&>();
        elements.emplace_back();
        return elements.back();
    }

    bool value(Json v) {
        place() = std::move(v);
        return true;
    }

    bool open(Json empty) {
        if (open_.size() >= MAX_JSON_DEPTH) {
            error_ = depthError();
            return false;
        }
        Json& at = place();
        at = std::move(empty);
        open_.push_back(Open{&at, at.is_object() ? std::make_unique<ObjectFiller<std::string>>(at) : nullptr});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    Json* next_ = nullptr;
    std::vector<Open> open_;
    std::string error_;
};

}  // namespace

JsonResult parseJsonStreaming(std::string_view text) {
    JsonResult result;
    try {
        Json value;
        BoundedSax sax(value);
        if (Json::sax_parse(text.begin(), text.end(), &sax)) {
            result.value = std::move(value);
        } else {
            result.error = sax.error().empty() ? "invalid JSON" : sax.error();
        }
    } catch (const std::bad_alloc&) {
        result.error = "out of memory while parsing JSON";
    } catch (const std::exception& ex) {
        result.error = ex.what();
    }
    return result;
}

JsonResult parseJson(std::string_view text) {
    // The fast reader takes well-formed texts in one pass. What it refuses (damaged text, an
    // integer beyond 64 bits, a byte order mark) goes to the streaming reader, which decides as
    // it always has and gives the error text.
    try {
        // One reader per thread, kept between texts so its buffers are not allocated (and
        // touched) again for every reply: it grows to the largest text read, which the reply
        // size limits bound.
        thread_local simdjson::dom::parser parser;
        if (parser.allocate(std::max(parser.capacity(), text.size() + 1), FAST_READER_DEPTH) == simdjson::SUCCESS) {
            simdjson::dom::element root;
            if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
                JsonResult result;
                Json value;
                if (copyElement(root, value, 0)) {
                    result.value = std::move(value);
                } else {
                    result.error = depthError();
                }
                return result;
            }
        }
    } catch (const std::bad_alloc&) {
        return JsonResult{std::nullopt, "out of memory while parsing JSON"};
    }
    return parseJsonStreaming(text);
}

namespace {
// Readers of ended documents, kept per thread so a reply does not allocate (and touch) fresh
// buffers as large as its text; a document read while another lives takes a reader of its own.
std::vector<std::unique_ptr<simdjson::dom::parser>>& sparedReaders() {
    thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> readers;
    return readers;
}
constexpr std::size_t SPARED_READERS = 2;
}  // namespace

JsonDocument::JsonDocument() : root_(std::make_unique<JsonElement>()) {
    auto& spared = sparedReaders();
    if (spared.empty()) {
        parser_ = std::make_unique<simdjson::dom::parser>();
    } else {
        parser_ = std::move(spared.back());
        spared.pop_back();
    }
}

JsonDocument::~JsonDocument() {
    auto& spared = sparedReaders();
    if (spared.size() < SPARED_READERS) {
        spared.push_back(std::move(parser_));
    }
}

static_assert(READ_SPARE >= simdjson::SIMDJSON_PADDING);

namespace {
// copy: the text lacks the reader's room past its end, so the reader copies it first.
bool readInto(simdjson::dom::parser& parser, JsonElement& root, std::string_view text, bool copy) {
    try {
        if (parser.capacity() <= text.size() && parser.allocate(text.size() + 1, IN_PLACE_DEPTH) != simdjson::SUCCESS) {
            return false;
        }
        return parser.parse(text.data(), text.size(), copy).get(root) == simdjson::SUCCESS;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
}  // namespace

bool JsonDocument::read(std::string_view text) { return readInto(*parser_, *root_, text, true); }

bool JsonDocument::readInPlace(const std::string& text) {
    return readInto(*parser_, *root_, text, text.capacity() - text.size() < READ_SPARE);
}

std::string readableText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + READ_SPARE);
    out.append(text);
    // The room is written once so the reader never looks at undefined bytes; shrinking the
    // size keeps the capacity and the bytes.
    out.append(READ_SPARE, '\0');
    out.resize(text.size());
    return out;
}

Json toJson(const JsonElement& element) {
    Json out;
    // A read document is within the depth cap, so the copy always completes; a repeated key
    // keeps its first place and its last value, as in parseJson's tree.
    copyElement(element, out, 0);
    return out;
}

bool repeatsNoKey(const JsonElement& object) {
    return !object.is_object() || keysUnique(object.get_object().value_unsafe());
}

std::string dumpJson(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

void appendIndentedJson(std::string& out, const Json& value, unsigned indent) {
    nlohmann::detail::serializer<Json> printer(nlohmann::detail::output_adapter<char>(out), ' ',
                                               Json::error_handler_t::replace);
    printer.dump(value, true, false, 2, indent);
}

namespace {

// True when the eight bytes of a word are all printable ASCII other than the quote and the
// backslash.
bool plainAsciiWord(std::uint64_t word) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t HIGH = 0x8080808080808080ull;
    const auto hasZero = [](std::uint64_t w) { return (w - ONES) & ~w & HIGH; };
    const std::uint64_t control = (word - 0x20 * ONES) & ~word & HIGH;
    return (control | hasZero(word ^ ('"' * ONES)) | hasZero(word ^ ('\\' * ONES)) | (word & HIGH)) == 0;
}

}  // namespace

bool isPlainJsonText(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    // Names and ids are mostly plain ASCII: eight bytes at a time (the last word overlapping
    // the one before it), a text of four to seven bytes in two overlapping loads padded with
    // spaces.
    if (size >= 8) {
        while (i + 8 <= size && plainAsciiWord(leadingBytes(bytes + i, 8))) i += 8;
        if (i == size || (i + 8 > size && plainAsciiWord(leadingBytes(bytes + size - 8, 8)))) return true;
    } else if (size >= 4) {
        if (plainAsciiWord(leadingBytes(bytes, size) | 0x2020202020202020ull << (8 * size))) return true;
    }
    // The rest in one pass that reads printable ASCII and the common two- and three-byte
    // sequences (Latin, CJK); any other lead byte, with the overlong and surrogate ranges among
    // them, is left to the full check. What came before `i` is plain ASCII.
    const auto continuation = [&](std::size_t at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
    while (i < size) {
        const unsigned char byte = bytes[i];
        if (byte < 0x80) {
            if (byte < 0x20 || byte == '"' || byte == '\\') return false;
            ++i;
        } else if (byte >= 0xC2 && byte <= 0xDF && continuation(i + 1)) {
            i += 2;
        } else if (((byte >= 0xE1 && byte <= 0xEC) || byte == 0xEE || byte == 0xEF) && continuation(i + 1) &&
                   continuation(i + 2)) {
            i += 3;
        } else {
            for (std::size_t j = i; j < size; ++j) {
                if (bytes[j] < 0x20 || bytes[j] == '"' || bytes[j] == '\\') return false;
            }
            return simdjson::validate_utf8(text.data() + i, size - i);
        }
    }
    return true;
}

void appendJsonString(std::string& out, std::string_view text) {
    // Most texts need no escape and go out as they are.
    if (isPlainJsonText(text)) {
        out += '"';
        out.append(text);
        out += '"';
        return;
    }
    appendIndentedJson(out, Json(std::string(text)), 0);
}

char* writeJsonDouble(char* first, char* last, double value) {
    // A whole value, or one whose fraction is a number of eighths, is exact in at most three
    // decimals; below 2^40 its ulp is far finer than a step of the last of them, so those
    // decimals are the one shortest text that reads back, which the library's digit search
    // finds too. Table prices and rates mostly are such values.
    const double magnitude = std::fabs(value);
    if (magnitude < 0x1p40) {
        const double eighths = magnitude * 8;
        const auto count = static_cast<std::uint64_t>(eighths);
        if (static_cast<double>(count) == eighths) {
            static constexpr std::string_view FRACTIONS[] = {"0", "125", "25", "375", "5", "625", "75", "875"};
            if (std::signbit(value)) *first++ = '-';
            first = std::to_chars(first, last, count >> 3).ptr;
            *first++ = '.';
            const std::string_view fraction = FRACTIONS[count & 7];
            std::memcpy(first, fraction.data(), fraction.size());
            return first + fraction.size();
        }
    }
    return nlohmann::detail::to_chars(first, last, value);
}

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits and exponent, e.g. "4.545e+02".
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));

    std::string out;
    std::size_t pos = 0;
    if (sci[pos] == '-') {
        out.push_back('-');
        ++pos;
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') digits.push_back(sci[i]);
    }
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // position of the decimal point relative to the digits

    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string numberToText(const Json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<Json::number_unsigned_t>())
                                          : std::to_string(value.get<Json::number_integer_t>());
    }
    if (value.is_number_float()) return numberToText(value.get<double>());
    return dumpJson(value);
}

}  // namespace engine::codec
