#include "tools/fractures/FractureTools.h"

#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/fractions/ZdFractureShapes.h"
#include "widgets/ui/layout/XRow.h"

#include <cmath>
#include <limits>

namespace vistrel {

namespace {

constexpr double BARS_X = 22.85;
constexpr double MENU_BUTTON = 100;

/// A count from a stored state, kept as it is but within what a whole number can hold.
int storedCount(double number)
{
    if (!std::isfinite(number))
        return 0;
    return int(std::clamp(std::trunc(number), 0.0, double(std::numeric_limits<int>::max())));
}

struct BarsLayout {
    std::array<double, FractureBarsDocClass_423::BARS> offsets;
    double scale;
};

constexpr std::array<BarsLayout, FractureBarsDocClass_423::BARS> LAYOUTS{{
    {{179.5}, 0.7},
    {{82, 277.05}, 0.7},
    {{34.05, 179.5, 337.05}, 0.7},
    {{0, 126.65, 251.3, 374.95}, 0.6},
}};

} // namespace

const std::array<FractureTool::Variant, 3> FractureTool::VARIANTS{{
    {426, Model::Bar, {380, 200}},
    {425, Model::Cylinder, {380, 200}},
    {462, Model::Bread, {610, 200}},
}};

void registerFractures()
{
    for (const auto& variant : FractureTool::VARIANTS)
        TabletToolLoader::add<FractureTool>(variant.id, variant);
    TabletToolLoader::add<FractureBarsDocClass_423>(423);
}

FractureTool::FractureTool(Variant variant) : _variant(variant)
{
    _loadLanguage = false;
    _loadConfig = variant.model == Model::Bread;
    useMenuBar = false;
}

void FractureTool::appInit()
{
    const auto icons = toolBridge->getIconInterface();
    switch (_variant.model) {
    case Model::Bar:
        _fracture = make<ZdFractureBar>(icons);
        break;
    case Model::Cylinder:
        _fracture = make<ZdFractureCylinder>(icons);
        break;
    case Model::Bread:
        _fracture = make<ZdFractureBread>(icons, sharedAssetLibrary->instanceClip("breukBroodLiggend_bread"));
        break;
    }
    _app->addChild(_fracture);
    if (_variant.model != Model::Bread)
        setUseFixedBounds(false);
}

QString FractureTool::saveState()
{
    if (_variant.model == Model::Bread)
        return QString(R"(<saveState><teller val="%1" /><noemer val="%2" /></saveState>)")
            .arg(_fracture->volleDelen())
            .arg(_fracture->delen());
    return jsonObjectToXMLstring(QJsonObject{{"delen", _fracture->delen()}, {"volleDelen", _fracture->volleDelen()}});
}

void FractureTool::setLoadedData(const Xml& state)
{
    if (_variant.model == Model::Bread) {
        // Every state that comes is shown, also an improper fraction.
        const auto value = [&](const char* name) {
            const Xml element = state.child(name);
            return element ? storedCount(parseNumber(element.attribute("val"))) : 0;
        };
        _fracture->setVolleDelen(value("teller"));
        _fracture->setDelen(value("noemer"));
        return;
    }
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied || !data.contains("delen") || !data.contains("volleDelen"))
        return;
    _stateApplied = true;
    _fracture->setDelen(storedCount(toNumber(data["delen"])));
    _fracture->setVolleDelen(storedCount(toNumber(data["volleDelen"])));
}

void FractureTool::destroy()
{
    destroyAndReset(_fracture);
    ToolAppBase::destroy();
}

FractureBarsDocClass_423::FractureBarsDocClass_423()
{
    _languageType = "xml";
    _loadConfig = false;
}

void FractureBarsDocClass_423::appInit()
{
    _row = _menu->addChild(make<XRow>(0, 6));
    _plus = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("plusBreuk"), .width = MENU_BUTTON, .onClick = {this, [this] { showBars(_visible + 1); }}}));
    _plus->setName("plusBreuk");
    _minus = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("minBreuk"), .width = MENU_BUTTON, .onClick = {this, [this] { showBars(_visible - 1); }}}));
    _minus->setName("minBreuk");
    const auto icons = toolBridge->getIconInterface();
    for (auto& bar : _bars) {
        bar = _app->addChild(make<ZdFractureBar>(icons));
        bar->setX(BARS_X);
    }
    showBars(2);
}

void FractureBarsDocClass_423::showBars(int count)
{
    _visible = std::clamp(count, 1, BARS);
    const BarsLayout& layout = LAYOUTS.at(std::size_t(_visible - 1));
    for (std::size_t index = 0; index < _bars.size(); ++index) {
        const bool shown = int(index) < _visible;
        _bars.at(index)->setVisible(shown);
        if (shown) {
            _bars.at(index)->setY(layout.offsets.at(index));
            _bars.at(index)->setScale(layout.scale);
        }
    }
    _plus->setVisible(_visible < BARS);
    _minus->setVisible(_visible > 1);
    _row->positionObjects();
}

QString FractureBarsDocClass_423::saveState()
{
    QJsonObject data{{"version", 1}};
    for (std::size_t index = 0; index < _bars.size(); ++index)
        data[QString("fractureBar%1").arg(index + 1)] = _bars.at(index)->saveState();
    data["fracturesVisible"] = _visible;
    return jsonObjectToXMLstring(data);
}

void FractureBarsDocClass_423::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1)
        return;
    _stateApplied = true;
    for (std::size_t index = 0; index < _bars.size(); ++index) {
        const QJsonValue bar = data[QString("fractureBar%1").arg(index + 1)];
        if (bar.isObject())
            _bars.at(index)->loadState(bar.toObject());
    }
    if (data.contains("fracturesVisible"))
        showBars(int(std::clamp(toNumber(data["fracturesVisible"]), 1.0, double(BARS))));
}

void FractureBarsDocClass_423::destroy()
{
    for (auto& bar : _bars)
        destroyAndReset(bar);
    destroyAndReset(_plus, _minus, _row);
    ToolAppBase::destroy();
}

} // namespace vistrel
