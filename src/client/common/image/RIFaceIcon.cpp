/*
 * Builds the portrait from FACE_ICON, whose atlas is chosen by the id's last digit.
 */
#include "client/common/image/RIFaceIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIFaceIcon::RIFaceIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::FACE_ICON) {}

}  // namespace client::common::image
