/*
 * Builds a page panel whose head is either one title picture or a row of tabs. initUI() picks the
 * head, and _built tells setDataProvider() whether tabs can be made at once or must wait for
 * initUI(). Tab changes from touches and from setSelectIndex() meet in setSelectedBtn(), which
 * swaps the two skins and schedules the change callback. The panel is flattened again after each
 * such change.
 */
#include "client/ui/components/KLTitlePanel.h"

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Measure.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

using common::KLUtil;
using utils::Constants;

namespace {

constexpr const char* TAB_ATLAS = "ui_tab";
constexpr const char* TAB_UP = "btn_tab1_up";
constexpr const char* TAB_DOWN = "btn_tab1_down";

float uiScale() { return static_cast<float>(Constants::uiScale()); }

}  // namespace

KLTitlePanel::KLTitlePanel(std::string titleName) : _titleName(std::move(titleName)) {}
KLTitlePanel::~KLTitlePanel() = default;

float KLTitlePanel::cWidth() const { return static_cast<float>(Constants::StageWidth); }

float KLTitlePanel::cHeight() const {
    // The main board's height; the whole stage before the bottom bar has set it.
    const int board = Constants::MainBoardHeight > 0 ? Constants::MainBoardHeight : Constants::StageHeight;
    // With a board of 1000, a UI scale of 1 and a RationScreenHeight of 1, this gives 1000 - 100 -
    // 50 = 850, and contentBgHeight() gives 777.
    return static_cast<float>(board) - 100 * uiScale() - 50 * static_cast<float>(Constants::RationScreenHeight);
}

float KLTitlePanel::contentBgWidth() const { return static_cast<float>(Constants::StageWidth); }
float KLTitlePanel::contentBgHeight() const { return cHeight() - 73; }

void KLTitlePanel::initialize() {
    // The tab atlas is registered before loadAtlas() so that it is part of the load; initUI() and
    // createBtns() fetch it by the same name.
    addAtlas(TAB_ATLAS);
    loadAtlas();
}

void KLTitlePanel::initUI() {
    const Atlas tab = getAtlas(TAB_ATLAS);
    if (auto bg = KLUtil::getScale9Image("pk_bg", tab, engine::display::Rectangle{20, 85, 600, 600})) {
        bg->setWidth(cWidth());
        bg->setHeight(cHeight());
        addChild(std::move(bg));
    }
    // A title name wins over tab items that are already stored. The title picture is placed
    // relative to its backing, so without the backing neither is shown.
    if (!_titleName.empty()) {
        auto titleBg = KLUtil::getImage("btn_tab", GameUI::atlas_icon());
        if (titleBg) {
            titleBg->setScale(uiScale());
            // The bottom edge rests at y 65 whatever the picture's height: one 50 high starts at
            // 15. The tabs follow the same rule.
            titleBg->setPosition(10 * uiScale(), 65 - scaledHeight(*titleBg));
            auto& placed = addChild(std::move(titleBg));
            if (auto title = KLUtil::getImage(_titleName, tab)) {
                title->setScale(uiScale());
                title->setPosition(placed.x() + (placed.width() - scaledWidth(*title)) / 2,
                                   placed.y() + 4.5f * uiScale() + (placed.height() - scaledHeight(*title)) / 2);
                addChild(std::move(title));
            }
        }
    } else if (!_dataProvider.empty()) {
        createBtns();
    }
    _built = true;
    callater([this] { flatten(); });
}

// Later callbacks are ignored while one is set; dispose() clears it.
void KLTitlePanel::setOnChangeFun(std::function<void()> fn) {
    if (!_changeFun) _changeFun = std::move(fn);
}

void KLTitlePanel::setDataProvider(std::vector<Item> items) {
    _dataProvider = std::move(items);
    if (_built && inStage()) {
        createBtns();
        callater([this] { flatten(); });
    }
}

void KLTitlePanel::createBtns() {
    // The old handlers go before the buttons they listen to. _selectIndex survives a rebuild, so
    // an index chosen before the tabs existed decides which one is drawn as selected.
    _tabSubscriptions.clear();
    for (auto& ref : _btns)
        if (auto* b = ref.get()) b->removeFromParent(true);
    _btns.clear();
    const Atlas tab = getAtlas(TAB_ATLAS);
    for (int i = 0; i < static_cast<int>(_dataProvider.size()); ++i) {
        auto button = std::make_unique<KLButton>();
        button->setDefaultSkin(KLUtil::getImage(i == _selectIndex ? TAB_DOWN : TAB_UP, GameUI::atlas_icon()));
        button->setIcon(KLUtil::getImage(_dataProvider[static_cast<std::size_t>(i)].icon_name, tab));
        // Tabs stand 105 design pixels apart after a margin of 10, so at scale 1 the third one (i
        // = 2) is at x 220. The height is read after the skin is set because y depends on it.
        button->setPosition(105 * uiScale() * static_cast<float>(i) + 10 * uiScale(), 65 - button->cHeight());
        _tabSubscriptions += button->addEventListener(engine::ui::UiEventType::TRIGGERED,
                                                      [this, i](engine::core::Event&) { onTrigger(i); });
        button->validateSize();
        _btns.emplace_back(&addChild(std::move(button)));
    }
    // Reports the current tab after every rebuild, even if the index is the same as before.
    onTabChaneEventHandle();
}

void KLTitlePanel::onTrigger(int index) {
    // Touching the selected tab again does nothing, so the callback doesn't run.
    if (index != _selectIndex) setSelectedBtn(index);
}

// An index without a button is ignored. The y is recomputed because the two skins may differ in
// height: going from 50 to 58 high moves y from 15 to 7, keeping the bottom at 65.
void KLTitlePanel::skinTab(int index, const char* skin) {
    if (index < 0 || index >= static_cast<int>(_btns.size())) return;
    KLButton* button = _btns[static_cast<std::size_t>(index)].get();
    if (!button) return;
    button->setDefaultSkin(KLUtil::getImage(skin, GameUI::atlas_icon()));
    button->setY(65 - button->cHeight());
    button->validateSize();
}

void KLTitlePanel::setSelectedBtn(int index) {
    // The old tab has to be reset before _selectIndex is overwritten, as nothing else remembers
    // it.
    skinTab(_selectIndex, TAB_UP);
    _selectIndex = index;
    skinTab(_selectIndex, TAB_DOWN);
    onTabChaneEventHandle();
    callater([this] { flatten(); });
}

void KLTitlePanel::setSelectIndex(int index) {
    if (index == _selectIndex) return;
    // With no tabs yet the index is only stored, without a callback; createBtns() uses it later.
    if (_btns.empty()) {
        _selectIndex = index;
        return;
    }
    setSelectedBtn(index);
}

void KLTitlePanel::onTabChaneEventHandle() {
    flatten();
    if (_changeFun)
        callater([this] {
            // Checked again because dispose() may have cleared the callback since it was
            // scheduled. The callback sees the index current when it runs, not the one at
            // scheduling.
            if (_changeFun) _changeFun();
        });
}

void KLTitlePanel::dispose() {
    _tabSubscriptions.clear();
    for (auto& ref : _btns)
        if (auto* b = ref.get()) b->removeFromParent(true);
    _btns.clear();
    _changeFun = nullptr;
    _dataProvider.clear();
    VJBaseControl::dispose();
}

}  // namespace client::ui::components
