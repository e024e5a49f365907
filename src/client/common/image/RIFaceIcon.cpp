#include "client/common/image/RIFaceIcon.h"

namespace client::common::image {

RIFaceIcon::RIFaceIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, 90) { loadImage(); }

std::string RIFaceIcon::createDatType() { return "Face"; }

std::string RIFaceIcon::textureStrPath() { return "icon.texture"; }

std::string RIFaceIcon::filePath() { return "Face/icon/icon_" + std::to_string(id() % 10); }

}  // namespace client::common::image
