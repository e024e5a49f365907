#pragma once

#include <memory>
#include <string>

#include "client/ui/data/crew/ChengHaoInfo.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::chenghao {

// A title as a 100 x 100 cell: for a held title its picture in the frame of its rank, a dark
// mask while it is not in effect and its level on the corner badge; for any other the empty
// frame. The cell draws itself at the layout scale.
class ChengHaoCell : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr float SIZE = 100;

    ChengHaoCell(data::crew::ChengHaoInfo info, Atlas atlas);
    ~ChengHaoCell() override;

    const data::crew::ChengHaoInfo& data() const { return _info; }

    // The frame number: by id for the ranking titles, else |6 - level| (1 above 6, 6 at 0 or below).
    static int frameOf(const data::crew::ChengHaoInfo& info);
    // The picture's region: titles 1002 to 1006 share 1001's, 1007 to 1010 share 1007's.
    static std::string pictureOf(const data::crew::ChengHaoInfo& info);

private:
    data::crew::ChengHaoInfo _info;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chenghao
