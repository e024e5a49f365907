/*
 * Turns the UI font into small bitmap fonts: for each entry of FONTS a texture of packed glyph
 * pictures and a BMFont XML file that tells where each glyph lies. writeFont does one font, and
 * the text, the glyph metrics and the packed places are joined by index, so their order must stay
 * the same. A font that cannot be read ends the run at once, while a failed write is noted in the
 * report and the next font is still tried.
 */
#include "FontArt.h"

#include <fstream>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"

namespace respack {

namespace {

// One bitmap font to make: its name, its pixel size and the characters it can show.
struct FontSpec {
    const char* face;  // also the file name
    float size;
    // The string is walked byte by byte and each byte becomes a character id, so a multi-byte
    // character would fall apart into wrong ids.
    const char* glyphs;  // ASCII only
};

// Digits and signs for stat changes and gains, and the few letters of levels and ranks.
const FontSpec FONTS[] = {
    {"labelFont", 24, "0123456789+-%./:LVv "},
    {"commonFont", 28, "0123456789+-%./:LVvx "},
    {"fightBloodFont", 40, "0123456789+-"},
};

void writeFont(ArtReport& report, const std::filesystem::path& appDir, const LabelFont& font, const FontSpec& spec) {
    const std::string text = spec.glyphs;
    std::vector<LabelFont::Glyph> glyphs;
    AtlasBuilder atlas;
    for (char c : text) {
        // The metrics are kept beside the picture because the XML needs the offsets and the
        // advance after packing.
        glyphs.push_back(font.glyph(c, spec.size));
        atlas.add(std::string(1, c), glyphs.back().picture);
    }
    const std::filesystem::path base = appDir / "resources" / "fonts" / spec.face;
    std::vector<AtlasBuilder::Place> places;
    std::string error;
    // The texture goes first, since the XML cannot be written before the packed places are known.
    // On failure no .fnt is written for this font.
    if (!atlas.writeTexture(base, error, places)) {
        report.errors.push_back(error);
        return;
    }
    const std::string name = base.filename().string();
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"" + std::string(spec.face) + "\" size=\"" +
                      std::to_string(int(spec.size)) + "\"/>\n  <common lineHeight=\"" +
                      std::to_string(font.lineHeight(spec.size)) + "\" base=\"" +
                      std::to_string(font.baseline(spec.size)) + "\" pages=\"1\"/>\n  <pages><page id=\"0\" file=\"" +
                      name + ".atf\"/></pages>\n  <chars count=\"" + std::to_string(text.size()) + "\">\n";
    // Position comes from the packing, offsets and advance from the font. The id is the
    // character's code: "0" is written as 48, "+" as 43.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& g = glyphs[i];
        const auto& p = places[i];
        xml += "    <char id=\"" + std::to_string(int(text[i])) + "\" x=\"" + std::to_string(p.x) + "\" y=\"" +
               std::to_string(p.y) + "\" width=\"" + std::to_string(p.width) + "\" height=\"" +
               std::to_string(p.height) + "\" xoffset=\"" + std::to_string(g.xOffset) + "\" yoffset=\"" +
               std::to_string(g.yOffset) + "\" xadvance=\"" + std::to_string(g.xAdvance) + "\" page=\"0\"/>\n";
    }
    xml += "  </chars>\n</font>\n";
    std::filesystem::path fnt = base;
    // Appends to the file name; the / operator would make a child path instead.
    fnt += ".fnt";
    // Binary mode keeps the line ends as plain newlines on Windows too.
    std::ofstream out(fnt, std::ios::binary | std::ios::trunc);
    out << xml;
    if (!out) {
        report.errors.push_back("cannot write " + fnt.string());
        return;
    }
    // Reached only when neither step reported a failure; the path is listed without an extension
    // because it stands for two files.
    report.written.push_back(base.string());
}

}  // namespace

ArtReport writeFontArt(const std::filesystem::path& appDir, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    if (!font.ok()) {
        // A bitmap font without glyphs is no font: unlike the labels of the placeholder art,
        // this is a failure.
        report.errors.push_back("cannot read the UI font " + fontFile);
        return report;
    }
    for (const FontSpec& spec : FONTS) writeFont(report, appDir, font, spec);
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
