/*
 * Builds the announcement items a frame at a time. initialize fetches the JSON array and
 * subscribes to ENTER_FRAME; each event runs buildNext, which appends one item below the last.
 * After the final item it drops the subscription, settles the layers and calls onBuilt.
 */
#include "client/ui/displays/pop/GongGaoList.h"

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/displays/pop/GongGaoItemRender.h"
#include "engine/codec/Json.h"
#include "engine/display/EventType.h"

namespace client::ui::displays::pop {

GongGaoList::GongGaoList(Atlas atlas, std::function<void()> onBuilt)
    : _atlas(std::move(atlas)), _onBuilt(std::move(onBuilt)) {}

GongGaoList::~GongGaoList() = default;

void GongGaoList::initialize() {
    LayerScrollContainer::initialize();
    setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    _list = croe::GameHandle::getInstance().data().noticeData->gonggao();
    // Without a filled array nothing subscribes, so building() stays false and onBuilt is not
    // called.
    if (!_list || !_list->is_array() || _list->empty()) return;
    _index = 0;
    _frame = addEventListener(engine::display::EventType::ENTER_FRAME, [this](engine::core::Event&) { buildNext(); });
}

void GongGaoList::buildNext() {
    if (_list && _index < _list->size()) {
        auto item = std::make_unique<GongGaoItemRender>((*_list)[_index], _atlas);
        // The gap goes between items only: with a gap g and heights 100 and 80, the items lie at 0
        // and 100 + g.
        if (_index > 0) _nextY += static_cast<float>(client::common::KLUtil::numberDPITransPC(3));
        item->setPosition(0, _nextY);
        // The height is read before the move below, which leaves item null.
        _nextY += item->renderHeight();
        addElement(std::move(item));
        ++_index;
    }
    if (_list && _index < _list->size()) return;
    _frame.disconnect();
    unTouchableAllLayer();
    flattenAllLayersExcept({GongGaoItemRender::LAYER_TEXT});
    if (_onBuilt) _onBuilt();
}

void GongGaoList::dispose() {
    if (disposed()) return;
    _frame.disconnect();
    LayerScrollContainer::dispose();
}

}  // namespace client::ui::displays::pop
