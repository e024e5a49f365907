#include "client/common/image/RISpiritIcon.h"

namespace client::common::image {

RISpiritIcon::RISpiritIcon(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RISpiritIcon::createDatType() { return "Spirit"; }

std::string RISpiritIcon::textureStrPath() { return "icon.texture"; }

std::string RISpiritIcon::filePath() { return "Spirit/Spirit_" + std::to_string(id()); }

RISpiritIcon::Row RISpiritIcon::datobj() { return sheetEntry(datType(), "items"); }

float RISpiritIcon::cWidth() const { return 178 * uiScale(); }
float RISpiritIcon::cHeight() const { return 178 * uiScale(); }

}  // namespace client::common::image
