/*
 * Sets up two memory tools that share one class: the Easter tool differs only in its Look and its
 * card list. appInit creates the board and then a menu whose buttons open flyouts. A click in a
 * flyout goes through choose, which passes the setting to the board and restarts the game. Button
 * 0 restarts directly, so flyout n belongs to button n + 1 throughout.
 */
#include "tools/memory/MemoryTools.h"

#include "core/util/text/LanguageObject.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/memory/view/memoryBase.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {
namespace {

// Clip name without its prefix, then the language key of the word. The largest board, 8 x 8, needs
// 32 pairs, exactly what is listed, so dropping a motif would leave that board short.
constexpr std::array<std::pair<const char*, const char*>, 32> MOTIFS{{
    {"mmcBANK", "bank"}, {"mmcBOS", "bos"},   {"mmcBUIK", "buik"},   {"mmcDOOS", "doos"}, {"mmcDUIF", "duif"},
    {"mmcEI", "ei"},     {"mmcGEIT", "geit"}, {"mmcHUIS", "huis"},   {"mmcIJS", "ijs"},   {"mmcIK", "ik"},
    {"mmcJAS", "jas"},   {"mmcKOEK", "koek"}, {"mmcLICHT", "licht"}, {"mmcMAAN", "maan"}, {"mmcNEUS", "neus"},
    {"mmcOOG", "oog"},   {"mmcPEN", "pen"},   {"mmcPIJL", "bijl"},   {"mmcPOES", "poes"}, {"mmcRIEM", "riem"},
    {"mmcRING", "ring"}, {"mmcROOS", "roos"}, {"mmcSCHIP", "schip"}, {"mmcSOK", "sok"},   {"mmcTAK", "tak"},
    {"mmcTEEN", "teen"}, {"mmcUIL", "uil"},   {"mmcVIS", "vis"},     {"mmcVUUR", "vuur"}, {"mmcWEG", "weg"},
    {"mmcHOUT", "hout"}, {"mmcZEEP", "zeep"},
}};
// Just enough for the largest Easter board: 6 x 6 is 36 cards, or 18 pairs.
constexpr int EASTER_MOTIFS = 18;

} // namespace

void registerMemory()
{
    TabletToolLoader::add<MemoryDocClass_479>(479);
    TabletToolLoader::add<MemoryPasenDocClass_485>(485);
}

MemoryDocClass_479::MemoryDocClass_479()
    : MemoryDocClass_479(Look{.cardBack = "memory_memoryCardBack", .sizes = {4, 6, 8}, .cardTypes = true})
{}

MemoryDocClass_479::MemoryDocClass_479(Look look) : _look(std::move(look))
{
    _languageType = "xml";
}

std::vector<MemoryItem> MemoryDocClass_479::cardList() const
{
    std::vector<MemoryItem> items;
    items.reserve(MOTIFS.size());
    for (const auto& [clip, key] : MOTIFS)
        items.push_back({.clip = QString("memory_") + clip, .text = lang->get(key)});
    return items;
}

void MemoryDocClass_479::appInit()
{
    // A second call returns here, as it would otherwise add another board and another menu.
    if (std::exchange(_appInitialized, true))
        return;
    // cardList is virtual and is therefore called here, not in the constructor, where the Easter
    // override would not be reached yet.
    _board = _app->addChild(make<memoryBase>(assetLibrary, cardList(), lang, 2, _look.cardBack));
    setupMenu();
}

void MemoryDocClass_479::setupMenu()
{
    // The buttons begin 5 in from the tool's left edge; the bar behind them stays as wide as the tool.
    _buttonRow = _menu->addChild(make<XRow>(0, 6));
    _buttonRow->setX(5 - MENU_OFFSET);
    _buttons[0] = _buttonRow->addMC(make<ZdButton>(
        {.label = lang->get("opnieuw"), .width = 100, .onClick = {this, [this] { _board->restartGame(); }}}));
    // The order fixes the flyout numbers that choose tells apart. Without card types the third key
    // is skipped, and the last button and flyout stay null.
    const std::array<const char*, 3> keys{"aantalKaarten", "aantalTeams", "kaartType"};
    const int menus = _look.cardTypes ? 3 : 2;
    for (int index = 0; index < menus; ++index)
        _buttons.at(std::size_t(index) + 1) =
            _buttonRow->addMC(make<ZdButton>({.label = lang->get(keys.at(std::size_t(index))),
                                              .width = 120,
                                              .onClick = {this, [this, index] { toggle(index); }}}));
    // Has to come before addFlyout, which reads the bounds of the buttons to attach the flyouts to
    // them.
    _buttonRow->positionObjects();

    std::vector<QString> sizes;
    sizes.reserve(_look.sizes.size());
    // Both places in the text take the same number, so 6 becomes "6 x 6".
    for (const int size : _look.sizes)
        sizes.push_back(QString("%1 x %1").arg(size));
    _flyouts[0] = addFlyout(0, sizes, 100);
    _flyouts[1] = addFlyout(1, {"2", "3", "4"}, 100);
    if (_look.cardTypes)
        _flyouts[2] =
            addFlyout(2, {lang->get("plaatjePlaatje"), lang->get("plaatjeWoord"), lang->get("woordWoord")}, 150);
}

Ref<ZdFlyoutArea> MemoryDocClass_479::addFlyout(int index, const std::vector<QString>& labels, double width)
{
    const auto column = make<YColumn>(6, 4);
    for (int choice = 0; choice < int(labels.size()); ++choice)
        column->addMC(make<ZdButton>({.label = labels.at(std::size_t(choice)),
                                      .width = width,
                                      .onClick = {this, [this, index, choice] { choose(index, choice); }}}));
    column->positionObjects();
    _columns.at(std::size_t(index)) = column;
    // The flyout is a child of the menu, so the button's bounds are asked for in the menu's
    // coordinates as well.
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(
        {.content = column, .direction = ZdFlyoutArea::Direction::Up, .titleBar = true, .closeButton = true}));
    flyout->close();
    flyout->setAttachToRectangle(_buttons.at(std::size_t(index) + 1)->getBounds(_menu));
    return flyout;
}

void MemoryDocClass_479::toggle(int index)
{
    _flyouts.at(std::size_t(index))->toggleVisibility(true);
}

// The choice is the position of the button: for the size it indexes the Look's sizes, for teams 0
// means 2 and 2 means 4. For the card type it is passed on unchanged, so the order of those labels
// must match the board's game types.
void MemoryDocClass_479::choose(int flyout, int choice)
{
    _flyouts.at(std::size_t(flyout))->close();
    if (flyout == 0)
        _board->setCardCount(_look.sizes.at(std::size_t(choice)));
    else if (flyout == 1)
        _board->setMaxTeams(choice + 2);
    else
        _board->setGameType(choice);
    // Each choice starts a new game, even when it picks the setting already in use.
    _board->restartGame();
}

void MemoryDocClass_479::destroy()
{
    // The tool's own parts go first and the base class last. The arrays of buttons and columns
    // only hold references, so emptying them is enough.
    destroyAndReset(_board);
    destroyAndReset(_buttonRow);
    for (auto& flyout : _flyouts)
        destroyAndReset(flyout);
    _buttons = {};
    _columns = {};
    ToolAppBase::destroy();
}

MemoryPasenDocClass_485::MemoryPasenDocClass_485()
    : MemoryDocClass_479(Look{.cardBack = "memoryPasen_memoryCardBack", .sizes = {4, 6}, .cardTypes = false})
{}

std::vector<MemoryItem> MemoryPasenDocClass_485::cardList() const
{
    std::vector<MemoryItem> items;
    items.reserve(EASTER_MOTIFS);
    // Clip numbers start at 1, so the loop runs up to and including 18. The text stays empty
    // because this game offers no word cards.
    for (int motif = 1; motif <= EASTER_MOTIFS; ++motif)
        items.push_back({.clip = QString("memoryPasen_mmcP%1Front").arg(motif), .text = {}});
    return items;
}

} // namespace vistrel
