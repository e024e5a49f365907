#pragma once

#include "client/common/image/IconKind.h"

namespace client::common::image {

// The answers of the twelve icon classes.
struct IconKinds {
    static const IconKind ITEM_SMALL_ICON, ITEM_ICON, ITEM_NAME, FACE_ICON, FACE_BODY, FACE_BODY_NAME, SKILL_SMALL_ICON,
        SKILL_ICON, SKILL_NAME, SPIRIT_SMALL_ICON, SPIRIT_ICON, STONE_ICON;
};

}  // namespace client::common::image
