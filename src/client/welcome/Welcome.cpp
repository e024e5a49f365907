/*
 * Carries the start-up from reading the atlas to handing over the game, as a chain of callbacks:
 * the atlas description, its texture, the screen and, at the page's finishing event, the main
 * module. Missing art does not break the chain, since a failed load still ends in showScreen, with
 * a null atlas. _xml carries the description from the first load to the second.
 */
#include "client/welcome/Welcome.h"

#include "client/TolvaneMain.h"
#include "client/sorvell/utils/ObjectUtil.h"
#include "client/utils/AppConfig.h"
#include "client/utils/InstanceCache.h"
#include "client/utils/ModuleLoader.h"
#include "client/welcome/AssetUtil.h"
#include "client/welcome/VersionPage.h"
#include "client/welcome/WelcomeBG.h"
#include "engine/app/ClassRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

namespace client::welcome {

using engine::display::DisplayObjectContainer;

Welcome::Welcome() {
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStage(); });
}

Welcome::~Welcome() = default;

VersionPage* Welcome::versionPage() const { return _page.get(); }
WelcomeBG* Welcome::background() const { return _bg.get(); }

void Welcome::onAddedToStage() {
    // ADDED_TO_STAGE comes again when the node is taken off and put back; the flag keeps the loads
    // and the screen from being made twice.
    if (_started) return;
    _started = true;
    _loader = AssetUtil::loadAsset(ATLAS_XML, [this](const AssetUtil::Asset& asset) {
        if (asset.kind != AssetUtil::Asset::Kind::Xml) {
            engine::core::Trace::write(std::string("the welcome atlas description is missing: ") + ATLAS_XML);
            // Without the art the steps still run, on a bare screen.
            showScreen(nullptr);
            return;
        }
        onXml(asset.xml);
    });
}

void Welcome::onXml(const std::string& xml) {
    _xml = xml;
    _loader = AssetUtil::loadAsset(ATLAS_TEXTURE, [this](const AssetUtil::Asset& asset) {
        // An answer of another kind becomes a null texture, which onTexture logs before it shows
        // the bare screen.
        onTexture(asset.kind == AssetUtil::Asset::Kind::Texture ? asset.texture : nullptr);
    });
}

void Welcome::onTexture(std::shared_ptr<const engine::display::Texture> texture) {
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    std::string error;
    if (texture) atlas = engine::display::TextureAtlas::fromXml(texture, _xml, &error);
    if (!atlas) engine::core::Trace::write("the welcome atlas could not be built: " + (texture ? error : "no texture"));
    _xml.clear();
    // The pixels are made on a thread of their own while the start-up's first requests go out,
    // so no frame of the loop waits for them; the screen shows once they are there.
    if (atlas) texture->source()->decodeAhead();
    showScreen(atlas);
    // When the pixels are ready at once the screen is never hidden and no frame listener is
    // needed.
    if (atlas && !texture->source()->ready()) {
        showPictures(false);
        _waitForPictures = addEventListener(engine::display::EventType::ENTER_FRAME,
                                            [this, source = texture->source()](engine::core::Event&) {
                                                // Asked once a frame until the pixels are there;
                                                // then the listener takes itself off and the
                                                // pictures appear.
                                                if (!source->ready()) return;
                                                _waitForPictures.disconnect();
                                                showPictures(true);
                                            });
    }
}

void Welcome::showPictures(bool shown) {
    // The wait for the pictures can outlast the page, which loadMain removes, so both references
    // are tested.
    if (WelcomeBG* bg = _bg.get()) bg->setVisible(shown);
    if (VersionPage* page = _page.get()) page->setVisible(shown);
}

void Welcome::showScreen(std::shared_ptr<const engine::display::TextureAtlas> atlas) {
    // The background is added first so that the page is drawn over it. The listener is connected
    // before the page is added, so an event raised while adding is heard too.
    _bg = &addChild(std::make_unique<WelcomeBG>(atlas));
    auto page = std::make_unique<VersionPage>(atlas);
    _pageListener =
        page->addEventListener(VersionPage::EVETN_VERSION_OVER, [this](engine::core::Event&) { loadMain(); });
    _page = &addChild(std::move(page));
}

void Welcome::loadMain() {
    auto& registry = engine::app::ClassRegistry::instance();
    // The load is skipped only in a debug run whose registry already has the game class; with
    // isDebug off the module is loaded whatever the registry holds.
    if (!(utils::AppConfig::isDebug && registry.hasClass(TolvaneMain::GAME_CLASS))) {
        utils::ModuleLoader::Result result = utils::ModuleLoader::load(TolvaneMain::NAME, false);
        if (!result.ok) {
            engine::core::Trace::write("the main module was not loaded: " + result.error);
            // The page is removed only after the game class is found, so it can still show this
            // text.
            if (VersionPage* page = _page.get()) page->showError(TEXT_MAIN_FAILED);
            return;
        }
    }
    auto gameClass = sorvell::utils::ObjectUtil::getClass<DisplayObjectContainer>(TolvaneMain::GAME_CLASS);
    if (!gameClass) {
        engine::core::Trace::write("the main module holds no class Game");
        return;
    }
    // The listener is cut first, so a further event cannot start the game a second time; then the
    // page goes and its reference is dropped.
    _pageListener.disconnect();
    if (VersionPage* page = _page.get()) page->removeFromParent(true);
    _page.reset();
    utils::InstanceCache::showGame(gameClass);
}

}  // namespace client::welcome
