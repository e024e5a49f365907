/*
 * Builds the bar's picture, a home button and a horizontal list of page buttons, then handles
 * their touches and tutorial hints. The page buttons are created once in a hidden sprite, and the
 * list rows borrow them from there. Every button reports to onButtonTouch, which tells a tap from
 * a drag and switches the page on a tap. The order of entries() ties the parts together: list
 * positions, the named accessors and the tutorial steps all count on it.
 */
#include "client/ui/displays/bottom/BottomView.h"

#include <cmath>
#include <memory>

#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLList.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/ButtomListRender.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ListCollection.h"

namespace client::ui::displays::bottom {

using engine::display::TouchPhase;
using kit::Builder;

namespace {

// The height the bar reports, whatever its art measures.
constexpr kit::DesignSize SIZE{0, BottomView::HEIGHT};
constexpr const char* BAR_IMAGE = "fm_ui_bottom";
constexpr const char* HOME_IMAGE = "shouye";
constexpr const char* UP_SKIN = "_upSkin";
constexpr const char* DOWN_SKIN = "_downSkin";

// Gives null when the atlas or the region is missing, and makeButton then leaves that skin unset.
std::unique_ptr<engine::display::Image> skin(const GameUI::Atlas& atlas, const std::string& region) {
    auto texture = atlas ? atlas->getTexture(region) : nullptr;
    return texture ? std::make_unique<engine::display::Image>(std::move(texture)) : nullptr;
}

}  // namespace

// Positions in this array are used as plain numbers by showGuideView and the accessors below, so a
// change of order has to be made there too.
const std::array<BottomView::Entry, 5>& BottomView::entries() {
    static const std::array<Entry, 5> list = {{
        {"duiwu", data::KLUiType::TEAM_PAGE},
        {"lilian", data::KLUiType::WAR_PAGE},
        {"qiyu", data::KLUiType::QIYU_PAGE},
        {"jingji", data::KLUiType::PK_PAGE},
        {"shangcheng", data::KLUiType::STORE_PAGE},
    }};
    return list;
}

BottomView::BottomView() = default;

BottomView::~BottomView() = default;

float BottomView::cHeight() const { return SIZE.stageHeight(); }

void BottomView::initialize() {
    UIWindow::initialize();
    // The bar draws from the shared bottom atlas, which the page system has loaded: it names
    // none of its own and builds at once.
    loadAtlas();
}

BtnBottomMenuItem& BottomView::makeButton(engine::display::DisplayObjectContainer& parent, const std::string& page,
                                          const std::string& image) {
    const GameUI::Atlas& atlas = GameUI::atlas_bottom();
    auto made = std::make_unique<BtnBottomMenuItem>(page);
    // The regions are the image name plus a suffix, so "shouye" looks for "shouye_upSkin" and
    // "shouye_downSkin".
    if (auto up = skin(atlas, image + UP_SKIN)) made->setDefaultSkin(std::move(up));
    if (auto down = skin(atlas, image + DOWN_SKIN)) made->setDownSkin(std::move(down));
    made->validateSize();
    BtnBottomMenuItem& button = parent.addChild(std::move(made));
    // The handler holds this view and the button by reference, so the subscription must not
    // outlive either. dispose clears it first.
    _subscriptions +=
        button.addEventListener(engine::display::EventType::TOUCH, [this, &button](engine::core::Event& e) {
            onButtonTouch(static_cast<engine::display::TouchEvent&>(e), button);
        });
    return button;
}

void BottomView::initUI() {
    UIWindow::initUI();
    // The bar's picture stretched across the stage, as tall as the layout draws it.
    const Builder bar(*this, GameUI::atlas_bottom(), _subscriptions);
    const Builder::Size picture = bar.regionSize(BAR_IMAGE);
    // HEIGHT stands in for the picture's height when the atlas has no such picture.
    float barHeight = HEIGHT;
    if (auto* image = bar.skin(kit::picture(BAR_IMAGE), {0, 0, bar.width(), picture.height})) {
        // The picture is decoration and must not take touches.
        image->setTouchable(false);
        _bar = dynamic_cast<engine::display::Image*>(image);
        barHeight = picture.height;
    }
    // The buttons' row starts HEIGHT above the bar's foot and is as tall as the bar: the home
    // button at its left, the list of page buttons over the rest.
    const Builder row = bar.within({0, barHeight - HEIGHT, bar.width(), barHeight});

    BtnBottomMenuItem& home = makeButton(*this, data::KLUiType::INDEX_PAGE, HOME_IMAGE);
    row.moveTo(home, kit::topLeft());
    _homeButton = &home;

    auto& stash = addChild(std::make_unique<engine::display::Sprite>());
    // Keeps buttons that no row has taken out of sight while they still have a parent.
    stash.setVisible(false);
    _stash = &stash;
    std::vector<engine::ui::ListItem> items;
    for (std::size_t i = 0; i < entries().size(); ++i) {
        BtnBottomMenuItem& button = makeButton(stash, entries()[i].page, entries()[i].image);
        _listButtons[i] = &button;
        // Each item names its button and the stash, so that a row can borrow the button and later
        // return it.
        items.push_back(ButtomListRender::itemOf(button, stash));
    }

    auto list = std::make_unique<components::KLList>();
    auto layout = std::make_unique<engine::ui::LinearLayout>(engine::ui::LinearLayout::Direction::Horizontal);
    layout->crossAlign = engine::ui::Align::Justify;
    list->setLayout(std::move(layout));
    list->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::ON);
    list->setVerticalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    // Opening a page is left to the buttons' own touch handler, so the list keeps no selection.
    list->setSelectable(false);
    list->setItemRendererType<ButtomListRender>();
    // A row is a sixth of the stage across and as tall as the bar.
    const kit::DesignSize typical{row.width() / 6, barHeight};
    list->setTypicalItemSize({typical.stageWidth(), typical.stageHeight()});
    list->setDataProvider(std::make_shared<engine::ui::ListCollection>(std::move(items)));
    _list = &row.fit(std::move(list), kit::area().rightOf(home));
    // Must come last, as it needs the list and its buttons in place.
    showGuideView();
}

void BottomView::showGuideViewSoon(std::optional<int> dueStep) {
    auto* bar = dynamic_cast<BottomView*>(
        croe::GameHandle::getInstance().getUiFromCache(data::PageClass::of<BottomView>(typeid(BottomView).name())));
    engine::display::Stage* stage = UiStage::get();
    // Without a cached bar or a stage there is nothing to schedule, and the request is dropped.
    if (!bar || !stage) return;
    stage->juggler().delayCall(
        *bar,
        [ref = engine::core::NodeRef<BottomView>(bar), dueStep] {
            // The bar may be gone when the delay ends, so the reference is checked again. Whether
            // dueStep is due is also decided now, not when the call was scheduled.
            BottomView* view = ref.get();
            if (view && (!dueStep || guide::GuideManager::getInstance().isNeedGuide(*dueStep))) view->showGuideView();
        },
        GUIDE_DELAY_SECONDS);
}

void BottomView::showGuideView() {
    enum class Scroll { NONE, TO_END, TO_START };
    struct Step {
        int step;
        int text;
        Scroll scroll;
        std::size_t position;  // of the anchor button in the list
    };
    // Each position is an index into entries(): step 4 scrolls to the end and points at position
    // 4, the store button, while step 15 scrolls back to the start for position 0, the team
    // button.
    static constexpr Step STEPS[] = {
        {0, 0, Scroll::NONE, 1},
        {4, 3, Scroll::TO_END, 4},
        {10, 9, Scroll::TO_START, 1},
        {15, 12, Scroll::TO_START, 0},
    };
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    // The table order is the priority. The first due step is the only one handled, and later ones
    // wait for another call.
    for (const Step& s : STEPS) {
        if (!guide.isNeedGuide(s.step)) continue;
        components::KLList* list = _list.get();
        BtnBottomMenuItem* anchor = listButton(s.position);
        // Before the bar is built the step stays due and is not replaced by a later one.
        if (!list || !anchor) return;
        // The rows must hold their buttons before the anchor's place on the stage is read.
        list->validate();
        if (s.scroll == Scroll::TO_END) list->srollToBottom();
        if (s.scroll == Scroll::TO_START) list->srollToTop();
        // Read after the scrolling, because that moves the button. The point is the button's
        // middle, turned from its own coordinates into stage coordinates.
        const engine::display::Point centre = anchor->localToGlobal({anchor->cWidth() / 2, anchor->cHeight() / 2});
        // The finish action holds the page id only, so it stays safe whatever happens to the bar.
        guide.showGuide(
            s.step, s.text, centre.x, centre.y,
            [page = anchor->index()] {
                if (GameUI* ui = GameUI::current()) ui->swapPage(page);
            },
            1, guide::GameGuide::UP);
        return;
    }
}

// The position is not checked against the array's size, so callers must pass 0 to 4.
BtnBottomMenuItem* BottomView::listButton(std::size_t position) const { return _listButtons[position].get(); }

void BottomView::onButtonTouch(engine::display::TouchEvent& event, BtnBottomMenuItem& button) {
    if (const auto* began = event.getTouch(button, TouchPhase::BEGAN)) {
        // Only the latest finger to go down is followed; a second one replaces the first.
        _touchId = began->id;
        _touchStart = engine::display::Point{began->globalX, began->globalY};
        return;
    }
    if (const auto* moved = event.getTouch(button, TouchPhase::MOVED)) {
        // Only sideways movement counts. From a start at x 200, a move to 210 is still a tap and
        // one to 211 is a drag. Setting the id to -1 makes the later end of this touch fail its
        // check, so no page opens.
        if (moved->id == _touchId && _touchStart && std::abs(moved->globalX - _touchStart->x) > DRAG_LIMIT) {
            _touchId = -1;
            _touchStart.reset();
        }
        return;
    }
    const auto* ended = event.getTouch(button, TouchPhase::ENDED);
    // Ignores the end of a touch that became a drag or that belongs to another finger.
    if (!ended || ended->id != _touchId) return;
    // The touch is forgotten before the page changes, so the next tap starts afresh.
    _touchId = -1;
    _touchStart.reset();
    common::mp3::MP3Player::getInstance().playMp3(common::mp3::MP3Player::MP3_BG);
    if (GameUI* ui = GameUI::current()) ui->swapPage(button.index());
}

void BottomView::dispose() {
    // The touch handlers go first, so none of them can run on buttons that are being taken down.
    _subscriptions.clear();
    // The rows hand their buttons back to the stash, which goes with the bar.
    if (auto* list = _list.get()) list->dispose();
    UIWindow::dispose();
}

BtnBottomMenuItem* BottomView::homeButton() const { return _homeButton.get(); }
// The numbers are positions in entries(). Position 2 has no accessor of its own here.
BtnBottomMenuItem* BottomView::teamButton() const { return listButton(0); }
BtnBottomMenuItem* BottomView::missionsButton() const { return listButton(1); }
BtnBottomMenuItem* BottomView::arenaButton() const { return listButton(3); }
BtnBottomMenuItem* BottomView::storeButton() const { return listButton(4); }
components::KLList* BottomView::pageList() const { return _list.get(); }
engine::display::Image* BottomView::barImage() const { return _bar.get(); }

}  // namespace client::ui::displays::bottom
