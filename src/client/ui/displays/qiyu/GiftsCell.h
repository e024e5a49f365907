#pragma once

#include "client/net/data/huodong/cz/ConsumeHuodongItem.h"
#include "client/ui/displays/qiyu/TierWidget.h"

namespace client::ui::displays::qiyu {

// A tier of the spending rebate: its threshold under the gold icon, claimable once the gold
// spent has reached it.
class GiftsCell : public TierWidget {
public:
    GiftsCell(Atlas atlas, std::function<void(int amount)> claim);

    // The tier's threshold (0 without a tier).
    int amount() const { return _tier ? _tier->amount : 0; }
    // The gold spent, which the next tier given is compared with.
    void setAmount(int consume) { _consume = consume; }
    // A tier of the kept record; the same record again changes nothing.
    void setData(const net::data::huodong::cz::ConsumeHuodongItem* tier);
    const net::data::huodong::cz::ConsumeHuodongItem* data() const { return _tier; }

private:
    const net::data::huodong::cz::ConsumeHuodongItem* _tier = nullptr;
    int _consume = 0;
    engine::core::NodeRef<engine::display::DisplayObject> _label;
};

}  // namespace client::ui::displays::qiyu
