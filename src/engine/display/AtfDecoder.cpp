/*
 * Reads ATF texture files and expands the first level's DXT or ETC1 blocks to RGBA pixels.
 * readHeader() finds the size, the format and where the data starts; layoutOf() cuts the data into
 * slots and checks that the one to be used is long enough. check() stops there, while decode()
 * goes on to expand(), so both refuse a file for the same reasons. The first problem found ends
 * the work, with its text in `error` if the caller passed one.
 */
#include "engine/display/AtfDecoder.h"

#include <algorithm>

#include "engine/display/BlockDecoder.h"

namespace engine::display {

namespace {

bool fail(std::string* error, std::string text) {
    if (error) *error = "ATF: " + std::move(text);
    return false;
}

// The data slots of one level, in file order.
struct Slots {
    // Views into the file's bytes, not copies, so those bytes must outlive them. An empty slot
    // means the file has no data in that coding.
    std::vector<std::span<const std::uint8_t>> data;
};

bool readSlots(std::span<const std::uint8_t> bytes, const AtfDecoder::Header& h, int count, Slots& out,
               std::string* error) {
    std::size_t pos = h.dataOffset;
    int lengthBytes = h.wideLengths ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        if (pos + std::size_t(lengthBytes) > bytes.size()) return fail(error, "truncated data");
        std::size_t len = 0;
        // Lengths are stored high byte first: the three bytes 00 01 20 (hex) give 288.
        for (int k = 0; k < lengthBytes; ++k) len = (len << 8) | bytes[pos + std::size_t(k)];
        pos += std::size_t(lengthBytes);
        // The check above keeps pos within the file, so this subtraction cannot wrap, whereas pos
        // + len could overflow where std::size_t has 32 bits.
        if (len > bytes.size() - pos) return fail(error, "data block runs past the end of the file");
        out.data.push_back(bytes.subspan(pos, len));
        pos += len;
    }
    return true;
}

using BlockFn = void (*)(const std::uint8_t*, std::uint8_t*);

// Expands a block-compressed image; `channelMask` picks which RGBA channels are written.
bool expand(std::span<const std::uint8_t> data, int w, int h, int blockBytes, BlockFn fn, std::uint8_t* rgba,
            std::string* error, const char* what) {
    // Blocks cover 4x4 pixels and are rounded up, so a 2x8 image takes 1x2 blocks.
    int bw = std::max(1, (w + 3) / 4), bh = std::max(1, (h + 3) / 4);
    if (data.size() < std::size_t(bw) * bh * blockBytes) return fail(error, std::string(what) + " data is too short");
    std::uint8_t px[64];
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            fn(data.data() + (std::size_t(by) * bw + bx) * blockBytes, px);
            // A block decodes to 16 pixels even when the image is smaller than that; the bounds
            // drop those outside, which would otherwise land in the next row or past the buffer.
            for (int y = 0; y < 4 && by * 4 + y < h; ++y)
                for (int x = 0; x < 4 && bx * 4 + x < w; ++x)
                    std::copy_n(px + (y * 4 + x) * 4, 4, rgba + (std::size_t(by * 4 + y) * w + bx * 4 + x) * 4);
        }
    }
    return true;
}

}  // namespace

std::string AtfDecoder::formatName(int format) {
    // The number comes from seven bits of the file, so values without a name do reach the default
    // and still give a readable error.
    switch (format) {
        case RGB888:
            return "RGB888";
        case RGBA8888:
            return "RGBA8888";
        case COMPRESSED:
            return "compressed (JPEG-XR and LZMA)";
        case RAW_COMPRESSED:
            return "raw compressed (DXT1/ETC1)";
        case COMPRESSED_ALPHA:
            return "compressed with alpha (JPEG-XR and LZMA)";
        case RAW_COMPRESSED_ALPHA:
            return "raw compressed with alpha (DXT5/ETC1)";
        case COMPRESSED_LOSSY:
            return "compressed lossy";
        case COMPRESSED_LOSSY_ALPHA:
            return "compressed lossy with alpha";
        default:
            return "unknown format " + std::to_string(format);
    }
}

std::optional<AtfDecoder::Header> AtfDecoder::readHeader(std::span<const std::uint8_t> bytes, std::string* error) {
    // Ten bytes are enough for the older layout, whose last header byte read is at index 9.
    if (bytes.size() < 10 || bytes[0] != 'A' || bytes[1] != 'T' || bytes[2] != 'F') {
        fail(error, "not an ATF file");
        return std::nullopt;
    }
    Header h;
    std::size_t pos;
    // In the older layout this byte holds the cube flag and the format, where 0xff would mean
    // format 127, so the value can tell the layouts apart. The newer one is read up to index 15,
    // hence the second size check.
    if (bytes[6] == 0xff) {  // newer layout: reserved bytes, a marker, the version, a 32-bit length
        if (bytes.size() < 16) {
            fail(error, "truncated header");
            return std::nullopt;
        }
        h.version = bytes[7];
        h.wideLengths = true;
        pos = 12;
    } else {
        pos = 6;
    }
    // The top bit is the cube flag and the other seven are the format: 0x85 is a cube map of
    // format 5.
    std::uint8_t f = bytes[pos];
    h.cubeMap = (f & 0x80) != 0;
    h.format = f & 0x7f;
    int lw = bytes[pos + 1], lh = bytes[pos + 2];
    h.levels = bytes[pos + 3];
    // Sizes are stored as powers of two, 9 standing for 512. They must be checked before the
    // shifts below, since shifting an int by a byte such as 200 is undefined.
    if (lw > MAX_LOG2_SIZE || lh > MAX_LOG2_SIZE) {
        fail(error, "texture larger than 4096 pixels");
        return std::nullopt;
    }
    h.width = 1 << lw;
    h.height = 1 << lh;
    h.dataOffset = pos + 4;
    return h;
}

namespace {

// Where the first level's pixels are and how they are coded, everything decode checks
// checked: expanding them cannot fail.
struct Layout {
    AtfDecoder::Header header;
    bool alpha = false;
    // Views into the caller's bytes, so a Layout must not outlive them. When dxt is not empty it
    // is the one used, and the length of etc has not been checked.
    std::span<const std::uint8_t> dxt;
    std::span<const std::uint8_t> etc;
};

std::size_t blockBytesOf(int w, int h, int blockBytes) {
    // Works in whole blocks, at least one each way: 8x2 pixels at 8 bytes a block take 2 * 1 * 8 =
    // 16 bytes.
    return std::size_t(std::max(1, (w + 3) / 4)) * std::size_t(std::max(1, (h + 3) / 4)) * std::size_t(blockBytes);
}

std::optional<Layout> layoutOf(std::span<const std::uint8_t> bytes, std::string* error) {
    auto header = AtfDecoder::readHeader(bytes, error);
    if (!header) return std::nullopt;
    const AtfDecoder::Header& h = *header;
    if (h.format != AtfDecoder::RAW_COMPRESSED && h.format != AtfDecoder::RAW_COMPRESSED_ALPHA) {
        fail(error, "format " + AtfDecoder::formatName(h.format) + " is not supported");
        return std::nullopt;
    }
    if (h.cubeMap) {
        fail(error, "cube maps are not supported");
        return std::nullopt;
    }
    if (h.levels < 1) {
        fail(error, "no texture data");
        return std::nullopt;
    }
    // Per level: DXT, PVRTC, ETC1, and from version 3 on ETC2.
    Slots slots;
    // Reads the slots of the first level alone; smaller levels after it are left unread. ETC1 is
    // at index 2 with three slots or four.
    if (!readSlots(bytes, h, h.version >= 3 ? 4 : 3, slots, error)) return std::nullopt;
    Layout layout{h, h.format == AtfDecoder::RAW_COMPRESSED_ALPHA, slots.data[0], slots.data[2]};
    // DXT is preferred when the file has both. A DXT slot that is too short is an error, with no
    // fall back to ETC1.
    if (!layout.dxt.empty()) {
        const int block = layout.alpha ? BlockDecoder::DXT5_BLOCK_BYTES : BlockDecoder::DXT1_BLOCK_BYTES;
        if (layout.dxt.size() < blockBytesOf(h.width, h.height, block)) {
            fail(error, std::string(layout.alpha ? "DXT5" : "DXT1") + " data is too short");
            return std::nullopt;
        }
        return layout;
    }
    if (layout.etc.empty()) {
        fail(error, "no DXT or ETC1 data (only PVRTC or ETC2, which are not supported)");
        return std::nullopt;
    }
    const std::size_t imageBytes = blockBytesOf(h.width, h.height, BlockDecoder::ETC1_BLOCK_BYTES);
    // Must come before the alpha check, whose subtraction would wrap if the slot were shorter than
    // one image. At 8 bytes a block, a 16x16 texture needs 128 bytes, or 256 with alpha.
    if (layout.etc.size() < imageBytes) {
        fail(error, "ETC1 data is too short");
        return std::nullopt;
    }
    // The alpha image follows the colour image.
    if (layout.alpha && layout.etc.size() - imageBytes < imageBytes) {
        fail(error, "ETC1 alpha data is too short");
        return std::nullopt;
    }
    return layout;
}

}  // namespace

std::optional<AtfDecoder::Header> AtfDecoder::check(std::span<const std::uint8_t> bytes, std::string* error) {
    // Runs the same checks as decode() without allocating or expanding pixels.
    auto layout = layoutOf(bytes, error);
    if (!layout) return std::nullopt;
    return layout->header;
}

std::optional<AtfDecoder::Image> AtfDecoder::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto layout = layoutOf(bytes, error);
    if (!layout) return std::nullopt;
    const Header& h = layout->header;
    Image img{h.width, h.height, std::vector<std::uint8_t>(std::size_t(h.width) * h.height * 4)};
    bool ok;
    if (!layout->dxt.empty()) {
        ok = layout->alpha ? expand(layout->dxt, h.width, h.height, BlockDecoder::DXT5_BLOCK_BYTES, BlockDecoder::dxt5,
                                    img.rgba.data(), error, "DXT5")
                           : expand(layout->dxt, h.width, h.height, BlockDecoder::DXT1_BLOCK_BYTES, BlockDecoder::dxt1,
                                    img.rgba.data(), error, "DXT1");
    } else {
        const std::span<const std::uint8_t> etc = layout->etc;
        ok = expand(etc, h.width, h.height, BlockDecoder::ETC1_BLOCK_BYTES, BlockDecoder::etc1, img.rgba.data(), error,
                    "ETC1");
        if (ok && layout->alpha) {
            // The alpha image's red channel is the alpha.
            const std::size_t imageBytes = blockBytesOf(h.width, h.height, BlockDecoder::ETC1_BLOCK_BYTES);
            // ETC1 carries no alpha, so the second image is expanded into a full RGBA buffer of
            // its own; expanding it into the picture would overwrite the colours.
            std::vector<std::uint8_t> a(img.rgba.size());
            ok = expand(etc.subspan(imageBytes), h.width, h.height, BlockDecoder::ETC1_BLOCK_BYTES, BlockDecoder::etc1,
                        a.data(), error, "ETC1 alpha");
            // Byte 0 of each alpha pixel replaces byte 3 of the same colour pixel; nothing is
            // copied if the expansion failed.
            for (std::size_t i = 0; ok && i < a.size(); i += 4) img.rgba[i + 3] = a[i];
        }
    }
    if (!ok) return std::nullopt;
    return img;
}

}  // namespace engine::display
