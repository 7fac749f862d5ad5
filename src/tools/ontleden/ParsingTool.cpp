/*
 * Runs the column of sentence blocks and the tool's saved state. appInit() builds the menu before
 * the work area, because the panel is filled from the choices that the menu sets up. The blocks
 * stand in _blocks in the order of the column, each placed directly under the one before, so a
 * change of height or number calls for a restack. Typing belongs to the last block, and a
 * completed last block is followed by a fresh one. A state that arrives before appInit() waits in
 * _loadedStatsData and is applied at its end.
 */
#include "tools/ontleden/ParsingTool.h"

#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/ontleden/rules/SignTypes.h"
#include "tools/ontleden/view/SentenceBlock.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

namespace vistrel::ontleden {

namespace {

// Entries of a saved state from index 200 on are logged and left out; entries skipped as malformed
// count towards that index too.
constexpr int MOST_BLOCKS = 200;

} // namespace

ParsingTool::ParsingTool(const ParsingVariant& variant) : _variant(variant)
{
    _languageType = QStringLiteral("xml");
    _checkForInfo = true;
}

void ParsingTool::appInit()
{
    if (std::exchange(_appInitialized, true))
        return;
    buildMenu();
    buildWorkArea();
    // The block is made with _lineOn as it stands, so linesToggled() below brings it in step with
    // the check box.
    appendBlock();
    if (_variant.switchesListeners)
        linesToggled();
    if (_loadedStatsData.contains("settings") && _loadedStatsData.contains("blockData"))
        apply(_loadedStatsData);
    onLoaded();
}

// Blocks ---------------------------------------------------------------------------------------------------------

Ref<SentenceBlock> ParsingTool::appendBlock()
{
    // A new block starts where the last one ends: after a block at y 18 that is 60 high it stands
    // at 78. Number and name are taken before the push, hence the + 1.
    const double y = _blocks.empty() ? COLUMN_TOP : _blocks.back()->y() + _blocks.back()->layoutHeight();
    const auto block = _column->addChild(make<SentenceBlock>(
        _variant, assetLibrary, int(_blocks.size()) + 1, lang->get("beginTekst"),
        SentenceBlock::Calls{
            .addBlock = {this, [this](bool isAddNew, bool isReposition) { addBlock(isAddNew, isReposition); }},
            .deleteBlock = {this, &ParsingTool::deleteBlock},
            .turnOffSetting = {this, &ParsingTool::turnOffSetting}},
        _lineOn));
    block->setY(y);
    block->setName(QString("block%1").arg(_blocks.size() + 1));
    block->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ParsingTool::pressed});
    _blocks.push_back(block);
    _scroll->positionContent();
    return block;
}

void ParsingTool::addBlock(bool isAddNew, bool isReposition)
{
    // Only the last block is typed in; one completed elsewhere takes a fresh block only when none waits.
    if (isAddNew && (_blocks.empty() || _blocks.back()->completed())) {
        const auto block = appendBlock();
        block->setFocus();
        if (const auto root = stage())
            root->setFocus(block->textfield());
    } else if (isAddNew) {
        // An uncompleted block is already waiting at the end, so the request turns into a restack,
        // as the completed block may have changed height.
        isReposition = true;
    }
    if (isReposition) {
        restack(1);
        return;
    }
    _scroll->setYvalue(1);
}

void ParsingTool::restack(std::size_t from)
{
    // Goes from top to bottom, because each y is worked out from the block above, which must have
    // its new place by then. The first block has none above it and is left where it is.
    for (std::size_t index = std::max<std::size_t>(from, 1); index < _blocks.size(); ++index)
        _blocks[index]->setY(_blocks[index - 1]->y() + _blocks[index - 1]->layoutHeight());
    _scroll->positionContent();
}

void ParsingTool::deleteBlock(int number)
{
    if (number < 1 || number > int(_blocks.size()))
        return;
    // Holds the block while it leaves the list, so that destroy() can still be called on it.
    const auto gone = _blocks.at(number - 1);
    _blocks.erase(_blocks.begin() + number - 1);
    gone->destroy();
    _column->removeChildren();
    // Position, number and name all follow from the place in the list: when block 2 of 4 goes, the
    // old 3 and 4 become 2 and 3. The list is already shortened here, so the heights read are
    // those of the blocks that remain.
    for (int index = 0; index < int(_blocks.size()); ++index) {
        const auto& block = _blocks[index];
        block->setY(index == 0 ? COLUMN_TOP : _blocks[index - 1]->y() + _blocks[index - 1]->layoutHeight());
        block->setLineNr(index + 1);
        block->setName(QString("block%1").arg(index + 1));
        _column->addChild(block);
    }
    if (_blocks.empty() || _blocks.back()->completed())
        appendBlock();
    _scroll->setYvalue(1);
}

void ParsingTool::pressed(MouseEvent& event)
{
    event.stopPropagation();
    // Whichever block or part of the frame is pressed, the focus goes to the last block, the one
    // that is typed in.
    if (const auto root = stage(); root && !_blocks.empty())
        root->setFocus(_blocks.back()->textfield());
}

void ParsingTool::restart()
{
    // Starting again closes what was open for the earlier sentences.
    turnOffSetting();
    // With bar type 2 the chosen signs are cleared as well; otherwise they stay chosen and the
    // panel is just filled again.
    if (_variant.barType == 2) {
        _choices.front().all->setSelected(false);
        allToggled(0);
    } else {
        rebuildPanel();
    }
    for (const auto& block : _blocks)
        block->destroy();
    // The list must be empty before addBlock(), which then makes block 1 at the top of the column.
    _blocks.clear();
    _column->removeChildren();
    addBlock(true);
    _scroll->setYvalue(1);
}

// Saved state ----------------------------------------------------------------------------------------------------

QString ParsingTool::settingsString() const
{
    // The order is the line box, the "all" box of each choice, then the boxes choice by choice.
    // apply() reads by position, so both must change together. One choice of three boxes with only
    // the second on gives "false;false;false;true;false;".
    QStringList values{_lineCheckbox->selected() ? "true" : "false"};
    for (const Choice& choice : _choices)
        values.append(choice.all->selected() ? "true" : "false");
    for (const Choice& choice : _choices) {
        for (const auto& box : choice.boxes)
            values.append(box->selected() ? "true" : "false");
    }
    return values.join(';') + ';';
}

QString ParsingTool::saveState()
{
    // Before the tool is built there are no check boxes to read, so the state it was given goes
    // back unchanged.
    if (!_appInitialized)
        return jsonObjectToXMLstring(_loadedStatsData);
    QJsonArray blockData;
    for (const auto& block : _blocks)
        blockData.append(block->saveData());
    // Only these two keys are replaced; other keys of the loaded state are saved again as they
    // came.
    _loadedStatsData["settings"] = settingsString();
    _loadedStatsData["blockData"] = blockData;
    return jsonObjectToXMLstring(_loadedStatsData);
}

void ParsingTool::setLoadedData(const Xml& state)
{
    _loadedStatsData = XMLtoJsonObject(state);
    // A state is applied once at most; appInit() takes care of one that came too early.
    if (_appInitialized && !_stateLoadedDataApplied && _loadedStatsData.contains("settings") &&
        _loadedStatsData.contains("blockData"))
        apply(_loadedStatsData);
}

void ParsingTool::apply(const QJsonObject& state)
{
    _stateLoadedDataApplied = true;
    // Leaves exactly one fresh block, which the first accepted entry fills instead of adding
    // another.
    restart();
    const QStringList values = state.value("settings").toString().split(';');
    // A value that is absent counts as off, so a short or empty settings string leaves the
    // remaining boxes unticked.
    const auto value = [&values](int index) { return index < values.size() && values.at(index) == "true"; };
    int position = 0;
    _lineCheckbox->setSelected(value(position++));
    for (const Choice& choice : _choices)
        choice.all->setSelected(value(position++));
    for (const Choice& choice : _choices) {
        for (const auto& box : choice.boxes)
            box->setSelected(value(position++));
    }
    // Also works out the "all" box of the current choice from its boxes, whatever the saved value
    // was.
    rebuildPanel();

    const QJsonArray entries = state.value("blockData").toArray();
    bool first = true;
    for (int index = 0; index < int(entries.size()); ++index) {
        if (!SentenceBlock::isEntry(entries.at(index)) || index >= MOST_BLOCKS) {
            Logger::logError(Logger::LOADTOOLSAVESTATEERROR,
                             QString("tool id:%1 - block entry %2 is left out").arg(_variant.toolId).arg(index),
                             QStringLiteral("ParsingTool::apply"));
            continue;
        }
        const auto block = first ? _blocks.front() : appendBlock();
        first = false;
        block->loadData(entries.at(index).toArray());
        // Loading can change the height of the block, and the next one is placed by it.
        restack(1);
    }
    // restart() made one block, so there is a last one even when no entry was accepted.
    if (_blocks.back()->completed())
        appendBlock();
    linesToggled();
    _scroll->setYvalue(0);
}

// Life cycle -----------------------------------------------------------------------------------------------------

void ParsingTool::activateListeners(bool state)
{
    if (!_variant.switchesListeners || !_appInitialized)
        return;
    _scroll->activateListeners(state);
    _frame->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ParsingTool::pressed});
    for (const auto& block : _blocks) {
        block->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ParsingTool::pressed});
        block->activateListeners(state);
    }
    for (const auto& preview : _previews)
        preview->setMouseEnabled(state);
}

void ParsingTool::destroy()
{
    // The frame, scroll window and flyouts exist only after appInit(); a tool closed before that
    // has just its loaded state to clear.
    if (_appInitialized) {
        _frame->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &ParsingTool::pressed});
        for (const auto& block : _blocks)
            block->destroy();
        _blocks.clear();
        for (const auto& flyout : _signFlyouts)
            flyout->destroy();
        _signFlyouts.clear();
        destroyAndReset(_settings);
        destroyAndReset(_modes);
        destroyAndReset(_scroll);
        _choices.clear();
        _previews.clear();
    }
    _loadedStatsData = {};
    ToolAppBase::destroy();
}

} // namespace vistrel::ontleden
