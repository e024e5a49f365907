/*
 * Holds the fixed table of clip skills, one row per skill, which decides the atlas, speed, scale,
 * place and turn of its look. Small builder functions, one for each family of placements, fill in
 * what the rows of a family share, so that the table shows only what differs. Lookups hand out
 * references and pointers into this one constant array, and nothing changes it after it is built.
 */
#include "client/fight/skill/ClipSkillTable.h"

namespace client::fight::skill {

namespace {

using P = ClipSkillRow::Placement;
using T = ClipSkillRow::Turn;
using A = ClipSkillRow::Anchor;
using S = ClipSkillRow::Special;
using H = ClipSkillRow::Height;

constexpr H HALF{.anchor = A::HALF_WIDTH};
// Centred on two card rows, b high, whose top stands 120u below the top (team 1 acting) or
// whose bottom stands 240u above the stage's bottom (team 2 acting).
constexpr H ROWS_UP{.u = -120, .rows = 0.5, .clip = -0.5};
// With u 1, a stage 1000 high, cards 200 high and a clip 300 high, two rows measure 405 and y is
// 1000 - 240 - 202.5 - 150 = 407.5.
constexpr H ROWS_DOWN{.u = -240, .stage = 1, .rows = -0.5, .clip = -0.5};

// Both teams share one height, yet the clips do not overlap: for team 1 the clip is turned and
// reaches up from that line, for team 2 it reaches down. A full width of 751 puts the line at 375.
ClipSkillRow across(const char* name, int id, const char* key, double fps, double scale) {
    return {.className = name,
            .skillId = id,
            .atlasKey = key,
            .placement = P::ACROSS_FIELD,
            .fps = fps,
            .scaleX = scale,
            .scaleY = scale,
            .turn = T::TEAM1,
            .team1 = HALF,
            .team2 = HALF};
}

// Only the vertical scale can be chosen; the horizontal one is fixed at 1.
ClipSkillRow overRow(const char* name, int id, const char* key, double fps, H team1, H team2, double scaleY = 1) {
    return {.className = name,
            .skillId = id,
            .atlasKey = key,
            .placement = P::OVER_ROW,
            .fps = fps,
            .scaleX = 1,
            .scaleY = scaleY,
            .team1 = team1,
            .team2 = team2};
}

// An edge-anchored clip starts at the card's bottom edge when team 2 acts, so it must be turned
// then to lie over the card. The offset has no effect on edge- or bottom-anchored rows, whose y is
// worked out without it.
ClipSkillRow onTarget(P placement, const char* name, int id, const char* key, double fps, double scale,
                      S special = S::NONE, H offset = {}) {
    return {.className = name,
            .skillId = id,
            .atlasKey = key,
            .placement = placement,
            .fps = fps,
            .scaleX = scale,
            .scaleY = scale,
            .turn = special == S::EDGE_ANCHORED ? T::TEAM2 : T::NEVER,
            .team1 = offset,
            .team2 = offset,
            .special = special};
}

// A clip or picture that moves from the acting card to the first target.
ClipSkillRow moving(P placement, const char* name, int id, const char* key, double fps, double scale, T turn,
                    double seconds, S special = S::NONE) {
    // The heights stay empty because both ends of the movement are centred on cards, which uses no
    // height.
    return {.className = name,
            .skillId = id,
            .atlasKey = key,
            .placement = placement,
            .fps = fps,
            .scaleX = scale,
            .scaleY = scale,
            .turn = turn,
            .team1 = {},
            .team2 = {},
            .tweenSeconds = seconds,
            .special = special};
}

ClipSkillRow flying(const char* name, int id, const char* key, double fps, double scale, T turn, double seconds,
                    S special = S::NONE) {
    return moving(P::FLYING, name, id, key, fps, scale, turn, seconds, special);
}

// The turn is fixed at never because the throwing methods of ClipSkill work out any turn
// themselves from the acting side. The special has no default: it alone selects which throw is
// played.
ClipSkillRow thrown(const char* name, int id, const char* key, double fps, double scale, double seconds, S special) {
    return moving(P::THROWN, name, id, key, fps, scale, T::NEVER, seconds, special);
}

// Moves the shared middle line apart for the two teams. With a full width of 640 and u 1, the
// turned clip of team 1 reaches up from 320 + 500 = 820 and that of team 2 reaches down from 320 -
// 400 = -80.
ClipSkillRow twiceAcross() {
    ClipSkillRow row = across("Skill_AXL", 21020012, "axl", 18, 2);
    row.team1.u = 500;
    row.team2.u = -400;
    row.framesTwice = true;
    return row;
}

// The frame names in this atlas begin with another key than the atlas itself, so the prefix is
// given separately.
ClipSkillRow sharedFrames() {
    ClipSkillRow row = onTarget(P::FIRST_TARGET, "Skill_SS", 21010005, "shouji02", 15, 1);
    row.framePrefix = "shouji01_";
    return row;
}

constexpr P FIRST = P::FIRST_TARGET;
constexpr P EACH = P::EACH_TARGET;

// The size is written out here and in the accessor below, and must follow the number of rows: one
// row too many does not compile, but one too few leaves a blank row at the end without any
// complaint. The order of the rows does not matter to the lookup as long as each id occurs once.
// The row with 0 frames per second builds no clip, so its speed is never used.
const std::array<ClipSkillRow, 32> ROWS = {
    thrown("Skill_FXNZS", 21010001, "fxnzs", 10, 0.3, 0.1, S::CLIP_THEN_THROW),
    onTarget(FIRST, "Skill_SSD", 21010002, "ssd", 15, 0.5),
    overRow("Skill_XMZX", 21010003, "xmzx", 15, {.u = 80, .rows = 0.5, .clip = -0.5},
            {.u = -60, .stage = 1, .rows = -0.5, .clip = -0.5}),
    sharedFrames(),
    across("Skill_DZQ", 21010007, "gongchengche", 9, 1),
    onTarget(FIRST, "Skill_GZ", 21010008, "gz", 18, 0.5),
    onTarget(FIRST, "Skill_LYDGQ", 21010009, "lydgq", 30, 0.3),
    onTarget(FIRST, "Skill_HQ", 21010010, "huozhushu", 9, 1, S::NONE, {.u = -100}),
    flying("Skill_NL", 21010011, "lansedaoguang", 24, 0.5, T::TEAM2, 0.2),
    onTarget(FIRST, "Skill_LJKJ", 21010013, "nvzhu", 30, 0.5, S::EDGE_ANCHORED),
    flying("Skill_LJSLJ", 21010014, "kapaihuixuan", 15, 1, T::NEVER, 0.1, S::GROW_IN_FLIGHT),
    thrown("Skill_BFSTP", 21010018, "bfstp", 20, 0.5, 0.1, S::THROW_THEN_CLIP),
    across("Skill_JFZJ", 21010020, "daoshan", 9, 1),
    across("Skill_FLP", 21010023, "guanglongpanxuan", 9, 1),
    across("Skill_DRJ", 21010027, "dajianliehen_zong", 18, 1),
    flying("Skill_PLZJ", 21010033, "fengrenshu", 15, 0.3, T::TEAM1, 0.1),
    onTarget(FIRST, "Skill_JCJS", 21010034, "huangsedaoguang", 30, 0.3),
    overRow("Skill_FGSZ", 21020001, "fgsz", 15, ROWS_UP, ROWS_DOWN),
    onTarget(EACH, "Skill_QSLH", 21020002, "luoshishu", 15, 0.8, S::BOTTOM_ANCHORED),
    overRow("Skill_BHSJ", 21020003, "bhsj", 18, {.u = -450}, {.u = -860, .stage = 1}),
    overRow("Skill_XJDFC", 21020004, "xjdfc", 15, ROWS_UP, ROWS_DOWN),
    overRow("Skill_WL", 21020005, GROUP_SKILL_ATLAS, 9, {.anchor = A::LAST_TARGET, .u = 152.5, .clip = -0.5},
            {.anchor = A::FIRST_TARGET, .u = 152.5, .clip = -0.5}, 0.8),
    onTarget(EACH, "Skill_QFSLY", 21020006, "qfsly", 15, 0.8),
    onTarget(EACH, "Skill_DYHTC", 21020007, "xuanfeng", 15, 1),
    onTarget(EACH, "Skill_BCQQY", 21020008, "xuli01", 9, 1),
    onTarget(EACH, "Skill_HADD", 21020009, "hadd", 15, 1),
    onTarget(EACH, "Skill_WLHK", 21020010, "wlhk", 10, 1),
    onTarget(EACH, "Skill_EMFJ", 21020011, "daoren", 15, 1, S::HITS_AT_START),
    twiceAcross(),
    overRow("Skill_HQ2", 21020013, "dilie_heng", 9, {.u = 80}, {.u = -370, .stage = 1}),
    thrown("Skill_HDZ", 21020014, "nvzhudaoguang", 0, 0.5, 0.3, S::PICTURE_PER_TARGET),
    overRow("Skill_WZBQ", 21020015, "wzbq", 15, ROWS_UP, ROWS_DOWN),
};

}  // namespace

std::string ClipSkillRow::atlasPath() const { return std::string("resources/skills/bigskill/") + atlasKey; }

const std::array<ClipSkillRow, 32>& clipSkillRows() { return ROWS; }

// Walks the table from the start and returns null for an id without a row, such as 21010004. The
// pointer stays valid while the program runs, so a skill may keep referring to the row.
const ClipSkillRow* findClipSkill(int skillId) {
    for (const ClipSkillRow& row : ROWS)
        if (row.skillId == skillId) return &row;
    return nullptr;
}

}  // namespace client::fight::skill
