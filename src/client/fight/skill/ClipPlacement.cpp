/*
 * Turns a row of the clip table and a set of measured sizes and positions into a corner and a turn
 * for one clip, keeping no state and touching no display object. place() and flightEnd() both
 * centre on cards and ask turned(), so the two ends of a flight agree. Sizes count as displayed,
 * so a caller sets scale and rotation before it measures.
 */
#include "client/fight/skill/ClipPlacement.h"

#include <cmath>

namespace client::fight::skill {

namespace {

using Row = ClipSkillRow;

float heightOf(const Row::Height& h, const ClipPlacement::Input& in) {
    float anchor = 0;
    switch (h.anchor) {
        case Row::Anchor::NONE:
            break;
        case Row::Anchor::HALF_WIDTH:
            anchor = std::floor(in.fullWidth / 2);
            break;
        case Row::Anchor::FIRST_TARGET:
            anchor = in.target.y;
            break;
        case Row::Anchor::LAST_TARGET:
            anchor = in.lastTarget.y;
            break;
    }
    const double rows = 2.0 * in.cardHeight + 5.0 * in.u;
    return float(anchor + h.u * in.u + h.stage * in.stageHeight + h.rows * rows + h.clip * in.clipHeight);
}

}  // namespace

bool ClipPlacement::turned(const Row& row, bool team2Acts) {
    switch (row.turn) {
        case Row::Turn::NEVER:
            return false;
        case Row::Turn::TEAM1:
            return !team2Acts;
        case Row::Turn::TEAM2:
            return team2Acts;
    }
    return false;
}

ClipPlacement::Point ClipPlacement::centred(Point card, float cardWidth, float cardHeight, float width, float height) {
    return {card.x + (cardWidth - width) / 2, card.y + (cardHeight - height) / 2};
}

ClipPlacement::Result ClipPlacement::place(const Row& row, const Input& in) {
    Result r;
    r.turned = turned(row, in.team2Acts);
    const Row::Height& h = in.team2Acts ? row.team2 : row.team1;
    switch (row.placement) {
        case Row::Placement::ACROSS_FIELD:
        case Row::Placement::OVER_ROW:
            r.x = 0;
            r.y = heightOf(h, in);
            break;
        case Row::Placement::FIRST_TARGET:
        case Row::Placement::EACH_TARGET: {
            // Only the last case adds the row's own height, as an offset from the centred place.
            // Bottom anchoring leaves a fifth of the clip below the card: a card at y 100, 200
            // high, with a clip 250 high gives y 100, so the clip ends at 350, 50 below the card.
            const Point c = centred(in.target, in.cardWidth, in.cardHeight, in.clipWidth, in.clipHeight);
            r.x = c.x;
            if (row.special == Row::Special::EDGE_ANCHORED)
                r.y = in.team2Acts ? in.target.y + in.cardHeight : in.target.y;
            else if (row.special == Row::Special::BOTTOM_ANCHORED)
                r.y = in.target.y + in.cardHeight - 0.8f * in.clipHeight;
            else
                r.y = c.y + heightOf(h, in);
            break;
        }
        case Row::Placement::FLYING:
        case Row::Placement::THROWN: {
            const Point c = centred(in.attacker, in.cardWidth, in.cardHeight, in.clipWidth, in.clipHeight);
            r.x = c.x;
            r.y = c.y;
            break;
        }
    }
    // Turned about its corner, a clip reaches left and up from it. Adding the width puts it back
    // over its columns: x 20 and width 300 give 320, covering 20 to 320. y stays, so the clip
    // rises from it.
    if (r.turned) r.x += in.clipWidth;
    return r;
}

ClipPlacement::Result ClipPlacement::flightEnd(const Row& row, const Input& in) {
    const Point c = centred(in.target, in.cardWidth, in.cardHeight, in.clipWidth, in.clipHeight);
    Result r{c.x, c.y, turned(row, in.team2Acts)};
    if (r.turned) r.x += in.clipWidth;
    return r;
}

}  // namespace client::fight::skill
