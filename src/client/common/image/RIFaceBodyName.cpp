/*
 * Builds the name picture from FACE_BODY_NAME, whose atlas is named by the id itself.
 */
#include "client/common/image/RIFaceBodyName.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIFaceBodyName::RIFaceBodyName(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::FACE_BODY_NAME) {}

}  // namespace client::common::image
