#include "client/ui/displays/title/BaseInfoView.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::title {

using client::common::KLUtil;
using client::utils::Constants;

namespace {
constexpr std::uint32_t TEXT_COLOR = 0xFEF9CF;
float layoutScale() { return float(Constants::uiScale()); }
}  // namespace

BaseInfoView::BaseInfoView(Atlas atlas) : _atlas(std::move(atlas)) {
    if (!_atlas) return;
    const float s = layoutScale();
    _bgY = 50 * float(Constants::RationScreenHeight);
    if (auto bg = KLUtil::getImage("mainInfo_bg", _atlas)) {
        bg->setScaleY(s);
        bg->setScaleX(float(Constants::StageWidth) / (bg->width() > 0 ? bg->width() : 1));
        bg->setY(_bgY);
        _bgHeight = bg->height();
        addChild(std::move(bg));
    }
    auto bar = std::make_unique<components::KLProgressBar>(1);
    bar->setBgSkin(KLUtil::getImage("exp_bg", _atlas, true));
    bar->setFillSkin(KLUtil::getImage("exp_bar", _atlas, true));
    bar->setTextSize(float(FontSize::LITTLE_SMALL()));
    bar->setFontColor(0xFFFFFE);
    bar->setPaddingLeft(5 * s);
    bar->setTextY(-2 * s);
    bar->setX(5 * s);
    bar->setY(50 * s);
    _exp = &addChild(std::move(bar));

    auto level =
        std::make_unique<engine::display::TextField>(60 * s, 40 * s, "", "", float(FontSize::H2()), TEXT_COLOR, true);
    level->setHAlign(engine::display::TextField::HAlign::CENTER);
    level->setX(5 * s);
    level->setY(_bgY + 43 * s);
    _level = &addChild(std::move(level));

    auto name = std::make_unique<engine::display::TextField>(300 * s, 40 * s, "0", "Verdana", float(FontSize::NORMAL()),
                                                             TEXT_COLOR, true);
    name->setMarkup(false);  // the name comes from the server
    name->setX(70 * s);
    name->setY(_bgY + 25 * s + (_bgHeight - 25 * s - name->height()) / 2);
    _name = &addChild(std::move(name));
}

BaseInfoView::~BaseInfoView() = default;

void BaseInfoView::teamName(const std::string& name) {
    if (engine::display::TextField* field = _name.get()) field->setText(name);
}

void BaseInfoView::level(int level) {
    if (engine::display::TextField* field = _level.get()) field->setText(std::to_string(level));
}

void BaseInfoView::vip(int vip) {
    if (engine::display::Image* old = _vip.get()) old->removeFromParent(true);
    _vip.reset();
    engine::display::TextField* name = _name.get();
    const float s = layoutScale();
    if (name) name->setY(_bgY + 25 * s + (_bgHeight - 25 * s - name->height()) / 2);
    if (vip <= 0 || !_atlas) return;
    auto badge = KLUtil::getImage("icon_vip" + std::to_string(vip), _atlas);
    if (!badge) return;
    badge->setScale(s);
    badge->setX(70 * s);
    badge->setY(75 * s);
    engine::display::Image& shown = addChild(std::move(badge));
    _vip = &shown;
    if (name) name->setY(shown.y() + shown.height() + 2 * s);
}

void BaseInfoView::setExp(int currentAmount, int neededAmount) {
    components::KLProgressBar* bar = _exp.get();
    if (!bar) return;
    const int current = currentAmount > 0 ? currentAmount : 0;
    const int needed = neededAmount > 0 ? neededAmount : 0;
    bar->setValue(needed ? double(current) / double(needed) : 1.0);
    bar->setText(std::to_string(current) + "/" + std::to_string(needed));
}

}  // namespace client::ui::displays::title
