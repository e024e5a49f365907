/*
 * Lets the player pick the qualities and the sort order of one kind of list, and stores the choice
 * on OK. The setting is an entry of the data centre's listRankConfig: configUI reads it into the
 * boxes, and onOk reads the boxes back into it. Between the two, the boxes themselves hold the
 * pending choice, so taps change nothing outside the window. Boxes are kept by reference and
 * tested before use.
 */
#include "client/ui/displays/pop/RankPopWindow.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/PointRadioBox.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Label.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {

constexpr float COLUMN_TOP = 110;
constexpr float COLUMN_HEIGHT = 420;
constexpr float ROW_HEIGHT = 70;
constexpr std::uint32_t LABEL_COLOR = 0x753F27;

// Returns the stored entry itself, so what onOk writes through it is the setting. The index is not
// checked here; the constructor keeps _rankType within 0 to 4.
game::dataCenter::UIListRankData& settingOf(int kind) {
    return croe::GameHandle::getInstance().data().listRankConfig[std::size_t(kind)];
}

// The three columns' box in the window, the gap between them, and where their boxes start.
constexpr float SIDE = 30;
constexpr float COLUMN_GAP = 10;
constexpr float BOX_X = 20;
constexpr float BOX_TOP = 60;

std::unique_ptr<engine::display::TextField> labelOf(const char* text) {
    return kit::label(text, {120, 40},
                      {.size = float(FontSize::NORMAL()),
                       .color = LABEL_COLOR,
                       .vAlign = engine::display::TextField::VAlign::CENTER,
                       .font = "Verdana"});
}

}  // namespace

// The kind later indexes listRankConfig and DATA_KEYS, so it is brought into range once, here.
RankPopWindow::RankPopWindow(int rankType)
    : components::KLPopupWindow(true), _rankType(rankType >= 0 && rankType < 5 ? rankType : 0) {
    setDesignHeight(HEIGHT);
}

RankPopWindow::~RankPopWindow() = default;

components::LeafCheckBox* RankPopWindow::categoryBox(int kind) const { return _categories[std::size_t(kind)].get(); }
components::LeafCheckBox* RankPopWindow::qualityBox(int index) const { return _qualities[std::size_t(index)].get(); }
// Index 1 is ascending and 0 descending, the order in which configUI fills the array.
components::PointRadioBox* RankPopWindow::orderBox(bool up) const { return _orders[up ? 1 : 0].get(); }

kit::Builder RankPopWindow::buildColumn(const kit::Box& box, const char* heading) {
    kit::Builder column(*this, _atlas, _subscriptions, box);
    column.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, column.fill());
    column.text(heading, {0, 10, column.width(), 40}, kit::styles::windowHeading());
    return column;
}

void RankPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, _atlas, _subscriptions, windowBox());
    const game::dataCenter::UIListRankData& setting = settingOf(_rankType);
    // The side margins and two gaps come off the width first: a window 680 wide leaves 620 for the
    // row and 200 for each column.
    const std::vector<kit::Box> boxes =
        kit::columns({SIDE, COLUMN_TOP, window.width() - 2 * SIDE, COLUMN_HEIGHT}, 3, COLUMN_GAP);
    const kit::Builder kinds = buildColumn(boxes[0], "类别");
    const kit::Builder qualities = buildColumn(boxes[1], "品质");
    const kit::Builder orders = buildColumn(boxes[2], "升降序");
    // Rows start at 60, 130, 200, 270 and 340, so the fifth still fits in the column's height of
    // 420.
    const auto rowOf = [](int row) { return kit::at(BOX_X, BOX_TOP + float(row) * ROW_HEIGHT); };
    // This column only shows which kind is being set: its own box is selected, the others are
    // disabled, and none takes touches.
    for (int kind = 0; kind < 5; ++kind) {
        auto box = std::make_unique<components::LeafCheckBox>(GameUI::atlas_icon(), "radio_big", "radio_big_selected");
        box->setLabel(labelOf(CATEGORIES[std::size_t(kind)]));
        box->setSelected(kind == _rankType);
        box->setDisabeld(kind != _rankType);
        box->setTouchable(false);
        _categories[std::size_t(kind)] = &kinds.put(std::move(box), rowOf(kind));
    }
    for (int q = 0; q < 4; ++q) {
        auto box = std::make_unique<components::LeafCheckBox>(GameUI::atlas_icon(), "radio_big", "radio_big_selected");
        box->setLabel(labelOf(QUALITIES[std::size_t(q)]));
        // The string holds one character for each quality in the order S, A, B, C: "1010" ticks S
        // and B. Positions past the end of a shorter string stay unticked.
        box->setSelected(std::size_t(q) < setting.apts.size() && setting.apts[std::size_t(q)] == '1');
        components::LeafCheckBox& added = qualities.put(std::move(box), rowOf(q));
        qualities.onTap(added, [this, q] { toggleQuality(q); });
        _qualities[std::size_t(q)] = &added;
    }
    for (int up = 0; up < 2; ++up) {
        auto box = std::make_unique<components::PointRadioBox>(GameUI::atlas_icon());
        box->setLabel(labelOf(up ? UP_LABEL : DOWN_LABEL));
        // The setting equals just one of the two values, so exactly one box of the pair starts
        // selected.
        box->setSelected(setting.up_down == bool(up));
        components::PointRadioBox& added = orders.put(std::move(box), rowOf(up));
        orders.onTap(added, [this, up] { chooseOrder(bool(up)); });
        _orders[std::size_t(up)] = &added;
    }
    window.button(kit::looks::redBig("text_ok"), kit::centreX(COLUMN_TOP + COLUMN_HEIGHT + 20), [this] { onOk(); });
}

void RankPopWindow::toggleQuality(int index) {
    if (components::LeafCheckBox* box = qualityBox(index)) box->setSelected(!box->selected());
}

// Keeps the pair exclusive by setting both boxes. Tapping the chosen one again leaves it chosen,
// unlike a quality box, which toggles.
void RankPopWindow::chooseOrder(bool up) {
    if (components::PointRadioBox* chosen = orderBox(up)) chosen->setSelected(true);
    if (components::PointRadioBox* other = orderBox(!up)) other->setSelected(false);
}

void RankPopWindow::onOk() {
    game::dataCenter::UIListRankData& setting = settingOf(_rankType);
    std::string apts;
    // Writes the same form configUI reads: S and C ticked give "1001". A box that is gone counts
    // as unticked, and no ticks at all are stored as "0000".
    for (int q = 0; q < 4; ++q) apts += qualityBox(q) && qualityBox(q)->selected() ? '1' : '0';
    setting.apts = apts;
    setting.up_down = orderBox(true) && orderBox(true)->selected();
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    // The three equipment kinds share one key, so each of them pushes the same bag data. The push
    // comes after the setting is written, so screens redrawing from it find the new choice.
    const std::string key = DATA_KEYS[std::size_t(_rankType)];
    // A stored value goes to the screens again; with nothing stored there is nothing to redraw.
    if (const croe::UiData& last = hub.data().getDataByType(key); last.isStored()) hub.pushStored(key, last);
    closeWindow();
}

}  // namespace client::ui::displays::pop
