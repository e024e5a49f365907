/*
 * Builds the body picture from FACE_BODY, whose atlas rule reads the face's row.
 */
#include "client/common/image/RIFaceBody.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIFaceBody::RIFaceBody(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::FACE_BODY) {}

}  // namespace client::common::image
