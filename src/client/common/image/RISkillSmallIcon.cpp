#include "client/common/image/RISkillSmallIcon.h"

namespace client::common::image {

RISkillSmallIcon::RISkillSmallIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, 90) { loadImage(); }

std::string RISkillSmallIcon::createDatType() { return "Skill"; }

std::string RISkillSmallIcon::textureStrPath() { return "smallIcon.texture"; }

std::string RISkillSmallIcon::filePath() { return "Skill/smallIcon_" + std::to_string(id() % 3); }

}  // namespace client::common::image
