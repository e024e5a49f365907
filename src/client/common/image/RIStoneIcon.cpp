#include "client/common/image/RIStoneIcon.h"

namespace client::common::image {

RIStoneIcon::RIStoneIcon(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RIStoneIcon::createDatType() { return "Stone"; }

std::string RIStoneIcon::textureStrPath() { return "icon.texture"; }

std::string RIStoneIcon::filePath() { return "Stone/Stone_" + std::to_string(id()); }

RIStoneIcon::Row RIStoneIcon::datobj() { return sheetEntry(datType(), "items"); }

float RIStoneIcon::cWidth() const { return 100 * uiScale(); }
float RIStoneIcon::cHeight() const { return 100 * uiScale(); }

}  // namespace client::common::image
