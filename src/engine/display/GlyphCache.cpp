/*
 * Glyphs sit in a list ordered by use, while a hash map leads from face and character to the list
 * position. Storing past the byte limit evicts from the back of the list.
 */
#include "engine/display/GlyphCache.h"

namespace engine::display {

GlyphCache& GlyphCache::shared() {
    static GlyphCache cache;
    return cache;
}

std::uint32_t GlyphCache::faceId(const std::string& path, int pixelSize, bool bold) {
    // Bold and regular of one file and size are two faces: the weight is the id's low bit.
    auto [it, added] = faces_.try_emplace({path, pixelSize}, std::uint32_t(faces_.size()));
    // The first file and size gets number 0, so its ids are 0 and 1 (bold); the second gets 2 and
    // 3.
    return (it->second << 1) | (bold ? 1U : 0U);
}

std::size_t GlyphCache::costOf(const Glyph& g) { return sizeof(Entry) + 32 + g.coverage.capacity(); }

const GlyphCache::Glyph* GlyphCache::find(std::uint32_t face, char32_t code) {
    auto it = entries_.find(keyOf(face, code));
    if (it == entries_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator kept in the map stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->glyph;
}

const GlyphCache::Glyph& GlyphCache::store(std::uint32_t face, char32_t code, Glyph glyph) {
    const Key key = keyOf(face, code);
    if (auto it = entries_.find(key); it != entries_.end()) {
        bytes_ -= costOf(it->second->glyph);
        order_.erase(it->second);
        entries_.erase(it);
    }
    // The cost counts capacity, so spare room is given back before the glyph is charged.
    glyph.coverage.shrink_to_fit();
    bytes_ += costOf(glyph);
    order_.push_front({key, std::move(glyph)});
    entries_.emplace(key, order_.begin());
    while (bytes_ > limit_ && order_.size() > 1) {
        const Entry& last = order_.back();
        bytes_ -= costOf(last.glyph);
        entries_.erase(last.key);
        order_.pop_back();
    }
    return order_.front().glyph;
}

void GlyphCache::clear() {
    order_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace engine::display
