#include "client/common/image/RISkillName.h"

namespace client::common::image {

RISkillName::RISkillName(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RISkillName::createDatType() { return "Skill"; }

std::string RISkillName::textureStrPath() { return "iconName.texture"; }

std::string RISkillName::filePath() { return "Skill/Skill_" + std::to_string(id()); }

}  // namespace client::common::image
