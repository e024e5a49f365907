#pragma once

// The plain parts of AMF3 data (bytes, U29 integers, doubles, strings, traits, and the tables
// of strings and traits), read in order with the first fault kept as an error text; the
// readers of whole values (the tree decoder and the JSON printer) share it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// More members than this in one object are refused (far beyond what the output cap lets
// through with its default).
constexpr std::size_t AMF3_MAX_MEMBERS = 0xFFFFFFF0u;

// The traits of a typed or anonymous object: its sealed member names, and whether dynamic
// members follow them.
struct Amf3Traits {
    std::string_view className;
    bool dynamic = false;
    // No name repeats among the sealed ones: such objects need no duplicate checks.
    bool uniqueSealed = true;
    std::vector<std::string_view> sealed;
};

class Amf3Input {
public:
    explicit Amf3Input(std::span<const std::uint8_t> data) : data_(data) {}

    // False, with the first fault's text kept (and the position where it was met).
    bool fail(std::string text) {
        if (error_.empty()) error_ = "AMF3: " + text + " at byte " + std::to_string(pos_);
        return false;
    }
    const std::string& error() const { return error_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    // Steps back over the byte just read, so a fault points at it.
    void unread() { --pos_; }

    bool readByte(std::uint8_t& b) {
        if (pos_ >= data_.size()) return fail("truncated data");
        b = data_[pos_++];
        return true;
    }

    bool readU29(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!readByte(b)) return false;
            if (i == 3) {
                value = (value << 8) | b;
                return true;
            }
            value = (value << 7) | (b & 0x7Fu);
            if ((b & 0x80u) == 0) return true;
        }
        return true;
    }

    bool readDouble(double& value) {
        if (remaining() < 8) return fail("truncated data");
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_++];
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

    bool readBytes(std::size_t n, std::string_view& out) {
        if (n > remaining()) {
            return fail("length " + std::to_string(n) + " past the end of the data (" + std::to_string(remaining()) +
                        " bytes left)");
        }
        out = std::string_view(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        return true;
    }

    // A UTF-8 string, inline or by reference to the string table. The empty string is
    // never entered in the table.
    bool readString(std::string_view& out) {
        std::uint32_t header = 0;
        if (!readU29(header)) return false;
        if ((header & 1u) == 0) {
            std::uint32_t index = header >> 1;
            if (index >= strings_.size()) {
                return fail("string reference " + std::to_string(index) + " past the table of " +
                            std::to_string(strings_.size()));
            }
            out = strings_[index];
            return true;
        }
        if (!readBytes(header >> 1, out)) return false;
        if (!out.empty()) strings_.push_back(out);
        return true;
    }

    // The traits of an object from its U29O header (a new one enters the table); `index` is
    // its place in the table.
    bool readTraits(std::uint32_t header, std::size_t& index) {
        if ((header & 2u) == 0) {
            index = header >> 2;
            if (index >= traits_.size()) {
                return fail("trait reference " + std::to_string(index) + " past the table of " +
                            std::to_string(traits_.size()));
            }
            return true;
        }
        if ((header & 4u) != 0) {
            std::string_view className;
            if (!readString(className)) return false;
            return fail("externalizable objects are not supported (class \"" + std::string(className) + "\")");
        }
        Amf3Traits traits;
        traits.dynamic = (header & 8u) != 0;
        const std::size_t sealedCount = header >> 4;
        if (!readString(traits.className)) return false;
        // Each name takes at least one byte.
        if (sealedCount > remaining()) {
            return fail("traits of " + std::to_string(sealedCount) + " members past the end of the data");
        }
        traits.sealed.reserve(sealedCount);
        for (std::size_t i = 0; i < sealedCount; ++i) {
            std::string_view name;
            if (!readString(name)) return false;
            traits.sealed.push_back(name);
        }
        std::vector<std::string_view> sorted = traits.sealed;
        std::sort(sorted.begin(), sorted.end());
        traits.uniqueSealed = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
        traits_.push_back(std::move(traits));
        index = traits_.size() - 1;
        return true;
    }

    // A trait of the table; nested objects may grow the table, so hold an index, not this.
    const Amf3Traits& traits(std::size_t index) const { return traits_[index]; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> strings_;
    std::vector<Amf3Traits> traits_;
    std::string error_;
};

}  // namespace engine::codec
