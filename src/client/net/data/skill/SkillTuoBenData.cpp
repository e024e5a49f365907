#include "client/net/data/skill/SkillTuoBenData.h"

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::net::data::skill {

namespace {
int member(const Json& entry, const char* key) {
    if (!entry.is_object()) return 0;
    const auto found = entry.find(key);
    return found == entry.end() ? 0 : EcmaConvert::toInt32(*found);
}
}  // namespace

int SkillTuoBenData::pos(const Json& entry) { return member(entry, "pos"); }
int SkillTuoBenData::id(const Json& entry) { return member(entry, "id"); }

}  // namespace client::net::data::skill
