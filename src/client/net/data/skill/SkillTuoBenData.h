#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::skill {

// The shape of one engraving entry of SkillData::tuoBen. The entries are not records: they
// stay the plain JSON objects received, and these read their two keys.
class SkillTuoBenData {
public:
    SkillTuoBenData() = delete;

    // The engraving position on the skill.
    static int pos(const Json& entry);
    // The engraving's item id.
    static int id(const Json& entry);
};

}  // namespace client::net::data::skill
