/*
 * Builds a record from an untouchable frame and a face picture loaded through the given pool, then
 * hands it to setData(), which takes the parts over.
 */
#include "client/ui/components/FaceCell.h"

#include "client/common/image/RIFaceIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

FaceCell::FaceCell(long long faceId, int poolId) {
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::icon("chengBian", false);
    data->icon = std::make_unique<common::image::RIFaceIcon>(faceId, poolId);
    setData(std::move(data));
}

}  // namespace client::ui::components
