#pragma once

#include <span>
#include <string>
#include <vector>

namespace client::skills {

// One entry of a clip's adjustment list: the symbol it names, factors on its placement's scale
// and an offset added to its position. The offset's unit tells what the numbers are counted in.
struct SkillAdjust {
    enum class Unit {
        ClipUnits,    // as written
        UiScale,      // times the layout scale
        ScreenRatio,  // x times the stage width ratio, y times the stage height ratio
        BodySize,     // x times the acting body picture's width, y times its height
        Backdrop,     // the backdrop stretch: factors and offsets computed from the screen ratios
    };
    const char* symbol;
    double scaleX = 1;
    double scaleY = 1;
    double x = 0;
    double y = 0;
    Unit unit = Unit::ClipUnits;
};

// The parameters of one skill clip class: every skill id a fight can name has exactly one row,
// and the row alone decides which clip kind plays it (never the id's digits). The kind's base
// class reads the fields that concern it; the rest keep their defaults.
struct SkillSpec {
    // Who gets an extra picture in a passive-buff clip.
    enum class BuffFace {
        None,             // "rw001" drawn empty
        FaceInRw001,      // the member's face icon in "rw001", its cell hidden while it plays
        FaceInRw0011Pair  // the member's face icon in "rw0011" and "rw00111"; "rw001" empty
    };
    // The body pictures of a single-target clip beyond "rw01" and "rw02".
    enum class ExtraBody { None, Acting, Target };

    int id;
    const char* cls;
    int type;  // base::SkillType number
    const char* key;

    // Small clips.
    int tfStartFrame = 10;
    double deltaX = 3;
    double deltaY = -7;
    bool labelFontRed = false;  // the damage text in the label font, red

    // Passive buffs.
    BuffFace buffFace = BuffFace::None;

    // Single-target full-screen clips.
    std::vector<const char*> skillNameImages{};
    int textDamageShowFrame = 1;
    int textDamageStartFrame = 2;
    int textDamageFrames = 5;
    const char* extraBodySymbol = nullptr;
    ExtraBody extraBody = ExtraBody::None;
    bool noTargetBody = false;
    // Empty keeps the kind's list ("rw01" mirrored).
    std::vector<SkillAdjust> scaleObject{};

    // Group full-screen clips.
    int cycleStartFrame = 0;
    int cycleFrameTotalNum = 0;
    // A second acting body in the opening clip's "rw012".
    bool secondOpeningBody = false;
    // Empty keeps the kind's list; entries with unit BodySize are left out without a body.
    std::vector<SkillAdjust> effectScaleObjAry{};
    bool mirroredCycle = false;

    // Every row, in skill id order within its kind.
    static std::span<const SkillSpec> all();
    // The row of an id, or null.
    static const SkillSpec* find(int id);
};

}  // namespace client::skills
