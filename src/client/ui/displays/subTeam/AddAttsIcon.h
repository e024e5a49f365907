#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::subTeam {

// One bonus icon of the bench: the slot's attribute picture, lit while a member sits in the
// slot and dark ("_h") otherwise.
class AddAttsIcon : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    AddAttsIcon(Atlas atlas, std::string key, std::string unused = {});
    ~AddAttsIcon() override;

    int posIndex() const { return _posIndex; }
    void setPosIndex(int index) { _posIndex = index; }
    void setDoLight(bool lit);
    bool lit() const { return _lit; }
    const std::string& key() const { return _key; }

private:
    Atlas _atlas;
    std::string _key;
    int _posIndex = -1;
    bool _lit = false;
    engine::core::NodeRef<engine::display::Image> _image;
};

}  // namespace client::ui::displays::subTeam
