/*
 * Builds a radio box whose mark is moved between the child list and `_thumbOff` rather than
 * hidden, so selecting is a transfer of ownership. Label and selection may both be set before
 * initialize(): the label waits in `_pendingLabel` and the flag in `_selected` until the pictures
 * exist.
 */
#include "client/ui/components/PointRadioBox.h"

#include "client/ui/components/BoxParts.h"
#include "client/utils/Constants.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {
float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }
}  // namespace

PointRadioBox::PointRadioBox(Atlas atlas) : _atlas(std::move(atlas)) {}
PointRadioBox::~PointRadioBox() = default;

void PointRadioBox::dispose() {
    for (auto* ref : {&_bg, &_thumb})
        if (auto* o = ref->get()) o->removeFromParent(true);
    if (_label) _label->removeFromParent(true);
    // A mark that is off and a label still waiting have no parent to free them.
    _thumbOff.reset();
    _pendingLabel.reset();
    _atlas.reset();
    VJBaseControl::dispose();
}

void PointRadioBox::initialize() {
    _bg = boxparts::addBox(*this, _atlas, "radio_big");
    _thumbOff = boxparts::makeMark(_atlas, "radio_big_selected", _bg.get());
    if (_pendingLabel) {
        const float boxX = _bg ? _bg->x() : 0;
        const float boxW = _bg ? _bg->width() : 0;
        _pendingLabel->setPosition(boxX + boxW + 10 * uiScale(),
                                   boxparts::halfDown(boxparts::heightOf(_bg.get()) - 30 * uiScale()));
        _label = &addChild(std::move(_pendingLabel));
    }
    // A selection made earlier found no mark to show, so it is applied now.
    if (_selected) showMark(true);
}

void PointRadioBox::setLabel(std::unique_ptr<engine::display::TextField> label) {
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
    // For a box 60 high and a label 24 high at scale 1, y is 60 - 24 - 10 = 26.
    label->setPosition(boxX + boxW, boxparts::heightOf(_bg.get()) - label->height() - 10 * uiScale());
    _label = &addChild(std::move(label));
}

void PointRadioBox::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    showMark(selected);
}

void PointRadioBox::showMark(bool shown) {
    // Moving out of `_thumbOff` leaves it empty, so a repeated call cannot add the mark twice.
    if (shown && _thumbOff) {
        _thumb = &addChild(std::move(_thumbOff));
    } else if (!shown && _thumb) {
        _thumbOff = _thumb->removeFromParent();
        _thumb.reset();
    }
}

float PointRadioBox::cWidth() const { return boxparts::widthWith(_bg.get(), _label.get()); }
float PointRadioBox::cHeight() const { return boxparts::heightOf(_bg.get()); }

}  // namespace client::ui::components
