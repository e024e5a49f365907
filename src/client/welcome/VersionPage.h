#pragma once

#include <memory>
#include <string>

#include "client/ui/kit/PanelRef.h"
#include "client/welcome/VersionPagePopup.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::codec {
class ZipExtractor;
}  // namespace engine::codec
namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace client::utils {
class Version;
}  // namespace client::utils

namespace client::welcome {

class WelcomeProgressBar;

// The start-up screen's bar, status line and new-package pop-up. It runs the start-up steps:
// the entrance configuration, the first-run copy and extraction of the packaged archive, the
// resource version check; then raises "eventVersionOver". A step that fails stops the screen
// with its text.
class VersionPage : public engine::display::Sprite {
public:
    static constexpr const char* EVETN_VERSION_OVER = "eventVersionOver";
    static constexpr const char* ARCHIVE = "andResources.zip";
    static constexpr int APP_STORE_FLAG = 1003;

    static constexpr const char* TEXT_INIT = "初始化游戏中...";
    static constexpr const char* TEXT_CONFIG_FAILED = "网络超时，请稍后再试!";
    static constexpr const char* TEXT_COPYING = "正在复制文件，无需流量...";
    static constexpr const char* TEXT_COPY_FAILED = "初始化游戏发生错误，建议重新安装游戏!";
    static constexpr const char* TEXT_EXTRACTING = "初始化游戏中，无需流量...";
    static constexpr const char* TEXT_CHECKING = "正在检查资源更新...";
    static constexpr const char* TEXT_CHECK_FAILED = "检查更新失败！请检查您的网络状况～";
    static constexpr const char* TEXT_DOWNLOADING = "正在下载更新包...";
    static constexpr const char* TEXT_UNZIPPING = "正在解压文件，无需流量...";

    enum class State { Configuring, Copying, Extracting, Checking, NewPackage, Updating, Done, Stopped };

    explicit VersionPage(std::shared_ptr<const engine::display::TextureAtlas> atlas);
    ~VersionPage() override;

    void showError(const std::string& text);

    State state() const { return _state; }
    const std::string& statusText() const;
    WelcomeProgressBar* progressBar() const;
    engine::display::TextField* statusLine() const;
    const std::string& downloadUrl() const { return _downloadUrl; }
    // The pop-up's buttons while it shows, else null.
    engine::ui::Button* okButton() const;
    engine::ui::Button* cancelButton() const;
    bool popupShowing() const;

private:
    void onAddedToStage();
    void layout();
    void setStatus(const std::string& text, int bar);
    void stop(const std::string& text);

    void onConfig(bool ok, const std::string& error);
    void decideFirstRun();
    void copyArchive();
    void onCopied(bool ok, const std::string& error);
    void extractSlice();
    void onExtracted();
    void startVersionCheck();
    void onNewPackage(const std::string& url);
    void onPopupOk();
    void onPopupCancel();
    void runUpdateStep();
    void finish();

    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    State _state = State::Configuring;
    bool _started = false;
    engine::core::NodeRef<WelcomeProgressBar> _bar;
    engine::core::NodeRef<engine::display::TextField> _status;
    ui::kit::PanelRef<VersionPagePopup> _popup;
    std::string _downloadUrl;
    std::unique_ptr<utils::Version> _version;
    std::unique_ptr<engine::codec::ZipExtractor> _extractor;
    int _shownPercent = -1;
    bool _extractionDone = false;
    engine::core::Connection _copy;
    engine::core::Connection _slices;
    engine::core::Connection _configFetch;  // the entrance configuration's answer comes while held
    engine::core::Subscriptions _versionListeners;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::welcome
