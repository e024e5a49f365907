#include "client/common/image/RISpiritSmallIcon.h"

namespace client::common::image {

RISpiritSmallIcon::RISpiritSmallIcon(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RISpiritSmallIcon::createDatType() { return "Spirit"; }

std::string RISpiritSmallIcon::textureStrPath() { return "smallIcon.texture"; }

std::string RISpiritSmallIcon::filePath() { return "Spirit/smallIcon_" + std::to_string(id() % 3); }

RISpiritSmallIcon::Row RISpiritSmallIcon::datobj() { return sheetEntry(datType(), "items"); }

float RISpiritSmallIcon::cWidth() const { return 183; }
float RISpiritSmallIcon::cHeight() const { return 183; }

}  // namespace client::common::image
