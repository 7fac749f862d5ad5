/*
 * Registers three spelling tools under their numbers and gives them one shared body. On start that
 * body turns the configured lists into plain word lists, hands them to a word widget and fills a
 * menu row with a next button and a score checkbox. Both controls act on that same widget, which
 * is destroyed before the base class cleans up.
 */
#include "tools/weetwoorden/WeetwoordenTools.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/weetwoorden/woordZoekVerschil.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double ROW_X = 305;

} // namespace

void registerWeetwoorden()
{
    TabletToolLoader::add<WeetwoordenDocClass_465>(465);
    TabletToolLoader::add<WeetwoordenOuAuDocClass_466>(466);
    TabletToolLoader::add<WeetwoordenChGDocClass_467>(467);
}

WeetwoordenBaseClass::WeetwoordenBaseClass(int toolId)
{
    id = toolId;
    _languageType = QStringLiteral("xml");
}

void WeetwoordenBaseClass::appInit()
{
    // A second call keeps the widget and the menu that are already there.
    if (_widget)
        return;
    std::vector<QStringList> lists;
    for (const QJsonValue list : config["lists"].toArray()) {
        QStringList words;
        for (const QJsonValue word : list.toArray()) {
            if (const QString text = toText(word).trimmed(); !text.isEmpty())
                words.push_back(text);
        }
        // A list left without words is still passed on, so the lists keep their places: the widget
        // deals from the first two by position.
        lists.push_back(words);
    }
    _widget = make<woordZoekVerschil>(sharedAssetLibrary, lang);
    const bool dealt = _widget->setWordLists(lists);
    _app->addChild(_widget->getWidget());
    _widget->fadeIn();

    _menuRow = _menu->addChild(make<XRow>(ROW_X));
    _next = _menuRow->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("volgende"), .onClick = {this, [this] { _widget->setupNextQuiz(); }}, .multiLine = false}));
    _next->setName("volgende");
    // With unfit lists the widget shows its message and has no columns, so there is nothing a next
    // round could deal.
    _next->setButtonEnabled(dealt);
    _scoreBox = _menuRow->addMC(
        make<ZdCheckbox>(lang->get("scorevisible"),
                         Callback<void()>{this, [this] { _widget->setScoreVisible(_scoreBox->selected()); }}),
        {.extraOffset = 10});
    _scoreBox->setName("scorevisible");
    _scoreBox->setTextWidth(150);
    _scoreBox->setY(4);
    _menuRow->positionObjects();
}

void WeetwoordenBaseClass::activateListeners(bool state)
{
    if (_widget)
        _widget->activateListeners(state);
}

void WeetwoordenBaseClass::destroy()
{
    if (_widget)
        _widget->destroy();
    _widget.reset();
    destroyAndReset(_menuRow);
    ToolAppBase::destroy();
}

} // namespace vistrel
