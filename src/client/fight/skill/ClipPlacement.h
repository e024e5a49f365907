#pragma once

#include "client/fight/skill/ClipSkillTable.h"

namespace client::fight::skill {

// Where a clip skill stands, worked out from numbers alone so that it can be checked without
// a screen. Positions are top-left corners in the fight's effect container; a turned clip is
// rotated half round about its own origin.
struct ClipPlacement {
    struct Point {
        float x = 0;
        float y = 0;
    };
    struct Input {
        double u = 1;
        float fullWidth = 0;  // the screen's full width, which the cards are laid out by
        float stageHeight = 0;
        float cardWidth = 0;
        float cardHeight = 0;
        float clipWidth = 0;  // displayed size
        float clipHeight = 0;
        bool team2Acts = false;
        Point attacker;
        Point target;      // the target the clip is placed on (the first, or each in turn)
        Point lastTarget;  // the last of the action's targets
    };
    struct Result {
        float x = 0;
        float y = 0;
        bool turned = false;
    };

    // The clip's place for the across-the-field, over-the-row, first-target and each-target
    // kinds, and the start of a flying clip.
    static Result place(const ClipSkillRow& row, const Input& in);
    // The end of a flying clip's flight.
    static Result flightEnd(const ClipSkillRow& row, const Input& in);
    // A size centred on a card: top-left corner.
    static Point centred(Point card, float cardWidth, float cardHeight, float width, float height);
    static bool turned(const ClipSkillRow& row, bool team2Acts);
};

}  // namespace client::fight::skill
