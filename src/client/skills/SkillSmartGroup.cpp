/*
 * Joins a small skill to the intro that shows its name. The inner skill is made first because its
 * resource key selects the name picture.
 */
#include "client/skills/SkillSmartGroup.h"

#include "client/skills/SkillSmartFront.h"
#include "client/skills/smartSkills/SmartSkill.h"

namespace client::skills {

namespace {

// The cast is unchecked: the inner skill must derive from SkillBaseSmart, which innerOf ensures by
// making a SmartSkill.
std::unique_ptr<base::SkillBase> introFor(const base::SkillBase& inner) {
    return std::make_unique<SkillSmartFront>(static_cast<const base::SkillBaseSmart&>(inner).reskey());
}

std::unique_ptr<base::SkillBase> innerOf(const SkillSpec& spec) {
    return std::make_unique<smartSkills::SmartSkill>(spec);
}

}  // namespace

// The base takes a null intro for the moment; it must be filled in here, before any setter passes
// a value to both parts.
SkillSmartGroup::SkillSmartGroup(const SkillSpec& spec) : SkillPair(nullptr, innerOf(spec)) {
    _intro = introFor(*_inner);
}

SkillSmartGroup::~SkillSmartGroup() = default;

base::SkillBaseSmart& SkillSmartGroup::inner() const { return static_cast<base::SkillBaseSmart&>(*_inner); }

// SkillPair does not pass this setting on, since it belongs to SkillBaseSmart and not to
// SkillBase.
void SkillSmartGroup::setLocation(engine::display::Point location) {
    SkillBaseSmart::setLocation(location);
    static_cast<base::SkillBaseSmart&>(*_intro).setLocation(location);
    inner().setLocation(location);
}

}  // namespace client::skills
