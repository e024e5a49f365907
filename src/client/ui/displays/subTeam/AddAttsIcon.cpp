/*
 * Keeps one child image in step with the lit flag, replacing it when the state changes.
 */
#include "client/ui/displays/subTeam/AddAttsIcon.h"

#include "client/common/KLUtil.h"
#include "engine/display/Image.h"

namespace client::ui::displays::subTeam {

AddAttsIcon::AddAttsIcon(Atlas atlas, std::string key, std::string) : _atlas(std::move(atlas)), _key(std::move(key)) {
    setDoLight(false);
}

AddAttsIcon::~AddAttsIcon() = default;

void AddAttsIcon::setDoLight(bool lit) {
    // The constructor's call gets past this check because no image exists yet, though _lit is
    // already false.
    if (_image && lit == _lit) return;
    _lit = lit;
    if (auto* old = _image.get()) old->removeFromParent(true);
    auto image = common::KLUtil::getImage(lit ? _key : _key + "_h", _atlas);
    _image = image ? &addChild(std::move(image)) : nullptr;
}

}  // namespace client::ui::displays::subTeam
