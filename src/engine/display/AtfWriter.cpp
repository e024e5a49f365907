/*
 * Builds the container in memory in two stages: first a body of format, dimensions, level count
 * and length-prefixed slots, then a header that ends in the body's size, so the body must be
 * complete before it.
 */
#include "engine/display/AtfWriter.h"

#include "engine/display/AtfDecoder.h"

namespace engine::display {

namespace {
// Most significant byte first: 300 is written as 0, 0, 1, 44.
void put32(std::vector<std::uint8_t>& out, std::size_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}
void putSlot(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> data) {
    put32(out, data.size());
    out.insert(out.end(), data.begin(), data.end());
}
}  // namespace

std::vector<std::uint8_t> AtfWriter::write(const Data& d) {
    std::vector<std::uint8_t> body;
    body.push_back(d.alpha ? AtfDecoder::RAW_COMPRESSED_ALPHA : AtfDecoder::RAW_COMPRESSED);
    body.push_back(std::uint8_t(d.log2Width));
    body.push_back(std::uint8_t(d.log2Height));
    body.push_back(1);  // one level: no mipmaps
    putSlot(body, d.dxt);
    // An empty slot still writes its zero length, which keeps the later slots in position.
    putSlot(body, {});  // PVRTC
    putSlot(body, d.etc1);
    putSlot(body, {});  // ETC2
    std::vector<std::uint8_t> out{'A', 'T', 'F', 0, 0, 0, 0xff, 3};
    put32(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace engine::display
