/*
 * Files an element's display objects by layer name and passes their ownership to and from the
 * scroll container. Each layer has two lists: one of references to everything filed, which
 * survives a hand-over, and one that owns the objects not currently handed out. The lists are
 * built on first use, and filing, taking and giving back all go through filed, which makes sure
 * they exist. Static helpers build images and choose layer names for icons.
 */
#include "client/ui/common/layerScrollController/LayerElementBase.h"

#include "client/common/KLUtil.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "engine/display/Image.h"

namespace client::ui::common::layerScrollController {

LayerElementBase::LayerElementBase() = default;
LayerElementBase::~LayerElementBase() = default;

const std::vector<std::string>& LayerElementBase::getLayerNames() {
    // The names come from a pure virtual method, which cannot be called from this class's
    // constructor, so they are fetched on first use. The flag, not an empty list, marks them as
    // built, so a class without layers is not asked again.
    if (!_namesBuilt) {
        _vecLayerNames = layerNames();
        _namesBuilt = true;
        for (const auto& n : _vecLayerNames) _vecLayerDobjs.push_back(Filed{n, {}, {}});
    }
    return _vecLayerNames;
}

LayerElementBase::Filed* LayerElementBase::filed(std::string_view name) {
    getLayerNames();
    for (auto& f : _vecLayerDobjs)
        if (f.name == name) return &f;
    return nullptr;
}

std::optional<std::vector<engine::display::DisplayObject*>> LayerElementBase::getChildrenByName(std::string_view name) {
    Filed* f = filed(name);
    if (!f) return std::nullopt;
    std::vector<engine::display::DisplayObject*> out;
    for (const auto& ref : f->all)
        if (auto* o = ref.get()) out.push_back(o);
    return out;
}

engine::display::DisplayObject* LayerElementBase::addChildToLayer(
    std::unique_ptr<engine::display::DisplayObject> object, std::string_view name) {
    Filed* f = filed(name);
    // The object was passed by value, so on an unknown name it is destroyed when this returns, and
    // the caller must not use an earlier raw pointer to it.
    if (!f || !object) return nullptr;
    engine::display::DisplayObject* raw = object.get();
    f->all.emplace_back(raw);
    f->held.push_back(std::move(object));
    return raw;
}

std::vector<std::unique_ptr<engine::display::DisplayObject>> LayerElementBase::takeChildrenByName(
    std::string_view name) {
    Filed* f = filed(name);
    if (!f) return {};
    // Leaves the held list empty, so a second take returns just what was filed or given back in
    // between.
    return std::exchange(f->held, {});
}

void LayerElementBase::giveBackChildren(std::string_view name,
                                        std::vector<std::unique_ptr<engine::display::DisplayObject>> objects) {
    Filed* f = filed(name);
    if (!f) return;
    // Goes back to the owning list alone; the reference made when the object was filed is still in
    // the other one, and adding it again would list the object twice.
    for (auto& o : objects) f->held.push_back(std::move(o));
}

LayerScrollContainer* LayerElementBase::layerScrollContainer() const { return _layerScrollContainer.get(); }

void LayerElementBase::setLayerScrollContainer(LayerScrollContainer* container) { _layerScrollContainer = container; }

void LayerElementBase::dispose() {
    _layerScrollContainer.reset();
    // Destroys the objects still held here; those already handed over belong to their new owner
    // and are left alone.
    for (auto& f : _vecLayerDobjs) f.held.clear();
    engine::display::Sprite::dispose();
}

namespace {

std::unique_ptr<engine::display::Image> staticImage(const LayerElementBase::Atlas& atlas, std::string_view name,
                                                    float x, float y, float scaleX, float scaleY) {
    auto image = ::client::common::KLUtil::getImage(name, atlas);
    if (!image) return nullptr;
    image->setTouchable(false);
    image->setPosition(x, y);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    return image;
}

}  // namespace

std::unique_ptr<engine::display::Image> LayerElementBase::addStaticImageMXY(const Atlas& atlas, std::string_view name,
                                                                            float mx, float my, float scaleX,
                                                                            float scaleY) {
    // Converts the position alone: at a design scale of 2, mx 10 lands at x 20, while scaleX and
    // scaleY are applied as given.
    const float design = engine::display::DisplayObject::designScale();
    return staticImage(atlas, name, mx * design, my * design, scaleX, scaleY);
}

std::unique_ptr<engine::display::Image> LayerElementBase::addStaticImageXY(const Atlas& atlas, std::string_view name,
                                                                           float x, float y, float scaleX,
                                                                           float scaleY) {
    return staticImage(atlas, name, x, y, scaleX, scaleY);
}

std::string LayerElementBase::getLayerIconNameByIndex(long long i) { return "layerRI_" + std::to_string(i); }
// Id 7 gives 7 % 3 = 1, so "layerRI_1"; ids with the same remainder share a layer.
std::string LayerElementBase::getEquipIconLayerIconNameById(long long id) { return getLayerIconNameByIndex(id % 3); }
std::string LayerElementBase::getSkillIconLayerIconNameById(long long id) { return getLayerIconNameByIndex(id % 3); }
std::string LayerElementBase::getFaceLayerIconNameById(long long id) { return getLayerIconNameByIndex(id % 10); }

}  // namespace client::ui::common::layerScrollController
