#include "client/common/image/RIFaceBody.h"

#include "client/common/KLUtil.h"
#include "engine/codec/Json.h"

namespace client::common::image {

RIFaceBody::RIFaceBody(long long id, int poolId) : ResTextureImageBase(id, poolId) { loadImage(); }

std::string RIFaceBody::createDatType() { return "Face"; }

std::string RIFaceBody::textureStrPath() { return "body.texture"; }

// The body's atlas is named by the number between the first and a second underscore of the
// row's body region ("Face_1203" and "Face_1203_b" both give Face/body/Face_1203).
std::string RIFaceBody::filePath() {
    const Row row = datobj();
    const Json* body = row ? KLUtil::getFromObject(row.get(), Json("body.texture")) : nullptr;
    if (!body || !body->is_string()) return {};
    const std::string& region = body->get_ref<const std::string&>();
    const auto first = region.find('_');
    if (first == std::string::npos) return {};
    const auto second = region.find('_', first + 1);
    const std::string part =
        region.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return part.empty() ? std::string() : "Face/body/Face_" + part;
}

}  // namespace client::common::image
