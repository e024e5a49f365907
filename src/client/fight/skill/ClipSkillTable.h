#pragma once

#include <array>
#include <string>

namespace client::fight::skill {

// The clip skills: each shows one clip (or one thrown picture) from its own atlas under
// "resources/skills/bigskill/", placed in one of six ways. One row per skill holds everything
// that sets one apart from the others; ClipSkill plays any row.
struct ClipSkillRow {
    enum class Placement {
        ACROSS_FIELD,  // laid across the screen at half the full width, turned for team 1
        OVER_ROW,      // at x 0 over the target row, at a height per acting side
        FIRST_TARGET,  // centred on the first target
        EACH_TARGET,   // a new clip centred on every target
        FLYING,        // flies from the acting card to the first target while it plays
        THROWN,        // a picture thrown at the target (with a clip before or after)
    };
    // Which acting side sees the clip turned half round.
    enum class Turn { NEVER, TEAM1, TEAM2 };
    // What a height is measured from.
    enum class Anchor { NONE, HALF_WIDTH, FIRST_TARGET, LAST_TARGET };
    // The members whose play differs beyond their numbers.
    enum class Special {
        NONE,
        EDGE_ANCHORED,    // on the target's top edge (team 1) or bottom edge, turned (team 2)
        BOTTOM_ANCHORED,  // on each target, reaching a fifth of its height below the card
        HITS_AT_START,    // on each target, the hits land as the clips start
        GROW_IN_FLIGHT,   // flies from 0.3 of its size to full size
        CLIP_THEN_THROW,  // the clip on the acting card, then the picture flies
        THROW_THEN_CLIP,  // the picture flies, then the clip plays where it landed
        PICTURE_PER_TARGET,
    };

    // A height: anchor + u * layout scale + stage * stage height + rows * b + clip * clip
    // height, where b is the height of two card rows (2 card heights + 5u).
    struct Height {
        Anchor anchor = Anchor::NONE;
        double u = 0;
        double stage = 0;
        double rows = 0;
        double clip = 0;
    };

    const char* className;
    int skillId;
    const char* atlasKey;
    Placement placement;
    double fps;
    double scaleX;  // times the layout scale
    double scaleY;
    Turn turn = Turn::NEVER;
    Height team1;  // where the clip stands when team 1 acts (kinds that say so)
    Height team2;
    double tweenSeconds = 0;  // flying and thrown kinds
    Special special = Special::NONE;
    const char* framePrefix = nullptr;  // null: the atlas key followed by "_"
    bool framesTwice = false;

    std::string prefix() const { return framePrefix ? std::string(framePrefix) : std::string(atlasKey) + "_"; }
    // The atlas path, as the skill base stores a plain key.
    std::string atlasPath() const;
};

// Every clip skill, in skill id order.
const std::array<ClipSkillRow, 32>& clipSkillRows();
// The row of a skill id; null when the id is no clip skill.
const ClipSkillRow* findClipSkill(int skillId);

// The group skill's sweep and the clip skill "over the row" share this atlas.
inline constexpr const char* GROUP_SKILL_ATLAS = "qungong";

}  // namespace client::fight::skill
