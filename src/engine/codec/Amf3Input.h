#pragma once

// The plain parts of AMF3 data (bytes, U29 integers, doubles, strings, traits, and the tables
// of strings and traits), read in order with the first fault kept as an error text; the
// readers of whole values (the tree decoder and the JSON printer) share it.
#include <algorithm>
#include <bit>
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

// The traits of a typed or anonymous object: its sealed member names (kept by the input, see
// Amf3Input::sealedName), and whether dynamic members follow them.
struct Amf3Traits {
    std::string_view className;
    bool dynamic = false;
    // No name repeats among the sealed ones: such objects need no duplicate checks.
    bool uniqueSealed = true;
    std::size_t firstSealed = 0;
    std::size_t sealedCount = 0;
};

class Amf3Input {
public:
    explicit Amf3Input(std::span<const std::uint8_t> data) : data_(data) {
        // Room for a string every few bytes, up to a bound: memory reserved and never written
        // costs nothing, and the table is not copied as it grows.
        strings_.reserve(std::min<std::size_t>(data.size() / 8, RESERVED_STRINGS));
    }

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
        if (pos_ >= data_.size()) [[unlikely]]
            return failTruncated();
        b = data_[pos_++];
        return true;
    }

    bool readU29(std::uint32_t& value) {
        // Most values are below 128: one byte.
        if (pos_ < data_.size() && data_[pos_] < 0x80) [[likely]] {
            value = data_[pos_++];
            return true;
        }
        return readLongU29(value);
    }

    // An AMF3 integer: 29 bits, sign-extended.
    bool readInt29(std::int32_t& value) {
        std::uint32_t u = 0;
        if (!readU29(u)) return false;
        value = (u & 0x10000000u) ? static_cast<std::int32_t>(u | 0xE0000000u) : static_cast<std::int32_t>(u);
        return true;
    }

    bool readDouble(double& value) {
        if (remaining() < 8) [[unlikely]]
            return failTruncated();
        // Big-endian on the wire.
        std::uint64_t bits = 0;
        std::memcpy(&bits, data_.data() + pos_, sizeof bits);
        if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
        pos_ += 8;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

    bool readBytes(std::size_t n, std::string_view& out) {
        if (n > remaining()) [[unlikely]]
            return failLength(n);
        out = std::string_view(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        return true;
    }

    // A UTF-8 string, inline or by reference to the string table. The empty string is
    // never entered in the table.
    bool readString(std::string_view& out) {
        std::size_t place = 0;
        return readString(out, place);
    }

    // The same, with the string's place in the table (NOT_IN_TABLE for the empty string), which
    // a later reference to it names again.
    bool readString(std::string_view& out, std::size_t& place) {
        std::uint32_t header = 0;
        if (!readU29(header)) return false;
        if ((header & 1u) == 0) {
            std::uint32_t index = header >> 1;
            if (index >= strings_.size()) [[unlikely]]
                return failStringReference(index);
            out = strings_[index];
            place = index;
            return true;
        }
        if (!readBytes(header >> 1, out)) return false;
        place = NOT_IN_TABLE;
        if (!out.empty()) {
            place = strings_.size();
            strings_.push_back(out);
        }
        return true;
    }

    static constexpr std::size_t NOT_IN_TABLE = ~std::size_t{0};

    // The traits of an object from its U29O header (a new one enters the table); `index` is
    // its place in the table.
    bool readTraits(std::uint32_t header, std::size_t& index) {
        if ((header & 2u) == 0) {
            index = header >> 2;
            if (index >= table_.size()) {
                return fail("trait reference " + std::to_string(index) + " past the table of " +
                            std::to_string(table_.size()));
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
        traits.firstSealed = sealedNames_.size();
        traits.sealedCount = sealedCount;
        for (std::size_t i = 0; i < sealedCount; ++i) {
            std::string_view name;
            if (!readString(name)) return false;
            sealedNames_.push_back(name);
        }
        index = table_.size();
        // Writers often give every row the same traits again: such an entry shares the last one.
        if (!traits_.empty() && sameTraits(traits_.back(), traits)) {
            sealedNames_.resize(traits.firstSealed);
            table_.push_back(static_cast<std::uint32_t>(traits_.size() - 1));
            return true;
        }
        if (sealedCount > 1) {
            sorted_.assign(sealedNames_.end() - static_cast<std::ptrdiff_t>(sealedCount), sealedNames_.end());
            std::sort(sorted_.begin(), sorted_.end());
            traits.uniqueSealed = std::adjacent_find(sorted_.begin(), sorted_.end()) == sorted_.end();
        }
        table_.push_back(static_cast<std::uint32_t>(traits_.size()));
        traits_.push_back(traits);
        return true;
    }

    // A trait of the table; nested objects may grow the table, so hold an index, not this.
    const Amf3Traits& traits(std::size_t index) const { return traits_[table_[index]]; }
    // The i-th sealed name of a trait of the table.
    std::string_view sealedName(std::size_t index, std::size_t i) const {
        return sealedNames_[traits(index).firstSealed + i];
    }

private:
    // The rare and failing paths, out of line so that the common ones stay small.
    [[gnu::noinline]] bool readLongU29(std::uint32_t& value) {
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
    [[gnu::noinline, gnu::cold]] bool failTruncated() { return fail("truncated data"); }
    [[gnu::noinline, gnu::cold]] bool failLength(std::size_t n) {
        return fail("length " + std::to_string(n) + " past the end of the data (" + std::to_string(remaining()) +
                    " bytes left)");
    }
    [[gnu::noinline, gnu::cold]] bool failStringReference(std::uint32_t index) {
        return fail("string reference " + std::to_string(index) + " past the table of " +
                    std::to_string(strings_.size()));
    }

    static constexpr std::size_t RESERVED_STRINGS = std::size_t{1} << 20;

    // Equal class, kind and sealed names; `next` is the entry just read, its names last.
    bool sameTraits(const Amf3Traits& last, const Amf3Traits& next) const {
        if (last.className != next.className || last.dynamic != next.dynamic || last.sealedCount != next.sealedCount) {
            return false;
        }
        for (std::size_t i = 0; i < next.sealedCount; ++i) {
            if (sealedNames_[last.firstSealed + i] != sealedNames_[next.firstSealed + i]) return false;
        }
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> strings_;
    // The trait table: for each entry, its traits among the distinct ones.
    std::vector<std::uint32_t> table_;
    std::vector<Amf3Traits> traits_;
    // The sealed names of every distinct trait, one after the other.
    std::vector<std::string_view> sealedNames_;
    std::vector<std::string_view> sorted_;
    std::string error_;
};

}  // namespace engine::codec
