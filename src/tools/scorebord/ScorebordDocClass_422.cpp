/*
 * Builds a menu with a reset button and six count buttons, and six score boards that all exist
 * from the start. Changing the count only shows, hides and places boards through setCount, so
 * hidden ones keep their name and score, and they are saved too. Loading reads the state through
 * ScoreLayout, sets the count first and then fills in the boards. The count group and the boards
 * are used unchecked by setCount, so appInit must have built both.
 */
#include "tools/scorebord/ScorebordDocClass_422.h"

#include "toolFramework/TabletToolLoader.h"
#include "tools/scorebord/ScoreWidget.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckButtonGroup.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double AGAIN_WIDTH = 100;
constexpr double COUNT_WIDTH = 50;
constexpr double BUTTON_HEIGHT = 27;
/// The boards' area, above the menu.
constexpr double AREA_WIDTH = 850;
constexpr double AREA_HEIGHT = 480;

} // namespace

void registerScorebord()
{
    TabletToolLoader::add<ScorebordDocClass_422>(422);
}

ScorebordDocClass_422::ScorebordDocClass_422()
{
    _languageType = QStringLiteral("xml");
}

void ScorebordDocClass_422::appInit()
{
    _row = _menu->addChild(make<XRow>(0, 4));
    // The name is set on what addMC returns, so the reset button needs no field of its own.
    _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                 .width = AGAIN_WIDTH,
                                                 .height = BUTTON_HEIGHT,
                                                 .onClick = {this, &ScorebordDocClass_422::again}}))
        ->setName("opnieuw");
    _countGroup = make<ZdCheckButtonGroup>();
    for (int index = 0; index < ScoreLayout::BOARDS; ++index) {
        // The click handler captures this copy by value, because the loop variable is gone by the
        // time a button is pressed.
        const int count = index + 1;
        auto& button = _countButtons.at(std::size_t(index));
        button = _row->addMC(make<ZdButton>(ZdButton::Options{.label = QString::number(count),
                                                              .width = COUNT_WIDTH,
                                                              .height = BUTTON_HEIGHT,
                                                              .onClick = {this, [this, count] { setCount(count); }},
                                                              .multiLine = false}),
                             {.extraOffset = index == 0 ? 10.0 : 0.0});
        button->setName(QString("count%1").arg(count));
        // Buttons are registered in order of count, which is why setCount selects item count - 1:
        // a count of 4 selects item 3.
        _countGroup->registerButton(button);
    }
    _row->positionObjects();

    for (int index = 0; index < ScoreLayout::BOARDS; ++index) {
        auto& board = _boards.at(std::size_t(index));
        board = _app->addChild(make<ScoreWidget>(assetLibrary->instanceClip("scorebord_bordMC")));
        board->setName(QString("scorebord%1").arg(index + 1));
        // Each board begins with a translated default name, which stays unless a loaded state
        // holds a text for that board.
        board->setTeamText(lang->get(QString("team%1").arg(index + 1)));
        board->setBorderFrame(index + 1);
    }
    // Comes last because it needs every button registered and every board present.
    setCount(ScoreLayout::DEFAULT_COUNT);
}

void ScorebordDocClass_422::setCount(int count)
{
    // Keeps the count within 1 to 6, so the selected item exists and there is one placement for
    // each shown board.
    _scoreboardsVisisble = std::clamp(count, 1, ScoreLayout::BOARDS);
    _countGroup->setSelectedItem(_scoreboardsVisisble - 1);
    const auto placements = ScoreLayout::place(_scoreboardsVisisble, AREA_WIDTH, AREA_HEIGHT);
    for (std::size_t index = 0; index < _boards.size(); ++index) {
        const auto& board = _boards.at(index);
        // There are as many placements as shown boards. With a count of 3, boards 0 to 2 are
        // placed and boards 3 to 5 are only hidden.
        board->setVisible(index < placements.size());
        if (index < placements.size()) {
            board->setPosition(placements.at(index).position);
            board->setScale(placements.at(index).scale);
        }
    }
}

void ScorebordDocClass_422::again()
{
    // Resets hidden boards as well, so an old score does not return when the count goes up. Names
    // are left as they are.
    for (const auto& board : _boards)
        board->setScore(0);
}

void ScorebordDocClass_422::setLoadedData(const Xml& state)
{
    const auto read = ScoreLayout::read(XMLtoJsonObject(state));
    // A state that cannot be read changes nothing on the boards.
    if (!read)
        return;
    setCount(read->count);
    for (std::size_t index = 0; index < _boards.size(); ++index) {
        const auto& stored = read->boards[index];
        if (!stored)
            continue;
        // Score and text are applied separately, so a record with only one of them leaves the
        // other as it was.
        if (stored->score)
            _boards.at(index)->setScore(*stored->score);
        if (stored->text)
            _boards.at(index)->setTeamText(*stored->text);
    }
}

QString ScorebordDocClass_422::saveState()
{
    // The spelling of this key and the numbering of the board keys from 1 must match what
    // ScoreLayout::read looks up. Changing one side alone would lose the count or the boards of
    // saved states.
    QJsonObject state{{"version", ScoreLayout::VERSION}, {"scoreBoardsVisisble", _scoreboardsVisisble}};
    for (std::size_t index = 0; index < _boards.size(); ++index)
        state[QString("scorebord%1").arg(index + 1)] = _boards.at(index)->saveState();
    return jsonObjectToXMLstring(state);
}

void ScorebordDocClass_422::destroy()
{
    for (const auto& board : _boards) {
        // The arrays hold null references until appInit fills them.
        if (board)
            board->destroy();
    }
    if (_countGroup)
        _countGroup->destroy();
    for (const auto& button : _countButtons) {
        if (button)
            button->destroy();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
