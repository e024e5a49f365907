#include "client/welcome/VersionPage.h"

#include <algorithm>
#include <chrono>

#include "client/FontSize.h"
#include "client/common/LocalParams.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/AppConfig.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "client/utils/RequestConfig.h"
#include "client/utils/Version.h"
#include "client/utils/VersionEvent.h"
#include "client/welcome/UIConfig.h"
#include "client/welcome/WelcomeProgressBar.h"
#include "engine/app/Application.h"
#include "engine/app/FileSystem.h"
#include "engine/app/SystemBrowser.h"
#include "engine/codec/ZipExtractor.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/TextField.h"

namespace client::welcome {

using common::LocalParams;
using engine::display::TextField;
using ui::kit::Builder;
using utils::Constants;
using utils::VersionEvent;

namespace {

// Real time spent extracting per frame: a quarter of a 60 Hz frame, so the screen stays live
// while a large pack still extracts at about the speed of the disk.
constexpr double SLICE_MS = 4.0;

// The budget is wall time whichever clock drives the loop: the work it bounds takes real time.
double steadyNowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

VersionPage::VersionPage(std::shared_ptr<const engine::display::TextureAtlas> atlas) : _atlas(std::move(atlas)) {
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStage(); });
}

VersionPage::~VersionPage() = default;

WelcomeProgressBar* VersionPage::progressBar() const { return _bar.get(); }
TextField* VersionPage::statusLine() const { return _status.get(); }
bool VersionPage::popupShowing() const { return bool(_popup); }

engine::ui::Button* VersionPage::okButton() const {
    const VersionPagePopup* popup = _popup.get();
    return popup ? popup->okButton() : nullptr;
}

engine::ui::Button* VersionPage::cancelButton() const {
    const VersionPagePopup* popup = _popup.get();
    return popup ? popup->cancelButton() : nullptr;
}

const std::string& VersionPage::statusText() const {
    static const std::string none;
    return _status ? _status->text() : none;
}

void VersionPage::onAddedToStage() {
    if (_started) return;
    _started = true;
    layout();
    _configFetch = utils::RequestConfig::instance().getRequestConfig(
        std::to_string(platforms::PlatformConstants::platformFlag),
        [this](bool ok, const std::string& error) { onConfig(ok, error); });
}

void VersionPage::layout() {
    const Builder build(*this, _atlas, _subscriptions);
    const Builder::Size stage{build.width(), build.height()};
    const ui::kit::TextStyle status{.size = static_cast<float>(FontSize::H2()),
                                    .color = UIConfig::COLOR_WHITE,
                                    .bold = true,
                                    .hAlign = TextField::HAlign::CENTER};
    // The status line holds two lines of its text (the failure texts take two), the bar lies
    // just above it.
    const float twoLines = Builder::textHeight("国\n国", stage.width, status);
    const float barBottom = stage.height - twoLines;
    const Builder::Size bar = build.regionSize("progress_bg");
    const float barX = (stage.width - bar.width) / 2;
    build.image("progress_bg", barX, barBottom - bar.height);
    _bar = &build.add(std::make_unique<WelcomeProgressBar>(_atlas), barX, barBottom - bar.height);
    _bar->value(100);
    _status = &build.text(TEXT_INIT, {0, barBottom, stage.width, twoLines}, status);
}

void VersionPage::setStatus(const std::string& text, int bar) {
    if (TextField* status = _status.get()) status->setText(text);
    if (WelcomeProgressBar* progress = _bar.get()) progress->value(bar);
}

void VersionPage::showError(const std::string& text) {
    if (TextField* status = _status.get()) status->setText(text);
}

void VersionPage::stop(const std::string& text) {
    _state = State::Stopped;
    _slices.disconnect();
    _copy.disconnect();
    _versionListeners.clear();
    showError(text);
}

void VersionPage::onConfig(bool ok, const std::string& error) {
    if (!ok) {
        if (platforms::PlatformConstants::platformFlag == APP_STORE_FLAG) {
            // The App Store build shows the whole collected text over the whole screen.
            if (TextField* status = _status.get()) {
                status->setPosition(0, 0);
                status->setSize(static_cast<float>(Constants::StageWidth), static_cast<float>(Constants::StageHeight));
                status->setWordWrap(true);
            }
            stop(error);
        } else {
            stop(TEXT_CONFIG_FAILED);
        }
        return;
    }
    decideFirstRun();
}

void VersionPage::decideFirstRun() {
    auto& params = LocalParams::getInstance();
    if (utils::AppConfig::unZipMode && params.readInt(LocalParams::PARAM_APPSTORE_ZIP) != 1) {
        startVersionCheck();
        return;
    }
    if (params.readInt(LocalParams::PARAM_FINISH_MOVE_FMZIP) == 0 ||
        params.readInt(LocalParams::PARAM_APP_VERSION) < utils::AppConfig::getVersionInt()) {
        copyArchive();
        return;
    }
    startVersionCheck();
}

void VersionPage::copyArchive() {
    engine::app::Application* app = utils::AppContext::app();
    if (!app || !app->files().exists(engine::app::Folder::App, ARCHIVE)) {
        startVersionCheck();
        return;
    }
    _state = State::Copying;
    app->files().remove(ARCHIVE);
    setStatus(TEXT_COPYING, 100);
    _copy = app->files().copyAsync(engine::app::Folder::App, ARCHIVE, ARCHIVE,
                                   [this](engine::app::FileStatus status) { onCopied(status.ok(), status.error); });
}

void VersionPage::onCopied(bool ok, const std::string& error) {
    if (!ok) {
        engine::core::Trace::write("the resource archive could not be copied: " + error);
        stop(TEXT_COPY_FAILED);
        return;
    }
    engine::app::Application* app = utils::AppContext::app();
    auto archive = app->files().resolve(engine::app::Folder::Storage, ARCHIVE);
    _state = State::Extracting;
    _shownPercent = -1;
    _extractionDone = false;
    _extractor =
        std::make_unique<engine::codec::ZipExtractor>(*archive, app->files().root(engine::app::Folder::Storage));
    _slices = app->frame.connect([this](double) { extractSlice(); });
}

void VersionPage::extractSlice() {
    if (_extractionDone) {
        onExtracted();
        return;
    }
    engine::codec::ZipExtractor& extractor = *_extractor;
    auto status = extractor.stepFor(SLICE_MS, steadyNowMs);
    if (status == engine::codec::ZipExtractor::Status::FAILED) {
        // Refused names, links and damage end the start-up; the settings stay as they were,
        // so the next start extracts again.
        engine::core::Trace::write("the resource archive could not be extracted: " + extractor.error());
        if (engine::app::Application* app = utils::AppContext::app()) app->files().remove(ARCHIVE);
        stop(TEXT_COPY_FAILED);
        return;
    }
    const std::size_t total = extractor.entryCount();
    if (total > 0) {
        const std::size_t left = total - std::min(extractor.entriesDone(), total);
        const int p = std::clamp(static_cast<int>((total - left) * 100 / total), 0, 100);
        const int shown = WelcomeProgressBar::shownPercent(p);
        if (shown != _shownPercent || (_bar && _bar->value() != p)) {
            _shownPercent = shown;
            setStatus(std::string(TEXT_EXTRACTING) + std::to_string(shown) + "%", p);
        }
    }
    // The last percentage stays up for one frame before the next step's text replaces it.
    if (status == engine::codec::ZipExtractor::Status::DONE) _extractionDone = true;
}

void VersionPage::onExtracted() {
    _slices.disconnect();
    _extractor.reset();
    if (engine::app::Application* app = utils::AppContext::app()) app->files().remove(ARCHIVE);
    auto& params = LocalParams::getInstance();
    params.writeInt(LocalParams::PARAM_FINISH_MOVE_FMZIP, 1);
    params.writeInt(LocalParams::PARAM_APP_VERSION, static_cast<int>(utils::AppConfig::getVersionInt()));
    startVersionCheck();
}

void VersionPage::startVersionCheck() {
    _state = State::Checking;
    setStatus(TEXT_CHECKING, 100);
    if (!utils::AppContext::http()) {
        stop(TEXT_CHECK_FAILED);
        return;
    }
    _version = std::make_unique<utils::Version>(*utils::AppContext::http());
    _versionListeners +=
        _version->addEventListener(VersionEvent::EVENT_FOUND_NEW_PACKAGE, [this](engine::core::Event& e) {
            const VersionEvent::NewPackage* data = VersionEvent::data(e);
            onNewPackage(data ? data->downloadUrl : std::string());
        });
    _versionListeners +=
        _version->addEventListener(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, [this](engine::core::Event&) {
            _versionListeners.clear();
            finish();
        });
    _versionListeners += _version->addEventListener(VersionEvent::EVENT_CHECK_VERSION_ERROR,
                                                    [this](engine::core::Event&) { stop(TEXT_CHECK_FAILED); });
}

void VersionPage::onNewPackage(const std::string& url) {
    _state = State::NewPackage;
    _downloadUrl = url;
    if (!_atlas) return;
    VersionPagePopup& popup = _popup.open(
        *this, std::make_unique<VersionPagePopup>(
                   _atlas, _downloadUrl, _subscriptions, [this] { onPopupOk(); }, [this] { onPopupCancel(); }));
    // Centred on the stage, a little above its middle.
    Builder(*this, _atlas, _subscriptions)
        .moveTo(popup, ui::kit::centre(0, -VersionPagePopup::ABOVE_MIDDLE), popup.size());
}

void VersionPage::onPopupOk() {
    if (!_downloadUrl.empty()) {
        // The player stays here: the new package has to be installed from the browser. Only
        // web addresses are opened.
        if (!engine::app::SystemBrowser::openUrl(_downloadUrl))
            engine::core::Trace::write("the new package's address was not opened");
        return;
    }
    _popup.close();
    runUpdateStep();
}

void VersionPage::onPopupCancel() {
    _popup.close();
    finish();
}

void VersionPage::runUpdateStep() {
    _state = State::Updating;
    utils::Version& version = *_version;
    _versionListeners.clear();
    _versionListeners += version.addEventListener(VersionEvent::EVENT_DOWNLOAD_COMPLETE, [this](engine::core::Event&) {
        _versionListeners.clear();
        _versionListeners +=
            _version->addEventListener(VersionEvent::EVENT_UNZIP_COMPLETE, [this](engine::core::Event&) {
                _versionListeners.clear();
                _version->dispose();
                finish();
            });
        setStatus(TEXT_UNZIPPING, 100);
        _version->unzipUpdates();
    });
    setStatus(TEXT_DOWNLOADING, 100);
    version.downloadUpdates();
}

void VersionPage::finish() {
    if (_state == State::Done) return;
    _state = State::Done;
    dispatchEventWith(EVETN_VERSION_OVER);
}

}  // namespace client::welcome
