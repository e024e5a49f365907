#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/skill/TaBenRow.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::taben {

// The window in which the player picks a free engraving that fits the skill for one of its
// engraving slots; OK with a pick sends the fitting, and every button closes the window. Its
// rows stay as the stored bag was when it opened.
class TaBenSelectPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "选择刻印";
    static constexpr float ROW_HEIGHT = 160;

    TaBenSelectPopWindow(int teamMember, int memberPos, std::string suid, int pos, int skillId);
    ~TaBenSelectPopWindow() override;

    void onButton(bool ok);
    // A tap on a row: picks it, or clears the pick when it is the picked one.
    void toggle(int row);
    int selected() const { return _selected; }
    components::KLButton* okButton() const { return _ok.get(); }
    kit::List<data::skill::TaBenRow>* list() const { return _list.get(); }

protected:
    void configUI() override;

private:
    // The row renderer's fill.
    void TaBenSelectListRender(kit::Cell& cell, const data::skill::TaBenRow& row);

    int _teamMember;
    int _memberPos;
    std::string _suid;
    int _pos;
    int _skillId;
    int _selected = -1;
    engine::core::NodeRef<kit::List<data::skill::TaBenRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::taben
