#include "client/ui/displays/pop/RankPopWindow.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/PointRadioBox.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "engine/display/EventType.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::pop {

using client::common::KLUtil;
using client::utils::Constants;

namespace {

constexpr float COLUMN_TOP = 110;
constexpr float COLUMN_HEIGHT = 420;
constexpr float ROW_HEIGHT = 70;

game::dataCenter::UIListRankData& settingOf(int kind) {
    return croe::GameHandle::getInstance().data().listRankConfig[std::size_t(kind)];
}

std::unique_ptr<engine::display::TextField> labelOf(const char* text) {
    auto label = std::make_unique<engine::display::TextField>(120 * float(Constants::uiScale()),
                                                              40 * float(Constants::uiScale()), text, "Verdana",
                                                              float(FontSize::NORMAL()), 0x753F27);
    label->setVAlign(engine::display::TextField::VAlign::CENTER);
    return label;
}

}  // namespace

RankPopWindow::RankPopWindow(int rankType)
    : components::KLPopupWindow(true), _rankType(rankType >= 0 && rankType < 5 ? rankType : 0) {
    _height = 640 * float(Constants::uiScale());
}

RankPopWindow::~RankPopWindow() = default;

components::LeafCheckBox* RankPopWindow::categoryBox(int kind) const { return _categories[std::size_t(kind)].get(); }
components::LeafCheckBox* RankPopWindow::qualityBox(int index) const { return _qualities[std::size_t(index)].get(); }
components::PointRadioBox* RankPopWindow::orderBox(bool up) const { return _orders[up ? 1 : 0].get(); }

void RankPopWindow::initialize() {
    KLPopupWindow::initialize();
    initUI();
}

void RankPopWindow::buildColumn(int column, const char* heading) {
    const float s = float(Constants::uiScale());
    const float width = (_width - 80 * s) / 3;
    const float x = 30 * s + column * (width + 10 * s);
    if (auto panel = KLUtil::getScale9Image("descBg2", GameUI::atlas_icon2(), {20, 20, 1, 1})) {
        panel->setSize(width, COLUMN_HEIGHT * s);
        panel->setX(x);
        panel->setY(COLUMN_TOP * s);
        addChild(std::move(panel));
    }
    const kit::Builder build(*this, _atlas, _subscriptions);
    kit::TextStyle style;
    style.size = float(FontSize::NORMAL());
    style.color = 0x753F27;
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    build.text(heading, {kit::Builder::toDesign(x), COLUMN_TOP + 10, kit::Builder::toDesign(width), 40}, style);
}

void RankPopWindow::configUI() {
    setTitle(TITLE);
    const float s = float(Constants::uiScale());
    const float columnWidth = (_width - 80 * s) / 3;
    const game::dataCenter::UIListRankData& setting = settingOf(_rankType);
    buildColumn(0, "类别");
    buildColumn(1, "品质");
    buildColumn(2, "升降序");
    const auto place = [&](components::VJBaseControl& box, int column, int row) {
        box.setX(30 * s + column * (columnWidth + 10 * s) + 20 * s);
        box.setY((COLUMN_TOP + 60 + row * ROW_HEIGHT) * s);
    };
    for (int kind = 0; kind < 5; ++kind) {
        auto box = std::make_unique<components::LeafCheckBox>(GameUI::atlas_icon(), "radio_big", "radio_big_selected");
        box->setLabel(labelOf(CATEGORIES[std::size_t(kind)]));
        box->setSelected(kind == _rankType);
        box->setDisabeld(kind != _rankType);
        box->setTouchable(false);
        place(*box, 0, kind);
        _categories[std::size_t(kind)] = &addChild(std::move(box));
    }
    for (int q = 0; q < 4; ++q) {
        auto box = std::make_unique<components::LeafCheckBox>(GameUI::atlas_icon(), "radio_big", "radio_big_selected");
        box->setLabel(labelOf(QUALITIES[std::size_t(q)]));
        box->setSelected(std::size_t(q) < setting.apts.size() && setting.apts[std::size_t(q)] == '1');
        place(*box, 1, q);
        components::LeafCheckBox& added = addChild(std::move(box));
        _subscriptions +=
            added.addEventListener(engine::display::EventType::TOUCH, [this, q, &added](engine::core::Event& e) {
                auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (touch && KLUtil::isTouchEnd(added, *touch)) toggleQuality(q);
            });
        _qualities[std::size_t(q)] = &added;
    }
    for (int up = 0; up < 2; ++up) {
        auto box = std::make_unique<components::PointRadioBox>(GameUI::atlas_icon());
        box->setLabel(labelOf(up ? UP_LABEL : DOWN_LABEL));
        box->setSelected(setting.up_down == bool(up));
        place(*box, 2, up);
        components::PointRadioBox& added = addChild(std::move(box));
        _subscriptions +=
            added.addEventListener(engine::display::EventType::TOUCH, [this, up, &added](engine::core::Event& e) {
                auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (touch && KLUtil::isTouchEnd(added, *touch)) chooseOrder(bool(up));
            });
        _orders[std::size_t(up)] = &added;
    }
    engine::ui::Button& ok = createButton("text_ok");
    ok.validate();
    ok.setX((_width - ok.cWidth()) / 2);
    ok.setY((COLUMN_TOP + COLUMN_HEIGHT + 20) * s);
    _subscriptions += ok.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onOk(); });
}

void RankPopWindow::toggleQuality(int index) {
    if (components::LeafCheckBox* box = qualityBox(index)) box->setSelected(!box->selected());
}

void RankPopWindow::chooseOrder(bool up) {
    if (components::PointRadioBox* chosen = orderBox(up)) chosen->setSelected(true);
    if (components::PointRadioBox* other = orderBox(!up)) other->setSelected(false);
}

void RankPopWindow::onOk() {
    game::dataCenter::UIListRankData& setting = settingOf(_rankType);
    std::string apts;
    for (int q = 0; q < 4; ++q) apts += qualityBox(q) && qualityBox(q)->selected() ? '1' : '0';
    setting.apts = apts;
    setting.up_down = orderBox(true) && orderBox(true)->selected();
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    const std::string key = DATA_KEYS[std::size_t(_rankType)];
    // A stored value goes to the screens again; with nothing stored there is nothing to redraw.
    if (const croe::UiData& last = hub.data().getDataByType(key); last.isStored()) hub.pushStored(key, last);
    closeWindow();
}

}  // namespace client::ui::displays::pop
