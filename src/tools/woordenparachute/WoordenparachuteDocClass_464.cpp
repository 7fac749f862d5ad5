/*
 * Shows a picture with four columns, each at a level from 1 to 4, and keeps those levels in the
 * saved document. The buttons, the restart and a loaded state all go through show, which writes
 * _levels and turns the matching clip. Levels may be set before the picture exists, since appInit
 * shows whatever _levels holds by then. saveState lays the levels over the object that was loaded.
 */
#include "tools/woordenparachute/WoordenparachuteDocClass_464.h"

#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr double RESTART_X = -8;
constexpr double RESTART_WIDTH = 100;
constexpr double ROW_X = 115;
constexpr double STEP_SIZE = 27;
constexpr double PLUS_OFFSET = 5;
constexpr double PAIR_OFFSET = 110;

// Columns count from 0 in the code and from 1 in the document and the clip names: column 0 is kept
// under "c1Count" and shown by "c1".
QString countKey(int column)
{
    return QString("c%1Count").arg(column + 1);
}

} // namespace

void registerWoordenparachute()
{
    TabletToolLoader::add<WoordenparachuteDocClass_464>(464);
}

WoordenparachuteDocClass_464::WoordenparachuteDocClass_464()
{
    _languageType = QStringLiteral("xml");
}

void WoordenparachuteDocClass_464::appInit()
{
    if (_content)
        return;
    _content = _app->addChild(assetLibrary->instanceClip("woordenparachute_content"));
    _content->setName("content");
    // A level that was set before the clip existed reaches the picture here.
    for (int column = 0; column < COLUMNS; ++column)
        show(column, _levels.at(size_t(column)));

    _opnieuw = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                         .width = RESTART_WIDTH,
                                         .onClick = {this, &WoordenparachuteDocClass_464::opnieuwClicked},
                                         .multiLine = false}));
    _opnieuw->setName("opnieuw");
    _opnieuw->setX(RESTART_X);

    _row = _menu->addChild(make<XRow>());
    _row->setX(ROW_X);
    for (int column = 0; column < COLUMNS; ++column) {
        for (const int by : {-1, 1}) {
            const auto button =
                make<ZdButton>(ZdButton::Options{.label = {},
                                                 .width = STEP_SIZE,
                                                 .height = STEP_SIZE,
                                                 .icon = toolBridge->getIcon(by < 0 ? "mcIconMinus" : "mcIconPlus"),
                                                 .onClick = {this, [this, column, by] { step(column, by); }}});
            button->setName(QString(by < 0 ? "minus%1" : "plus%1").arg(column + 1));
            // The first minus gets no extra room, each plus 5 beside its minus, and each later
            // minus 110 to set its pair apart.
            const double offset = by > 0 ? PLUS_OFFSET : column > 0 ? PAIR_OFFSET : 0;
            _row->addMC(button, {.extraOffset = offset});
        }
    }
    _row->positionObjects();
}

void WoordenparachuteDocClass_464::step(int column, int by)
{
    // At either end the level stays as it is: a minus at 1 gives 0, which is clamped back to 1.
    show(column, std::clamp(_levels.at(size_t(column)) + by, 1, LEVELS));
}

void WoordenparachuteDocClass_464::opnieuwClicked()
{
    for (int column = 0; column < COLUMNS; ++column)
        show(column, 1);
}

void WoordenparachuteDocClass_464::show(int column, int level)
{
    // The level is stored even without a picture. It doubles as the frame number, so it has to
    // stay within 1 to LEVELS.
    _levels.at(size_t(column)) = level;
    if (_content)
        _content->find<MovieClip>(QString("c%1").arg(column + 1))->gotoAndStop(level);
}

QString WoordenparachuteDocClass_464::saveState()
{
    for (int column = 0; column < COLUMNS; ++column)
        _loadedStatsData[countKey(column)] = _levels.at(size_t(column));
    return jsonObjectToXMLstring(_loadedStatsData);
}

void WoordenparachuteDocClass_464::setLoadedData(const Xml& state)
{
    // The object is kept, and written back with its own keys, even where it lacks a level.
    const QJsonObject data = XMLtoJsonObject(state);
    _loadedStatsData = data;
    // All four keys are checked before the first show, so an incomplete document changes no
    // column.
    for (int column = 0; column < COLUMNS; ++column) {
        if (!data.contains(countKey(column)))
            return;
    }
    // A document may hold any number; the picture has four levels.
    for (int column = 0; column < COLUMNS; ++column) {
        // Clamping comes before the cast, as a double too large for int has no defined result. 2.6
        // becomes 3, 9 becomes 4, and a value that is not finite becomes 1.
        const double level = std::round(toNumber(data[countKey(column)]));
        show(column, int(std::clamp(std::isfinite(level) ? level : 1.0, 1.0, double(LEVELS))));
    }
}

void WoordenparachuteDocClass_464::destroy()
{
    destroyAndReset(_opnieuw);
    destroyAndReset(_row);
    // The clip leaves the stage before its reference is reset; with _content empty, show would
    // store a level without touching a clip.
    if (_content)
        _content->removeFromParent();
    destroyAndReset(_content);
    _loadedStatsData = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
