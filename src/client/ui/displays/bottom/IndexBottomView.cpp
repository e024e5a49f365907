/*
 * Builds a menu button and, off the stage, a grid of page buttons that the menu button slides in
 * and out. The grid has one owner at a time: _closedPanel while hidden, this view's child list
 * while shown, when _panel merely refers to it. The controls exist from initUI() on; before that
 * the node references are empty and toggling or guiding returns early. A press in the grid goes
 * through open() to GameUI. The tutorial follows the same path: menu step, slide, bag step, then
 * the bottom bar's step.
 */
#include "client/ui/displays/bottom/IndexBottomView.h"

#include <cmath>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/UiStage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Grid.h"
#include "client/ui/kit/Motion.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/codec/Json.h"
#include "engine/core/Event.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Tween.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::bottom {

using kit::Builder;

namespace {

// Has to equal the image name of the mail row in entries(), since open() recognises the mail
// button by it.
constexpr const char* MAIL_IMAGE = "log";
constexpr int MENU_STEP = 19;
constexpr int MENU_TEXT = 17;
constexpr int BAG_STEP = 20;
constexpr int BAG_TEXT = 18;
// The guide figure stands this far down (design pixels) for the bag step, clear of the grid.
constexpr float BAG_NPC_Y = 60;
// The bag page is given this long to come up before the bar's next step is offered.
constexpr double BAR_STEP_DELAY = 0.2;

// Half the size in the button's own coordinates, mapped to global ones, so the result fits the
// guide whichever container holds the button.
engine::display::Point centreOf(const components::KLButton& button) {
    return button.localToGlobal({button.cWidth() / 2, button.cHeight() / 2});
}

}  // namespace

// The index here is also the index in _buttons, and bagButton() reads slot 0, so the bag row has
// to stay first. Cells without a row stay empty: columns 2 to 4 of row 1 and column 3 of row 3.
const std::array<IndexBottomView::Entry, 11>& IndexBottomView::entries() {
    using data::KLUiType;
    static const std::array<Entry, 11> list = {{
        {1, 1, "bag", KLUiType::BAG_PAGE},
        {1, 5, "setup", KLUiType::SETTING_PAGE},
        {2, 1, "equip", KLUiType::EQUIP_PAGE},
        {2, 2, "jineng", KLUiType::SKILL_PAGE},
        {2, 3, "chuanyuan", KLUiType::DISCIPLE_PAGE},
        {2, 4, "baqi", KLUiType::XINFA_PAGE},
        {2, 5, "alliance", KLUiType::FAMILY_PAGE},
        {3, 1, "book", KLUiType::WARBOOK_PAGE},
        {3, 2, "log", KLUiType::MAIL_PAGE},
        {3, 4, "friend", KLUiType::ENYUAN_PAGE},
        {3, 5, "chat", KLUiType::CHAT_PAGE},
    }};
    return list;
}

IndexBottomView::IndexBottomView() = default;

IndexBottomView::~IndexBottomView() = default;

void IndexBottomView::initialize() {
    VJBaseControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void IndexBottomView::initUI() {
    const Atlas atlas = getAtlas(ATLAS);

    // The menu button stands on the bar's top edge (the main board's foot), centred across on
    // whole pixels.
    auto menuButton = components::KLCommonUI::getButton(atlas, "menu", "menu_down");
    menuButton->validateSize();
    const Builder board(*this, atlas, _subscriptions, kit::board(0));
    components::KLButton& menu = board.put(std::move(menuButton), kit::bottomCentre());
    menu.setX(std::floor(menu.x()));
    _subscriptions +=
        menu.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { toggleMenu(); });
    _menuButton = &menu;

    auto grid = std::make_unique<engine::display::Sprite>();
    const Builder panel(*grid, atlas, _subscriptions);
    for (std::size_t i = 0; i < entries().size(); ++i) {
        const Entry& entry = entries()[i];
        const std::string image = std::string("m_") + entry.image;
        auto made = components::KLCommonUI::getButton(atlas, image, image + "_down");
        // The size is settled here because the gap and the cell below are worked out from it.
        made->validateSize();
        // Five columns with equal room between them and at both edges.
        const Builder::Size size = Builder::sizeOf(*made);
        // With a panel 640 wide and buttons 100 wide, the gap is (640 - 500) / 6, about 23.3, so
        // column 1 starts at 23.3 and column 2 at about 146.7.
        const float gap = (panel.width() - COLUMNS * size.width) / (COLUMNS + 1);
        const kit::Grid cells(kit::inset(panel.fill(), {.right = gap, .left = gap}),
                              {.columns = COLUMNS, .cell = size, .gap = {gap, ROW_GAP}});
        // Entries count rows and columns from 1, the grid from 0, and the column goes first: row
        // 2, column 3 becomes cell(2, 1).
        const kit::Box cell = cells.cell(entry.column - 1, entry.row - 1);
        components::KLButton& button = panel.put(std::move(made), kit::at(cell.x, cell.y));
        // Holding the entry by reference is sound because entries() returns a static table that
        // outlives the listeners.
        _subscriptions += button.addEventListener(engine::ui::UiEventType::TRIGGERED,
                                                  [this, &entry](engine::core::Event&) { open(entry); });
        _buttons[i] = &button;
    }
    // The menu starts closed: the finished grid is kept here and not added as a child until
    // toggleMenu().
    _closedPanel = std::move(grid);
    // Nothing may be stored under this key yet; that counts as no new mail.
    const auto unread = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE);
    showMailBadge(unread ? *unread : 0);
}

// Works with the menu closed too, as the badge hangs in the grid and not on this view. Before the
// grid is built there is no mail button and nothing is shown; initUI() then reads the stored count
// itself.
void IndexBottomView::setData(kit::From<game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE>,
                              const std::shared_ptr<int>& count) {
    showMailBadge(*count);
}

// A red plate with the count at the mail button's top right corner; none for no new mail.
void IndexBottomView::showMailBadge(int count) {
    // The old badge goes first in every case, so repeated counts never stack plates and a count of
    // 0 ends here with none.
    if (auto* old = _mailBadge.get()) old->removeFromParent(true);
    _mailBadge.reset();
    components::KLButton* mail = buttonOf(data::KLUiType::MAIL_PAGE);
    if (!mail || count <= 0) return;
    auto badge = std::make_unique<kit::CountBadge>(kit::CountBadge::Look{.extraSlots = 1, .fallbackHeight = 30});
    badge->show(count);
    // Lines up the right edges of plate and button: a button at x 147, 100 wide, with a plate 30
    // wide puts the badge at 217.
    badge->setPosition(mail->x() + mail->cWidth() - badge->plateWidth(), mail->y());
    // As a sibling of the mail button the badge shares its coordinates and slides, opens and
    // closes with the grid.
    auto* grid = mail->parent();
    if (grid) _mailBadge = &grid->addChild(std::move(badge));
}

std::string IndexBottomView::mailBadge() const {
    const auto* badge = _mailBadge.get();
    return badge ? badge->text() : std::string();
}

// The grid in either state, or null before initUI() has built it.
engine::display::Sprite* IndexBottomView::panel() const { return _panel ? _panel.get() : _closedPanel.get(); }

// The reference alone is not enough: the grid counts as open only while it is still a child of
// this view.
bool IndexBottomView::menuOpen() const { return _panel && _panel->parent() == this; }

// Compares the text of the page ids; null for a page without a button in the grid.
components::KLButton* IndexBottomView::buttonOf(const std::string& page) const {
    for (std::size_t i = 0; i < entries().size(); ++i)
        if (page == entries()[i].page) return _buttons[i].get();
    return nullptr;
}

// Moves the grid between its two owners. Buttons, badge and listeners survive each round, since
// the grid is passed on and not rebuilt.
void IndexBottomView::toggleMenu() {
    components::KLButton* menu = _menuButton.get();
    if (!menu) return;
    if (menuOpen()) {
        engine::display::Sprite& shown = *_panel;
        // Closing may interrupt the slide. A tween left running would go on moving the hidden grid
        // and then offer the bag step on a closed menu.
        if (engine::display::Stage* s = stage()) s->juggler().removeTweens(shown);
        // Taking the grid off without disposing it hands its ownership back; the cast holds
        // because _panel only ever refers to the Sprite made in initUI().
        _closedPanel.reset(static_cast<engine::display::Sprite*>(shown.removeFromParent(false).release()));
        _panel.reset();
        return;
    }
    if (!_closedPanel) return;
    // The grid rises from the bar's top edge, behind the bar, to just above the menu button.
    const Builder view(*this, nullptr, _subscriptions);
    const kit::Box button = view.boxOf(*menu);
    const float from = button.y + button.height;
    // With the button at y 800, 60 high, and a grid 300 high, the slide runs from 860 to 800 - 300
    // - 5 = 495, a move by -365.
    const float to = button.y - Builder::sizeOf(*_closedPanel).height - PANEL_GAP;
    view.moveTo(*_closedPanel, kit::at(0, from));
    engine::display::Sprite& shown = addChild(std::move(_closedPanel));
    _panel = &shown;
    // The grid was just added on top of the menu button; raising the button to the last index lets
    // the grid pass behind it.
    setChildIndex(*menu, numChildren() - 1);
    if (engine::display::Stage* s = stage()) {
        // The tween goes with the grid, which goes with the menu, so `this` outlives it.
        kit::moveBy(s->juggler().tween(shown, SLIDE_SECONDS), shown, 0, to - from).onComplete([this] {
            showGuideView();
        });
    } else {
        // Without a stage there is no juggler to run the slide, so the grid goes straight to its
        // end position and the guide step follows at once.
        view.moveTo(shown, kit::at(0, to));
        showGuideView();
    }
}

void IndexBottomView::showBagGuide() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    components::KLButton* menu = _menuButton.get();
    if (!menu || !guide.isNeedGuide(MENU_STEP)) return;
    const engine::display::Point centre = centreOf(*menu);
    // The manager keeps the action until another step replaces it; it must not reach a gone menu.
    guide.showGuide(
        MENU_STEP, MENU_TEXT, centre.x, centre.y,
        [self = engine::core::NodeRef<IndexBottomView>(this)] {
            if (IndexBottomView* view = self.get()) view->toggleMenu();
        },
        1, guide::GameGuide::UP);
}

// Called when the slide has ended, because the guide gets a fixed point: taken earlier, it would
// mark a spot the bag button is still moving away from.
void IndexBottomView::showGuideView() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    components::KLButton* bag = bagButton();
    if (!bag || !guide.isNeedGuide(BAG_STEP)) return;
    const engine::display::Point centre = centreOf(*bag);
    guide.showGuide(
        BAG_STEP, BAG_TEXT, centre.x, centre.y,
        [self = engine::core::NodeRef<IndexBottomView>(this)] {
            IndexBottomView* view = self.get();
            if (!view) return;
            // Leaving the home page takes the menu off the stage: hold the stage before that.
            engine::display::Stage* s = UiStage::get();
            if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::BAG_PAGE);
            // The page has been swapped by now; without a stage only the bar's next step is
            // dropped.
            if (!s) return;
            s->juggler().delayCall(
                *view,
                [] {
                    // Captures nothing and looks up the UI and the bar afresh, since either may
                    // have changed during the delay.
                    GameUI* ui = GameUI::current();
                    if (!ui) return;
                    auto& bar =
                        ui->uiCache().getUiFromCache(data::PageClass::of<BottomView>(typeid(BottomView).name()));
                    if (auto* shown = dynamic_cast<BottomView*>(&bar)) shown->showGuideView();
                },
                BAR_STEP_DELAY);
        },
        1, guide::GameGuide::UP, 0, BAG_NPC_Y);
}

// For mail the stored count is cleared before the page changes, so a menu built later starts
// without a badge.
void IndexBottomView::open(const Entry& entry) {
    if (entry.image == std::string_view(MAIL_IMAGE)) {
        croe::GameHandle::getInstance().data().save(game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE,
                                                    std::make_shared<int>(0));
        showMailBadge(0);
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(entry.page);
}

// Listeners hold `this`, so they go first. A closed grid is no child of this view and has to be
// released here; an open one is left to the base class.
void IndexBottomView::dispose() {
    _subscriptions.clear();
    _closedPanel.reset();
    VJBaseControl::dispose();
}

components::KLButton* IndexBottomView::menuButton() const { return _menuButton.get(); }
components::KLButton* IndexBottomView::bagButton() const { return _buttons[0].get(); }

}  // namespace client::ui::displays::bottom
