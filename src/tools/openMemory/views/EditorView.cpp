/*
 * Puts together the teacher's page: the choice of card type in a band at the top, the cards on the
 * left and the game settings on the right. A new state comes in through updateView(), which
 * refreshes the settings and selects the type; that rebuilds the cards, and once their pictures
 * have reported, the caller's callback runs. A click on a type takes the same way through
 * cardTypeChanged(), but starts no callback of its own.
 */
#include "tools/openMemory/views/EditorView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/GameView.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::openMemory {
namespace {

constexpr QRectF BAND{21, 0, 808, 35};

} // namespace

EditorView::EditorView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, const Ref<DeckController>& deck)
    : _tool(&tool)
{
    graphics().lineStyle(1, BaseStyles::colorBlue);
    graphics().beginFill(BaseStyles::backgroundColorBlue1);
    graphics().drawRect(BAND);
    graphics().endFill();
    const auto title = addChild(make<ZdLabelSizeColor>(lang->get("cardType"), 12, BaseStyles::colorBlue));
    double x = BAND.x() + 7.5 + 15;
    title->setPosition(x, BAND.center().y() - title->height() / 2);
    x += title->width() + 15;
    _types = make<ZdRadioGroup>(Callback<void()>{this, &EditorView::cardTypeChanged});
    // Each language writes its pairs itself: German keeps the capital of both nouns.
    for (const char* type : {"imageImage", "imageWord", "wordWord"}) {
        const auto button = addChild(make<ZdRadioButton>(lang->get(type)));
        button->setPosition(x, BAND.center().y() - button->height() / 2);
        x += button->width() + 15;
        _types->addItem(button);
    }
    _types->items().front().as<ZdRadioButton>()->setSelected(true);

    // Made before the cards, since its width decides theirs; the callback therefore tests whether
    // there are cards yet.
    _settings = make<GameSettingsView>(tool, lang, deck, Callback<void()>{this, [this] {
                                                                              if (_cards)
                                                                                  _cards->updateView();
                                                                          }});
    const double panel = _settings->maxWidth();
    // Leaves 21 on both sides of the list: with a panel of 300 it is 487 wide, ends at 508, and
    // the panel starts at 529.
    _cards = addChild(
        make<CardEditView>(tool, lang, 829 - panel - 42, deck, Callback<void()>{this, &EditorView::allLoaded}));
    _cards->setPosition(21, 54);
    graphics().lineStyle(1, BaseStyles::colorBlue);
    graphics().beginFill(BaseStyles::colorBlue_15);
    graphics().drawRect(829 - panel, 54, panel, CardEditView::HEIGHT);
    graphics().endFill();
    resetGameSettingsView();
}

void EditorView::updateView(Callback<void()> loadingComplete)
{
    // Stored first, because without pictures to load the cards report before this method returns.
    _pending = std::move(loadingComplete);
    _settings->updateView();
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const int type = tool->settings()->values.type;
    // Selecting the type that is already chosen is no change, so the cards are then rebuilt by a
    // direct call.
    if (_types->selectedId() == type)
        cardTypeChanged();
    else
        _types->selectItem(type);
}

// Writes the choice to the settings before the cards are rebuilt, as they read their type from
// there. The font settings show for the two types that have words.
void EditorView::cardTypeChanged()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (!tool || _types->selectedId() < 0)
        return;
    tool->settings()->values.type = _types->selectedId();
    _settings->showFontSettings(_types->selectedId() != IMAGE_IMAGE);
    _cards->updateView();
}

void EditorView::allLoaded()
{
    // Emptied before it is called, so it runs once, and a new one set during the call is kept.
    if (const auto pending = std::exchange(_pending, {}))
        pending();
}

// Puts the panel in its place on this page, in mode 0, whatever its mode, position or parent was
// before.
void EditorView::resetGameSettingsView()
{
    _settings->mode = 0;
    _settings->setPosition(826 - _settings->maxWidth(), 50);
    addChild(_settings);
}

void EditorView::updateTimeSettings()
{
    _settings->updateTimeSettings();
}

void EditorView::destroy()
{
    if (_types)
        _types->destroy();
    for (const auto& part : {Ref<IDestroyableComponent>(_cards), Ref<IDestroyableComponent>(_settings)}) {
        if (part)
            part->destroy();
    }
    removeChildren();
    _pending = {};
}

} // namespace vistrel::openMemory
