#include "client/common/image/RIItemIcon.h"

namespace client::common::image {

RIItemIcon::RIItemIcon(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RIItemIcon::createDatType() { return createItemType(); }

std::string RIItemIcon::textureStrPath() { return "icon.texture"; }

std::string RIItemIcon::filePath() { return createItemType() + "/" + createItemType() + "_" + std::to_string(id()); }

float RIItemIcon::cWidth() const { return 300 * uiScale(); }
float RIItemIcon::cHeight() const { return 300 * uiScale(); }

}  // namespace client::common::image
