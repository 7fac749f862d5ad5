/*
 * Keeps the configured levels that can be built, builds the title and the views, and decides
 * whether a saved state or a level fills them. The levels are read before the views exist, and
 * startLevel needs both. Only raw level data is stored, so a fresh model is built at each start. A
 * state leaves as JSON turned into XML and comes back through setLoadedData, which acts once and
 * falls back to the first level when it can't use what it gets.
 */
#include "tools/moviq/MoviqDocClass_601.h"

#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/moviq/logic/MoviqActionController.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqCaseView.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqInventoryView.h"
#include "tools/moviq/views/MoviqOrderView.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel {

namespace {

// Indexed by the numeric value of MoviqOrder, so the sequence here must follow that of the enum.
constexpr std::array<const char*, 6> CARDS{"MoviqCardUp",    "MoviqCardDown",    "MoviqCardLeft",
                                           "MoviqCardRight", "MoviqCardRepeat2", "MoviqCardRepeat3"};

} // namespace

void registerMoviq()
{
    TabletToolLoader::add<MoviqDocClass_601>(601);
}

MoviqDocClass_601::MoviqDocClass_601()
{
    _checkForInfo = true;
}

void MoviqDocClass_601::appInit()
{
    // The exchange sets the flag and yields its former value, so a second call returns before it
    // adds another title and another set of views.
    if (std::exchange(_appInitialized, true))
        return;
    readLevels();
    _lblTitle = _app->addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("toolName"), .size = 25, .width = 300}));
    // Centred in a strip of 850 by 40 and rounded down to whole pixels: a width of 301 gives 274,
    // not 274.5.
    _lblTitle->setPosition(std::floor((850 - _lblTitle->width()) / 2), std::floor((40 - _lblTitle->height()) / 2));
    _viewController = _app->addChild(make<MoviqViewController>(Weak<MoviqDocClass_601>(this), 850, 450));
    _viewController->setY(41);
    _viewController->buildMenu();
    // With a state to come, the choice of level is left to setLoadedData.
    if (!stateFollows())
        startLevel(firstLevel());
}

void MoviqDocClass_601::readLevels()
{
    const QJsonArray levels = config.value("levels").toArray();
    // An id is the place in the configured array, and a level that fails to read leaves a gap: if
    // the second of three fails, the ids are 0 and 2.
    for (int id = 0; id < int(levels.size()); ++id) {
        QString fault;
        if (MoviqGridModel::read(levels.at(id), id, fault))
            _levels.emplace(id, levels.at(id));
        else
            Logger::logError(Logger::LOADTOOLERROR, QString("tool id:%1 - %2").arg(this->id).arg(fault),
                             "MoviqDocClass_601::readLevels");
    }
}

std::vector<int> MoviqDocClass_601::levelIds() const
{
    std::vector<int> ids;
    ids.reserve(_levels.size());
    for (const auto& [level, data] : _levels)
        ids.push_back(level);
    return ids;
}

int MoviqDocClass_601::levelAfter(int level) const
{
    // The first id strictly above the given one, so gaps are skipped and the given level need not
    // exist itself. With ids 0 and 2, the level after 0 is 2, and after 2 it is -1.
    const auto next = _levels.upper_bound(level);
    return next == _levels.end() ? -1 : next->first;
}

bool MoviqDocClass_601::startLevel(int level, bool resetCharacter)
{
    const auto found = _levels.find(level);
    if (found == _levels.end() || !_viewController)
        return false;
    QString fault;
    // Read again before a view is touched, so that a return of false leaves the screen as it was.
    const auto model = MoviqGridModel::read(found->second, level, fault);
    if (!model)
        return false;
    _viewController->inventoryView()->fillInventory(model->inventoryTiles());
    _viewController->clearMessage();
    // The number shown is the place among the playable levels, counted from 1, not the id: with
    // ids 0 and 2, level 2 is shown as 2.
    _viewController->caseView()->showLevel(int(std::distance(_levels.begin(), found)) + 1, model->stars());
    _viewController->gridView()->setLevel(model, resetCharacter);
    return true;
}

Ref<DisplayObject> MoviqDocClass_601::getViewAsset(int viewId) const
{
    for (const auto& view : config.value("views").toArray()) {
        const QJsonObject entry = view.toObject();
        // The first entry with this id decides, even if its asset is unknown and the result is
        // null. An entry without a numeric id counts as -1.
        if (entry.value("id").toDouble(-1) == viewId) {
            const QString name = entry.value("assetString").toString();
            return assetLibrary->hasDefinition(name) ? Ref<DisplayObject>(assetLibrary->instanceSprite(name)) : nullptr;
        }
    }
    return {};
}

Ref<Sprite> MoviqDocClass_601::cardPicture(MoviqOrder order) const
{
    return assetLibrary->instanceSprite(CARDS.at(std::size_t(order)));
}

QString MoviqDocClass_601::saveState()
{
    if (!_viewController)
        return {};
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"grid", _viewController->gridView()->saveState()},
                                             {"view", _viewController->saveState()}});
}

void MoviqDocClass_601::setLoadedData(const Xml& state)
{
    if (std::exchange(_stateLoadedDataApplied, true))
        return;
    const QJsonObject data = XMLtoJsonObject(state);
    const QJsonValue version = data.value("version");
    // A state without a grid object or a numeric version, or with a version above VERSION, is
    // passed over for the first level. A missing view part is handed on as an empty object.
    if (data.value("grid").isObject() && version.isDouble() && version.toDouble() <= VERSION) {
        _viewController->gridView()->loadState(data.value("grid").toObject());
        _viewController->loadState(data.value("view").toObject());
        return;
    }
    startLevel(firstLevel());
}

void MoviqDocClass_601::startWithoutState()
{
    // A grid that already has a model keeps it, so a level started in appInit is not started
    // twice.
    if (_viewController && !_viewController->gridView()->gridModel())
        startLevel(firstLevel());
}

void MoviqDocClass_601::activateListeners(bool state)
{
    if (!_viewController)
        return;
    // During a run the program and the cards stay deaf.
    const auto character = _viewController->gridView()->currentCharacter();
    // Without a character there is no run to wait for, and the caller's wish alone counts.
    const bool on = state && !(character && character->actionController()->running());
    _viewController->orderView()->activateListeners(on);
    _viewController->inventoryView()->activateListeners(on);
}

void MoviqDocClass_601::destroy()
{
    if (_viewController) {
        _viewController->destroy();
        // Once this is null, later calls of saveState, startLevel and activateListeners return
        // early.
        _viewController.reset();
    }
    if (_lblTitle)
        _lblTitle->destroy();
    _levels.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
