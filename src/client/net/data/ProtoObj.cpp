#include "client/net/data/ProtoObj.h"

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/FieldTable.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"
#include "engine/codec/KeyHash.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

namespace client::net::data {

// The field lookups of FieldTable (declared in FieldTable.h): every member of a decoded
// object goes through one of them, so they are compiled here with the member walk.
const FieldDesc* FieldTable::find(std::string_view key) const {
    if (_byName.empty()) return nullptr;
    const std::uint64_t hash = engine::codec::keyHash(key);
    const std::size_t mask = _index.size() - 1;
    // The probe ends at an empty slot, and half the slots are empty.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = _index[at];
        if (slot.field == 0) return nullptr;
        if (slot.hash == static_cast<std::uint32_t>(hash) && engine::codec::sameKey(_byName[slot.field - 1].name, key))
            return &_byName[slot.field - 1];
    }
}

const FieldDesc* FieldTable::findAfter(const FieldDesc* previous, std::string_view key) const {
    if (_byName.empty()) return nullptr;
    std::atomic<std::uint32_t>& next = _next[previous == nullptr ? 0 : previous - _byName.data() + 1];
    const std::uint32_t guess = next.load(std::memory_order_relaxed);
    if (guess != 0 && engine::codec::sameKey(_byName[guess - 1].name, key)) return &_byName[guess - 1];
    const FieldDesc* found = find(key);
    if (found != nullptr) next.store(static_cast<std::uint32_t>(found - _byName.data() + 1), std::memory_order_relaxed);
    return found;
}

// How a read value is stored into a plain member (declared in RecordField.h). The member
// walk below stores these kinds itself, so they are compiled with it.
bool assignElement(int& field, const Element& value) {
    // An int, as ints mostly come, is only held to the range.
    if (value.is_int64()) {
        field = static_cast<int>(std::clamp<std::int64_t>(value.get_int64().value_unsafe(), EcmaConvert::LOWEST_INT,
                                                          EcmaConvert::HIGHEST_INT));
        return true;
    }
    field = EcmaConvert::elementToInt32(value);
    return true;
}

bool assignElement(double& field, const Element& value) {
    field = EcmaConvert::elementToNumber(value);
    return true;
}

bool assignElement(String& field, const Element& value) {
    // A JSON text, as texts mostly come, is copied into the field's own string.
    if (value.is_string()) {
        const std::string_view text = value.get_string().value_unsafe();
        if (field) {
            field->assign(text);
        } else {
            field.emplace(text);
        }
        return true;
    }
    field = EcmaConvert::elementToText(value);
    return true;
}

bool assignElement(bool& field, const Element& value) {
    // A JSON true or false, as switches mostly come, is taken as it is.
    if (value.is_bool()) {
        field = value.get_bool().value_unsafe();
        return true;
    }
    field = EcmaConvert::elementToBoolean(value);
    return true;
}

const FieldTable& ProtoObj::fields() const {
    static const FieldTable NONE{};
    return NONE;
}

bool ProtoObj::fromObject(const Json& obj) {
    if (EcmaConvert::isEmpty(obj)) return false;
    _decoded = true;
    const FieldTable& table = fields();
    if (table.empty()) return true;
    if (obj.is_object()) {
        for (const auto& [key, value] : obj.get_ref<const Json::object_t&>()) {
            const FieldDesc* field = table.find(key);
            if (field != nullptr && !field->decode(*this, value)) return false;
        }
    } else if (obj.is_array()) {
        // An array enumerates its indices as keys.
        for (std::size_t index = 0; index < obj.size(); ++index) {
            const FieldDesc* field = table.find(std::to_string(index));
            if (field != nullptr && !field->decode(*this, obj[index])) return false;
        }
    }
    return true;
}

// Flattened: the lookups above are compiled into the member walk.
[[gnu::flatten]] bool ProtoObj::fromElement(const engine::codec::JsonElement& obj) {
    if (EcmaConvert::elementIsEmpty(obj)) return false;
    _decoded = true;
    const FieldTable& table = fields();
    if (table.empty()) return true;
    if (obj.is_object()) {
        // The members that name a field are found first and decoded after: an object naming a
        // field twice is decoded from its Json tree instead, which keeps the last value, so no
        // value the tree drops is ever decoded.
        constexpr std::size_t KEPT_MEMBERS = 64;
        // Left uninitialised: only the first count entries are written and read.
        union Value {
            Value() {}
            engine::codec::JsonElement element;
        };
        const FieldDesc* named[KEPT_MEMBERS];
        Value values[KEPT_MEMBERS];
        std::size_t count = 0;
        // One bit per field (fields of a large table share bits, which only sends an object
        // to its tree for nothing).
        std::uint64_t seen = 0;
        const FieldDesc* previous = nullptr;
        const simdjson::dom::object items = obj.get_object().value_unsafe();
        // The key and the value taken from the iterator itself, not through a key-value pair
        // made for each member and copied again.
        const auto end = items.end();
        for (auto member = items.begin(); member != end; ++member) {
            const FieldDesc* field = table.findAfter(previous, member.key());
            if (field == nullptr) continue;
            previous = field;
            const std::uint64_t bit = std::uint64_t{1}
                                      << (static_cast<std::size_t>(field - table.byName().data()) % 64);
            if ((seen & bit) != 0 || count == KEPT_MEMBERS) return ProtoObj::fromObject(engine::codec::toJson(obj));
            seen |= bit;
            named[count] = field;
            new (&values[count++].element) engine::codec::JsonElement(member.value());
        }
        // A plain member is stored here, where it lies in the record; any other goes through
        // its field's decoder.
        char* const record = reinterpret_cast<char*>(this);
        for (std::size_t i = 0; i < count; ++i) {
            const FieldDesc& field = *named[i];
            const engine::codec::JsonElement& value = values[i].element;
            void* const member = record + field.offset;
            if (field.kind == FieldKind::INT) {
                assignElement(*static_cast<int*>(member), value);
            } else if (field.kind == FieldKind::FLAG) {
                assignElement(*static_cast<bool*>(member), value);
            } else if (field.kind == FieldKind::TEXT) {
                assignElement(*static_cast<String*>(member), value);
            } else if (field.kind == FieldKind::NUMBER) {
                assignElement(*static_cast<double*>(member), value);
            } else if (!field.decodeElement(*this, value)) {
                return false;
            }
        }
    } else if (obj.is_array()) {
        std::size_t index = 0;
        const simdjson::dom::array items = obj.get_array().value_unsafe();
        for (const auto element : items) {
            const FieldDesc* field = table.find(std::to_string(index++));
            if (field != nullptr && !field->decodeElement(*this, element)) return false;
        }
    }
    return true;
}

Json ProtoObj::toJson() const {
    Json out = Json::object();
    for (const FieldDesc& field : fields().byName()) field.read(*this, out[std::string(field.name)]);
    return out;
}

}  // namespace client::net::data
