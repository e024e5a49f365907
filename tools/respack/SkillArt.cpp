#include "SkillArt.h"

#include <algorithm>
#include <set>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "EffectArt.h"
#include "client/skills/SkillSpec.h"
#include "client/skills/base/SkillType.h"

namespace respack {

namespace {

using client::skills::SkillSpec;
using client::skills::base::SkillType;

// The symbols a row's clip must carry, beyond those of its kind.
void addRowSymbols(const SkillSpec& row, std::vector<std::string>& symbols) {
    auto add = [&](const char* symbol) {
        if (symbol && std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) symbols.push_back(symbol);
    };
    for (const char* name : row.skillNameImages) add(name);
    add(row.extraBodySymbol);
    for (const auto& entry : row.scaleObject) add(entry.symbol);
}

struct Writer {
    const LabelFont& font;
    ArtReport& report;

    void clip(const std::filesystem::path& folder, EffectClip clip) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        if (writeEffectClip(clip, font, folder, error))
            report.written.push_back((folder / clip.name).string());
        else
            report.errors.push_back(error);
    }
    // A picture sheet BASE.xml beside BASE.atf, one labelled picture per region.
    struct Region {
        std::string name, label;
        int w, h;
        // 0: the sheet's colour.
        std::uint32_t colour = 0;
    };
    bool sheet(const std::filesystem::path& base, const std::vector<std::pair<std::string, std::string>>& regions,
               int w, int h, std::uint32_t colour) {
        std::vector<Region> sized;
        for (const auto& [name, label] : regions) sized.push_back({name, label, w, h});
        return sheet(base, sized, colour);
    }
    bool sheet(const std::filesystem::path& base, const std::vector<Region>& regions, std::uint32_t colour) {
        AtlasBuilder atlas;
        for (const auto& [region, label, w, h, own] : regions) {
            Canvas picture(w, h, own ? own : colour);
            picture.frame(0, 0, w, h, 2, 0xfff4ecd8);
            if (!label.empty()) font.drawCentred(picture, label, 0, 0, w, h, float(h) / 2.5f, 0xffffffff);
            atlas.add(region, std::move(picture));
        }
        std::error_code ec;
        std::filesystem::create_directories(base.parent_path(), ec);
        std::string error;
        if (!atlas.write(base, error)) {
            report.errors.push_back(error);
            return false;
        }
        report.written.push_back(base.string());
        return true;
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) report.errors.push_back("cannot rename " + from.string() + ": " + ec.message());
    }
};

}  // namespace

ArtReport writeSkillArt(const std::filesystem::path& packRoot, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    if (!font.ok()) report.written.push_back("(no labels: cannot read the font " + fontFile + ")");
    Writer out{font, report};
    const auto skills = packRoot / "resources" / "skills";
    const auto uieffects = packRoot / "resources" / "effects" / "uieffects";

    std::set<std::string> smartKeys, written;
    for (const auto& row : SkillSpec::all()) {
        std::vector<std::string> symbols;
        switch (row.type) {
            case SkillType::TYPE_SMART: {
                smartKeys.insert(row.key);
                // Longer than the latest frame at which a small skill shows its number. The
                // skill moves its clip by its offset from where it stands it (between the two
                // faces of the acting row); the art lies the other way, with the actor's face
                // and the target's where those faces stand in the row.
                EffectClip clip{row.key, 24, {"rw001", "rw002", "hk"}, 0xff2e7ab8, 160, 60, -row.deltaX, -row.deltaY};
                clip.placed = {{"rw001", -140, -50}, {"rw002", 40, -50}, {"hk", 90, -50}};
                out.clip(skills / "smartskills", std::move(clip));
                break;
            }
            case SkillType::TYPE_BUFF:
                out.clip(skills / "buffskills", {row.key, 12, {"rw001", "rw0011", "rw00111"}, 0xff2eb87a});
                break;
            case SkillType::TYPE_FULLSCREEN_DAN: {
                symbols = {"rw01", "rw02"};
                addRowSymbols(row, symbols);
                // Past every class's count, which ends by frame 58.
                out.clip(skills / "danskills", {row.key, 64, symbols, 0xffb8462e});
                break;
            }
            case SkillType::TYPE_FULLSCREEN_QUN: {
                // Keys shared by two rows get the symbols of both.
                symbols = {"rw01", "rw012"};
                for (const auto& other : SkillSpec::all())
                    if (other.type == row.type && std::string(other.key) == row.key)
                        for (const auto& entry : other.effectScaleObjAry)
                            if (std::find(symbols.begin(), symbols.end(), entry.symbol) == symbols.end())
                                symbols.push_back(entry.symbol);
                if (!written.insert(std::string("qun/") + row.key).second) break;
                const std::string key = row.key;
                // The opening clip reaches the latest cycle start (frame 51).
                out.clip(skills / "qunskills", {key + "_effect", 56, symbols, 0xff7a2eb8});
                out.clip(skills / "qunskills", {key + "_cycle", 12, {}, 0xff5a3a8a});
                out.clip(skills / "qunskills", {key + "_hit", 8, {"rw001"}, 0xff8a3a5a});
                break;
            }
            default:
                break;
        }
    }
    out.clip(skills / "smartskills", {"smartcommon", 8, {"wenzi", "wenzi1"}, 0xff4a4a4a});
    const auto common = skills / "fullscreen_common";
    out.clip(common, {"fullscreencommon", 10, {"rw01", "hei", "hei2"}, 0xff202020});
    out.rename(common / "fullscreencommon.atf", common / "fullscreencommon-atlas0.atf");

    // A hit's outcome at the face it hit: the block and dodge clips are stood far below and left
    // of it (their art lies above and right of their registration), the critical hit's beside it.
    constexpr double OUTCOME_ABOVE = -320;
    out.clip(uieffects, {"baoji", 10, {}, 0xffd43a2e, 110, 40});
    out.clip(uieffects, {"gedang", 10, {}, 0xff3a8ad4, 110, 40, 70, OUTCOME_ABOVE});
    EffectClip dodge{"shanbi", 10, {"shanbi", "rw002"}, 0xffa0a0a0, 110, 40, 95, OUTCOME_ABOVE};
    dodge.placed = {{"rw002", -45, -45}, {"shanbi", -20, -20}};
    out.clip(uieffects, std::move(dodge));
    out.sheet(packRoot / "resources" / "effects" / "effectnames" / "effectnames",
              {{"baoji", "暴击"}, {"gedang", "格挡"}, {"shanbi", "闪避"}}, 96, 40, 0xff8a1a1a);
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& key : smartKeys)
        if (key != "CommonAttack") names.emplace_back(key, key);
    out.sheet(skills / "smartskillnames" / "smartskillnames", names, 160, 48, 0xff3a2a1a);

    const auto biping = skills / "biping";
    out.clip(biping, {"bipingqian", 16, {"rw001", "rw002"}, 0xff3a3a8a});
    out.clip(biping, {"roleenemy", 20, {"rw002"}, 0xff3a8a3a});
    out.clip(biping, {"luobai", 12, {"honhdi"}, 0xff8a3a3a});
    out.clip(biping, {"bgfadein", 8, {}, 0xff1a1a3a});
    out.clip(biping, {"bgloop", 12, {}, 0xff1a1a2a});
    // The bar sheet is read as a picture atlas under the clip description's name.
    if (out.sheet(biping / "biping",
                  std::vector<Writer::Region>{{"vs", "VS", 60, 40},
                                              {"tiao", "", 200, 20, 0xff505050},
                                              {"xue", "", 200, 20, 0xffc02020},
                                              {"daoli", "", 200, 20, 0xff2050c0}},
                  0xff606060))
        out.rename(biping / "biping.xml", biping / "biping-clipData.xml");

    // The story fight page's background; its rows and marks are in the fight atlas.
    const auto ui = packRoot / "resources" / "ui";
    out.sheet(ui / "ui_game_start_bg", std::vector<Writer::Region>{{"bg", "", 320, 480}}, 0xff1a2a3a);
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
