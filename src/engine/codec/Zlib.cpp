#include "engine/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace engine::codec {
namespace {

// zlib counts in uInt; feed it in pieces no larger than that.
constexpr std::size_t MAX_PIECE = std::numeric_limits<uInt>::max();

// Address room reserved for the output, as times the input (up to the cap): storage reserved
// and never written costs nothing, and output that fits is never copied to a larger buffer.
// Table members inflate to a few times their size, text rarely to more than some tens.
constexpr std::size_t RESERVE_PER_INPUT_BYTE = 64;
// The output is lengthened (and zero-filled) this much at a time, so the fill is still in the
// cache when the inflated bytes are written over it.
constexpr std::size_t GROWTH_STEP = 256 * 1024;

}  // namespace

InflateResult inflate(std::span<const std::uint8_t> data, ZlibFormat format, std::size_t maxOutput) {
    InflateResult result;
    z_stream stream{};
    const int windowBits = format == ZlibFormat::ZLIB ? MAX_WBITS : -MAX_WBITS;
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        result.error = "inflate: cannot start the decompressor";
        return result;
    }
    std::vector<std::uint8_t> out;
    try {
        const std::size_t reserve =
            data.size() > maxOutput / RESERVE_PER_INPUT_BYTE ? maxOutput : data.size() * RESERVE_PER_INPUT_BYTE;
        out.reserve(std::max<std::size_t>(reserve, 256));
        out.resize(std::min({maxOutput, out.capacity(), GROWTH_STEP}));
        std::size_t inPos = 0;
        std::size_t outPos = 0;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (outPos == out.size()) {
                if (out.size() >= maxOutput) {
                    // Full at the cap: the stream is only acceptable if it ends right here.
                    std::uint8_t probe = 0;
                    stream.next_out = &probe;
                    stream.avail_out = 1;
                    stream.next_in = const_cast<Bytef*>(data.data() + inPos);
                    stream.avail_in = static_cast<uInt>(std::min(data.size() - inPos, MAX_PIECE));
                    status = ::inflate(&stream, Z_NO_FLUSH);
                    if (status == Z_STREAM_END && stream.avail_out == 1) {
                        inPos = data.size() - stream.avail_in;
                        break;
                    }
                    inflateEnd(&stream);
                    result.error = "inflate: output larger than the cap of " + std::to_string(maxOutput) + " bytes";
                    return result;
                }
                // A step more within the reserved room; past it, half as much again.
                const std::size_t room = out.capacity() - out.size();
                const std::size_t step = room > 0 ? std::min(room, GROWTH_STEP) : out.size() / 2 + 1;
                out.resize(std::min(maxOutput, out.size() + step));
            }
            stream.next_in = const_cast<Bytef*>(data.data() + inPos);
            stream.avail_in = static_cast<uInt>(std::min(data.size() - inPos, MAX_PIECE));
            stream.next_out = out.data() + outPos;
            stream.avail_out = static_cast<uInt>(std::min(out.size() - outPos, MAX_PIECE));
            const uInt availIn = stream.avail_in;
            const uInt availOut = stream.avail_out;
            status = ::inflate(&stream, Z_NO_FLUSH);
            inPos += availIn - stream.avail_in;
            outPos += availOut - stream.avail_out;
            if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
                result.error = std::string("inflate: damaged data (") + (stream.msg ? stream.msg : "unknown") + ")";
                inflateEnd(&stream);
                return result;
            }
            if (status == Z_BUF_ERROR && inPos == data.size() && outPos < out.size()) {
                inflateEnd(&stream);
                result.error = "inflate: truncated data";
                return result;
            }
        }
        inflateEnd(&stream);
        if (inPos != data.size()) {
            result.error = "inflate: " + std::to_string(data.size() - inPos) + " bytes after the end of the stream";
            return result;
        }
        // The spare room is kept: the bytes are read once and dropped, and a copy to fit would
        // touch as much memory again.
        out.resize(outPos);
        result.bytes = std::move(out);
    } catch (const std::bad_alloc&) {
        inflateEnd(&stream);
        result.error = "inflate: out of memory";
    }
    return result;
}

std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> data, ZlibFormat format, int level) {
    z_stream stream{};
    const int windowBits = format == ZlibFormat::ZLIB ? MAX_WBITS : -MAX_WBITS;
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 16);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = ::deflate(&stream, Z_FINISH);
    std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return {};
    out.resize(produced);
    return out;
}

}  // namespace engine::codec
