/*
 * Fills a popup with one shell's facts and picks its buttons and their actions from the mode
 * string it was opened with. kind turns that string into an enum that configUI, onLeft and onRight
 * all read, so a change to a mode's captions must be matched in the two handlers. configUI lays
 * out from the top down, placing the texts from the cell's box and the buttons at the foot. The
 * actions close the window first and then switch the page or send the request, working from values
 * copied beforehand.
 */
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"

#include <utility>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;
using Manager = data::RenDaoManager;

// The cell's distance from the inner panel's top.
constexpr float CELL_TOP = 15;
// The inner panel's distance from the frame's top and foot, above the window's default margins.
constexpr float PANEL_MARGIN = 10;
// The cell is 100 wide, so its right edge lies 60 left of the centre and the name, 15 further on,
// starts 45 left of it.
constexpr float CELL_LEFT_OF_CENTRE = 160;
constexpr float LABEL_WIDTH = 140;
constexpr float BUTTON_GAP = 40;

}  // namespace

// The item and mode are held by value, so the window does not depend on the row or slot that
// opened it.
RenDaoInfoPopWindow::RenDaoInfoPopWindow(data::RenDaoItem item, std::string mode, std::optional<Other> other)
    : KLPopupWindow(true),
      _item(std::move(item)),
      _mode(std::move(mode)),
      _other(std::move(other)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool()) {
    setDesignHeight(HEIGHT);
    // Everything but the buttons (which straddle its foot) stands inside the inner panel.
    setPanelOffsetHeight(PANEL_MARGIN);
}

RenDaoInfoPopWindow::~RenDaoInfoPopWindow() = default;

// The pool handle is let go last, after the base has disposed of the window whose cell draws with
// that pool's id.
void RenDaoInfoPopWindow::dispose() {
    _subscriptions.clear();
    KLPopupWindow::dispose();
    _pool.reset();
}

// The text is compared exactly, and whatever matches none of the three, an empty string included,
// counts as an owned shell.
RenDaoInfoPopWindow::Mode RenDaoInfoPopWindow::kind() const {
    if (_mode == TEAM) return Mode::TEAM;
    if (_mode == DUIHUAN) return Mode::DUIHUAN;
    if (_mode == WEIHUODE) return Mode::WEIHUODE;
    return Mode::OWNED;
}

void RenDaoInfoPopWindow::configUI() {
    setTitle(TITLE);
    const Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    const Builder icons = panel.withAtlas(GameUI::atlas_icon());
    const float centre = panel.width() / 2;

    auto shell = std::make_unique<RenDaoCell>(_item.itemid, _pool.id());
    shell->data = _item;
    shell->fengYin(false);
    // The badge is hidden because the level has its own label beside the cell. This has to follow
    // fengYin, which makes a new, visible badge.
    shell->showCount(false);
    shell->count(_item.level);
    // The box is square, using the width for the height as well, so the attributes start 100 + 20
    // = 120 below the cell's top.
    const kit::Box cellBox{centre - CELL_LEFT_OF_CENTRE, panelBox().y + CELL_TOP, RenDaoCell::WIDTH, RenDaoCell::WIDTH};
    auto& cell = panel.put(std::move(shell), kit::at(cellBox.x, cellBox.y));
    _cell = &cell;

    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    panel.text(_item.name, kit::area(0, 40).left(cellBox.x + cellBox.width + 15).right(10).top(cellBox.y + 5), name);
    auto& level = panel.put(kit::iconLabel({.width = 100, .icon = "level", .text = std::to_string(_item.level)}),
                            kit::at(cellBox.x + cellBox.width + 15, cellBox.y + 60));
    // The aptitude is part of the picture's name: 3 gives "icon_apt_3".
    icons.image("icon_apt_" + std::to_string(_item.apt), kit::rightOf(level, 10));

    // What the shell adds, from the centre line, after the words that say it goes to the member.
    const float top = cellBox.y + cellBox.height + 20;
    kit::TextStyle description = kit::styles::windowBold();
    description.hAlign = engine::display::TextField::HAlign::RIGHT;
    // The words end 10 left of the centre line, and the values start on it.
    panel.text(DESCRIPTION, kit::Box{0, top, centre - 10, 36}, description);
    const auto attributes = _item.attributes();
    // The labels stand 40 apart, so the third is 80 below the first. Their values are those at the
    // shell's present level.
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const auto& attribute = attributes[i];
        auto& label = panel.put(kit::iconLabel({.width = LABEL_WIDTH,
                                                .icon = attribute.key,
                                                .text = "+" + std::to_string(attribute.valueAt(_item.level))}),
                                kit::at(centre, top + 40 * static_cast<float>(i)));
        _attributes.emplace_back(&label);
    }

    // The buttons stand at the foot; a prize has only the close button, centred.
    const kit::Place foot = kit::bottomCentre(0, -40);
    const Mode mode = kind();
    const char* leftCaption = mode == Mode::TEAM ? "text_shengji" : "text_close";
    // Returning here leaves _right and _cost null, so rightButton() and costLabel() give null for
    // a prize.
    if (mode == Mode::WEIHUODE) {
        _left = &panel.button(kit::looks::yellowBig(leftCaption), foot, [this] { onLeft(); });
        return;
    }
    // The level-up caption changes sides: it is on the left for a member's slot and on the right
    // for an owned shell, as in onLeft and onRight.
    const char* rightCaption =
        mode == Mode::TEAM ? "text_genghuanrendao" : (mode == Mode::DUIHUAN ? "text_duihuanrendao" : "text_shengji");
    auto buttons = panel.row(foot, BUTTON_GAP);
    _left = &buttons.button(kit::looks::yellowBig(leftCaption), [this] { onLeft(); });
    _right = &buttons.button(kit::looks::redBig(rightCaption), [this] { onRight(); });
    // The cost is placed from the right button, so it has to come after the row is built.
    if (mode == Mode::DUIHUAN && _other && _other->atlas) {
        auto& cost = panel.put(kit::iconLabel({.width = 100, .icon = "jingqi", .text = std::to_string(_other->jingqi)}),
                               kit::above(*_right.get(), 8));
        _cost = &cost;
    }
}

std::vector<std::string> RenDaoInfoPopWindow::attributeTexts() const {
    std::vector<std::string> texts;
    // Labels that no longer exist are skipped, so the result can be shorter than the list of
    // attributes.
    for (const auto& label : _attributes)
        if (const auto* l = label.get()) texts.push_back(l->text());
    return texts;
}

// The item is copied before closing because _item must not be read once the window may be gone.
void RenDaoInfoPopWindow::startLevelUp(const char* returnPage) {
    // The window goes first: the page switch closes what is open over the old page.
    const data::RenDaoItem item = _item;
    closeWindow();
    data::rendaoData().startLevelUp(item, returnPage);
}

void RenDaoInfoPopWindow::onLeft() {
    if (kind() == Mode::TEAM) return startLevelUp(Manager::CREW_PAGE);
    closeWindow();
}

void RenDaoInfoPopWindow::onRight() {
    // The mode is read before any branch closes the window.
    switch (kind()) {
        case Mode::TEAM:
            closeWindow();
            // With no current GameUI the window still closes and the page stays as it is.
            if (GameUI* ui = GameUI::current()) ui->swapPage(Manager::PICKER_PAGE);
            return;
        case Mode::DUIHUAN: {
            // The id is copied out before the window closes. No further question is asked here,
            // unlike the list's own exchange button.
            const long long id = _item.itemid;
            closeWindow();
            data::rendaoData().requestExchangeSpirit(id);
            return;
        }
        case Mode::OWNED:
            return startLevelUp(Manager::SHELLS_PAGE);
        // A prize has no right button, so this is reached by a direct call, which just closes the
        // window.
        case Mode::WEIHUODE:
            closeWindow();
            return;
    }
}

}  // namespace client::ui::displays::renDao
