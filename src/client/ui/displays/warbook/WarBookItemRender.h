#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/components/KLLayerElementRender.h"
#include "client/ui/data/WarBookEntry.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
class LayerParts;
}

namespace client::ui::displays::warbook {

// One entry of a handbook grid: a crew member, a piece of equipment or a skill, by its state:
// never met (an empty frame that takes no taps), seen (its aptitude frame and icon under a
// dimming mask) or owned (frame and icon). Its parts are filed in the layers below, so the
// grid draws each layer of all entries as one batch; only the background takes touches.
class WarBookItemRender : public components::KLLayerElementRender {
public:
    static constexpr int TYPE_ROLE = 1;
    static constexpr int TYPE_SKILL = 2;
    static constexpr int TYPE_EQUIP = 3;
    static constexpr int SHOW_NONE = data::WarBookEntry::UNSEEN;
    static constexpr int SHOW_SEEN = data::WarBookEntry::SEEN;
    static constexpr int SHOW_OWNED = data::WarBookEntry::OWNED;
    static constexpr const char* LAYER_BG_API = "layerBgApi";
    static constexpr const char* LAYER_BG_FRONT = "layerBgFront";
    static constexpr const char* LAYER_BG_MASK = "layerBgMask";
    static constexpr const char* BAD_TYPE = "type只能取1-3，其他值非法";

    // A type outside 1 to 3 is refused (std::invalid_argument with BAD_TYPE).
    WarBookItemRender(int type, long long id, int poolId, int show);
    ~WarBookItemRender() override;

    void initUI() override;

    int type() const { return _type; }
    long long id() const { return _id; }
    int show() const { return _show; }
    // Whether the entry has a table row to open (crew only can lack one).
    bool opens() const { return _opens; }
    engine::display::DisplayObject* background() const { return _bg.get(); }

    // Runs on a tap on a met entry.
    std::function<void(WarBookItemRender&)> onTap;

protected:
    std::vector<std::string> layerNames() const override;
    void onTouch(engine::display::TouchEvent& event) override;

private:
    // The frame region and the icon of the entry; the icon is null without a table row.
    void addFrameAndIcon(kit::LayerParts& parts);

    int _type;
    long long _id;
    int _poolId;
    int _show;
    bool _opens = false;
    engine::core::NodeRef<engine::display::DisplayObject> _bg;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::warbook
