#include "client/common/image/RIItemName.h"

namespace client::common::image {

RIItemName::RIItemName(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RIItemName::createDatType() { return createItemType(); }

std::string RIItemName::textureStrPath() { return "iconName.texture"; }

std::string RIItemName::filePath() { return createItemType() + "/" + createItemType() + "_" + std::to_string(id()); }

}  // namespace client::common::image
