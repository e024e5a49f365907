#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::net::data::skill {

// All owned skills, engravings and engraving fragments (module 6, action 1).
class SkillBagData : public ProtoObj {
public:
    RECORD(SkillBagData);
    FIELD(ArrayObj<SkillData>, skills);
    FIELD(ArrayObj<item::ItemData>, tuobens);
    FIELD(ArrayObj<item::SimpleItemData>, suiPians);

    // A skill update replaces the entry with the same uid or is appended; a quantity of -1
    // removes it.
    void putSkill(const SkillData& skill);
};

}  // namespace client::net::data::skill
