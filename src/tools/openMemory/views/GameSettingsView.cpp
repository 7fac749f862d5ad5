/*
 * Builds the settings panel and carries values both ways between its controls and the settings
 * kept by the tool. updateView() fills the controls with _showing raised, so that changed()
 * ignores callbacks set off meanwhile. A choice made by the user ends in changed(), which stores
 * what the controls hold and then notifies the owner of a new deck size and, in mode 1, the game
 * view. The time fields go through timeChanged(), which stores them before it calls changed().
 * Positions in the lists serve as ids, so the choices must be added in the order of the arrays
 * they are read back from.
 */
#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/EditorView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/pickers/ZdColorChooser.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel::openMemory {
namespace {

constexpr double LEFT = 12, INNER = GameSettingsView::WIDTH - 2 * LEFT;
// The opacities offered, in list order: updateView() selects an entry by its index here, and
// changed() turns the chosen id back into a value with the same index.
constexpr std::array ALPHAS{1.0, 0.8, 0.6, 0.4, 0.2};

// Adds the texts in the order given, one item each; callers rely on that order when they read an
// item's id as a position.
Ref<ZdComboBox> comboBox(const Ref<IToolsIntface>& bridge, double width, const QStringList& texts,
                         Callback<void()> onChange, ZdComboBox::Direction direction = ZdComboBox::Direction::Down)
{
    const auto box = make<ZdComboBox>(ZdComboBox::Options{.arrowIcon = bridge->getIcon(Icons::ICONARROWUP),
                                                          .width = width,
                                                          .direction = direction,
                                                          .onChange = std::move(onChange)});
    std::vector<Ref<IZdComboBoxItem>> items;
    for (const QString& text : texts)
        items.push_back(make<ZdComboBoxTextItem>(text, width - 2, 28));
    box->addItems(items);
    return box;
}

} // namespace

GameSettingsView::GameSettingsView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang,
                                   const Ref<DeckController>& deck, Callback<void()> onChange)
    : _tool(&tool), _lang(lang), _onChange(std::move(onChange))
{
    const auto bridge = tool.bridge();
    label("deckSize", LEFT, 10);
    QStringList sizes;
    // The choices name their sets in the board's language; the rule's own text is the stored form.
    for (const DeckSize& size : deckSizes())
        sizes.push_back(lang->get("deckSizeChoice").arg(size.rowX).arg(size.rowY).arg(size.size));
    // The one control that passes true to changed(): a new deck size calls _onChange, while the
    // other settings leave it alone.
    _deckSize = comboBox(bridge, INNER, sizes, {this, [this] { changed(true); }});
    addChild(_deckSize);
    _deckSize->setPosition(LEFT, 30);

    label("players", LEFT, 66);
    _players = make<ZdRadioGroup>(Callback<void()>{this, [this] {
                                                       // Nothing is stored while updateView() selects a
                                                       // button, nor while no button is selected.
                                                       if (_showing || _players->selectedId() < 0)
                                                           return;
                                                       // Button ids count from 0 and players from 1, so the
                                                       // third button, id 2, stores 3.
                                                       Ref<OpenMemoryDocClass_597>(_tool)->settings()->values.players =
                                                           _players->selectedId() + 1;
                                                       changed(false);
                                                   }});
    for (int players = 1; players <= MAX_PLAYERS; ++players) {
        const auto button = addChild(make<ZdRadioButton>(QString::number(players)));
        // Buttons stand 56 apart: the first at x 12, the second at 68.
        button->setPosition(LEFT + (players - 1) * 56, 86);
        _players->addItem(button);
    }

    _useTime = addChild(make<ZdCheckbox>(lang->get("useTime"), Callback<void()>{this, &GameSettingsView::timeChanged}));
    _useTime->setPosition(LEFT, 118);
    _timeControls = addChild(make<Sprite>());
    // One line of the time settings: name, number field and unit, all inside _timeControls so that
    // they fade together. The field is returned because its text is read and rewritten later.
    const auto timeRow = [&](const char* key, const char* unit, double y, int digits) {
        const auto name = _timeControls->addChild(make<ZdLabelSizeColor>(lang->get(key), 12, BaseStyles::colorBlue));
        name->setPosition(LEFT + 24, y + 5);
        const auto field = _timeControls->addChild(make<ZdInputField>(QString(), QString(), 44));
        field->setRestrict("0-9");
        field->setMaxChars(digits);
        field->setPosition(LEFT + 150, y);
        // The value is taken when the field loses focus, not at each key, so a number half typed
        // is not forced into its bounds.
        field->setOnFocusLostCallback({this, &GameSettingsView::timeChanged});
        const auto after = _timeControls->addChild(make<ZdLabelSizeColor>(lang->get(unit), 12, BaseStyles::colorBlue));
        after->setPosition(LEFT + 200, y + 5);
        return field;
    };
    _minutes = timeRow("gameTime", "minutes", 146, 2);
    _seconds = timeRow("turnTime", "seconds", 178, 3);

    _fontControls = addChild(make<Sprite>());
    const auto fontLabel =
        _fontControls->addChild(make<ZdLabelSizeColor>(lang->get("font"), 12, BaseStyles::colorBlue));
    fontLabel->setPosition(LEFT, 214);
    // The default font takes entry 0, which moves each font of AVAILABLEFONTS up by one.
    // updateView() adds that 1 and changed() takes it off again.
    QStringList fonts{lang->get("defaultFont")};
    for (const FontModel& font : Fonts::AVAILABLEFONTS)
        fonts.push_back(font.name);
    // 37 less than the full width leaves room for the colour chooser on the same line: the list
    // ends at x 201 and the chooser starts at 211.
    _font = comboBox(bridge, INNER - 37, fonts, {this, [this] { changed(false); }}, ZdComboBox::Direction::Up);
    _fontControls->addChild(_font);
    _font->setPosition(LEFT, 234);
    _fontColor = _fontControls->addChild(
        make<ZdColorChooser>(ZdColorChooser::Options{.onChange = {this, [this] { changed(false); }}}));
    _fontColor->setPosition(LEFT + INNER - 27, 234);

    label("cardBack", LEFT, 272);
    _backColor =
        addChild(make<ZdColorChooser>(ZdColorChooser::Options{.onChange = {this, [this] { changed(false); }}}));
    _backColor->setPosition(LEFT, 296);
    QStringList alphas;
    for (const double alpha : ALPHAS)
        alphas.push_back(QString::number(int(alpha * 100)) + " %");
    _backAlpha = comboBox(bridge, 90, alphas, {this, [this] { changed(false); }}, ZdComboBox::Direction::Up);
    addChild(_backAlpha);
    _backAlpha->setPosition(LEFT + 37, 296);
    _backImage = addChild(make<ZdImageChooser>({.toolsBridge = bridge,
                                                .document = tool.document(),
                                                .icons = bridge,
                                                .loaderAnimation = make<ZdLoadingIcon>(bridge, 30),
                                                .width = 80,
                                                .height = 60}));
    // Below its label, which a long translation runs across.
    _backImage->setPosition(LEFT + INNER - 80, 290);
    _backImage->onImageLoadedCallback = {this, &GameSettingsView::backImageLoaded};
    // The stored key is cleared here because changed() writes a key only while the chooser has an
    // image; without this the removed picture would stay in the settings. When updateView()
    // removes the image, the key is empty already.
    _backImage->onImageRemovedCallback = {this, [this] {
                                              if (const Ref<OpenMemoryDocClass_597> owner{_tool})
                                                  owner->settings()->values.backImageKey.clear();
                                              changed(false);
                                          }};
    static_cast<void>(deck);
}

Ref<ZdLabelSizeColor> GameSettingsView::label(const char* key, double x, double y)
{
    const auto text = addChild(make<ZdLabelSizeColor>(_lang->get(key), 12, BaseStyles::colorBlue));
    text->setPosition(x, y);
    return text;
}

void GameSettingsView::updateView()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const MemorySettings& settings = tool->settings()->values;
    // Selecting entries below may run the same callbacks as a user's choice. With the flag up,
    // changed() returns before it can store a half-filled panel.
    _showing = true;
    const auto& sizes = deckSizes();
    const auto size = std::ranges::find(sizes, settings.setAmount, &DeckSize::size);
    // A set amount that matches no deck size shows the entry at index 3.
    _deckSize->select(int(size == sizes.end() ? 3 : size - sizes.begin()));
    _players->selectItem(std::clamp(settings.players, 1, MAX_PLAYERS) - 1);
    _useTime->setSelected(settings.useTime);
    // Fractions are cut for display, so 2.5 minutes show as "2". timeRead() knows this and keeps
    // the 2.5 while the field still reads "2".
    _minutes->setText(QString::number(int(settings.totalTime)));
    _seconds->setText(QString::number(int(settings.turnTime)));
    _timeControls->setAlpha(settings.useTime ? 1 : 0.4);
    const auto font = std::ranges::find(Fonts::AVAILABLEFONTS, settings.font, &FontModel::internalName);
    _font->select(font == Fonts::AVAILABLEFONTS.end() ? 0 : int(font - Fonts::AVAILABLEFONTS.begin()) + 1);
    _fontColor->setColor(Rgb(settings.fontColor));
    _backColor->setColor(Rgb(settings.backColor));
    // Settings may hold an opacity the list doesn't offer, so the nearest one is shown: 0.75 lies
    // 0.05 from 0.8 and selects index 1.
    const auto alpha = std::ranges::min_element(ALPHAS, {}, [&](double a) { return std::abs(a - settings.backAlpha); });
    // Remembered so that changed() can tell a new choice from the entry shown here. A stored 0.75
    // thus survives a change of some other setting instead of becoming 0.8.
    _shownAlpha = int(alpha - ALPHAS.begin());
    _backAlpha->select(_shownAlpha);
    // The image is set only if its key differs from the one the chooser has, so a refresh doesn't
    // ask for the same picture again.
    if (settings.backImageKey.isEmpty())
        _backImage->removeImage();
    else if (_backImage->imageKey() != settings.backImageKey)
        _backImage->setImageWithKey(settings.backImageKey);
    // A picture that arrives after this point finds the flag down; backImageLoaded() therefore
    // compares keys to recognise it.
    _showing = false;
}

void GameSettingsView::showFontSettings(bool on)
{
    _fontControls->setVisible(on);
}

namespace {

/// What a time field reads as: the settings' own value while it shows that value, whole, or while what it holds is
/// no number; else the number typed, within its bounds.
double timeRead(const ZdInputField& field, double low, double high, double current)
{
    // With 2.5 stored and "2" in the field, 2.5 comes back; parsing the text would lose the half.
    if (field.text() == QString::number(int(current)))
        return current;
    // The empty text is tested by itself, so an empty field keeps the current value whatever
    // toNumber() makes of it.
    const double typed = toNumber(field.text());
    return std::isfinite(typed) && !field.text().isEmpty() ? std::clamp(typed, low, high) : current;
}

} // namespace

// Works on a copy of the stored settings and replaces only the time switch and the two times; the
// rest is as last stored by changed().
MemorySettings GameSettingsView::settingsAsShown() const
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    MemorySettings settings = tool->settings()->values;
    settings.useTime = _useTime->selected();
    settings.totalTime = timeRead(*_minutes, MIN_GAME_MINUTES, MAX_GAME_MINUTES, settings.totalTime);
    settings.turnTime = timeRead(*_seconds, MIN_TURN_SECONDS, MAX_TURN_SECONDS, settings.turnTime);
    return settings;
}

void GameSettingsView::updateTimeSettings()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    MemorySettings& settings = tool->settings()->values;
    // Stored first, then shown: the loop below writes back a number that was moved into its
    // bounds, or the old one where the field held no number.
    settings = settingsAsShown();
    // The field shows whole numbers.
    for (const auto& [field, value] : {std::pair(_minutes, settings.totalTime), std::pair(_seconds, settings.turnTime)})
        if (field->text() != QString::number(int(value)))
            field->setText(QString::number(int(value)));
    _timeControls->setAlpha(settings.useTime ? 1 : 0.4);
}

// Stores the time before changed() runs, because changed() doesn't read the time controls and in
// mode 1 passes straight on to the game view.
void GameSettingsView::timeChanged()
{
    updateTimeSettings();
    changed(false);
}

// Tells two arrivals apart by key: the picture already stored, which alters no setting, and one
// newly chosen, whose key changed() has yet to store.
void GameSettingsView::backImageLoaded()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (_showing || !tool)
        return;
    // The picture of the settings shown has arrived; that is no change that deals the cards anew.
    if (_backImage->imageKey() == tool->settings()->values.backImageKey) {
        if (mode == 1)
            tool->cardBackArrived();
        return;
    }
    // The key is new, so the user picked another picture; changed() finds the image in the chooser
    // and stores its key.
    changed(false);
}

// Reads deck size, font, colours, opacity and back image from their controls at every call,
// whichever of them was used. Players and time are stored by their own callbacks beforehand. The
// settings are complete before anyone is notified.
void GameSettingsView::changed(bool deckChanged)
{
    if (_showing)
        return;
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    MemorySettings& settings = tool->settings()->values;
    if (const auto chosen = _deckSize->selectedItem();
        chosen && chosen->id() >= 0 && chosen->id() < int(deckSizes().size())) {
        const DeckSize& size = deckSizes().at(std::size_t(chosen->id()));
        settings.setAmount = size.size;
        settings.rowX = size.rowX;
        settings.rowY = size.rowY;
    }
    // Id 0, the default entry, and ids past the list are stored as an empty name; id 1 stands for
    // the first font of AVAILABLEFONTS.
    if (const auto font = _font->selectedItem())
        settings.font = font->id() <= 0 || font->id() > int(Fonts::AVAILABLEFONTS.size())
                            ? QString()
                            : Fonts::AVAILABLEFONTS.at(std::size_t(font->id() - 1)).internalName;
    settings.fontColor = _fontColor->color();
    settings.backColor = _backColor->color();
    // Written only when the entry differs from the one last shown, so that an opacity between two
    // entries isn't rounded by an unrelated change.
    if (const auto alpha = _backAlpha->selectedItem();
        alpha && alpha->id() != _shownAlpha && alpha->id() >= 0 && alpha->id() < int(ALPHAS.size())) {
        _shownAlpha = alpha->id();
        settings.backAlpha = ALPHAS.at(std::size_t(alpha->id()));
    }
    // A stored picture that is still on its way, or that could not be had, stays the card back's.
    if (_backImage->hasImage())
        settings.backImageKey = _backImage->imageKey();
    // The owner hears of the new deck size before the game view is updated for it.
    if (deckChanged)
        _onChange();
    if (mode == 1)
        tool->updateGameView(deckChanged);
}

void GameSettingsView::destroy()
{
    // Raised for good: from here on changed(), the players' callback and backImageLoaded() return
    // at once if a control still reports while it is taken down.
    _showing = true;
    if (_players)
        _players->destroy();
    for (const auto& part : {Ref<IDestroyableComponent>(_deckSize), Ref<IDestroyableComponent>(_font),
                             Ref<IDestroyableComponent>(_backAlpha), Ref<IDestroyableComponent>(_fontColor),
                             Ref<IDestroyableComponent>(_backColor)}) {
        if (part)
            part->destroy();
    }
    if (_backImage)
        _backImage->destroy();
    removeChildren();
    _onChange = {};
}

} // namespace vistrel::openMemory
