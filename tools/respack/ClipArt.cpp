/*
 * Builds small test animations, each as an XML description beside its packed texture. A builder
 * function per clip fills a Clip with pictures and object markup; writeClip then packs the
 * pictures, folds the atlas description into the clip's XML and writes the result. Objects refer
 * to one another by position in the list and to pictures by region name, so order and spelling
 * must agree within a builder. writeClipArt runs the builders and gathers successes and failures
 * in one report.
 */
#include "ClipArt.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "AtlasBuilder.h"
#include "Canvas.h"

namespace respack {

namespace {

constexpr int FRAMES = 12;

// Every picture of a clip loses its outermost pixel when imported: the art keeps a clear one.
Canvas bordered(const LabelFont& font, int w, int h, std::uint32_t colour, const std::string& label) {
    // The canvas is two pixels larger each way and the art sits at (1, 1): a 64 by 64 picture is
    // packed as 66 by 66 and comes back to 64 by 64 after import.
    Canvas c(w + 2, h + 2, 0);
    Canvas inner(w, h, colour);
    inner.frame(0, 0, w, h, 2, 0xffede4d1);
    font.drawCentred(inner, label, 0, 0, w, h, float(h) / 2.5f, 0xffffffff);
    c.blit(inner, 1, 1);
    return c;
}

// Default stream formatting gives at most six significant digits and no trailing zeros: 8 stays
// "8" and 12/13 becomes "0.923077".
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string transform(double a, double d, double tx, double ty) {
    return "<transform a='" + num(a) + "' b='0' c='0' d='" + num(d) + "' tx='" + num(tx) + "' ty='" + num(ty) + "'/>";
}

// The object number is a zero-based position in Clip::objects. The name and inner markup go in
// unescaped, so they must already be valid XML.
std::string child(int object, const std::string& name, const std::string& inner = "") {
    return "<child object='" + std::to_string(object) + "' name='" + name + "'>" + inner + "</child>";
}

std::string image(const std::string& name, const std::string& region) {
    return "<object name='" + name + "' type='image'><texture atlas='0' region='" + region + "'/></object>";
}

std::string group(const std::string& name, int childObject) {
    return "<object name='" + name + "' type='sprite'><children><child object='" + std::to_string(childObject) +
           "'/></children></object>";
}

// An animation of `frames` frames; `frame(f)` gives the children of frame f (from 1).
std::string animation(const std::string& name, int frames, const std::function<std::string(int)>& frame) {
    // Frames count from 1, and numFrames repeats the same count, so the scene covers exactly the
    // frames written.
    std::string xml = "<object name='" + name + "' type='movie clip'><frames>";
    for (int f = 1; f <= frames; ++f) xml += "<frame>" + frame(f) + "</frame>";
    return xml + "</frames><scenes><scene name='' numFrames='" + std::to_string(frames) + "'/></scenes></object>";
}

struct Clip {
    std::string name;
    // Position is identity here: inserting an object in the middle shifts the numbers that child()
    // and group() calls use.
    std::vector<std::string> objects;
    AtlasBuilder atlas;
};

Clip groups(const LabelFont& font) {
    Clip c{"dev_groups", {}, {}};
    c.atlas.add("star", bordered(font, 64, 64, 0xffeea03e, "星"));
    c.atlas.add("ring", bordered(font, 64, 64, 0xff3f7fa3, "环"));
    // The order is root 0, g1 1, p1 2, g2 3, p2 4, which is why root uses 1 and 3 and the groups
    // use 2 and 4.
    c.objects = {animation("root", FRAMES,
                           [](int f) {
                               // The first group slides right from 8 to 96. The second slides down
                               // and fades from 12/13 to 1/13; dividing by FRAMES + 1 keeps it
                               // from reaching zero on the last frame.
                               return child(1, "g1", transform(1, 1, f * 8, 0)) +
                                      child(3, "g2",
                                            transform(1, 1, 0, f * 8) + "<alpha>" + num(1 - f / double(FRAMES + 1)) +
                                                "</alpha>");
                           }),
                 group("g1", 2), image("p1", "star"), group("g2", 4), image("p2", "ring")};
    return c;
}

Clip nested(const LabelFont& font) {
    Clip c{"dev_nested", {}, {}};
    c.atlas.add("dot", bordered(font, 24, 24, 0xffa83b3b, ""));
    c.atlas.add("panel", bordered(font, 120, 60, 0xff12324a, "嵌套"));
    c.objects = {animation("root", FRAMES,
                           [](int f) {
                               // The nested animation is hidden in frames 5 to 7.
                               return child(2, "box") +
                                      (f >= 5 && f <= 7 ? "" : child(1, "spin", transform(1, 1, 48, 18)));
                           }),
                 animation("spin", 6, [](int f) { return child(3, "dot", transform(1, 1, (f - 1) * 4, 0)); }),
                 group("box", 4), image("dot", "dot"), image("panel", "panel")};
    return c;
}

Clip replaceable(const LabelFont& font) {
    Clip c{"dev_replace", {}, {}};
    c.atlas.add("face", bordered(font, 90, 90, 0xffc98a5a, "头像"));
    c.objects = {animation("root", 8,
                           [](int f) {
                               // The scale runs from 1.0625 in frame 1 to 1.5 in frame 8. The
                               // divisor must stay a double, or integer division would give 0
                               // until frame 16.
                               const double s = 1 + f / 16.0;
                               return child(1, "rw002", transform(s, s, 0, 0));
                           }),
                 group("rw002", 2), image("face", "face")};
    return c;
}

Clip mirrored(const LabelFont& font) {
    Clip c{"dev_mirror", {}, {}};
    c.atlas.add("text", bordered(font, 120, 40, 0xff4f8a3b, "文字"));
    c.atlas.add("arrow", bordered(font, 40, 40, 0xff7a4f8a, "→"));
    c.objects = {animation("root", 8,
                           [](int f) {
                               // The text stays still while the arrow moves from 134 to 162, clear
                               // of the 120-wide text. The arrow is an image placed directly,
                               // without a group round it.
                               return child(1, "wenzi", transform(1, 1, 0, 0)) +
                                      child(3, "arrow", transform(1, 1, 130 + f * 4, 0));
                           }),
                 group("wenzi", 2), image("text", "text"), image("arrow", "arrow")};
    return c;
}

bool writeClip(Clip& clip, const std::filesystem::path& folder, std::string& error) {
    const auto base = folder / clip.name;
    if (!clip.atlas.write(base, error)) return false;
    // The atlas description goes inside the clip description; the texture stays beside it.
    const auto atlasXml = std::filesystem::path(base.string() + ".xml");
    std::ifstream in(atlasXml);
    std::stringstream text;
    text << in.rdbuf();
    // Closed before the removal, because Windows refuses to delete a file that is still open.
    in.close();
    std::filesystem::remove(atlasXml);
    std::string atlas = text.str();
    // An XML declaration may stand only at the very start of a document, so the atlas's own one is
    // cut, including the two characters of "?>", before the text is embedded.
    if (const auto declaration = atlas.find("?>"); declaration != std::string::npos) atlas.erase(0, declaration + 2);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<clipData version=\"1.4\" frameRate=\"12\"><objects>";
    for (const auto& o : clip.objects) xml += o;
    xml += "</objects><atlases>" + atlas + "</atlases></clipData>\n";
    std::ofstream out(base.string() + "-clipData.xml", std::ios::binary | std::ios::trunc);
    out << xml;
    if (!out) {
        error = "cannot write " + base.string() + "-clipData.xml";
        return false;
    }
    return true;
}

}  // namespace

// Kept by hand apart from the builders: a new clip needs its name here as well as its builder in
// writeClipArt.
const std::vector<std::string>& developmentClipNames() {
    static const std::vector<std::string> names{"dev_groups", "dev_nested", "dev_replace", "dev_mirror"};
    return names;
}

ArtReport writeClipArt(const std::filesystem::path& packRoot, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    // An unreadable font is noted among the written entries, not the errors, and the clips are
    // still produced.
    if (!font.ok()) report.written.push_back("(no labels: cannot read the font " + fontFile + ")");
    const auto folder = packRoot / "resources" / "effects" / "uieffects";
    Clip clips[] = {groups(font), nested(font), replaceable(font), mirrored(font)};
    for (Clip& clip : clips) {
        // A fresh error string per clip; one failure is recorded and the loop goes on to the next
        // clip.
        std::string error;
        if (writeClip(clip, folder, error))
            report.written.push_back((folder / clip.name).string());
        else
            report.errors.push_back(error);
    }
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
