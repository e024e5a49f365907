#include "engine/codec/Amf3Encoder.h"

#include "engine/codec/Amf3.h"

#include <cstring>

namespace engine::codec {
namespace {

std::uint8_t marker(Amf3Marker m) { return static_cast<std::uint8_t>(m); }

}  // namespace

Amf3Encoder::Amf3Encoder() : Amf3Encoder(Options{}) {}

Amf3Encoder::Amf3Encoder(Options options) : options_(options) {}

void Amf3Encoder::writeMarker(std::uint8_t m) { out_.push_back(m); }

void Amf3Encoder::writeU29(std::uint32_t v) {
    v &= 0x1FFFFFFFu;
    if (v < 0x80u) {
        out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000u) {
        out_.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7Fu));
    } else if (v < 0x200000u) {
        out_.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7Fu) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7Fu));
    } else {
        out_.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7Fu) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7Fu) | 0x80u));
        out_.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    }
}

void Amf3Encoder::writeDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void Amf3Encoder::writeRaw(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

void Amf3Encoder::writeStringBody(std::string_view text) {
    if (!text.empty()) {
        auto it = strings_.find(text);
        if (it != strings_.end()) {
            writeU29(it->second << 1);
            return;
        }
        strings_.emplace(std::string(text), static_cast<std::uint32_t>(strings_.size()));
    }
    writeU29((static_cast<std::uint32_t>(text.size()) << 1) | 1u);
    out_.insert(out_.end(), text.begin(), text.end());
}

void Amf3Encoder::write(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            writeMarker(marker(Amf3Marker::NULL_VALUE));
            return;
        case Json::value_t::boolean:
            writeMarker(marker(value.get<bool>() ? Amf3Marker::TRUE_VALUE : Amf3Marker::FALSE_VALUE));
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(AMF3_INT_MAX)
                            : value.get<std::int64_t>() >= AMF3_INT_MIN && value.get<std::int64_t>() <= AMF3_INT_MAX;
            if (fits) {
                writeMarker(marker(Amf3Marker::INTEGER));
                writeU29(static_cast<std::uint32_t>(value.get<std::int64_t>()));
            } else {
                writeMarker(marker(Amf3Marker::DOUBLE));
                writeDouble(value.get<double>());
            }
            return;
        }
        case Json::value_t::number_float:
            writeMarker(marker(Amf3Marker::DOUBLE));
            writeDouble(value.get<double>());
            return;
        case Json::value_t::string:
            writeMarker(marker(Amf3Marker::STRING));
            writeStringBody(value.get_ref<const Json::string_t&>());
            return;
        case Json::value_t::array:
            writeArray(value);
            return;
        case Json::value_t::object:
            writeObject(value);
            return;
        case Json::value_t::binary:
            writeByteArray(value.get_binary());
            return;
    }
}

// Writes an object reference when an equal value went out before; otherwise enters the
// value in the table (as the decoder will) and returns false.
bool Amf3Encoder::writeShared(const Json& value) {
    std::uint32_t index = objectCount_++;
    if (!options_.shareEqualValues) return false;
    std::string key = std::to_string(static_cast<int>(value.type())) + ":" +
                      value.dump(-1, ' ', false, Json::error_handler_t::replace);
    auto [it, inserted] = shared_.emplace(std::move(key), index);
    if (inserted) return false;
    --objectCount_;
    writeU29(it->second << 1);
    return true;
}

void Amf3Encoder::writeArray(const Json& value) {
    writeMarker(marker(Amf3Marker::ARRAY));
    if (writeShared(value)) return;
    writeU29((static_cast<std::uint32_t>(value.size()) << 1) | 1u);
    writeStringBody("");
    for (const Json& element : value) write(element);
}

void Amf3Encoder::writeObject(const Json& value) {
    writeMarker(marker(Amf3Marker::OBJECT));
    if (writeShared(value)) return;
    if (!options_.sealedTraits) {
        writeU29(0x0Bu);  // inline object, inline traits, dynamic, no sealed members
        writeStringBody("");
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key().empty()) continue;  // the empty name ends the member list
            writeStringBody(it.key());
            write(it.value());
        }
        writeStringBody("");
        return;
    }
    std::vector<std::string> names;
    names.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it) names.push_back(it.key());
    auto known = traits_.find(names);
    if (known != traits_.end()) {
        writeU29((known->second << 2) | 1u);
    } else {
        writeU29((static_cast<std::uint32_t>(names.size()) << 4) | 0x03u);
        writeStringBody("");
        for (const std::string& name : names) writeStringBody(name);
        traits_.emplace(std::move(names), static_cast<std::uint32_t>(traits_.size()));
    }
    for (auto it = value.begin(); it != value.end(); ++it) write(it.value());
}

void Amf3Encoder::writeByteArray(const Json::binary_t& bytes) {
    writeMarker(marker(Amf3Marker::BYTE_ARRAY));
    Json wrapped = Json::binary(bytes);
    if (writeShared(wrapped)) return;
    writeU29((static_cast<std::uint32_t>(bytes.size()) << 1) | 1u);
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> encodeAmf3(const Json& value, Amf3Encoder::Options options) {
    Amf3Encoder encoder(options);
    encoder.write(value);
    return encoder.take();
}

}  // namespace engine::codec
