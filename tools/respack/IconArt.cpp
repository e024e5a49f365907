#include "IconArt.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "engine/codec/Json.h"

namespace respack {

namespace {

using Json = engine::codec::Json;

struct Kind {
    const char* table;
    const char* sheet;  // rows inside a sheet, or null for rows at the top
    int largeSize;      // the large picture's side; 0 when the kind has none
    bool small;         // small icons
    bool name;          // name pictures
    std::uint32_t colour;
};

const Kind KINDS[] = {
    {"ZhuangBei", nullptr, 300, true, true, 0xff8a5a2b}, {"Skill", nullptr, 230, true, true, 0xff3b5fa8},
    {"FuZhu", nullptr, 300, true, true, 0xff4f8a3b},     {"TeShu", nullptr, 300, true, true, 0xff7a4f8a},
    {"LiBao", nullptr, 300, true, true, 0xffa83b3b},     {"Spirit", "items", 178, true, false, 0xff2b8a8a},
    {"Stone", "items", 100, false, false, 0xffa8843b},
};

std::optional<Json> readTable(const std::filesystem::path& file, ArtReport& report) {
    std::ifstream in(file);
    if (!in) {
        report.errors.push_back("cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json table = Json::parse(text.str(), nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        report.errors.push_back(file.string() + " is not a JSON object");
        return std::nullopt;
    }
    return table;
}

// The region a row names at field.texture, or empty.
std::string regionOf(const Json& row, const char* field) {
    const auto f = row.find(field);
    if (f == row.end() || !f->is_object()) return {};
    const auto t = f->find("texture");
    return t != f->end() && t->is_string() ? t->get<std::string>() : std::string();
}

std::string labelOf(const Json& row, const std::string& id) {
    const auto n = row.find("name");
    return n != row.end() && n->is_string() ? n->get<std::string>() : id;
}

Canvas picture(const LabelFont& font, int w, int h, std::uint32_t colour, const std::string& label) {
    Canvas c(w, h, colour);
    c.frame(0, 0, w, h, std::max(1, w / 30), 0xffede4d1);
    font.drawCentred(c, label, 0, 0, w, h, float(std::max(12, std::min(h / 3, w / 5))), 0xffffffff);
    return c;
}

// A name picture: the name as large as its plate's height allows, smaller where a long name
// would run past the plate's ends.
Canvas namePicture(const LabelFont& font, int w, int h, std::uint32_t colour, const std::string& label) {
    Canvas c(w, h, colour);
    c.frame(0, 0, w, h, std::max(1, w / 30), 0xffede4d1);
    const auto glyphs = std::count_if(label.begin(), label.end(), [](char ch) { return (ch & 0xc0) != 0x80; });
    const int fit = glyphs > 0 ? int((w - 12) / glyphs) : h;
    font.drawCentred(c, label, 0, 0, w, h, float(std::max(12, std::min(h * 3 / 5, fit))), 0xffffffff);
    return c;
}

// A full-body picture, the 300 x 300 square a fight card lays it out in, on a dark ground (a
// card's red damage number rises over it). The crew member's name is on a band two fifths of
// the way down: clear of the top third, where the number of a top-row card (no room above it
// on the stage) comes to rest, and of the lower half, where the number and label of the card
// behind it rise.
Canvas bodyPicture(const LabelFont& font, int w, int h, std::uint32_t colour, const std::string& label) {
    Canvas c(w, h, colour);
    c.frame(0, 0, w, h, std::max(1, w / 30), 0xffede4d1);
    font.drawCentred(c, label, 0, h * 120 / 300, w, h * 40 / 300, float(w * 34 / 300), 0xffffffff);
    return c;
}

// A figure without words, the same mirrored: the story's talk shows the player's portrait
// mirrored, and the screens that show a face by its number name it beside (its bodyName).
Canvas figurePicture(int w, int h, std::uint32_t colour) {
    Canvas c(w, h, colour);
    c.frame(0, 0, w, h, std::max(1, w / 30), 0xffede4d1);
    constexpr std::uint32_t SHADE = 0xff6a5444;
    const int head = w / 5;
    c.fill(w / 2 - head / 2, h / 5, head, head, SHADE);
    c.fill(w / 2 - head, h / 5 + head + h / 30, head * 2, h / 2, SHADE);
    return c;
}

// A standing body (a face numbered from 52000000: the home line-up, the arena, a master's
// coaching): a figure on a clear ground, as it stands on its shadow, its name on a band at its
// feet.
Canvas standingPicture(const LabelFont& font, int w, int h, const std::string& label) {
    Canvas c(w, h, 0x00000000);
    constexpr std::uint32_t COAT = 0xff8a4a2a;
    constexpr std::uint32_t SKIN = 0xffe0b080;
    const int head = w / 6;
    c.fill(w / 2 - head / 2, h / 10, head, head, SKIN);
    c.fill(w / 2 - head, h / 10 + head + h / 40, head * 2, h * 45 / 100, COAT);
    c.fill(w / 2 - head + head / 4, h * 3 / 4 - h / 20, head * 2 / 3, h / 6, COAT);
    c.fill(w / 2 + head / 3, h * 3 / 4 - h / 20, head * 2 / 3, h / 6, COAT);
    c.fill(w / 6, h * 84 / 100, w * 2 / 3, h * 14 / 100, 0xc0201810);
    font.drawCentred(c, label, w / 6, h * 84 / 100, w * 2 / 3, h * 14 / 100, float(w * 28 / 300), 0xffffffff);
    return c;
}

class Atlases {
public:
    Atlases(const std::filesystem::path& root, ArtReport& report) : root_(root), report_(report) {}
    AtlasBuilder& operator[](const std::string& path) { return builders_[path]; }
    void write() {
        for (const auto& [path, builder] : builders_) {
            std::string error;
            if (builder.write(root_ / "texture" / path, error))
                report_.written.push_back("texture/" + path);
            else
                report_.errors.push_back(error);
        }
    }

private:
    std::filesystem::path root_;
    ArtReport& report_;
    std::map<std::string, AtlasBuilder> builders_;
};

constexpr long long SHARED_GIFT_PICTURE = 23000001;

void addKind(const Kind& kind, const Json& table, const LabelFont& font, Atlases& atlases) {
    const Json* rows = &table;
    if (kind.sheet) {
        const auto s = table.find(kind.sheet);
        if (s == table.end() || !s->is_object()) return;
        rows = &*s;
    }
    const std::string name = kind.table;
    for (const auto& [id, row] : rows->items()) {
        if (!row.is_object() || id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
        const long long number = std::stoll(id);
        const std::string label = labelOf(row, id);
        // Every gift pack's cell shows the small icon of one pack: a gift box, not that pack's name.
        const std::string smallLabel = name == "LiBao" && number == SHARED_GIFT_PICTURE ? "礼包" : label;
        if (std::string small = regionOf(row, "smallIcon"); kind.small && !small.empty())
            atlases[name + "/smallIcon_" + std::to_string(number % 3)].add(
                small, picture(font, 90, 90, kind.colour, smallLabel));
        const std::string own = name + "/" + name + "_" + id;
        if (std::string icon = regionOf(row, "icon"); !icon.empty())
            atlases[own].add(icon, picture(font, kind.largeSize, kind.largeSize, kind.colour, label));
        if (std::string iconName = regionOf(row, "iconName"); kind.name && !iconName.empty())
            atlases[own].add(iconName, namePicture(font, 160, 40, 0xff12324a, label));
    }
}

constexpr long long CARD_FACES_FROM = 10000000;
constexpr long long STANDING_FACES_FROM = 52000000;

// A face's small picture: dark enough that the white counts and levels over it read.
constexpr std::uint32_t FACE_ICON = 0xffa86a3e;

void addFaces(const Json& table, const LabelFont& font, Atlases& atlases) {
    for (const auto& [id, row] : table.items()) {
        if (!row.is_object() || id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string label = labelOf(row, id);
        if (std::string icon = regionOf(row, "icon"); !icon.empty()) {
            auto& atlas = atlases["Face/icon/icon_" + std::to_string(std::stoll(id) % 10)];
            atlas.add(icon, picture(font, 90, 90, FACE_ICON, label));
            // The skill clips take a face's picture by the face's own name in the same atlas.
            if (const std::string named = "Face_" + id + "_icon"; named != icon)
                atlas.add(named, picture(font, 90, 90, FACE_ICON, label));
        }
        const std::string body = regionOf(row, "body");
        const auto underscore = body.find('_');
        if (underscore == std::string::npos) continue;
        const std::string part = body.substr(underscore + 1, body.find('_', underscore + 1) - underscore - 1);
        auto& atlas = atlases["Face/body/Face_" + part];
        // Rows keyed by a role id are the fight cards' faces, which carry their name; rows keyed
        // by a face number are shown with their name beside them, and mirrored in the story.
        const long long number = std::stoll(id);
        if (number >= STANDING_FACES_FROM)
            atlas.add(body, standingPicture(font, 300, 300, label));
        else if (number >= CARD_FACES_FROM)
            atlas.add(body, bodyPicture(font, 300, 300, 0xff2a1c14, label));
        else
            atlas.add(body, figurePicture(300, 300, 0xff2a1c14));
        if (std::string bodyName = regionOf(row, "bodyName"); !bodyName.empty())
            atlas.add(bodyName, picture(font, 160, 30, 0xff12324a, label));
    }
}

}  // namespace

ArtReport writeIconArt(const std::filesystem::path& sourceDir, const std::filesystem::path& packRoot,
                       const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    if (!font.ok()) report.written.push_back("(no labels: cannot read the font " + fontFile + ")");
    Atlases atlases(packRoot, report);
    for (const Kind& kind : KINDS)
        if (auto table = readTable(sourceDir / (std::string(kind.table) + ".json"), report))
            addKind(kind, *table, font, atlases);
    if (auto faces = readTable(sourceDir / "Face.json", report)) addFaces(*faces, font, atlases);
    atlases.write();
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
