#include "client/common/image/RIFaceBodyName.h"

namespace client::common::image {

RIFaceBodyName::RIFaceBodyName(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RIFaceBodyName::createDatType() { return "Face"; }

std::string RIFaceBodyName::textureStrPath() { return "bodyName.texture"; }

std::string RIFaceBodyName::filePath() { return "Face/body/Face_" + std::to_string(id()); }

float RIFaceBodyName::cWidth() const { return ResTextureImageBase::cWidth(); }
float RIFaceBodyName::cHeight() const { return 30 * uiScale(); }

}  // namespace client::common::image
