/*
 * Collects named pictures, lays them out on a square power-of-two sheet and writes that sheet as
 * DXT5 in an ATF file, with an XML description if asked. Adding only stores a picture; the work
 * happens in writeTexture, which packs, copies, repeats edges, compresses and writes, in that
 * order. The full write runs it first, so a failed texture leaves no new description. Entries,
 * placements and places share one index, the order of adding, and that index alone ties a name to
 * its rectangle.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/display/AtfWriter.h"

#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace respack {

namespace {

// The largest side tried is 1 << 12 = 4096 pixels.
constexpr int MAX_LOG2 = 12;
// Room for each picture's repeated edge (see extrudeEdges) on both sides of a gap.
constexpr int PADDING = 2;

struct Placed {
    int x = 0, y = 0;
};

// Shelf packing, tallest first; false when the pictures need more than `side` pixels of height.
bool pack(const std::vector<const Canvas*>& pictures, int side, std::vector<Placed>& out) {
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only indices are sorted, so `out` still follows the order of `pictures`. Equal heights stay
    // in the order added, which keeps the layout the same from run to run.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pictures[a]->height() > pictures[b]->height(); });
    out.assign(pictures.size(), {});
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        const Canvas& p = *pictures[i];
        // A picture wider than the sheet would not fit on a fresh shelf either, so the wrap below
        // could not help it.
        if (p.width() > side) return false;
        // The gap is needed between pictures but not at the sheet's edge. With a side of 64, two
        // pictures 31 wide share a shelf: the second starts at 33 and ends at exactly 64. A third
        // opens a new shelf.
        if (x + p.width() > side) {
            x = 0;
            y += shelf + PADDING;
            shelf = 0;
        }
        if (y + p.height() > side) return false;
        out[i] = {x, y};
        x += p.width() + PADDING;
        shelf = std::max(shelf, p.height());
    }
    return true;
}

// Emits 16 bytes for every 4 by 4 block, row by row. Whole blocks are read, so both sides of the
// canvas must be multiples of 4; the sheets are, as their side starts at 4 and doubles.
std::vector<std::uint8_t> compressDxt5(const Canvas& canvas) {
    std::vector<std::uint8_t> out;
    const auto& px = canvas.rgba();
    for (int by = 0; by < canvas.height(); by += 4)
        for (int bx = 0; bx < canvas.width(); bx += 4) {
            std::uint8_t block[64];
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    std::copy_n(&px[(std::size_t(by + y) * canvas.width() + bx + x) * 4], 4, &block[(y * 4 + x) * 4]);
            std::uint8_t packed[16];
            // The 1 asks for alpha as well, which gives the 16 byte DXT5 block instead of the 8
            // bytes of DXT1.
            stb_compress_dxt_block(packed, block, 1, STB_DXT_HIGHQUAL);
            out.insert(out.end(), packed, packed + 16);
        }
    return out;
}

// Repeats a placed picture's outermost pixels one pixel out into the padding. Smoothed
// sampling of a picture drawn larger than it is reads half a texel beyond its edge; that texel
// then carries the edge's colour instead of the transparent gap, which would show as a dark seam.
void extrudeEdges(Canvas& sheet, const Canvas& p, int x, int y) {
    const int w = p.width(), h = p.height();
    // Without a pixel there is no edge to repeat, and clamp would get an upper bound of -1, below
    // its lower one.
    if (w == 0 || h == 0) return;
    auto copy = [&](int tx, int ty) {
        // Clamping finds the nearest edge pixel: with x = 10 and w = 5, tx = 9 reads column 0 and
        // tx = 15 reads column 4. A picture at x = 0 gives tx = -1, so fill has to cope with
        // positions off the sheet.
        sheet.fill(tx, ty, 1, 1, p.pixel(std::clamp(tx - x, 0, w - 1), std::clamp(ty - y, 0, h - 1)));
    };
    for (int tx = x - 1; tx <= x + w; ++tx) {
        copy(tx, y - 1);
        copy(tx, y + h);
    }
    for (int ty = y; ty < y + h; ++ty) {
        copy(x - 1, ty);
        copy(x + w, ty);
    }
}

bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

}  // namespace

bool AtlasBuilder::has(const std::string& name) const {
    for (const Entry& entry : entries_)
        if (entry.name == name) return true;
    return false;
}

// Does not look for the name first: a second picture of the same name is kept too and gets its own
// SubTexture. art::put is the way to add a name only once.
void AtlasBuilder::add(std::string name, Canvas picture) { entries_.push_back({std::move(name), std::move(picture)}); }

bool AtlasBuilder::writeTexture(const std::filesystem::path& base, std::string& error,
                                std::vector<Place>& places) const {
    std::vector<const Canvas*> pictures;
    for (const Entry& e : entries_) pictures.push_back(&e.picture);
    std::vector<Placed> placed;
    // Starts at 4 by 4, one DXT block, and doubles until everything fits. Each try refills
    // `placed`, so the successful one's positions remain. With no pictures the first try succeeds.
    int log2 = 2;
    while (log2 <= MAX_LOG2 && !pack(pictures, 1 << log2, placed)) ++log2;
    if (log2 > MAX_LOG2) {
        error = base.string() + ": the pictures do not fit one texture";
        return false;
    }
    const int side = 1 << log2;
    Canvas sheet(side, side);
    places.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Canvas& p = entries_[i].picture;
        sheet.blit(p, placed[i].x, placed[i].y);
        extrudeEdges(sheet, p, placed[i].x, placed[i].y);
        places.push_back({placed[i].x, placed[i].y, p.width(), p.height()});
    }
    std::vector<std::uint8_t> dxt = compressDxt5(sheet);
    std::vector<std::uint8_t> atf = engine::display::AtfWriter::write({true, log2, log2, dxt, {}});
    std::error_code ec;
    // `ec` is not looked at: if the directory is still missing, writing the file below fails and
    // reports it.
    std::filesystem::create_directories(base.parent_path(), ec);
    std::filesystem::path atfPath = base;
    // Appends to the name as it is; replace_extension would cut a base name at its last dot.
    atfPath += ".atf";
    if (!writeFile(atfPath, atf.data(), atf.size())) {
        error = "cannot write " + atfPath.string();
        return false;
    }
    return true;
}

bool AtlasBuilder::write(const std::filesystem::path& base, std::string& error) const {
    std::vector<Place> places;
    if (!writeTexture(base, error, places)) return false;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" +
                      base.filename().string() + ".atf\">\n";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Place& p = places[i];
        xml += "  <SubTexture name=\"" + entries_[i].name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" +
               std::to_string(p.y) + "\" width=\"" + std::to_string(p.width) + "\" height=\"" +
               std::to_string(p.height) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    std::filesystem::path xmlPath = base;
    xmlPath += ".xml";
    if (!writeFile(xmlPath, xml.data(), xml.size())) {
        error = "cannot write " + xmlPath.string();
        return false;
    }
    return true;
}

}  // namespace respack
