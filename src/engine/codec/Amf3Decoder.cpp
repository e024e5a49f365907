#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Input.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <new>
#include <string_view>
#include <vector>

namespace engine::codec {
namespace {

// Objects with more members than this get a hash index for duplicate names.
constexpr std::size_t LINEAR_LOOKUP_MAX = 16;

// An entry of the object reference table. Complex values live on the heap behind their
// Json node, so the pointer stays valid while the node is moved into its parent.
struct ObjectEntry {
    enum class Kind : std::uint8_t { PENDING, ARRAY, OBJECT, BINARY, STRING, DATE };
    Kind kind = Kind::PENDING;
    const void* heap = nullptr;
    double date = 0;
    std::size_t cost = 0;
};

// Members of an object being read, kept apart from the object until it is complete:
// growing the object itself would copy every member (its keys are const). Each nesting
// level reuses one list, so a row costs no allocation for its gathering.
using MemberList = std::vector<std::pair<std::string, Json>>;

// Gathers an object's members; a repeated name replaces the earlier value in its place, as
// an assignment would. Up to LINEAR_LOOKUP_MAX members a name is looked up by a scan, which
// a mask of the names' signatures skips for a name not seen yet (the common case); beyond,
// an index of name hashes to positions keeps filling a large object linear.
class MemberWriter {
public:
    MemberWriter(MemberList& members, std::vector<Json>& graveyard) : members_(members), graveyard_(graveyard) {
        members_.clear();
    }

    bool empty() const { return members_.empty(); }
    // The index counts positions in 32 bits.
    bool full() const { return members_.size() >= AMF3_MAX_MEMBERS; }
    void reserve(std::size_t n) { members_.reserve(members_.size() + n); }

    // A new member at the end, for names known to be distinct from the ones before.
    Json& append(std::string_view name) {
        if (slots_.empty()) {
            seen_ |= signatureBit(name);
            return add(name);
        }
        return add(name, hash(name));
    }

    // Where the value of `name` goes: the slot of an earlier member of that name, or a new one.
    Json& slot(std::string_view name) {
        if (slots_.empty() && members_.size() > LINEAR_LOOKUP_MAX) rebuildIndex();
        std::optional<std::size_t> at;
        std::size_t h = 0;
        if (slots_.empty()) {
            const std::uint64_t bit = signatureBit(name);
            if ((seen_ & bit) != 0) at = scan(name);
            seen_ |= bit;
        } else {
            h = hash(name);
            at = lookUp(name, h);
        }
        if (!at) return slots_.empty() ? add(name) : add(name, h);
        Json& value = members_[*at].second;
        // The old value may be the target of a reference entry: keep it alive.
        graveyard_.push_back(std::move(value));
        value = Json();
        return value;
    }

    // Moves the members into the object, which is sized once for them.
    void finish(Json& out) {
        out = Json::object();
        Json::object_t::Container& object = *out.get_ptr<Json::object_t*>();
        object.reserve(members_.size());
        for (auto& [name, value] : members_) object.emplace_back(std::move(name), std::move(value));
        members_.clear();
    }

private:
    // Open addressing: a slot holds a member's position + 1 (0 when free) and the upper bits
    // of its name's hash, so a probe rarely has to compare names.
    struct Slot {
        std::uint32_t position = 0;
        std::uint32_t tag = 0;
    };

    static std::size_t hash(std::string_view name) { return std::hash<std::string_view>{}(name); }
    static std::uint32_t tagOf(std::size_t h) { return static_cast<std::uint32_t>(h >> 32) ^ std::uint32_t(h); }
    // One of 64 bits from the length and the end characters: cheap, and distinct for most
    // names of one row.
    static std::uint64_t signatureBit(std::string_view name) {
        if (name.empty()) return 1;
        const auto first = static_cast<unsigned char>(name.front());
        const auto last = static_cast<unsigned char>(name.back());
        return std::uint64_t{1} << ((name.size() * 131 + first * 31 + last) & 63);
    }

    Json& add(std::string_view name) {
        members_.emplace_back(std::string(name), Json());
        return members_.back().second;
    }

    Json& add(std::string_view name, std::size_t h) {
        members_.emplace_back(std::string(name), Json());
        if (members_.size() * 2 > slots_.size()) {
            rebuildIndex();
        } else {
            insertSlot(members_.size() - 1, h);
        }
        return members_.back().second;
    }

    void insertSlot(std::size_t position, std::size_t h) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = h & mask;
        while (slots_[i].position != 0) i = (i + 1) & mask;
        slots_[i] = Slot{static_cast<std::uint32_t>(position + 1), tagOf(h)};
    }

    void rebuildIndex() {
        std::size_t size = 64;
        while (size < members_.size() * 3) size *= 2;
        slots_.assign(size, Slot{});
        for (std::size_t i = 0; i < members_.size(); ++i) insertSlot(i, hash(members_[i].first));
    }

    std::optional<std::size_t> lookUp(std::string_view name, std::size_t h) const {
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t tag = tagOf(h);
        for (std::size_t i = h & mask; slots_[i].position != 0; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.tag == tag && members_[s.position - 1].first == name) return s.position - 1;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> scan(std::string_view name) const {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == name) return i;
        }
        return std::nullopt;
    }

    MemberList& members_;
    std::vector<Json>& graveyard_;
    std::vector<Slot> slots_;
    std::uint64_t seen_ = 0;
};

class Decoder {
public:
    Decoder(std::span<const std::uint8_t> data, const Amf3Limits& limits) : in_(data), limits_(limits) {}

    bool run(Json& out) { return readValue(out, 0); }
    const std::string& error() const { return in_.error(); }
    std::size_t position() const { return in_.position(); }

private:
    bool fail(std::string text) { return in_.fail(std::move(text)); }

    bool charge(std::size_t n) {
        used_ += n;
        if (used_ > limits_.maxOutputBytes) {
            return fail("decoded value larger than " + std::to_string(limits_.maxOutputBytes) + " bytes");
        }
        return true;
    }

    // Reads a U29O header; a reference is resolved into `out` and `isReference` set.
    bool readObjectHeader(std::uint32_t& header, bool& isReference, Json& out) {
        isReference = false;
        if (!in_.readU29(header)) return false;
        if ((header & 1u) != 0) return true;
        isReference = true;
        return copyReference(header >> 1, out);
    }

    bool copyReference(std::uint32_t index, Json& out) {
        if (index >= objects_.size()) {
            return fail("object reference " + std::to_string(index) + " past the table of " +
                        std::to_string(objects_.size()));
        }
        const ObjectEntry entry = objects_[index];
        if (entry.kind == ObjectEntry::Kind::PENDING) {
            return fail("object reference " + std::to_string(index) + " to a value still being decoded");
        }
        if (!charge(entry.cost)) return false;
        switch (entry.kind) {
            case ObjectEntry::Kind::ARRAY:
                out = Json(*static_cast<const Json::array_t*>(entry.heap));
                break;
            case ObjectEntry::Kind::OBJECT:
                out = Json(*static_cast<const Json::object_t*>(entry.heap));
                break;
            case ObjectEntry::Kind::BINARY:
                out = Json::binary(*static_cast<const Json::binary_t*>(entry.heap));
                break;
            case ObjectEntry::Kind::STRING:
                out = *static_cast<const Json::string_t*>(entry.heap);
                break;
            case ObjectEntry::Kind::DATE:
                out = entry.date;
                break;
            case ObjectEntry::Kind::PENDING:
                break;
        }
        return true;
    }

    std::size_t beginEntry() {
        objects_.push_back(ObjectEntry{});
        return objects_.size() - 1;
    }

    void completeEntry(std::size_t index, std::size_t usedBefore, Json& value) {
        ObjectEntry& entry = objects_[index];
        entry.cost = used_ - usedBefore;
        if (value.is_array()) {
            entry.kind = ObjectEntry::Kind::ARRAY;
            entry.heap = value.get_ptr<Json::array_t*>();
        } else if (value.is_object()) {
            entry.kind = ObjectEntry::Kind::OBJECT;
            entry.heap = value.get_ptr<Json::object_t*>();
        } else if (value.is_binary()) {
            entry.kind = ObjectEntry::Kind::BINARY;
            entry.heap = value.get_ptr<Json::binary_t*>();
        } else if (value.is_string()) {
            entry.kind = ObjectEntry::Kind::STRING;
            entry.heap = value.get_ptr<Json::string_t*>();
        } else {
            entry.kind = ObjectEntry::Kind::DATE;
            entry.date = value.get<double>();
        }
    }

    bool readValue(Json& out, std::size_t depth) {
        std::uint8_t marker = 0;
        if (!in_.readByte(marker)) return false;
        if (!charge(AMF3_VALUE_COST)) return false;
        switch (static_cast<Amf3Marker>(marker)) {
            case Amf3Marker::UNDEFINED:
            case Amf3Marker::NULL_VALUE:
                out = nullptr;
                return true;
            case Amf3Marker::FALSE_VALUE:
                out = false;
                return true;
            case Amf3Marker::TRUE_VALUE:
                out = true;
                return true;
            case Amf3Marker::INTEGER: {
                std::int32_t v = 0;
                if (!in_.readInt29(v)) return false;
                out = static_cast<std::int64_t>(v);
                return true;
            }
            case Amf3Marker::DOUBLE: {
                double d = 0;
                if (!in_.readDouble(d)) return false;
                out = d;
                return true;
            }
            case Amf3Marker::STRING: {
                std::string_view s;
                if (!in_.readString(s) || !charge(s.size())) return false;
                out = Json::string_t(s);
                return true;
            }
            case Amf3Marker::XML_DOC:
            case Amf3Marker::XML:
                return readXml(out);
            case Amf3Marker::DATE:
                return readDate(out);
            case Amf3Marker::ARRAY:
                return readArray(out, depth);
            case Amf3Marker::OBJECT:
                return readObject(out, depth);
            case Amf3Marker::BYTE_ARRAY:
                return readByteArray(out);
            case Amf3Marker::VECTOR_INT:
            case Amf3Marker::VECTOR_UINT:
            case Amf3Marker::VECTOR_DOUBLE:
            case Amf3Marker::VECTOR_OBJECT:
                in_.unread();
                return fail("vectors are not supported");
            case Amf3Marker::DICTIONARY:
                in_.unread();
                return fail("dictionaries are not supported");
        }
        in_.unread();
        return fail("unknown type marker " + std::to_string(marker));
    }

    // Reads a value that takes a slot in the object table: a reference is copied into `out`;
    // otherwise `body(header)` reads the value into `out` and the slot records it.
    template <typename Body>
    bool readReferable(Json& out, Body&& body) {
        std::uint32_t header = 0;
        bool isReference = false;
        if (!readObjectHeader(header, isReference, out)) return false;
        if (isReference) return true;
        const std::size_t used = used_;
        const std::size_t index = beginEntry();
        if (!body(header)) return false;
        completeEntry(index, used, out);
        return true;
    }

    bool readXml(Json& out) {
        return readReferable(out, [&](std::uint32_t header) {
            std::string_view text;
            if (!in_.readBytes(header >> 1, text) || !charge(text.size())) return false;
            out = Json::string_t(text);
            return true;
        });
    }

    bool readDate(Json& out) {
        return readReferable(out, [&](std::uint32_t) {
            double ms = 0;
            if (!in_.readDouble(ms)) return false;
            out = ms;
            return true;
        });
    }

    bool readByteArray(Json& out) {
        return readReferable(out, [&](std::uint32_t header) {
            std::string_view bytes;
            if (!in_.readBytes(header >> 1, bytes) || !charge(bytes.size())) return false;
            out = Json::binary(Json::binary_t::container_type(bytes.begin(), bytes.end()));
            return true;
        });
    }

    bool enter(std::size_t depth) {
        if (depth >= limits_.maxDepth) {
            return fail("nesting deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        return true;
    }

    bool readMember(MemberWriter& writer, std::string_view name, std::size_t depth) {
        if (writer.full()) return fail("object with more than " + std::to_string(AMF3_MAX_MEMBERS) + " members");
        return charge(AMF3_MEMBER_COST + name.size()) && readValue(writer.slot(name), depth + 1);
    }

    // Members given by name, up to the empty name.
    bool readNamedMembers(MemberWriter& writer, std::size_t depth) {
        for (;;) {
            std::string_view name;
            if (!in_.readString(name)) return false;
            if (name.empty()) return true;
            if (!readMember(writer, name, depth)) return false;
        }
    }

    bool readArray(Json& out, std::size_t depth) {
        return readReferable(out,
                             [&](std::uint32_t header) { return enter(depth) && readArrayBody(header, out, depth); });
    }

    bool readArrayBody(std::uint32_t header, Json& out, std::size_t depth) {
        const std::size_t denseCount = header >> 1;

        // Named members first.
        MemberWriter writer(memberList(depth), graveyard_);
        if (!readNamedMembers(writer, depth)) return false;
        // Each element takes at least one byte: a count beyond the data is a lie.
        if (denseCount > in_.remaining()) {
            return fail("array of " + std::to_string(denseCount) + " elements past the end of the data");
        }
        if (writer.empty()) {
            out = Json::array();
            Json::array_t& elements = *out.get_ptr<Json::array_t*>();
            elements.reserve(denseCount);
            for (std::size_t i = 0; i < denseCount; ++i) {
                elements.emplace_back();
                if (!readValue(elements.back(), depth + 1)) return false;
            }
        } else {
            writer.reserve(denseCount);
            for (std::size_t i = 0; i < denseCount; ++i) {
                if (!readMember(writer, std::to_string(i), depth)) return false;
            }
            writer.finish(out);
        }
        return true;
    }

    bool readObject(Json& out, std::size_t depth) {
        return readReferable(out,
                             [&](std::uint32_t header) { return enter(depth) && readObjectBody(header, out, depth); });
    }

    bool readObjectBody(std::uint32_t header, Json& out, std::size_t depth) {
        std::size_t traitIndex = 0;
        if (!in_.readTraits(header, traitIndex)) return false;

        // Nested objects may grow the trait table: index it afresh on each member.
        const std::size_t sealedCount = in_.traits(traitIndex).sealedCount;
        if (!in_.traits(traitIndex).dynamic && in_.traits(traitIndex).uniqueSealed) {
            // The common typed row: the members are known, so they go straight in.
            out = Json::object();
            Json::object_t::Container& members = *out.get_ptr<Json::object_t*>();
            members.reserve(sealedCount);
            for (std::size_t i = 0; i < sealedCount; ++i) {
                std::string_view name = in_.sealedName(traitIndex, i);
                if (!charge(AMF3_MEMBER_COST + name.size())) return false;
                members.emplace_back(std::string(name), Json());
                if (!readValue(members.back().second, depth + 1)) return false;
            }
            return true;
        }
        // Distinct sealed names need no lookup; repeated ones and dynamic members, which
        // may repeat any name before them, are looked up.
        const bool checkSealed = !in_.traits(traitIndex).uniqueSealed;
        MemberWriter writer(memberList(depth), graveyard_);
        writer.reserve(sealedCount);
        for (std::size_t i = 0; i < sealedCount; ++i) {
            std::string_view name = in_.sealedName(traitIndex, i);
            if (writer.full()) return fail("object with more than " + std::to_string(AMF3_MAX_MEMBERS) + " members");
            if (!charge(AMF3_MEMBER_COST + name.size())) return false;
            Json& value = checkSealed ? writer.slot(name) : writer.append(name);
            if (!readValue(value, depth + 1)) return false;
        }
        if (in_.traits(traitIndex).dynamic && !readNamedMembers(writer, depth)) return false;
        writer.finish(out);
        return true;
    }

    // The member list of the object being read at a depth. Deeper objects add lists at the
    // end, which leaves the references to shallower ones valid.
    MemberList& memberList(std::size_t depth) {
        while (memberLists_.size() <= depth) memberLists_.emplace_back();
        return memberLists_[depth];
    }

    Amf3Input in_;
    const Amf3Limits& limits_;
    std::size_t used_ = 0;
    std::vector<ObjectEntry> objects_;
    std::vector<Json> graveyard_;
    std::deque<MemberList> memberLists_;
};

}  // namespace

Amf3Result decodeAmf3(std::span<const std::uint8_t> data, const Amf3Limits& limits) {
    Amf3Result result;
    try {
        Decoder decoder(data, limits);
        Json value;
        if (decoder.run(value)) {
            result.value = std::move(value);
        } else {
            result.error = decoder.error();
        }
        result.consumed = decoder.position();
    } catch (const std::bad_alloc&) {
        result.error = "AMF3: out of memory";
    } catch (const std::exception& ex) {
        result.error = std::string("AMF3: ") + ex.what();
    }
    return result;
}

}  // namespace engine::codec
