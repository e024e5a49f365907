#pragma once

#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::welcome {

class VersionPage;
class WelcomeBG;

// The welcome module's root: shows the start-up screen from the welcome atlas (read from the
// app folder), and when its steps are over loads the main module and hands "Game" to the
// launcher.
class Welcome : public engine::display::Sprite {
public:
    static constexpr const char* ATLAS_XML = "resources/wel/wel.xml";
    static constexpr const char* ATLAS_TEXTURE = "resources/wel/wel.atf";
    static constexpr const char* TEXT_MAIN_FAILED = "加载主程序失败，请尝试重新安装游戏!";

    Welcome();
    ~Welcome() override;

    VersionPage* versionPage() const;
    WelcomeBG* background() const;

private:
    void onAddedToStage();
    void onXml(const std::string& xml);
    void onTexture(std::shared_ptr<const engine::display::Texture> texture);
    void showScreen(std::shared_ptr<const engine::display::TextureAtlas> atlas);
    // Shows or hides the screen's pictures and texts (hidden while the atlas's pixels are made).
    void showPictures(bool shown);
    void loadMain();

    bool _started = false;
    std::string _xml;
    engine::core::NodeRef<WelcomeBG> _bg;
    engine::core::NodeRef<VersionPage> _page;
    engine::core::Connection _loader;
    engine::core::Connection _pageListener;
    engine::core::Connection _waitForPictures;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::welcome
