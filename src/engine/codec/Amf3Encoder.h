#pragma once

#include "engine/codec/Json.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// Writes Json values as AMF3, in the form decodeAmf3 reads back. Repeated strings are
// written as string references and objects with the same member names share one trait
// entry. With `shareEqualValues`, an array, object or byte array equal to one written
// before becomes an object reference. The low-level writers let tests build any input.
class Amf3Encoder {
public:
    struct Options {
        // Objects keep their names in sealed traits (shared by reference); otherwise every
        // member is written as a dynamic member of an anonymous object.
        bool sealedTraits = true;
        bool shareEqualValues = false;
    };

    Amf3Encoder();
    explicit Amf3Encoder(Options options);

    // Appends one value. Integers outside AMF3's 29-bit range are written as doubles.
    void write(const Json& value);

    void writeMarker(std::uint8_t marker);
    void writeU29(std::uint32_t value);
    void writeDouble(double value);
    // A string with the string table (inline the first time, then by reference).
    void writeStringBody(std::string_view text);
    void writeRaw(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    bool writeShared(const Json& value);
    void writeArray(const Json& value);
    void writeObject(const Json& value);
    void writeByteArray(const Json::binary_t& value);

    Options options_;
    std::vector<std::uint8_t> out_;
    std::map<std::string, std::uint32_t, std::less<>> strings_;
    std::map<std::vector<std::string>, std::uint32_t> traits_;
    std::map<std::string, std::uint32_t> shared_;
    std::uint32_t objectCount_ = 0;
};

// Encodes one value.
std::vector<std::uint8_t> encodeAmf3(const Json& value, Amf3Encoder::Options options = {});

}  // namespace engine::codec
