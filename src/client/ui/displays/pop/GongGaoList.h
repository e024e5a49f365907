#pragma once

#include <functional>
#include <memory>

#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "engine/codec/JsonFwd.h"
#include "engine/core/Connection.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::displays::pop {

// The announcements list: it reads the day's announcements once, when it reaches the stage,
// and builds one item per frame, stacked with a small gap. Once complete it leaves only the
// scroller touchable and draws every layer but the text layer from a cached batch. Disposing
// it stops the building at once.
class GongGaoList : public common::layerScrollController::LayerScrollContainer {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    // onBuilt: called once every item is built (its owner may size the list then).
    explicit GongGaoList(Atlas atlas, std::function<void()> onBuilt = {});
    ~GongGaoList() override;

    bool building() const { return _frame.connected(); }
    void dispose() override;

protected:
    void initialize() override;

private:
    void buildNext();

    Atlas _atlas;
    std::function<void()> _onBuilt;
    std::shared_ptr<const engine::codec::Json> _list;
    std::size_t _index = 0;
    float _nextY = 0;
    engine::core::Connection _frame;
};

}  // namespace client::ui::displays::pop
