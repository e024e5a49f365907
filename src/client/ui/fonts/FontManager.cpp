/*
 * Makes each bitmap font on demand, keeps it in a slot of its own type and registers it with the
 * font library. A file-wide flag is up only during construction, and the font constructors read it
 * back through CreateByFontManager to refuse other callers.
 */
#include "client/ui/fonts/FontManager.h"

#include <memory>

#include "client/ui/fonts/CommonFont.h"
#include "client/ui/fonts/FontBloodInFight.h"
#include "client/ui/fonts/LabelFont.h"
#include "engine/display/FontLibrary.h"

namespace client::ui::fonts {

namespace {

bool creating = false;

// Sets the construction flag for one construction; cleared also when it fails.
class Creating {
public:
    Creating() { creating = true; }
    ~Creating() { creating = false; }
    Creating(const Creating&) = delete;
    Creating& operator=(const Creating&) = delete;
};

template <class Font>
std::shared_ptr<const Font>& slot() {
    // Each Font type instantiates its own static, so the fonts never share a slot.
    static std::shared_ptr<const Font> font;
    return font;
}

template <class Font>
const Font& get() {
    auto& font = slot<Font>();
    if (!font) {
        {
            // The inner scope lowers the flag before registration. If the constructor throws, the
            // slot stays empty and the next request tries again.
            Creating flag;
            font = std::make_shared<const Font>();
        }
        engine::display::FontLibrary::instance().registerBitmapFont(font->name(), font);
    }
    return *font;
}

template <class Font>
void forget() {
    auto& font = slot<Font>();
    // The name is read from the font, so this must come before the slot is cleared.
    if (font) engine::display::FontLibrary::instance().unregisterBitmapFont(font->name());
    font.reset();
}

}  // namespace

const LabelFont& FontManager::labelFont() { return get<LabelFont>(); }
const CommonFont& FontManager::commonFont() { return get<CommonFont>(); }
const FontBloodInFight& FontManager::fightBloodFont() { return get<FontBloodInFight>(); }
bool FontManager::CreateByFontManager() { return creating; }

void FontManager::reset() {
    forget<LabelFont>();
    forget<CommonFont>();
    forget<FontBloodInFight>();
}

}  // namespace client::ui::fonts
