#pragma once

#include "client/ui/components/TouchTap.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/IListItemRenderer.h"

namespace engine::display {
class TouchEvent;
}

namespace client::ui::components {

// The base of every row of a KLList. It follows the list's row contract and tells a tap from a
// drag: a row made with canTouch calls onTouch only for a touch that ended less than 10 stage
// pixels sideways from where it began while its list did not scroll.
class KLListRender : public VJBaseControl, public engine::ui::IListItemRenderer {
public:
    static constexpr float TAP_LIMIT = 10;

    explicit KLListRender(bool canTouch = false);
    ~KLListRender() override;

    const engine::ui::ListItem& data() const override { return _data; }
    // Row classes store the item in _data and draw it.
    void setData(const engine::ui::ListItem&) override {}
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    engine::ui::List* owner() const override { return _owner.get(); }
    void setOwner(engine::ui::List* owner) override;
    bool isSelected() const override { return false; }
    void setSelected(bool) override {}

    void dispose() override;

    int touchPointID() const { return _tap.touchPointID; }
    bool hasScrolled() const { return _tap.hasScrolled; }

protected:
    // The tap detector; row classes may attach it to child controls whose taps count as the row's.
    void touchEventHandle(engine::display::TouchEvent& event);
    // A tap on the row.
    virtual void onTouch(engine::display::TouchEvent&) {}
    // Whether the owner's scroll leaves a followed touch a tap (by default it drops it).
    virtual bool tapSurvivesScroll() const { return false; }

    engine::ui::ListItem _data;
    int _index = -1;
    bool _canTouch;

private:
    TouchTap _tap{TAP_LIMIT, TAP_LIMIT};
    engine::core::NodeRef<engine::ui::List> _owner;
    engine::core::Connection _ownerScroll;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
