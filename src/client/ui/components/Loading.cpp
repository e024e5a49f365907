/*
 * Shows, updates and hides a single busy overlay, with all state in the static record behind
 * overlay(). Showing moves ownership from `held` to the stage and starts a repeating check; hiding
 * stops the check and takes the object back for the next showing. Each check raises a counter, and
 * once that has passed its limit the overlay posts a notice and hides itself. While shown, a stage
 * listener keeps it above children added later.
 */
#include "client/ui/components/Loading.h"

#include <memory>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/Assets.h"
#include "client/common/TimerManager.h"
#include "client/ui/IUiHost.h"
#include "client/ui/UiStage.h"
#include "client/utils/Constants.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

// The overlay waits here while it is off the stage; the stage owns it while it shows.
struct Overlay {
    std::unique_ptr<Loading> held;
    engine::core::NodeRef<Loading> ref;
    int checks = 0;
    engine::core::Connection check;  // the time-out check on the shared ticker
};

Overlay& overlay() {
    static Overlay o;
    return o;
}

const char CHECK_TAG = 0;

client::common::TimerCallback checkCallback() {
    return client::common::TimerCallback(&CHECK_TAG, &CHECK_TAG, [] { Loading::loadingOutOfTime(); });
}

// The notice comes with the check after this many.
constexpr int CHECKS_BEFORE_NOTICE = 15;

}  // namespace

Loading* Loading::instance() { return overlay().ref.get(); }

int Loading::checkCount() { return overlay().checks; }

void Loading::resetForTests() {
    overlay().check.disconnect();
    // With `held` empty the overlay belongs to its parent, so it must be removed there; a held one
    // goes when the record is replaced.
    if (Loading* shown = overlay().ref.get(); shown && !overlay().held) shown->removeFromParent(true);
    overlay() = Overlay{};
}

void Loading::initialize() {
    const auto stage = UiStage::get();
    const float w = stage ? float(stage->stageWidth()) : 0;
    const float h = stage ? float(stage->stageHeight()) : 0;
    // The cover is invisible; the overlay's own rectangle takes every touch on the stage.
    setSize(w, h);
    auto cover = std::make_unique<engine::display::Image>(client::common::Assets::BlackTexture());
    cover->setScaleX(w / 8);
    cover->setScaleY(h / 8);
    cover->setAlpha(0);
    addChild(std::move(cover));
    const float scale = float(client::utils::Constants::uiScale());
    auto line = std::make_unique<engine::display::TextField>(w, 60 * scale, _text, "Verdana",
                                                             float(client::FontSize::H1()), 0xFFFFFF);
    line->setHAlign(engine::display::TextField::HAlign::CENTER);
    line->setVAlign(engine::display::TextField::VAlign::TOP);
    // 60 scaled units below the middle: on a stage 640 high at scale 1 the line starts at 380.
    line->setY(h / 2 + 60 * scale);
    line->setTouchable(false);
    _textField = &addChild(std::move(line));
    if (auto animation = IUiHost::get().makeLoadingAnimation()) addChild(std::move(animation));
}

void Loading::setText(const std::string& text) {
    // Kept as well as drawn, because a text set before initialize() has no field yet and is picked
    // up from here.
    _text = text;
    if (auto* field = _textField.get()) field->setText(text);
}

const std::string& Loading::text() const {
    auto* field = _textField.get();
    return field ? field->text() : _text;
}

void Loading::showLoading(int period, const std::string& text) {
    Overlay& o = overlay();
    // Created on first use, and again if the stage destroyed the previous one.
    if (!o.ref.get()) {
        o.held.reset(new Loading());
        o.ref = o.held.get();
    }
    Loading& loading = *o.ref.get();
    loading.setText(text);
    // Already shown: just the text has changed, while the running check, its period and its count
    // go on.
    if (loading.parent()) return;
    engine::display::Stage* stage = UiStage::get();
    if (!stage || !o.held) return;
    stage->addChild(std::move(o.held));
    bringToFront();
    loading._stageHook = stage->addEventListener(engine::display::EventType::ADDED, [stage](engine::core::Event& e) {
        auto* added = dynamic_cast<engine::display::DisplayObject*>(e.target());
        // Reacts to direct children of the stage and skips the overlay itself.
        if (added && added->parent() == stage && added != overlay().ref.get()) bringToFront();
    });
    o.check = client::common::TimerManager::getInstance().add(checkCallback(), true, period);
}

void Loading::hideLoading() {
    Overlay& o = overlay();
    o.check.disconnect();
    o.checks = 0;
    Loading* loading = o.ref.get();
    if (!loading || !loading->parent()) return;
    loading->_stageHook.disconnect();
    auto owned = loading->removeFromParent(false);
    // removeFromParent(false) hands the object back undisposed; the cast holds because this is the
    // Loading just removed.
    o.held.reset(static_cast<Loading*>(owned.release()));
}

bool Loading::isLoading() {
    Loading* loading = overlay().ref.get();
    return loading && loading->stage() != nullptr;
}

void Loading::bringToFront() {
    Loading* loading = overlay().ref.get();
    if (!loading || !loading->parent()) return;
    auto* parent = loading->parent();
    parent->setChildIndex(*loading, parent->numChildren() - 1);
}

void Loading::loadingOutOfTime() {
    Overlay& o = overlay();
    if (!o.ref.get()) {
        // The overlay went with its stage: nothing is waiting any more.
        o.check.disconnect();
        o.checks = 0;
        return;
    }
    // The count is tested before it is raised: calls 1 to 16 bring it to 16, and call 17 finds 16
    // > 15 and gives up, about 17 seconds at the default period.
    if (o.checks > CHECKS_BEFORE_NOTICE) {
        o.check.disconnect();
        engine::core::Trace::write("Loading: time-out");
        IUiHost::get().addSystemNotice(std::string(Lang::LOADING_TIMEOUT));
        hideLoading();
        o.checks = 0;
        return;
    }
    ++o.checks;
}

}  // namespace client::ui::components
