#pragma once

#include <string>

#include "client/ui/kit/List.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/baoshi/StoneRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::displays::baoshi {

// The window in which the player picks the gem for one free slot: every gem held, as the last
// stone bag had them, one of them chosen with a tap. OK checks the gem's level against the
// piece's strengthening level and sends the inlay.
class GemstoneSelectPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "选择宝石";
    static constexpr const char* LEVEL_NOTICE = "强化等级过低，不能镶嵌高级宝石";

    GemstoneSelectPopWindow(int qianhuaLevel, std::string uid, int pos);
    ~GemstoneSelectPopWindow() override;

    // OK (true) or close (false).
    void onTrigger(bool ok);
    // A tap on a row: chooses it, or clears the choice when it is the chosen one.
    void toggle(int row);
    int selected() const { return _selected; }
    kit::List<StoneRow>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* closeButton2() const { return _close.get(); }

protected:
    void configUI() override;

private:
    int _qianhuaLevel;
    std::string _uid;
    int _pos;
    int _selected = -1;
    engine::core::NodeRef<kit::List<StoneRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
