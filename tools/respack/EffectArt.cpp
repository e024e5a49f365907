/*
 * Writes the animated clips of the UI effects and the plain picture sheets they go with. A table
 * of EffectClip entries drives the clips: writeEffectClip packs two pictures, a panel and a slot,
 * then describe lays out the frames and objects in a pugixml document that also holds the atlas
 * regions. Object numbers are positions in the document, so the order in which objects are
 * appended must match the numbers the frames use. writeEffectArt loops over the clips and then the
 * sheets, and one failure does not stop the rest.
 */
#include "EffectArt.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "AtlasBuilder.h"
#include "Canvas.h"

namespace respack {

namespace {

// Each entry gives name, frame count, replaceable symbols and panel colour, then optionally the
// panel's width and height; origin and fixed places keep their defaults here. The top byte of a
// colour is its opacity, so 0x50 is roughly a third opaque.
const std::vector<EffectClip>& effectClips() {
    static const std::vector<EffectClip> clips{
        {"fightstart", 12, {}, 0xffb8462e},
        {"roundstart", 12, {"yi"}, 0xffb87a2e},
        {"canwu", 12, {"jineng"}, 0xff2e7ab8},
        {"chuangong", 12, {}, 0xff2eb87a},
        {"qianghua", 12, {"shuzi", "zb", "q002"}, 0xff7a2eb8},
        {"zhaomu", 24, {"chuanyuan", "guang"}, 0xffb82e7a},
        {"canjuan", 12, {}, 0xff5a8a3a},
        {"xuyuan",
         12,
         {"rw02", "rw022", "rw023", "rw024", "rw01", "rw012", "rw013", "rw014", "rw020", "sz"},
         0xff3a5a8a},
        {"getjuanzhou", 12, {}, 0xff8a7a3a},
        {"loading", 8, {}, 0xff4a4a4a},
        {"yuanbaodrop", 12, {}, 0xffd4a017},
        {"equiphecheng", 12, {"zb"}, 0xff8a3a5a},
        {"veylxiao", 8, {}, 0xc03a8a8a, 80, 80},
        {"shaizi", 8, {}, 0xffa0a0a0, 90, 90},
        {"guanghuan", 8, {}, 0x80e0c050, 90, 90},
        {"gaodengji", 8, {}, 0x50e08050, 96, 96},
        {"caiquanwin", 12, {"left", "right"}, 0xff3a8a3a},
        {"caiquaneven", 12, {"left", "right"}, 0xff8a8a3a},
        {"caiquanlose", 12, {"left", "right"}, 0xff8a3a3a},
        {"rendao2", 12, {}, 0xff5a3a8a},
        // The line between the training rings and the coins over the fragment window play over
        // what the player reads: faint, small and without a name.
        {"hengxian", 12, {}, 0x5050a0e0, 96, 12},
        {"xiulian", 12, {}, 0xff50e0a0},
        {"ChouZhuEffect", 12, {}, 0xffe050a0},
        {"jinbidiaoluo", 12, {}, 0x50e0b030, 96, 96},
    };
    return clips;
}

// A labelled picture with the clear outer pixel every clip picture loses when imported.
Canvas picture(const LabelFont& font, int w, int h, std::uint32_t colour, const std::string& label) {
    // The requested size is what remains after import: a 200 by 80 panel is packed as 202 by 82,
    // with its art starting at (1, 1).
    Canvas out(w + 2, h + 2, 0);
    Canvas inner(w, h, colour);
    inner.frame(0, 0, w, h, 2, 0xfff4ecd8);
    if (!label.empty()) font.drawCentred(inner, label, 0, 0, w, h, float(h) / 3.0f, 0xffffffff);
    out.blit(inner, 1, 1);
    return out;
}

// Default stream formatting keeps six significant digits, enough for positions and scales, and
// writes whole numbers without a decimal point.
std::string text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Scales equally in both directions and never rotates or skews, as b and c stay 0. pugixml copies
// attribute text, so the temporary strings may die after each line.
void setTransform(pugi::xml_node child, double scale, double tx, double ty) {
    auto t = child.append_child("transform");
    t.append_attribute("a") = text(scale).c_str();
    t.append_attribute("b") = "0";
    t.append_attribute("c") = "0";
    t.append_attribute("d") = text(scale).c_str();
    t.append_attribute("tx") = text(tx).c_str();
    t.append_attribute("ty") = text(ty).c_str();
}

// Appending gives the object the next number, so the calls in describe must run in the order root,
// panel, then group and picture for each symbol.
pugi::xml_node addObject(pugi::xml_node objects, const std::string& name, const char* type) {
    auto object = objects.append_child("object");
    object.append_attribute("name") = name.c_str();
    object.append_attribute("type") = type;
    return object;
}

void addImage(pugi::xml_node objects, const std::string& name, const char* region) {
    auto texture = addObject(objects, name, "image").append_child("texture");
    texture.append_attribute("atlas") = 0;
    // The region must be one of the names writeEffectClip lists for its atlas, "panel" or "slot".
    texture.append_attribute("region") = region;
}

// Object 0 animates a panel (object 1) and one group per symbol (objects 2k + 2, each with
// its own placeholder picture, object 2k + 3), laid out on a ring round the clip's origin, or
// where the clip places them.
void describe(const EffectClip& clip, pugi::xml_node objects) {
    auto root = addObject(objects, "root", "movie clip");
    auto frames = root.append_child("frames");
    const std::size_t n = clip.symbols.size();
    for (int f = 1; f <= clip.frames; ++f) {
        auto frame = frames.append_child("frame");
        // The panel swells over the clip: with 12 frames the scale goes from about 0.83 to 1.2.
        const double grow = 0.8 + 0.4 * f / clip.frames;
        auto panel = frame.append_child("child");
        panel.append_attribute("object") = 1;
        panel.append_attribute("name") = "panel";
        // The transform places the top left corner, so half the scaled size is taken off to keep
        // the panel centred on the origin. At scale 1.2 a 200 by 80 panel round (0, 0) starts at
        // (-120, -48).
        setTransform(panel, grow, clip.originX - clip.width / 2.0 * grow, clip.originY - clip.height / 2.0 * grow);
        // Only the last three frames fade: of 12 frames, frame 10 gets 0.75, frame 11 gets 0.5 and
        // frame 12 gets 0.25. Earlier frames carry no alpha element.
        if (f > clip.frames - 3) panel.append_child("alpha").text().set(text(1 - 0.25 * (f - clip.frames + 3)).c_str());
        for (std::size_t k = 0; k < n; ++k) {
            auto symbol = frame.append_child("child");
            // Symbol 0 is object 2 with its picture at 3, symbol 1 is object 4 with its picture at
            // 5, and so on.
            symbol.append_attribute("object") = int(2 * k + 2);
            symbol.append_attribute("name") = clip.symbols[k].c_str();
            const auto place = std::find_if(clip.placed.begin(), clip.placed.end(),
                                            [&](const EffectClip::Place& p) { return p.symbol == clip.symbols[k]; });
            // The ring is shared out evenly, so two symbols start on opposite sides, and each
            // turns 0.05 radians per frame at radius 140. The division is inside the loop, so a
            // clip without symbols never divides by zero.
            const double step = 6.2831853 * double(k) / double(n);
            if (place != clip.placed.end())
                setTransform(symbol, 1, clip.originX + place->x, clip.originY + place->y);
            else
                setTransform(symbol, 1, clip.originX + 140 * std::cos(step + 0.05 * f),
                             clip.originY + 140 * std::sin(step + 0.05 * f));
        }
    }
    auto scene = root.append_child("scenes").append_child("scene");
    scene.append_attribute("name") = "";
    scene.append_attribute("numFrames") = clip.frames;
    // The root is already object 0, so the panel must come next to be object 1, ahead of the
    // symbol pairs.
    addImage(objects, "panel", "panel");
    for (std::size_t k = 0; k < n; ++k) {
        auto group = addObject(objects, clip.symbols[k], "sprite");
        group.append_child("children").append_child("child").append_attribute("object") = int(2 * k + 3);
        // Every symbol shows the same "slot" region; the suffix keeps the picture object's name
        // distinct from its group's.
        addImage(objects, clip.symbols[k] + "_slot", "slot");
    }
}

}  // namespace

bool writeEffectClip(const EffectClip& clip, const LabelFont& font, const std::filesystem::path& folder,
                     std::string& error) {
    AtlasBuilder atlas;
    // A small panel (a glow or a halo over a square) carries no name over what it lights.
    constexpr int NAMED_WIDTH = 100;
    // With the limit at 100, a 96-wide panel stays unlabelled while the default 200-wide one shows
    // the clip's name.
    atlas.add("panel", picture(font, clip.width, clip.height, clip.colour, clip.width >= NAMED_WIDTH ? clip.name : ""));
    atlas.add("slot", picture(font, 40, 40, 0xff202020, "?"));
    std::vector<AtlasBuilder::Place> places;
    const auto base = folder / clip.name;
    // Writes the texture only and hands back where each picture landed, so the regions can be
    // described inside the clip's own document below.
    if (!atlas.writeTexture(base, error, places)) return false;

    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto clipData = doc.append_child("clipData");
    clipData.append_attribute("version") = "1.4";
    clipData.append_attribute("frameRate") = 12;
    describe(clip, clipData.append_child("objects"));
    auto sheet = clipData.append_child("atlases").append_child("TextureAtlas");
    sheet.append_attribute("imagePath") = (clip.name + ".atf").c_str();
    // Must list the names in the order of the atlas.add calls, one per picture: the loop pairs
    // them with places by index and runs to places.size().
    const char* regions[] = {"panel", "slot"};
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto sub = sheet.append_child("SubTexture");
        sub.append_attribute("name") = regions[i];
        sub.append_attribute("x") = places[i].x;
        sub.append_attribute("y") = places[i].y;
        sub.append_attribute("width") = places[i].width;
        sub.append_attribute("height") = places[i].height;
    }
    const auto file = base.string() + "-clipData.xml";
    if (!doc.save_file(file.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

namespace {

// A picture sheet: BASE.xml and BASE.atf with one labelled picture per region.
struct Sheet {
    std::filesystem::path base;
    // Region name, then width and height before the clear border is added: {96, 96} is packed as
    // 98 by 98.
    std::vector<std::pair<std::string, std::pair<int, int>>> regions;
    std::uint32_t colour;
};

std::vector<Sheet> sheets(const std::filesystem::path& packRoot) {
    const auto effects = packRoot / "resources" / "effects" / "uieffects";
    const auto ui = packRoot / "resources" / "ui";
    std::vector<std::pair<std::string, std::pair<int, int>>> levels{{"baoji", {120, 48}}, {"chenggong", {120, 48}}};
    // Adds regions "1" to "10" after the two captions.
    for (int level = 1; level <= 10; ++level) levels.push_back({std::to_string(level), {48, 48}});
    return {
        {effects / "roundnum", {{"yi", {96, 96}}, {"er", {96, 96}}, {"san", {96, 96}}}, 0xffb87a2e},
        {effects / "qianghua_params", levels, 0xff7a2eb8},
        {effects / "caiquan_replace", {{"scissors", {96, 96}}, {"rock", {96, 96}}, {"paper", {96, 96}}}, 0xff3a8a3a},
        {ui / "ui_zhaomu_beijing", {{"zhaomu_beijing", {320, 480}}}, 0xff2a1a3a},
        {ui / "ui_xuyuan_bg", {{"xuyuanbg", {320, 480}}}, 0xff1a2a3a},
        {packRoot / "resources" / "skills" / "textTotalDamage" / "textTotalDamage",
         {{"totaldamage", {160, 40}}},
         0xff8a1a1a},
    };
}

// The label a region's picture carries.
std::string labelOf(const std::string& region) {
    static const std::pair<const char*, const char*> labels[] = {
        {"yi", "一"},
        {"er", "二"},
        {"san", "三"},
        {"scissors", "剪刀"},
        {"rock", "石头"},
        {"paper", "布"},
        {"baoji", "暴击"},
        {"chenggong", "成功"},
        {"totaldamage", "总伤害"},
        {"zhaomu_beijing", "招募"},
        {"xuyuanbg", "许愿"},
    };
    for (const auto& [name, label] : labels)
        if (region == name) return label;
    // A region without an entry is its own label, which is how the level sheet shows its digits.
    return region;
}

}  // namespace

const std::vector<std::string>& effectClipNames() {
    // Taken from the clip table once, on first use, so the names cannot drift from the clips that
    // are written.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& clip : effectClips()) list.push_back(clip.name);
        return list;
    }();
    return names;
}

ArtReport writeEffectArt(const std::filesystem::path& packRoot, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    if (!font.ok()) report.written.push_back("(no labels: cannot read the font " + fontFile + ")");
    const auto folder = packRoot / "resources" / "effects" / "uieffects";
    std::error_code ec;
    // The error-code form does not throw when the folder cannot be made; control goes on to the
    // writes, which report their own errors.
    std::filesystem::create_directories(folder, ec);
    for (const auto& clip : effectClips()) {
        std::string error;
        if (writeEffectClip(clip, font, folder, error))
            report.written.push_back((folder / clip.name).string());
        else
            report.errors.push_back(error);
    }
    // Unlike the clips, a sheet keeps its atlas description as a file of its own, so atlas.write
    // does the whole job.
    for (const auto& sheet : sheets(packRoot)) {
        AtlasBuilder atlas;
        for (const auto& [region, size] : sheet.regions)
            atlas.add(region, picture(font, size.first, size.second, sheet.colour, labelOf(region)));
        // The sheets are spread over several folders, so each one's parent is created just before
        // writing.
        std::filesystem::create_directories(sheet.base.parent_path(), ec);
        std::string error;
        if (atlas.write(sheet.base, error))
            report.written.push_back(sheet.base.string());
        else
            report.errors.push_back(error);
    }
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
