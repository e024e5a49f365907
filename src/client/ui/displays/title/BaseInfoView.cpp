#include "client/ui/displays/title/BaseInfoView.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/Units.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::title {

using client::common::KLUtil;

namespace {

constexpr std::uint32_t TEXT_COLOR = 0xFEF9CF;
// The name stands beside the level, centred down in the background below its top band.
constexpr float NAME_X = 70;
constexpr float NAME_BAND = 25;
constexpr float TEXT_HEIGHT = 40;
// Inside the experience bar, which lays itself out in stage pixels: the fill starts 5 in from
// its left, and the text's box 2 above its top.
constexpr kit::DesignSize FILL_INSET{5, 0};
constexpr kit::DesignSize TEXT_RISE{0, 2};

}  // namespace

BaseInfoView::BaseInfoView(Atlas atlas) : _atlas(std::move(atlas)) {
    if (!_atlas) return;
    const kit::Builder info(*this, _atlas, _subscriptions);
    _bgY = kit::units::heightRatio(50);
    _bgHeight = info.regionSize("mainInfo_bg").height;
    info.skin(kit::picture("mainInfo_bg"), {0, _bgY, info.width(), _bgHeight});
    auto bar = std::make_unique<components::KLProgressBar>(1);
    bar->setBgSkin(KLUtil::getImage("exp_bg", _atlas, true));
    bar->setFillSkin(KLUtil::getImage("exp_bar", _atlas, true));
    bar->setTextSize(float(FontSize::LITTLE_SMALL()));
    bar->setFontColor(0xFFFFFE);
    bar->setPaddingLeft(FILL_INSET.stageWidth());
    bar->setTextY(-TEXT_RISE.stageHeight());
    _exp = &info.put(std::move(bar), kit::at(5, 50));

    _level = &info.text("", {5, _bgY + 43, 60, TEXT_HEIGHT},
                        {.size = float(FontSize::H2()),
                         .color = TEXT_COLOR,
                         .bold = true,
                         .hAlign = engine::display::TextField::HAlign::CENTER,
                         .font = ""});
    // The name comes from the server.
    _name = &info.text("0", {NAME_X, nameY(), 300, TEXT_HEIGHT},
                       {.size = float(FontSize::NORMAL()),
                        .color = TEXT_COLOR,
                        .bold = true,
                        .wordWrap = false,
                        .markup = false,
                        .font = "Verdana"});
}

float BaseInfoView::nameY() const { return _bgY + NAME_BAND + (_bgHeight - NAME_BAND - TEXT_HEIGHT) / 2; }

BaseInfoView::~BaseInfoView() = default;

// The name keeps one line: a long one is drawn smaller until it fits the box.
void BaseInfoView::teamName(const std::string& name) {
    engine::display::TextField* field = _name.get();
    if (!field) return;
    field->setFontSize(float(FontSize::NORMAL()));
    field->setText(name);
    while (field->fontSize() > 8 && (field->numLines() > 1 || field->textBounds().width > field->boxWidth()))
        field->setFontSize(field->fontSize() - 1);
}

void BaseInfoView::level(int level) {
    if (engine::display::TextField* field = _level.get()) field->setText(std::to_string(level));
}

void BaseInfoView::vip(int vip) {
    if (engine::display::Image* old = _vip.get()) old->removeFromParent(true);
    _vip.reset();
    engine::display::TextField* name = _name.get();
    const kit::Builder info(*this, _atlas, _subscriptions);
    if (name) info.moveTo(*name, kit::at(NAME_X, nameY()));
    if (vip <= 0 || !_atlas) return;
    engine::display::Image* badge = info.image("icon_vip" + std::to_string(vip), kit::at(NAME_X, 75));
    if (!badge) return;
    _vip = badge;
    // With a badge the name moves to just below it.
    if (name) info.moveTo(*name, kit::at(NAME_X, 75 + kit::Builder::sizeOf(*badge).height + 2));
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
