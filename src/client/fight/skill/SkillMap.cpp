/*
 * Turns a skill id into an animation instance. The id finds a row, the row points at a class
 * entry, and the entry's address is the key under which loadSkill looks for an instance made
 * earlier. The first request for an entry makes the instance, gives it to the fight cache and
 * starts its load; later ones only wait for it or are answered at once.
 */
#include "client/fight/skill/SkillMap.h"

#include <vector>

#include "client/fight/FightCache.h"
#include "client/fight/skill/ClipSkill.h"
#include "client/fight/skill/ClipSkillTable.h"
#include "client/fight/skill/NormalAttack.h"
#include "client/fight/skill/NormalSkill.h"
#include "client/fight/skill/SkillQun.h"
#include "client/fight/skill/Skill_BiPing.h"

namespace client::fight::skill {

namespace {

// Rows point at these objects and loadSkill compares addresses, so a class needs a single entry:
// ids 0 and 3 share NORMAL_ATTACK and therefore one instance.
const SkillMap::SkillClass CONTEST_CLASS{"Skill_BiPing", SkillMap::Kind::CONTEST};
const SkillMap::SkillClass NORMAL_ATTACK{"NormalAttack", SkillMap::Kind::NORMAL_ATTACK};
const SkillMap::SkillClass NORMAL_SKILL{"NormalSkill", SkillMap::Kind::NORMAL_SKILL};
const SkillMap::SkillClass GROUP{"SkillQun", SkillMap::Kind::GROUP};

// One class per clip skill row, made from the clip table.
const std::vector<SkillMap::SkillClass>& clipClasses() {
    // Built on first use and not changed afterwards, because the rows keep pointers to its
    // elements.
    static const std::vector<SkillMap::SkillClass> classes = [] {
        std::vector<SkillMap::SkillClass> out;
        for (const ClipSkillRow& row : clipSkillRows()) out.push_back({row.className, SkillMap::Kind::CLIP, &row});
        return out;
    }();
    return classes;
}

std::array<SkillMap::Row, SkillMap::ROWS> makeRows() {
    std::array<SkillMap::Row, SkillMap::ROWS> rows{};
    rows[0] = {SkillMap::CONTEST, &CONTEST_CLASS};
    rows[1] = {0, &NORMAL_ATTACK};
    rows[2] = {1, &NORMAL_SKILL};
    rows[3] = {2, &GROUP};
    rows[4] = {3, &NORMAL_ATTACK};
    std::size_t i = 5;
    // Five of the 37 places are taken above, which leaves room for 32 clip rows; a longer clip
    // table needs a larger ROWS.
    for (const SkillMap::SkillClass& c : clipClasses()) rows[i++] = {c.clip->skillId, &c};
    return rows;
}

}  // namespace

const std::array<SkillMap::Row, SkillMap::ROWS>& SkillMap::rows() {
    static const std::array<Row, ROWS> table = makeRows();
    return table;
}

const SkillMap::SkillClass& SkillMap::getSkillClass(int skillId) {
    // The first match wins, so a clip row that repeated an id from 0 to 3 would not be reached.
    for (const Row& row : rows())
        if (row.skillId == skillId) return *row.skillClass;
    return NORMAL_ATTACK;
}

std::unique_ptr<SkillBase> SkillMap::make(const SkillClass& skillClass) {
    switch (skillClass.kind) {
        case Kind::CONTEST:
            return std::make_unique<Skill_BiPing>();
        case Kind::NORMAL_ATTACK:
            return std::make_unique<NormalAttack>();
        case Kind::NORMAL_SKILL:
            return std::make_unique<NormalSkill>();
        case Kind::GROUP:
            return std::make_unique<SkillQun>();
        case Kind::CLIP:
            return std::make_unique<ClipSkill>(*skillClass.clip);
    }
    return std::make_unique<NormalAttack>();
}

SkillSource::Load SkillMap::loadSkill(int skillId, std::function<void()> onLoaded) {
    const SkillClass& skillClass = getSkillClass(skillId);
    SkillBase* skill = nullptr;
    // An entry whose instance is gone does not count, and a new instance is then made for the
    // class.
    for (const Cached& cached : _cacheSkills)
        if (cached.skillClass == &skillClass && cached.skill) skill = cached.skill.get();
    Load load;
    if (!skill) {
        skill = &FightCache::instance().adopt(make(skillClass));
        _cacheSkills.push_back({&skillClass, skill});
        // Queued before the load starts, so this caller is first in line. A skill that gets ready
        // inside loadAlats runs onLoaded before loadSkill returns.
        load.ready = skill->whenReady(std::move(onLoaded));
        skill->loadAlats();
    } else {
        load.ready = skill->whenReady(std::move(onLoaded));
    }
    load.skill = skill;
    return load;
}

std::vector<SkillBase*> SkillMap::cacheSkills() const {
    std::vector<SkillBase*> out;
    for (const Cached& cached : _cacheSkills)
        if (SkillBase* skill = cached.skill.get()) out.push_back(skill);
    return out;
}

}  // namespace client::fight::skill
