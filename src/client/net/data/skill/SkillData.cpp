/*
 * Extends the ItemData field table with the two fields that a skill adds.
 */
#include "client/net/data/skill/SkillData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::skill {

const FieldTable& SkillData::fields() const {
    // The qualified call reaches the base table; a plain fields() would re-enter this function
    // while TABLE is still being initialised.
    static const FieldTable TABLE{item::ItemData::fields(),
                                  {
                                      RECORD_FIELD(SkillData, level),
                                      RECORD_FIELD(SkillData, tuoBen),
                                  }};
    return TABLE;
}

}  // namespace client::net::data::skill
