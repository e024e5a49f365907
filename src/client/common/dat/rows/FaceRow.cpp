/*
 * Cuts the body's number out of its region name.
 */
#include "client/common/dat/rows/FaceRow.h"

namespace client::common::dat {

std::string FaceRow::bodyNumber() const {
    if (!body.texture) return {};
    const std::string& region = *body.texture;
    const auto first = region.find('_');
    if (first == std::string::npos) return {};
    const auto second = region.find('_', first + 1);
    // For "Face_1203_b" first is 4 and second is 9, so 4 characters from position 5 are taken.
    return region.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace client::common::dat
