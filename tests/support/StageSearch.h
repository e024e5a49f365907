#pragma once

// Finding what a screen shows below a display object, as a test looks for it: by class, by
// name, by text. Depth first, in drawing order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"

namespace testsupport {

// Every T at or below the root (with a name, only those of that name).
template <class T>
void collectOn(engine::display::DisplayObject& root, std::vector<T*>& out, std::string_view name = {}) {
    if (auto* hit = dynamic_cast<T*>(&root); hit && (name.empty() || root.name() == name)) out.push_back(hit);
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < container->numChildren(); ++i) collectOn(*container->getChildAt(i), out, name);
}
template <class T>
std::vector<T*> allOn(engine::display::DisplayObject& root, std::string_view name = {}) {
    std::vector<T*> out;
    collectOn(root, out, name);
    return out;
}
// The first T at or below the root (with a name, the first of that name); null for a null root.
template <class T = engine::display::DisplayObject>
T* findOn(engine::display::DisplayObject* root, std::string_view name = {}) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root); hit && (name.empty() || root->name() == name)) return hit;
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root))
        for (int i = 0; i < container->numChildren(); ++i)
            if (T* hit = findOn<T>(container->getChildAt(i), name)) return hit;
    return nullptr;
}
template <class T = engine::display::DisplayObject>
T* findOn(engine::display::DisplayObject& root, std::string_view name = {}) {
    return findOn<T>(&root, name);
}
// The texts of the text fields at or below the root.
inline std::vector<std::string> textsOn(engine::display::DisplayObject& root) {
    std::vector<std::string> out;
    for (const auto* field : allOn<engine::display::TextField>(root)) out.push_back(field->text());
    return out;
}
// Whether a text field at or below the root shows the text, or a text that contains it.
inline bool showsText(engine::display::DisplayObject& root, std::string_view text) {
    for (const std::string& shown : textsOn(root))
        if (shown.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
