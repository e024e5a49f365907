#pragma once

#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace client::ui::displays::qiyu {

// What the views of the blood-battle cell share: each is made from the cell's atlas and one
// reply, loads its own atlas and then builds once over the cell page (as wide as the stage,
// the hub's page height), starting with the blood battle's background scaled evenly to that
// height; it never changes (a new reply makes a new view). Their parts: the plate at the top,
// the info box near the foot with the ranking button, and the line of buffs in force.
class XueZhanView : public components::VJBaseControl {
public:
    // The background's top, scaled: where the top plate goes.
    static constexpr float PLATE_TOP = 130;
    // The info box's lower edge above the background's.
    static constexpr float BOX_BOTTOM = 25;
    static constexpr const char* RED = "<font color='#ff0000'>";
    static constexpr const char* BLACK = "<font color='#000000'>";
    static constexpr const char* END = "</font>";
    static constexpr const char* BUFFS_LABEL = "当前加成:";
    // The height of the info box with the ranking button: three lines of text, or two and the
    // line of buffs.
    static constexpr float INFO_HEIGHT = 100;
    // The height of the wide info box of the node views.
    static constexpr float WIDE_INFO_HEIGHT = 110;
    // The line of buffs, from the left of its label: it stays left of the ranking button.
    static constexpr float BUFFS_LABEL_WIDTH = 100;

    XueZhanView(Atlas cellAtlas, std::string ownAtlas);
    ~XueZhanView() override;

    void dispose() override;

protected:
    // The background as it stands on the page, and its scale.
    struct Backdrop {
        kit::Box box;
        float scale = 1;
        float px(float backgroundPixels) const { return backgroundPixels * scale; }
    };

    void initialize() override;
    void initUI() override;
    // Builds the view over the page (the view's own atlas), the background drawn.
    virtual void build(const kit::Builder& page, const Backdrop& bg) = 0;

    const Atlas& cellAtlas() const { return _cellAtlas; }
    Atlas ownAtlas() const { return getAtlas(_ownAtlas); }
    engine::core::Subscriptions& subscriptions() { return _subscriptions; }

    // The shared plate `region` (the second icon atlas) centred across at the plate's top,
    // `height` high (0: its own height); its box.
    static kit::Box topPlate(const kit::Builder& page, const Backdrop& bg, const char* region, float height = 0);
    // The info box "descBg" near the foot, stretched as wide as the background less 50 (at most
    // the page) and INFO_HEIGHT high, with the ranking button at its right; its box.
    kit::Box infoBox(const kit::Builder& page, const Backdrop& bg);
    // The stretched info box "descBg2", as wide as the background less 50 (at most the page),
    // WIDE_INFO_HEIGHT high; its box.
    static kit::Box wideInfoBox(const kit::Builder& page, const Backdrop& bg);
    // The line "当前加成:" with the four percentages in force, at a place of a builder.
    static void buffsLine(const kit::Builder& at, float x, float y, int hp, int atk, int def, int mp);
    // A centred red-marked text over a plate.
    static kit::TextStyle plateText(bool centred);
    // A red-marked text in an info box (the boxes are light: the text is dark).
    static kit::TextStyle boxText(bool centred);

private:
    Atlas _cellAtlas;
    std::string _ownAtlas;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
