/*
 * Releases the memory of one atlas; its name, controls and failed flag stay.
 */
#include "client/ui/components/AtlasItem.h"

#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

void AtlasItem::dispose() {
    atlas.reset();
    ba.clear();
    // clear() alone would keep the buffer's capacity.
    ba.shrink_to_fit();
}

}  // namespace client::ui::components
