#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::display {

// Rasterised glyphs kept by face (font file, pixel size, bold) and character, so that text built
// again, or new text of characters already drawn, needs neither the font file nor the
// rasteriser. Bounded by the bytes it holds: past the bound the least recently used glyphs go.
class GlyphCache {
public:
    // A glyph as the font draws it alone: its ink's left and right edges from the pen (the
    // right one past the last inked column), how far it moves the pen, and its coverage.
    struct Glyph {
        int minX = 0, maxX = 0, advance = 0;
        // The coverage (0 to 255) of the glyph drawn alone, `width` by `height`, with the pen
        // at column `origin`; empty until the glyph is first drawn (measuring needs only the
        // metrics).
        bool drawn = false;
        int origin = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    static constexpr std::size_t DEFAULT_BYTES = std::size_t(8) << 20;

    explicit GlyphCache(std::size_t byteLimit = DEFAULT_BYTES) : limit_(byteLimit) {}
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The one the process's fonts share.
    static GlyphCache& shared();

    // A small number naming a face, the same for the same file, size and weight.
    std::uint32_t faceId(const std::string& path, int pixelSize, bool bold);

    // The glyph kept for a face and character, now the most recently used; null when not kept.
    // Valid until the next call that stores a glyph.
    const Glyph* find(std::uint32_t face, char32_t code);
    // Keeps a glyph (replacing one kept for the same key), then lets the least recently used
    // others go until the cache is within its bound; the one stored stays even when larger.
    const Glyph& store(std::uint32_t face, char32_t code, Glyph glyph);

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t byteLimit() const { return limit_; }
    void clear();

private:
    using Key = std::uint64_t;
    static Key keyOf(std::uint32_t face, char32_t code) { return (Key(face) << 32) | Key(code); }
    static std::size_t costOf(const Glyph& g);
    struct Entry {
        Key key;
        Glyph glyph;
    };

    std::size_t limit_;
    std::size_t bytes_ = 0;
    // Most recently used first.
    std::list<Entry> order_;
    std::unordered_map<Key, std::list<Entry>::iterator> entries_;
    std::map<std::pair<std::string, int>, std::uint32_t> faces_;
};

}  // namespace engine::display
