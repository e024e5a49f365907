#include "client/ui/displays/team/ChengHaoCellRender.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;

constexpr float PAGE_HEIGHT = 700;
constexpr kit::Size TITLE_CELL{130, 150};

kit::TextStyle headline() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::NORMAL());
    style.bold = true;
    style.color = 0xffffffff;
    style.markup = false;
    return style;
}

kit::TextStyle cellText() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = 0xffffffff;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

ChengHaoCellRender::ChengHaoCellRender(std::vector<data::crew::ChengHaoInfo> titles, Atlas atlas, std::string worth,
                                       std::string momentum, Atlas teamAtlas)
    : components::KLLayerPageListRender(false), _titles(std::move(titles)), _atlas(std::move(atlas)),
      _worth(std::move(worth)), _momentum(std::move(momentum)), _teamAtlas(std::move(teamAtlas)) {}

ChengHaoCellRender::~ChengHaoCellRender() = default;

void ChengHaoCellRender::updateView(std::vector<data::crew::ChengHaoInfo> titles, std::string momentum, std::string worth) {
    _titles = std::move(titles);
    _momentum = std::move(momentum);
    _worth = std::move(worth);
    if (_built) draw();
}

void ChengHaoCellRender::createUIWidthData() {
    const bool created = isCreate();
    components::KLLayerPageListRender::createUIWidthData();
    if (created) return;
    if (!_built) draw();
    setVisible(true);
}

void ChengHaoCellRender::removeDisExceptData() {
    if (_built) setVisible(false);
    components::KLLayerPageListRender::removeDisExceptData();
}

void ChengHaoCellRender::draw() {
    _built = true;
    removeAllChildren();
    _subscriptions.clear();
    const Builder page(*this, _atlas, _subscriptions, {0, 0, Builder::stageSize().width, PAGE_HEIGHT});
    page.image("bg", kit::topCentre(10));
    auto totals = page.row(kit::topCentre(30), 40);
    totals.text("总身价：" + _worth, {240, 40}, headline());
    totals.text("气势：" + _momentum, {200, 40}, headline());
    // Four title cells a row, under the totals.
    for (std::size_t i = 0; i < _titles.size(); ++i) {
        const data::crew::ChengHaoInfo& title = _titles[i];
        const float column = static_cast<float>(i % COLUMNS);
        const float row = static_cast<float>(i / COLUMNS);
        const Builder box = page.within({30 + column * (TITLE_CELL.width + 15), 90 + row * (TITLE_CELL.height + 12),
                                         TITLE_CELL.width, TITLE_CELL.height});
        box.image("cellBg", kit::at(0, 0));
        box.text(title.chenghaoName, {0, 50, TITLE_CELL.width, 30}, cellText());
        box.text(title.owen ? "等级：" + std::to_string(title.level) : "未获得", {0, 90, TITLE_CELL.width, 30},
                 cellText());
    }
}

std::string ChengHaoCellRender::worthText() const { return "总身价：" + _worth; }
std::string ChengHaoCellRender::momentumText() const { return "气势：" + _momentum; }

}  // namespace client::ui::displays::team
