/*
 * Reads an engraving entry's two keys directly from its JSON object through intOf, without a
 * record in between.
 */
#include "client/net/data/skill/SkillTuoBenData.h"

#include "client/net/data/JsonMember.h"
#include "engine/codec/Json.h"

namespace client::net::data::skill {

int SkillTuoBenData::pos(const Json& entry) { return intOf(entry, "pos"); }
int SkillTuoBenData::id(const Json& entry) { return intOf(entry, "id"); }

}  // namespace client::net::data::skill
