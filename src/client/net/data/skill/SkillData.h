#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemData.h"
#include "engine/codec/Json.h"

namespace client::net::data::skill {

// One skill (module 6, actions 2 and 8; module 7, action 3). A quantity of -1 in an update means
// the skill is gone.
class SkillData : public item::ItemData {
public:
    RECORD(SkillData, item::ItemData);
    // Skill level.
    FIELD(int, level, 0);
    // The engravings on the skill, kept as the plain objects received (keys as in
    // SkillTuoBenData).
    FIELD(ArrayObj<Json>, tuoBen);
};

}  // namespace client::net::data::skill
