/*
 * Two kinds of tool show fractions: one with a single model and one that compares up to four. Each
 * registered id brings a Variant that picks the model, the layout and the form of the saved state,
 * so the classes hold no code per id. The fraction itself lives in the ZdFracture widget;
 * saveState() reads it from there and setLoadedData() filters stored counts before handing them
 * back. The versioned and JSON forms accept one state per tool, which _stateApplied records, while
 * the XML form takes each state that arrives.
 */
#include "tools/fractures/FractureTools.h"

#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/fractions/ZdFractureShapes.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace vistrel {

namespace {

constexpr double BARS_X = 22.85;
constexpr double MENU_BUTTON = 100;

/// A count from a stored state, kept as it is but within what a whole number can hold.
int storedCount(double number)
{
    // NaN and infinity count as 0. The clamp comes before the cast because converting a double
    // outside the range of int is undefined: 2.7 gives 2, -3 gives 0 and 5e12 gives the largest
    // int.
    if (!std::isfinite(number))
        return 0;
    return int(std::clamp(std::trunc(number), 0.0, double(std::numeric_limits<int>::max())));
}

/// Whether a stored count is whole and from 0 to `most`; without a bound, every count is taken.
bool takesStored(double number, int most)
{
    // With a bound of 100, the counts 0 and 100 are taken, while 101, 2.5, -1 and NaN are refused.
    return most <= 0 || (number >= 0 && number <= most && number == std::trunc(number));
}

/// A fraction state with only the counts that it takes.
QJsonObject boundedState(QJsonObject state, int most)
{
    // Each count is judged by itself: with a bound of 100, fulls 3 and parts 250 leave a state
    // that holds fulls alone. Other members pass through untouched.
    for (const char* key : {"fulls", "parts"})
        if (state.contains(key) && !takesStored(toNumber(state[key]), most))
            state.remove(key);
    return state;
}

/// Counts from a stored lesson that a pupil could set by hand; beyond them a picture shows nothing to learn from.
constexpr int MOST_STORED = 100;

// The y of each model from the top one down, and the scale they share. Offsets past the number of
// shown models stay 0 and are not read.
struct BarsLayout {
    std::array<double, FractureSetTool::BARS> offsets;
    double scale;
};

/// One, two and three shown models; four depend on the model's shape.
constexpr std::array<BarsLayout, FractureSetTool::BARS - 1> LAYOUTS{{
    {{179.5}, 0.7},
    {{82, 277.05}, 0.7},
    {{34.05, 179.5, 337.05}, 0.7},
}};

// The pizza and the loaf also need artwork from the asset library; the other four get by with the
// icons. The exception is reached just for a value outside the enum.
Ref<ZdFracture> makeModel(FractureModel model, const Ref<IIconsIntFace>& icons, const Ref<AssetLibraryLoader>& library)
{
    switch (model) {
    case FractureModel::Bar:
        return make<ZdFractureBar>(icons);
    case FractureModel::Rod:
        return make<ZdFractureRod>(icons);
    case FractureModel::Cylinder:
        return make<ZdFractureCylinder>(icons);
    case FractureModel::Circle:
        return make<ZdFractureCircle>(icons);
    case FractureModel::Pizza:
        return make<ZdFracturePizza>(icons, library->instanceSprite("breukenPizza_pizza"));
    case FractureModel::Bread:
        return make<ZdFractureBread>(icons, library->instanceClip("breukBroodLiggend_bread"));
    }
    throw std::invalid_argument("unknown fraction model");
}

} // namespace

// Where the last member is left out it is 0, which means no bound on stored counts. The form
// belongs to the id: changing it would make the states already saved under that id unreadable.
const std::array<FractureTool::Variant, 6> FractureTool::VARIANTS{{
    {426, FractureModel::Bar, {380, 200}, Form::Members, true},
    {425, FractureModel::Cylinder, {380, 200}, Form::Members, true},
    {462, FractureModel::Bread, {610, 200}, Form::Xml, false},
    {461, FractureModel::Rod, {610, 200}, Form::Xml, false, MOST_STORED},
    {460, FractureModel::Pizza, {480, 300}, Form::Xml, false, MOST_STORED},
    {363, FractureModel::Circle, {380, 200}, Form::Versioned, true, MOST_STORED},
}};

// The four offsets and the scale apply when all four models show; smaller numbers take their
// layout from LAYOUTS.
const std::array<FractureSetTool::Variant, 3> FractureSetTool::VARIANTS{{
    {423, FractureModel::Bar, Form::NamedBars, {0, 126.65, 251.3, 374.95}, 0.6},
    {424, FractureModel::Cylinder, Form::Named, {0, 126.65, 251.3, 374.95}, 0.6, MOST_STORED},
    {286, FractureModel::Circle, Form::Visibility, {22, 139.65, 257.3, 374.95}, 0.55, MOST_STORED},
}};

void registerFractures()
{
    for (const auto& variant : FractureTool::VARIANTS)
        TabletToolLoader::add<FractureTool>(variant.id, variant);
    for (const auto& variant : FractureSetTool::VARIANTS)
        TabletToolLoader::add<FractureSetTool>(variant.id, variant);
}

FractureTool::FractureTool(Variant variant) : _variant(variant)
{
    _loadLanguage = false;
    // The two models that take artwork from the library are also the two that load a
    // configuration.
    _loadConfig = variant.model == FractureModel::Bread || variant.model == FractureModel::Pizza;
    useMenuBar = false;
}

void FractureTool::appInit()
{
    _fracture = _app->addChild(makeModel(_variant.model, toolBridge->getIconInterface(), sharedAssetLibrary));
    if (_variant.measured)
        setUseFixedBounds(false);
}

QString FractureTool::saveState()
{
    if (_variant.form == Form::Versioned)
        return jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"fracture", _fracture->saveState()}});
    // The first value is the number of filled parts and the second the total, so three quarters
    // gives teller 3 and noemer 4.
    if (_variant.form == Form::Xml)
        return QString(R"(<saveState><teller val="%1" /><noemer val="%2" /></saveState>)")
            .arg(_fracture->volleDelen())
            .arg(_fracture->delen());
    return jsonObjectToXMLstring(QJsonObject{{"delen", _fracture->delen()}, {"volleDelen", _fracture->volleDelen()}});
}

void FractureTool::setLoadedData(const Xml& state)
{
    if (_variant.form == Form::Xml) {
        // Every state that comes is shown, also an improper fraction; what is missing counts as 0.
        const auto value = [&](const char* name) -> std::optional<int> {
            // A missing element gives 0, but a refused count gives none, and the widget then keeps
            // what it has. For a stored 7.5 the loaf, which has no bound, shows 7, while the rod
            // passes it over.
            const Xml element = state.child(name);
            if (!element)
                return 0;
            const double number = parseNumber(element.attribute("val"));
            return takesStored(number, _variant.mostStored) ? std::optional(storedCount(number)) : std::nullopt;
        };
        if (const auto filled = value("teller"))
            _fracture->setVolleDelen(*filled);
        if (const auto parts = value("noemer"))
            _fracture->setDelen(*parts);
        return;
    }
    const QJsonObject data = XMLtoJsonObject(state);
    if (_variant.form == Form::Versioned) {
        // A state without a version, or with one above 1, is ignored without being marked as
        // applied, so a later readable one still counts.
        if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1)
            return;
        _stateApplied = true;
        if (data["fracture"].isObject())
            _fracture->loadState(boundedState(data["fracture"].toObject(), _variant.mostStored));
        return;
    }
    // Both members are needed; half a fraction is ignored and leaves the way open for a later
    // state. The counts go through storedCount() alone, as the variants of this form set no bound.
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

FractureSetTool::FractureSetTool(Variant variant) : _variant(variant)
{
    _languageType = "xml";
    _loadConfig = false;
}

void FractureSetTool::appInit()
{
    _row = _menu->addChild(make<XRow>(0, 6));
    // The buttons ask for one more or one fewer than shown now and leave the limits to showBars().
    _plus = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("plusBreuk"), .width = MENU_BUTTON, .onClick = {this, [this] { showBars(_visible + 1); }}}));
    _plus->setName("plusBreuk");
    _minus = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("minBreuk"), .width = MENU_BUTTON, .onClick = {this, [this] { showBars(_visible - 1); }}}));
    _minus->setName("minBreuk");
    const auto icons = toolBridge->getIconInterface();
    // All four models are made at once and then just shown or hidden, so a hidden one keeps its
    // fraction and has it again when it returns.
    for (auto& bar : _bars) {
        bar = _app->addChild(makeModel(_variant.model, icons, sharedAssetLibrary));
        bar->setX(BARS_X);
    }
    // This comes last because showBars() works on the models, both buttons and the row.
    showBars(2);
}

void FractureSetTool::showBars(int count)
{
    // The clamp keeps at least one model on the page: 0 becomes 1, and 5 becomes 4.
    _visible = std::clamp(count, 1, BARS);
    // Three models take LAYOUTS entry 2. Four have no entry there, so that case must be split off
    // before the lookup.
    const BarsLayout layout =
        _visible == BARS ? BarsLayout{_variant.fourOffsets, _variant.fourScale} : LAYOUTS.at(std::size_t(_visible - 1));
    for (std::size_t index = 0; index < _bars.size(); ++index) {
        const bool shown = int(index) < _visible;
        _bars.at(index)->setVisible(shown);
        if (shown) {
            _bars.at(index)->setY(layout.offsets.at(index));
            _bars.at(index)->setScale(layout.scale);
        }
    }
    // Each button keeps its place when the other is hidden, so that a second press there does not undo the first.
    _plus->setVisible(true);
    _minus->setVisible(true);
    _row->positionObjects();
    _plus->setVisible(_visible < BARS);
    _minus->setVisible(_visible > 1);
}

QString FractureSetTool::saveState()
{
    QJsonObject data{{"version", 1}};
    if (_variant.form == Form::Visibility) {
        QJsonArray shown, fractures;
        // Hidden models are saved too. With two showing, the visibility list reads true, true,
        // false, false.
        for (std::size_t index = 0; index < _bars.size(); ++index) {
            shown.append(int(index) < _visible);
            fractures.append(_bars.at(index)->saveState());
        }
        data["fracturesVisibility"] = shown;
        data["fractures"] = fractures;
        return jsonObjectToXMLstring(data);
    }
    // The names must match those in loadBars(). They count from 1, so the first model is stored as
    // fractureBar1 or fracture1.
    const char* name = _variant.form == Form::NamedBars ? "fractureBar%1" : "fracture%1";
    for (std::size_t index = 0; index < _bars.size(); ++index)
        data[QString(name).arg(index + 1)] = _bars.at(index)->saveState();
    data["fracturesVisible"] = _visible;
    return jsonObjectToXMLstring(data);
}

void FractureSetTool::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1)
        return;
    // Marked before loading, so a state whose contents turn out to be unusable still counts as the
    // one that was applied.
    _stateApplied = true;
    loadBars(data);
}

void FractureSetTool::loadBars(const QJsonObject& data)
{
    if (_variant.form == Form::Visibility) {
        // Without the visibility list nothing is taken over, not even the fractions.
        if (!data["fracturesVisibility"].isArray())
            return;
        // The first ones show, as many as were shown, whichever they were.
        const QJsonArray shown = data["fracturesVisibility"].toArray();
        const QJsonArray fractures = data["fractures"].toArray();
        int count = 0;
        // A longer stored list is cut at four, the number of models. A shorter list of fractions
        // does no harm, since reading past the end of a QJsonArray gives an undefined value, which
        // is not an object.
        for (qsizetype index = 0; index < std::min<qsizetype>(shown.size(), BARS); ++index) {
            if (fractures.at(index).isObject())
                _bars.at(std::size_t(index))
                    ->loadState(boundedState(fractures.at(index).toObject(), _variant.mostStored));
            count += shown.at(index).toBool() ? 1 : 0;
        }
        // For true, false, true, false the count is 2, so the first two models show, while the
        // third keeps its loaded fraction out of sight. If none was shown, showBars() raises the
        // count to 1.
        showBars(count);
        return;
    }
    const char* name = _variant.form == Form::NamedBars ? "fractureBar%1" : "fracture%1";
    for (std::size_t index = 0; index < _bars.size(); ++index) {
        const QJsonValue bar = data[QString(name).arg(index + 1)];
        // A model without a stored object keeps the fraction it has, and the others still load.
        if (bar.isObject())
            _bars.at(index)->loadState(boundedState(bar.toObject(), _variant.mostStored));
    }
    if (data.contains("fracturesVisible"))
        showBars(int(std::clamp(toNumber(data["fracturesVisible"]), 1.0, double(BARS))));
}

void FractureSetTool::destroy()
{
    // The models and the menu parts go first, and the base class ends the teardown.
    for (auto& bar : _bars)
        destroyAndReset(bar);
    destroyAndReset(_plus, _minus, _row);
    ToolAppBase::destroy();
}

} // namespace vistrel
