/*
 * Shows a check box by moving pictures between the display list and a set kept aside. Each of the
 * box, the mark and the disabled picture has a reference for when it is shown and an owning
 * pointer for when it isn't, and show() moves the first kind into the second and back. The
 * selected and disabled flags hold the state; draw() brings the mark in line with them after an
 * invalidation.
 */
#include "client/ui/components/LeafCheckBox.h"

#include "client/ui/components/BoxParts.h"
#include "client/utils/Constants.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {
float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }
}  // namespace

LeafCheckBox::LeafCheckBox(Atlas atlas, std::string upSkin, std::string selectedSkin)
    : _atlas(std::move(atlas)), _upSkin(std::move(upSkin)), _selectedSkin(std::move(selectedSkin)) {}
LeafCheckBox::~LeafCheckBox() = default;

void LeafCheckBox::dispose() {
    // A picture may be on either side, so both the shown references and the pointers kept aside
    // are cleared.
    for (auto* ref : {&_bg, &_thumb, &_disabeld})
        if (auto* o = ref->get()) o->removeFromParent(true);
    if (_label) _label->removeFromParent(true);
    _bgAside.reset();
    _thumbAside.reset();
    _disabeldAside.reset();
    _pendingLabel.reset();
    _atlas.reset();
    VJBaseControl::dispose();
}

// Does nothing if the picture is already on the wanted side or was never made, so callers needn't
// check. A picture put back goes on top of the other children.
void LeafCheckBox::show(engine::core::NodeRef<engine::display::DisplayObject>& shown,
                        std::unique_ptr<engine::display::DisplayObject>& aside, bool on) {
    if (on && aside) {
        shown = &addChild(std::move(aside));
    } else if (!on && shown) {
        aside = shown->removeFromParent();
        shown.reset();
    }
}

void LeafCheckBox::initialize() {
    _bg = boxparts::addBox(*this, _atlas, _upSkin);
    // Both marks start aside; the invalidation at the end lets draw() show the selection mark if
    // it is wanted.
    _thumbAside = boxparts::makeMark(_atlas, _selectedSkin, _bg.get());
    _disabeldAside = boxparts::makeMark(_atlas, "disabled", nullptr);
    if (_disable) show(_disabeld, _disabeldAside, true);
    if (_pendingLabel) {
        const float boxX = _bg ? _bg->x() : 0;
        const float boxW = _bg ? _bg->width() : 0;
        // The label starts 10 design pixels right of the box: at scale 1, a box at x 0 and 40 wide
        // puts it at 50.
        _pendingLabel->setPosition(boxX + boxW + 10 * uiScale(),
                                   boxparts::halfDown(boxparts::heightOf(_bg.get()) - _pendingLabel->height()));
        _label = &addChild(std::move(_pendingLabel));
    }
    invalidate(INVALIDATION_FLAG_SELECTED);
}

// Replaces a shown or waiting label; null just removes it. Before initialization the label waits,
// since there is no box yet to place it against.
void LeafCheckBox::setLabel(std::unique_ptr<engine::display::TextField> label) {
    if (_label) _label->removeFromParent(true);
    _label.reset();
    _pendingLabel.reset();
    if (!label) return;
    if (!isInitialized()) {
        _pendingLabel = std::move(label);
        return;
    }
    const float boxX = _bg ? _bg->x() : 0;
    const float boxW = _bg ? _bg->width() : 0;
    // Vertical placement here counts the label as 30 design pixels high instead of measuring it.
    label->setPosition(boxX + boxW + 10 * uiScale(),
                       boxparts::halfDown(boxparts::heightOf(_bg.get()) - 30 * uiScale()));
    _label = &addChild(std::move(label));
}

void LeafCheckBox::setDisabeld(bool disabled) {
    _disable = disabled;
    // Before initialization only the flag is kept, and initialize() reads it.
    if (!isInitialized()) return;
    if (disabled) {
        show(_bg, _bgAside, false);
        show(_thumb, _thumbAside, false);
        show(_disabeld, _disabeldAside, true);
    } else {
        show(_disabeld, _disabeldAside, false);
        // Put back at index 0 rather than through show(), which would lay the box over the label.
        // The mark is left to draw(), because the selection may have changed while disabled.
        if (_bgAside) _bg = &addChildAt(std::move(_bgAside), 0);
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void LeafCheckBox::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void LeafCheckBox::draw() {
    // Skipped while disabled so that a selection change can't bring the mark up over the disabled
    // picture.
    if (isInvalid(INVALIDATION_FLAG_SELECTED) && !_disable) show(_thumb, _thumbAside, _selected);
    setSizeInternal(cWidth(), cHeight());
}

float LeafCheckBox::cWidth() const { return boxparts::widthWith(_bg.get(), _label.get()); }
float LeafCheckBox::cHeight() const { return boxparts::heightOf(_bg.get()); }

}  // namespace client::ui::components
