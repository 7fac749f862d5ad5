/*
 * Builds one cell of the periodic table from its configuration record and the language texts. The
 * constructor picks the record, getInformation turns it into texts that are ready to show, and
 * draw paints the square from them, so these steps have to run in that order. A press hands the
 * cell itself to the callback, and the receiver reads the texts from it.
 */
#include "tools/PeriodicSystem/Element.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

#include <QJsonArray>

namespace vistrel {

namespace {

QString valueText(const QJsonObject& record, const char* key)
{
    return toText(record[key]);
}

// The field takes no mouse input, so a press on the number or symbol reaches the cell.
Ref<TextField> cellText(double size, double width, double height)
{
    auto field = make<TextField>(TextField::Options{.format = {.font = BaseStyles::defaultFont,
                                                               .size = size,
                                                               .color = BaseStyles::colorWhite,
                                                               .bold = true,
                                                               .align = TextAlign::Left},
                                                    .width = width,
                                                    .height = height,
                                                    .selectable = false,
                                                    .mouseEnabled = false});
    return field;
}

} // namespace

Element::Element(int id, int groupId, int periode, const QJsonObject& config, const Ref<LanguageObject>& lang,
                 Callback<void(const Ref<Element>&)> clickedElement)
    : _id(id), _groupId(groupId), _period(periode), _clickedElement(std::move(clickedElement))
{
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &Element::pressed});
    const QJsonArray records = config["data"].toArray();
    // Ids count from 1 and records from 0, so id 8 reads records[7]. An id outside the list gets
    // an empty record, which leaves the colour black and the record's texts without data.
    const QJsonObject record = id >= 1 && id <= records.size() ? records[id - 1].toObject() : QJsonObject();
    // The mask keeps the 24 colour bits and drops anything above them.
    _color = Rgb(record["color"].toInteger(0) & 0xFFFFFF);
    _periodicGroup = valueText(record, "periodicGroup");
    if (!isPlaceholder(id))
        getInformation(record, *lang);
    // Comes after getInformation because it copies _code and _symbol into the fields.
    draw();
    setButtonMode(!isPlaceholder(id));
}

void Element::getInformation(const QJsonObject& record, const LanguageObject& lang)
{
    // Pads to three digits: 8 becomes "008", and 112 stays as it is.
    _code = QString::number(_id).rightJustified(3, '0');
    _symbol = valueText(record, "symbol");
    _block = valueText(record, "block");
    _meltingPoint = valueText(record, "meltingPoint");
    _meltingPointCelcius = valueText(record, "meltingPointCelcius");
    _boilingPoint = valueText(record, "boilingPoint");
    _boilingPointCelcius = valueText(record, "boilingPointCelcius");
    _atomicMass = valueText(record, "atomicMass");
    _isotopes = valueText(record, "isotopes");
    _elektronConfiguration = valueText(record, "elektronConfiguration");
    _video = valueText(record, "video");
    const QString state = valueText(record, "roomTemperature");
    // Just the three known states are looked up in the texts; a missing or other state shows "-".
    _roomTemperature = state == "solid" || state == "liquid" || state == "gas" ? lang[state] : QStringLiteral("-");
    _density = withUnit(valueText(record, "density"), " kg m<sup>-3</sup>");
    _elektronegativity = withUnit(valueText(record, "elektronegativity"), " " + lang["pauling"]);
    _atomicRadius = withUnit(valueText(record, "atomicRadius"), " 10<sup>-12</sup>m");
    _heat = withUnit(valueText(record, "heat"), " J kg<sup>-1</sup>K<sup>-1</sup>");
    _thermalConductivity = withUnit(valueText(record, "thermalConductivity"), " W m<sup>-1</sup>K<sup>-1</sup>");
    // Entry n - 1 names element n; without it the symbol stands for the name.
    _elementName = lang.member("elements").toArray().at(_id - 1).toString(_symbol);
}

QString Element::withUnit(const QString& value, const QString& unit)
{
    // Trimming serves the test alone: " " and " - " both give "-", while a known value keeps its
    // own spaces in front of the unit.
    const QString shown = value.trimmed();
    return shown.isEmpty() || shown == "-" ? QStringLiteral("-") : value + unit;
}

void Element::draw()
{
    graphics().lineStyle(BORDER, _color);
    graphics().beginFill(_color);
    graphics().drawRect(0, 0, SIZE, SIZE);
    graphics().endFill();
    // A placeholder ends here, so its two text fields stay null.
    if (isPlaceholder(_id))
        return;
    _numberField = addChild(cellText(8, SIZE, 9));
    _numberField->setText(_code);
    _symbolField = addChild(cellText(16, 35, 22));
    _symbolField->setText(_symbol);
    _symbolField->setY(10);
}

void Element::pressed(MouseEvent&)
{
    if (_clickedElement)
        _clickedElement(Ref<Element>(this));
}

void Element::destroy()
{
    // Names the same object and method as the registration in the constructor. With the callback
    // emptied too, a later call of pressed does nothing.
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Element::pressed});
    _clickedElement = {};
    _numberField.reset();
    _symbolField.reset();
    removeChildren();
}

} // namespace vistrel
