/*
 * Builds a map label from its model: a name on a plate and, where the model has them, a click area
 * and an icon. The constructor does the layout once; afterwards a click or toggleLabel changes the
 * plate's visibility. toggleButton turns the clicks off without touching the name.
 */
#include "tools/topo/topoLabel.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double GAP = 4, PADDING = 3;
/// The right edge of the map picture.
constexpr double RIGHT_EDGE = 446;

} // namespace

topoLabel::topoLabel(labelDataModel model) : _model(std::move(model))
{
    setName("label_" + _model.entry["name"].toString());
    setPosition(toNumber(_model.entry["x"]), toNumber(_model.entry["y"]));
    const bool region = !_model.icon;
    _field = _name->addChild(make<TextField>(TextField::Options{
        .text = _model.text,
        .format = BaseStyles::uiTextFormat().with(
            {.size = region ? 12.0 : 11.0, .color = region ? Rgb(0x1A1A1A) : Rgb(0x1F5F9E), .bold = region}),
        .autoSize = AutoSize::Left,
        .mouseEnabled = false}));
    // A region's name stands on its place; a river's or a place's beside its icon, on the left near the right edge.
    double x = region ? -_field->width() / 2 : 8 + GAP;
    // At x 400 with a name 60 wide, 400 + 12 + 60 = 472 is past 446, so the name starts at -72,
    // left of the icon.
    if (!region && this->x() + x + _field->width() > RIGHT_EDGE)
        x = -8 - GAP - _field->width();
    // A name that would cover a neighbour's is moved aside by its entry.
    const QJsonArray shift = _model.entry["nameShift"].toArray();
    // Without a nameShift the array is empty, and at() then gives an undefined value instead of
    // failing.
    x += toNumber(shift.at(0));
    const double y = -_field->height() / 2 + toNumber(shift.at(1));
    _field->setPosition(x, y);
    auto& graphics = _name->graphics();
    graphics.beginFill(0xFFFFFF, region ? 0.7 : 0.85);
    graphics.drawRoundRect(x - PADDING, y, _field->width() + 2 * PADDING, _field->height(), 8, 8);
    graphics.endFill();
    _name->setMouseEnabled(false);
    if (_model.clickArea) {
        // Invisible but still a child, and added before the icon, so it lies beneath it.
        _model.clickArea->setAlpha(0);
        addChild(_model.clickArea);
    }
    if (_model.icon) {
        addChild(_model.icon);
        addEventListener(MouseEvent::CLICK, {this, &topoLabel::pressed});
        addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    }
    toggleLabel(_model.textShown);
}

void topoLabel::toggleLabel(bool show)
{
    _name->setVisible(show);
}

bool topoLabel::labelShown() const
{
    return _name->visible();
}

void topoLabel::toggleButton(bool on)
{
    _buttonOn = on;
    setMouseChildren(on);
}

void topoLabel::pressed(MouseEvent& event)
{
    // setMouseChildren(false) concerns the children, not the label itself, so the flag is checked
    // as well. An ignored click is left to travel on.
    if (!_buttonOn)
        return;
    event.stopPropagation();
    toggleLabel(!labelShown());
}

void topoLabel::destroy()
{
    removeEventListener(MouseEvent::CLICK, {this, &topoLabel::pressed});
    _model.icon = {};
    _model.clickArea = {};
    removeChildren();
}

} // namespace vistrel
