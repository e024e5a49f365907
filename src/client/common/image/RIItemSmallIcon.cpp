#include "client/common/image/RIItemSmallIcon.h"

namespace client::common::image {

RIItemSmallIcon::RIItemSmallIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, 90) { loadImage(); }

std::string RIItemSmallIcon::createDatType() { return createItemType(); }

std::string RIItemSmallIcon::textureStrPath() { return "smallIcon.texture"; }

std::string RIItemSmallIcon::filePath() { return createItemType() + "/smallIcon_" + std::to_string(id() % 3); }

}  // namespace client::common::image
