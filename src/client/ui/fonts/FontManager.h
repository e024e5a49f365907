#pragma once

namespace client::ui::fonts {

class LabelFont;
class CommonFont;
class FontBloodInFight;

// The three bitmap fonts. Each is made on its first request and registered with the text
// engine under its name, which text fields then select it by; it stays for the whole run.
class FontManager {
public:
    FontManager() = delete;

    static const LabelFont& labelFont();
    static const CommonFont& commonFont();
    static const FontBloodInFight& fightBloodFont();
    // True only while the manager is making a font.
    static bool CreateByFontManager();

    // Unregisters and forgets the fonts (tests start from none).
    static void reset();
};

}  // namespace client::ui::fonts
