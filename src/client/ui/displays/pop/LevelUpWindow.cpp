#include "client/ui/displays/pop/LevelUpWindow.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/codec/Json.h"
#include "engine/core/Event.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::pop {

namespace {

using engine::codec::Json;
using engine::display::TextField;

float layoutScale() { return static_cast<float>(utils::Constants::uiScale()); }

// The level's row, or null when the table or the row is missing or is not an object.
const Json* rowOf(const client::common::dat::DatTool::Row& sheet, int level) {
    if (!sheet || !sheet->is_object()) return nullptr;
    auto row = sheet->find(std::to_string(level));
    return row != sheet->end() && row->is_object() ? &*row : nullptr;
}

std::string fieldText(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return "0";
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return std::to_string(static_cast<long long>(it->get<double>()));
    return "0";
}

client::common::dat::DatTool::Row expSheet() {
    return client::common::dat::DatTool::getDatObj(client::common::dat::DatType::Exp, LevelUpWindow::EXP_SHEET);
}

}  // namespace

LevelUpWindow::LevelUpWindow(int level) : KLPopupWindow(true), _level(level) {
    _height = static_cast<float>(utils::Constants::StageHeight) - 300 * layoutScale();
}

LevelUpWindow::~LevelUpWindow() = default;

std::string LevelUpWindow::textOf(int level) {
    std::string text = "恭喜船长升级到：" + std::to_string(level) + "级";
    const client::common::dat::DatTool::Row sheet = expSheet();
    const Json* row = rowOf(sheet, level);
    if (!row) return text;
    return text + "\n\n体力最大值达到：" + fieldText(*row, "max_tili") + "\n可出战船员数量达到：" +
           fieldText(*row, "team_limit") + "\n精力最大值达到：" + fieldText(*row, "max_yuanqi") + "\n\n获得升级奖励：";
}

void LevelUpWindow::initialize() {
    KLPopupWindow::initialize();
    loadAtlasComplete();
}

void LevelUpWindow::configUI() {
    const float scale = layoutScale();
    if (auto heading = client::common::KLUtil::getImage("text_level_up", GameUI::atlas_popupwindow())) {
        heading->setScale(scale);
        heading->setPosition((_width - heading->width()) / 2, -heading->height() / 2);
        addChild(std::move(heading));
    }
    const engine::display::Scale9Image* panel = huaWen();
    const float margin = 30 * scale;
    const float x = (panel ? panel->x() : 0) + margin;
    const float y = (panel ? panel->y() : 0) + margin;
    const float w = (panel ? panel->width() : _width) - 2 * margin;
    const float h = (panel ? panel->height() : _height) - 2 * margin;
    const float size = static_cast<float>(FontSize::NORMAL());
    auto text = std::make_unique<TextField>(w, h, textOf(_level), welcome::UIConfig::COMMON_FONT, size,
                                            welcome::UIConfig::COLOR_BLACK);
    text->setHAlign(TextField::HAlign::LEFT);
    text->setVAlign(TextField::VAlign::TOP);
    text->setMarkup(false);
    text->setTouchable(false);
    text->setPosition(x, y);
    TextField& shown = addChild(std::move(text));
    _text = &shown;
    const client::common::dat::DatTool::Row sheet = expSheet();
    if (const Json* row = rowOf(sheet, _level)) {
        const float labelY = y + shown.textBounds().y + shown.textBounds().height + size / 2;
        auto gold = std::make_unique<components::KLIconLabel>(w / 2, static_cast<int>(size));
        gold->setIcon("gold");
        gold->setText(fieldText(*row, "gain_yuanbao"));
        gold->setPosition(x, labelY);
        _yuanbao = &addChild(std::move(gold));
        auto silver = std::make_unique<components::KLIconLabel>(w / 2, static_cast<int>(size));
        silver->setIcon("silver");
        silver->setText(fieldText(*row, "gain_yinbi"));
        silver->setPosition(x + w / 2, labelY);
        _yinbi = &addChild(std::move(silver));
    }
    engine::ui::Button& ok = createButton("text_ok");
    ok.validate();
    const float bottom = panel ? panel->y() + panel->height() : _height - 80 * scale;
    ok.setPosition((_width - ok.width()) / 2, bottom - ok.height() / 2);
    _subscriptions +=
        ok.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event& event) { onOk(event); });
    _btn = &ok;
    flatten();
}

void LevelUpWindow::onOk(engine::core::Event& event) {
    event.stopPropagation();
    components::KLPopUpManager::removePopUp(*this, true);
    components::KLPopUpManager::popDelay();
}

void LevelUpWindow::dispose() {
    if (disposed()) return;
    if (auto* button = _btn.get()) button->dispose();
    _btn.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
