#include "client/ui/components/VJBaseControl.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/UIAtlasManager.h"
#include "engine/core/NodeRef.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

using engine::display::EventType;

VJBaseControl::VJBaseControl() {
    _staticImageSprite = &addChild(std::make_unique<engine::display::Sprite>());
    _staticImageSprite->flatten();
}

VJBaseControl::~VJBaseControl() {
    // Destroyed without dispose() (a container disposed it, or its owner let it go).
    if (!_released) UIAtlasManager::release(*this);
}

// Runs before the kit's own arrival handling, so initialize() already sees the flag set.
void VJBaseControl::arriving() {
    _inStage = true;
    if (_arrived) {
        reAddToStage();
        return;
    }
    _arrived = true;
    _removedHook =
        addEventListener(EventType::REMOVED_FROM_STAGE, [this](engine::core::Event&) { onRemovedFromStage(); });
}

void VJBaseControl::onRemovedFromStage() {
    // Only the first removal clears the flag; an owner that keeps the control clears it itself.
    _inStage = false;
    _removedHook.disconnect();
}

void VJBaseControl::addAtlas(const std::string& name) { UIAtlasManager::getInstance().add(*this, name); }

void VJBaseControl::loadAtlas() { _atlasLoad = UIAtlasManager::getInstance().load(*this); }

void VJBaseControl::loadAtlasComplete() {
    _atlasLoadComplete = true;
    initUI();
    callater([this] { swapPageComplete(); });
}

void VJBaseControl::swapPageComplete(bool isFromCache) {
    if (_isFinishSwaped || pageType.empty()) return;
    GameUI* ui = GameUI::current();
    if (!ui || pageType != ui->nowPageIndex()) return;
    _isFinishSwaped = true;
    ui->swapComplete(isFromCache);
}

VJBaseControl::Atlas VJBaseControl::getAtlas(const std::string& name) const {
    return UIAtlasManager::getInstance().getAtlas(*this, name);
}

engine::display::Image* VJBaseControl::addStaticImageMXY(const Atlas& atlas, const std::string& textureName, float x,
                                                         float y, float scaleX, float scaleY) {
    auto texture = atlas ? atlas->getTexture(textureName) : nullptr;
    engine::display::Sprite* layer = _staticImageSprite.get();
    if (!texture || !layer) return nullptr;
    layer->unflatten();
    auto& image = layer->addChild(std::make_unique<engine::display::Image>(std::move(texture)));
    image.setPosition(x, y);
    image.setScaleX(scaleX);
    image.setScaleY(scaleY);
    image.setTouchable(false);
    layer->flatten();
    return &image;
}

void VJBaseControl::addToCache() {
    _isFinishSwaped = false;
    _inCache = true;
}

void VJBaseControl::createFromCache() {
    callater([this] { swapPageComplete(true); });
}

void VJBaseControl::reAddToStage() {
    _inStage = true;
    if (!_inCache) return;
    // Each showing from the page cache reports once, also when the page was last left by a
    // switch that was overtaken before it completed and so never stored it again.
    _isFinishSwaped = false;
    createFromCache();
}

void VJBaseControl::callater(std::function<void()> fn) {
    if (!fn) return;
    if (!_callaterFuns) _callaterFuns = std::make_unique<std::deque<std::function<void()>>>();
    _callaterFuns->push_back(std::move(fn));
    if (!_frameHook.connected())
        _frameHook = addEventListener(EventType::ENTER_FRAME, [this](engine::core::Event&) { onFrame(); });
}

void VJBaseControl::onFrame() {
    _frameHook.disconnect();
    // Off any parent now: the queue waits for a later callater to arm the hook again.
    if (!parent() || !_callaterFuns) return;
    const engine::core::NodeRef<VJBaseControl> self(*this);
    while (self && _callaterFuns && !_callaterFuns->empty()) {
        auto fn = std::move(_callaterFuns->front());
        _callaterFuns->pop_front();
        fn();
    }
}

void VJBaseControl::teardown() {
    _inStage = false;
    _inCache = false;
    if (engine::display::Sprite* layer = _staticImageSprite.get()) {
        layer->removeChildren(0, -1, true);
        layer->removeFromParent(true);
        _staticImageSprite.reset();
    }
    // Each child through its own dispose(), so the controls among them release at once.
    while (numChildren() > 0) {
        const int before = numChildren();
        getChildAt(numChildren() - 1)->dispose();
        if (numChildren() == before) removeChildAt(numChildren() - 1, true);
    }
    _frameHook.disconnect();
    _callaterFuns.reset();
    UIAtlasManager::release(*this);
    _released = true;
}

void VJBaseControl::dispose() {
    if (disposed()) return;
    teardown();
    Control::dispose();
}

}  // namespace client::ui::components
