/*
 * Keeps the latest panel and draws it as soon as it can: setPanel stores it in any case, and draw
 * does nothing until both panel and list exist. Subclasses supply the status text and the rows.
 * showStatus reads the panel unchecked, so its callers test it first.
 */
#include "client/ui/displays/pk/ArenaLadderView.h"

#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/ui/displays/pk/ArenaRowParts.h"

namespace client::ui::displays::pk {

ArenaLadderView::ArenaLadderView(bool rankedOwnRow) : _rankedOwnRow(rankedOwnRow) {}

ArenaLadderView::~ArenaLadderView() = default;

void ArenaLadderView::setPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel) {
    _panel = panel;
    if (atlasLoadComplete() && inStage()) draw();
}

void ArenaLadderView::updateChallenge(const net::data::arena::ArenaChallenge& challenge) {
    if (!_panel) return;
    // Written into the kept panel, so a later draw shows the new count too.
    _panel->challenge = challenge.remainCount;
    showStatus();
}

void ArenaLadderView::draw() {
    auto* list = _list.get();
    if (!_panel || !list) return;
    showStatus();
    auto rows = ladderRows(*_panel, list->poolId());
    // Must be found before the rows are moved into the list.
    const int own = rowParts::ownRowIndex(rows, _rankedOwnRow);
    list->setRows(std::move(rows));
    if (own >= 0) list->scrollToDisplayIndex(own);
}

void ArenaLadderView::showStatus() {
    if (auto* status = _status.get()) status->setText(statusLine(_panel->rank, _panel->challenge));
}

}  // namespace client::ui::displays::pk
