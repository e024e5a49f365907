/*
 * Holds the skill table, one row per skill id, and the lookups into it. A small builder for each
 * kind (smart, dan, qun, buff) fills in what its rows share, and makeTable lists the rows with
 * what differs. The table is built on first use and never changes afterwards, so the rows that
 * find and all give out keep their addresses. Entries that adjust a clip's symbols are stored in
 * their own units and become final numbers only in adjustList.
 */
#include "client/skills/SkillSpec.h"

#include <algorithm>
#include <array>

#include "client/skills/base/SkillType.h"

namespace client::skills {

namespace {

using base::SkillType;
using Unit = SkillAdjust::Unit;
using Body = SkillSpec::ExtraBody;
using Buff = SkillSpec::BuffFace;

// The braces fill the first four fields of SkillSpec by position, here and in the other builders,
// so the order of those fields matters. The two deltas are the same for every small clip.
SkillSpec smart(int id, const char* cls, const char* key, int tfStartFrame) {
    SkillSpec spec{id, cls, SkillType::TYPE_SMART, key};
    spec.tfStartFrame = tfStartFrame;
    spec.deltaX = 3;
    spec.deltaY = 313;
    return spec;
}

SkillSpec buff(int id, const char* cls, const char* key, Buff face = Buff::None) {
    SkillSpec spec{id, cls, SkillType::TYPE_BUFF, key};
    spec.buffFace = face;
    return spec;
}

// A scaleX of -1 flips the symbol about its own origin; nothing is moved.
SkillAdjust mirrored(const char* symbol) { return {symbol, -1, 1, 0, 0, Unit::ClipUnits}; }
// The numbers are placeholders, as adjustList works out scale and offset for this unit from the
// screen ratios.
SkillAdjust backdrop(const char* symbol) { return {symbol, 1, 1, 0, 0, Unit::Backdrop}; }
// The offset is half the body's size back and up: a 200 by 300 body gives x = -100 and y = -150.
// `factor` changes the scale only, not the offset.
SkillAdjust centred(const char* symbol, double factor = 1) {
    return {symbol, factor, factor, -0.5, -0.5, Unit::BodySize};
}

// show, start and frames are three plain ints in a row, so a swapped pair still compiles: 21010001
// passes 33, 40 and 4 for textDamageShowFrame, textDamageStartFrame and textDamageFrames. In the
// table a null extraSymbol goes with Body::None, and a named one with Acting or Target.
SkillSpec dan(int id, const char* cls, const char* key, std::vector<const char*> names, int show, int start, int frames,
              const char* extraSymbol = nullptr, Body extra = Body::None, std::vector<SkillAdjust> adjust = {}) {
    SkillSpec spec{id, cls, SkillType::TYPE_FULLSCREEN_DAN, key};
    spec.skillNameImages = std::move(names);
    spec.textDamageShowFrame = show;
    spec.textDamageStartFrame = start;
    spec.textDamageFrames = frames;
    spec.extraBodySymbol = extraSymbol;
    spec.extraBody = extra;
    spec.scaleObject = std::move(adjust);
    return spec;
}

// Only the start of the cycle varies between rows; its length is 24 for all of them. `opening`
// fills effectScaleObjAry, a different field from the scaleObject that dan fills.
SkillSpec qun(int id, const char* cls, const char* key, int cycleStart, std::vector<SkillAdjust> opening = {},
              bool secondBody = false) {
    SkillSpec spec{id, cls, SkillType::TYPE_FULLSCREEN_QUN, key};
    spec.cycleStartFrame = cycleStart;
    spec.cycleFrameTotalNum = 24;
    spec.effectScaleObjAry = std::move(opening);
    spec.secondOpeningBody = secondBody;
    return spec;
}

// Takes the list by value, so a caller's shared list such as rw01 is copied and not extended.
std::vector<SkillAdjust> withBackdrops(std::vector<SkillAdjust> list, std::initializer_list<const char*> symbols) {
    for (const char* symbol : symbols) list.push_back(backdrop(symbol));
    return list;
}

// Each id may appear once, as find stops at the first match and would never reach a second row.
// The order of the rows has no other effect on find. The t.back() lines change the row pushed just
// before them and must stay directly behind it.
std::vector<SkillSpec> makeTable() {
    std::vector<SkillSpec> t;
    // Small clips: the common attack plays bare, with red damage text in the label font.
    t.push_back(smart(0, "SkillCommonAttack", "CommonAttack", 9));
    t.back().labelFontRed = true;
    t.push_back(smart(21010015, "SkillFTJZT", "FTJZT", 6));
    t.push_back(smart(21010017, "SkillLDYWQ", "LDYWQ", 10));
    t.push_back(smart(21010018, "SkillBFSTP", "BFSTP", 15));
    t.push_back(smart(21010019, "SkillLBPJ", "LBPJ", 8));
    t.push_back(smart(21010020, "SkillJFZJ", "JFZJ", 17));
    // A key is not unique across kinds: HQ is also used by a single-target row and a group row, so
    // only the id identifies a skill.
    t.push_back(smart(21010021, "SkillHQ_Smart", "HQ", 16));
    t.push_back(smart(21010022, "SkillJCSZ", "JCSZ", 15));
    t.push_back(smart(21010023, "SkillFLP", "FLP", 16));
    t.push_back(smart(21010024, "SkillZWZ", "ZWZ", 15));
    t.push_back(smart(21010025, "SkillZF", "ZF", 10));
    t.push_back(smart(21010026, "SkillQD", "QD", 11));
    t.push_back(smart(21010027, "SkillDRJ", "DRJ", 7));
    t.push_back(smart(21010028, "SkillHYX", "HYX", 10));
    t.push_back(smart(21010029, "SkillFLHY", "FLHY", 11));
    t.push_back(smart(21010030, "SkillQLQJ", "QLQJ", 9));
    t.push_back(smart(21010031, "SkillJZSJ", "JZSJ", 15));
    t.push_back(smart(21010032, "SkillHLTT", "HLTT", 9));
    t.push_back(smart(21010033, "SkillPLZJ", "PLZJ", 10));
    t.push_back(smart(21010034, "SkillJCJS", "JCJS", 7));

    // Single-target full-screen clips.
    const std::vector<SkillAdjust> rw01{mirrored("rw01")};
    // Where the extra body is the acting member's, both bodies are flipped, so that the two
    // pictures of one member face the same way.
    t.push_back(dan(21010001, "SkillFXNZS", "FXNZS", {"wen"}, 33, 40, 4, "rw011", Body::Acting,
                    {mirrored("rw01"), mirrored("rw011")}));
    t.push_back(dan(21010002, "SkillSSD", "SSD", {"wen"}, 32, 49, 3, nullptr, Body::None, {backdrop("dadi")}));
    // The extra body is the target's here, so only rw01 is flipped and rw022 is left as drawn.
    t.push_back(dan(21010003, "SkillXMZX", "XMZX", {"wen", "wen01"}, 20, 35, 5, "rw022", Body::Target, rw01));
    t.push_back(dan(21010004, "SkillWFLYZT", "WFLYZT", {"wen"}, 25, 33, 4, "rw011", Body::Acting,
                    {mirrored("rw01"), mirrored("rw011")}));
    t.push_back(dan(21010005, "SkillSS", "SS", {"wen"}, 38, 43, 3, nullptr, Body::None, rw01));
    t.push_back(dan(21010006, "SkillXCFD", "XCFD", {"wen"}, 24, 32, 3, nullptr, Body::None, rw01));
    t.push_back(dan(21010007, "SkillDZQ", "DZQ", {"wen"}, 41, 48, 8, nullptr, Body::None, rw01));
    t.push_back(dan(21010008, "SkillGZ", "GZ", {"wen"}, 15, 24, 2, "rw011", Body::Acting,
                    {mirrored("rw01"), mirrored("rw011")}));
    t.push_back(dan(21010009, "SkillLYDGQ", "LYDGQ", {"wen"}, 39, 41, 3, nullptr, Body::None, rw01));
    t.push_back(dan(21010010, "SkillHQ_Dan", "HQ", {"wen"}, 26, 30, 2, nullptr, Body::None, rw01));
    // The list has eight entries: the flipped rw01 first, then the seven backdrops.
    t.push_back(dan(21010011, "SkillNL", "NL", {"nilin", "si", "si1"}, 30, 36, 15, "rw022", Body::Target,
                    withBackdrops(rw01, {"g01", "g02", "g03", "g04", "g05", "g06", "g07"})));
    t.push_back(dan(21010012, "SkillZQHL", "ZQHL", {"zhiq", "zhiq01"}, 25, 30, 10, "rw011", Body::Acting,
                    {mirrored("rw01"), mirrored("rw011")}));
    t.push_back(dan(21010013, "SkillLJKJ", "LJKJ", {"lan", "kai", "kai01"}, 35, 40, 3, "rw011", Body::Acting,
                    {mirrored("rw01"), mirrored("rw011")}));
    t.push_back(dan(21010014, "SkillLJSLJ", "LJSLJ", {"na0me", "na00me"}, 35, 40, 7, "rw012", Body::Acting,
                    {mirrored("rw01"), mirrored("rw012")}));
    // This id lies between the small clips 21010015 and 21010017 but is a full-screen row, so the
    // kind cannot be told from the id's range.
    t.push_back(
        dan(21010016, "SkillZZB", "ZZB", {"wen"}, 40, 50, 8, "rw012", Body::Acting,
            withBackdrops({mirrored("rw01"), mirrored("rw012")}, {"di", "land", "lie01", "lie02", "lie03", "lie04"})));
    t.push_back(dan(21010035, "SkillLYBF", "LYBF", {"wen"}, 25, 30, 3, nullptr, Body::None, rw01));
    t.push_back(dan(21010036, "SkillYJQY", "YJQY", {"wen"}, 20, 25, 8, "rw012", Body::Acting,
                    withBackdrops({mirrored("rw01"), mirrored("rw012")}, {"di", "zha"})));
    // Set on 21010036 alone; the builder has no parameter for it.
    t.back().noTargetBody = true;
    // These offsets are in UiScale, so adjustList passes them through StagePixels::px. The entries
    // are written out because mirrored can set no offset.
    t.push_back(dan(21010037, "SkillSD", "SD", {"wen"}, 40, 50, 8, "rw012", Body::Acting,
                    {{"rw01", -1, 1, 123, 148, Unit::UiScale},
                     {"rw012", -1, 1, 123, 148, Unit::UiScale},
                     {"rw02", 1, 1, 65, 55, Unit::UiScale}}));

    // Group full-screen clips.
    t.push_back(qun(21020001, "SkillFGSZ", "FGSZ", 29));
    t.push_back(qun(21020002, "SkillQSLH", "QSLH", 23));
    t.push_back(qun(21020003, "SkillBHSD", "BHSJ", 24));
    t.push_back(qun(21020004, "SkillXJDFC", "XJDFC", 20));
    // Applies to 21020004 only, the row just added.
    t.back().mirroredCycle = true;
    t.push_back(qun(21020005, "SkillWL", "WL", 21));
    t.push_back(qun(21020006, "SkillQFSLY", "QFSLY", 24));
    t.push_back(qun(21020007, "SkillDYHTC", "DYHTC", 26));
    // The closing `true` sets secondOpeningBody; the rows that pass it also adjust a second body
    // symbol, rw012.
    t.push_back(qun(21020008, "SkillBCQQY", "BCQQY", 23, {centred("rw01"), centred("rw012")}, true));
    t.push_back(qun(21020009, "SkillHADD", "HADD", 28, {centred("rw01"), centred("rw012")}, true));
    t.push_back(qun(21020010, "SkillWLHK", "WLHK", 32, {centred("rw01")}));
    t.push_back(qun(21020011, "SkillEMFJ", "EMFJ", 23));
    t.push_back(qun(21020012, "SkillAXL", "AXL", 20, {centred("rw01")}));
    t.push_back(qun(21020013, "SkillHQ2", "HQ", 20, {centred("rw01")}));
    // ScreenRatio multiplies the offset but not the scale: at a ratio of 1.5 both ways, gx01 goes
    // to x = 240 and y = 363.75 and keeps its scale of 2.
    t.push_back(qun(21020014, "SkillHDZ", "HDZ", 34,
                    {centred("rw01", 0.5),
                     {"gx01", 2, 2, 160, 242.5, Unit::ScreenRatio},
                     {"gx02", 2, 2, 160, 242.5, Unit::ScreenRatio},
                     {"gx03", 2, 2, 157.5, 242, Unit::ScreenRatio},
                     {"gx04", 2, 2, 160, 297.5, Unit::ScreenRatio},
                     {"gx05", 2, 2, 160, 243.5, Unit::ScreenRatio},
                     {"gx06", 2, 2, 160, 240, Unit::ScreenRatio}}));
    {
        // Written out because centred fixes the offset at -0.5: here a body 200 wide gives x =
        // -120 at a scale of 0.4.
        std::vector<SkillAdjust> wzbq{{"rw01", 0.4, 0.4, -0.6, -0.6, Unit::BodySize}};
        static constexpr std::array<const char*, 11> xl{"xl01", "xl02", "xl03", "xl04", "xl05", "xl06",
                                                        "xl07", "xl08", "xl09", "xl10", "xl11"};
        // The eleven symbols share one scale and offset, which makes twelve entries together with
        // rw01.
        for (const char* symbol : xl) wzbq.push_back({symbol, 1.4, 1.4, 22, 21, Unit::ScreenRatio});
        t.push_back(qun(21020015, "SkillWZBQ", "WZBQ", 19, std::move(wzbq)));
    }
    t.push_back(qun(21020016, "SkillYSDJ", "YSDJ", 51, {centred("rw01")}));
    t.push_back(qun(21020098, "SkillXFS", "XFS", 5));
    t.push_back(qun(21020099, "SkillZZB2", "ZZB", 51, {centred("rw01"), centred("rw012")}, true));

    // Passive buffs.
    t.push_back(buff(21030001, "SkillRYSX", "RYSX"));
    // The face argument is given just for the rows that show one; the others keep Buff::None from
    // the default.
    t.push_back(buff(21030002, "SkillKFHEM", "KFHEM", Buff::FaceInRw001));
    t.push_back(buff(21030003, "SkillCMQLW", "CMQLW"));
    t.push_back(buff(21030004, "SkillSMGH", "SMGH", Buff::FaceInRw0011Pair));
    t.push_back(buff(21030005, "SkillLMC", "LMC"));
    t.push_back(buff(21030006, "SkillHXYJ", "HXYJ"));
    t.push_back(buff(21030007, "SkillZD", "ZD"));
    t.push_back(buff(21030008, "SkillKZSB", "KZSB"));
    t.push_back(buff(21030009, "SkillFHRL", "FHRL"));
    t.push_back(buff(21030010, "SkillSDSL", "SDSL"));
    t.push_back(buff(21030011, "SkillXYZW", "XYZW"));
    t.push_back(buff(21030012, "SkillWLKH", "WLKH"));
    t.push_back(buff(21030013, "SkillZSZL", "ZSZL"));
    t.push_back(buff(21030014, "SkillNPZH", "NPZH"));
    t.push_back(buff(21030015, "SkillYYSD", "YYSD"));
    t.push_back(buff(21030016, "SkillWY", "WY"));
    t.push_back(buff(21040001, "SkillDDYZ", "DDYZ"));
    t.push_back(buff(21040002, "SkillGMJWQ", "GMJWQ"));
    t.push_back(buff(21040003, "SkillTTGF", "TTGF"));
    t.push_back(buff(21040004, "SkillJDPZ", "JDPZ"));
    return t;
}

// The local static is built once, at the first call, even if several threads arrive together. No
// other static object can therefore see it half built during start-up.
const std::vector<SkillSpec>& table() {
    static const std::vector<SkillSpec> rows = makeTable();
    return rows;
}

}  // namespace

std::span<const SkillSpec> SkillSpec::all() { return table(); }

// Searches the rows from the front, which is cheap enough for a table this short. The pointer
// refers into the table itself, so the caller must not delete it. An id without a row, such as 1,
// runs to the end and gives null, while 0 is a real id and finds the common attack.
const SkillSpec* SkillSpec::find(int id) {
    const auto& rows = table();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const SkillSpec& row) { return row.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace client::skills
