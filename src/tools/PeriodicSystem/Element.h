#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MouseEvent;
class TextField;

/// One cell of the periodic table: a square in the colour of the element's category with its number and symbol. It is
/// also the element's record for the information window, which shows the texts that it makes ready here. The two
/// cells that stand for the lanthanide and actinide series show only their colour and take no press.
class Element final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double SIZE = 33.414;
    static constexpr double BORDER = 3;

    /// Reads record `id` − 1 of the configuration's "data" and the name "element<id>" of the texts.
    Element(int id, int groupId, int periode, const QJsonObject& config, const Ref<LanguageObject>& lang,
            Callback<void(const Ref<Element>&)> clickedElement = {});

    static bool isPlaceholder(int id) { return id == 119 || id == 120; }
    /// The value and its unit; a value that is not known ("-") stands alone, since a unit says nothing about it.
    static QString withUnit(const QString& value, const QString& unit);

    int id() const { return _id; }
    int groupId() const { return _groupId; }
    int period() const { return _period; }
    Rgb color() const { return _color; }
    const QString& periodicGroup() const { return _periodicGroup; }

    const QString& code() const { return _code; }
    const QString& symbol() const { return _symbol; }
    const QString& elementName() const { return _elementName; }
    const QString& block() const { return _block; }
    const QString& roomTemperature() const { return _roomTemperature; }
    const QString& density() const { return _density; }
    const QString& meltingPoint() const { return _meltingPoint; }
    const QString& meltingPointCelcius() const { return _meltingPointCelcius; }
    const QString& boilingPoint() const { return _boilingPoint; }
    const QString& boilingPointCelcius() const { return _boilingPointCelcius; }
    const QString& atomicMass() const { return _atomicMass; }
    const QString& isotopes() const { return _isotopes; }
    const QString& elektronConfiguration() const { return _elektronConfiguration; }
    const QString& elektronegativity() const { return _elektronegativity; }
    const QString& atomicRadius() const { return _atomicRadius; }
    const QString& heat() const { return _heat; }
    const QString& thermalConductivity() const { return _thermalConductivity; }
    const QString& video() const { return _video; }

    void destroy() override;

private:
    void getInformation(const QJsonObject& record, const LanguageObject& lang);
    void draw();
    void pressed(MouseEvent& event);

    int _id;
    int _groupId;
    int _period;
    Rgb _color = 0;
    QString _periodicGroup;
    QString _code, _symbol, _elementName, _block, _roomTemperature, _density, _meltingPoint, _meltingPointCelcius,
        _boilingPoint, _boilingPointCelcius, _atomicMass, _isotopes, _elektronConfiguration, _elektronegativity,
        _atomicRadius, _heat, _thermalConductivity, _video;
    Ref<TextField> _numberField;
    Ref<TextField> _symbolField;
    Callback<void(const Ref<Element>&)> _clickedElement;
};

} // namespace vistrel
