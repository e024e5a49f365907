#pragma once

#include <string>
#include <vector>

#include "client/skills/battle/BattleResNeed.h"

#include "engine/display/Point.h"

namespace engine::display {
class DisplayObject;
}

namespace client::skills::base {

// Where a fighter's cell is on the stage: a face icon's kept global point (taken at its first
// read), else the origin of any other display object in stage coordinates; (0, 0) for none.
engine::display::Point cellPoint(engine::display::DisplayObject* cell);

// The effect-names atlas and the outcome clips every damage-showing skill lists.
struct SkillEffectFiles {
    static std::string effectNamesPng();
    static const char* effectNamesXml() { return "resources/effects/effectnames/effectnames.xml"; }
    // The outcome clip of a hit outcome: 1 "baoji", 2 "gedang", anything else "shanbi".
    static const char* outcomeName(int effect);
    static std::string outcomePng(const std::string& name);
    static std::string outcomeXml(const std::string& name);
    // Appends the three outcome clips and the effect-names sheet, in the order skills list them.
    static void appendOutcomeNeeds(std::vector<battle::BattleResNeed>& needs);
};

}  // namespace client::skills::base
