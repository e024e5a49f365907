#include "client/common/image/RISkillIcon.h"

namespace client::common::image {

RISkillIcon::RISkillIcon(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RISkillIcon::createDatType() { return "Skill"; }

std::string RISkillIcon::textureStrPath() { return "icon.texture"; }

std::string RISkillIcon::filePath() { return "Skill/Skill_" + std::to_string(id()); }

float RISkillIcon::cWidth() const { return 230 * uiScale(); }
float RISkillIcon::cHeight() const { return 230 * uiScale(); }

}  // namespace client::common::image
