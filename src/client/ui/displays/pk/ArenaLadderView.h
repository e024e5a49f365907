#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/ArenaListRow.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"

namespace client::net::data::arena {
class ArenaChallenge;
class ArenaPanel;
}  // namespace client::net::data::arena

namespace client::ui::displays::pk {

// What the arena's challenge list and the cross-server ladder share: the panel they show, the
// status line of the player's rank and challenges left, and the list of the ladder's rows,
// scrolled to the player's own row. A panel drawn while the view is on the stage shows at once;
// a new challenge count rewrites the status line.
class ArenaLadderView : public components::VJBaseControl {
public:
    ~ArenaLadderView() override;

    // A panel pushed under its UI key; drawn when the view is on the stage.
    void setPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel);
    void updateChallenge(const net::data::arena::ArenaChallenge& challenge);

    engine::display::TextField* status() const { return _status.get(); }
    kit::List<data::ArenaListRow>* list() const { return _list.get(); }

protected:
    // rankedOwnRow: the own row is brought into view only when it is ranked.
    explicit ArenaLadderView(bool rankedOwnRow);

    // The status line's markup.
    virtual std::string statusLine(int rank, int challenge) const = 0;
    // The list's rows of a panel.
    virtual std::vector<data::ArenaListRow> ladderRows(const net::data::arena::ArenaPanel& panel, int poolId) const = 0;
    void draw() override;

    engine::core::NodeRef<engine::display::TextField> _status;
    engine::core::NodeRef<kit::List<data::ArenaListRow>> _list;

private:
    void showStatus();

    bool _rankedOwnRow;
    std::shared_ptr<net::data::arena::ArenaPanel> _panel;
};

}  // namespace client::ui::displays::pk
