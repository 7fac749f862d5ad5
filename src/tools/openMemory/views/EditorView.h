#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/openMemory/rules/MemoryFile.h"

namespace vistrel {

class BitmapData;
class ClassicScrollWindow;
class LanguageObject;
class OpenMemoryDocClass_597;
class ZdButton;
class ZdCheckbox;
class ZdColorChooser;
class ZdComboBox;
class ZdImageChooser;
class ZdInputField;
class ZdLabelSizeColor;
class ZdRadioGroup;

namespace openMemory {

class CardModel;
class DeckController;
class SetModel;

/// The sets in play, a row each: for every card a picture field or a word field, and a sound from the media browser.
class CardEditView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double HEIGHT = 354;
    static constexpr int FACE = 200;

    CardEditView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, double width,
                 const Ref<DeckController>& deck, Callback<void()> onAllLoaded);

    /// Rebuilds the rows of the sets in play and loads their pictures; reports once all are in or have failed.
    void updateView();
    bool validateCards() const;
    /// The word cards in play, drawn in the settings' font and colour.
    void generateBitmapsForTextCards();
    Ref<BitmapData> getCardBack() const;
    /// The two cards of the first set, for the file's picture; either may be missing.
    std::pair<Ref<BitmapData>, Ref<BitmapData>> generateBitmapsForThumbnail();
    /// How many pictures could not be loaded at the last refresh.
    int failedLoads() const { return _failed; }
    const std::vector<Ref<Sprite>>& rows() const { return _rows; }
    void destroy() override;

private:
    struct CardField {
        Ref<CardModel> card;
        Ref<ZdImageChooser> chooser;
        Ref<ZdInputField> word;
        Ref<ZdButton> sound, removeSound;
    };

    Ref<Sprite> makeRow(const Ref<SetModel>& set);
    void makeCardField(const Ref<Sprite>& row, const Ref<CardModel>& card, double x);
    void chooseSound(const Ref<CardModel>& card);
    void playSound(const Ref<CardModel>& card);
    void refreshSoundButtons();
    void reported();
    Ref<BitmapData> wordBitmap(const QString& text) const;

    Weak<OpenMemoryDocClass_597> _tool;
    Ref<LanguageObject> _lang;
    double _width;
    Ref<DeckController> _deck;
    Callback<void()> _onAllLoaded;
    Ref<Sprite> _column;
    Ref<ClassicScrollWindow> _scroll;
    std::vector<Ref<Sprite>> _rows;
    std::vector<CardField> _fields;
    int _pending = 0;
    int _failed = 0;
    int _generation = 0;
};

/// The game's settings: deck size, players, time, the words' font and colour, and the card back. It lies in the
/// editor, and in the game's slide-out during play.
class GameSettingsView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 250;

    GameSettingsView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, const Ref<DeckController>& deck,
                     Callback<void()> onChange);

    double maxWidth() const { return WIDTH; }
    int mode = 0;
    void updateView();
    void showFontSettings(bool on);
    /// The settings with the time as its fields read now, leaving the fields and the settings as they are.
    MemorySettings settingsAsShown() const;
    /// Takes the time from its fields into the settings, and shows it as taken.
    void updateTimeSettings();

    const Ref<ZdComboBox>& deckSize() const { return _deckSize; }
    const Ref<ZdRadioGroup>& players() const { return _players; }
    const Ref<ZdCheckbox>& useTime() const { return _useTime; }
    const Ref<ZdInputField>& minutes() const { return _minutes; }
    const Ref<ZdInputField>& seconds() const { return _seconds; }
    const Ref<ZdComboBox>& font() const { return _font; }
    const Ref<ZdColorChooser>& fontColor() const { return _fontColor; }
    const Ref<ZdColorChooser>& backColor() const { return _backColor; }
    const Ref<ZdComboBox>& backAlpha() const { return _backAlpha; }
    const Ref<ZdImageChooser>& backImage() const { return _backImage; }
    void destroy() override;

private:
    Ref<ZdLabelSizeColor> label(const char* key, double x, double y);
    void changed(bool deckChanged);
    void timeChanged();
    void backImageLoaded();

    Weak<OpenMemoryDocClass_597> _tool;
    Ref<LanguageObject> _lang;
    Callback<void()> _onChange;
    Ref<ZdComboBox> _deckSize, _font, _backAlpha;
    /// The opacity shown, the nearest to the settings' own, which stays until another one is chosen.
    int _shownAlpha = -1;
    Ref<ZdRadioGroup> _players;
    Ref<ZdCheckbox> _useTime;
    Ref<ZdInputField> _minutes, _seconds;
    Ref<ZdColorChooser> _fontColor, _backColor;
    Ref<ZdImageChooser> _backImage;
    Ref<Sprite> _fontControls, _timeControls;
    bool _showing = false;
};

/// The editor: the card type, the sets and the settings beside them.
class EditorView final : public Sprite, public virtual IDestroyableComponent {
public:
    EditorView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, const Ref<DeckController>& deck);

    void updateView(Callback<void()> loadingComplete = {});
    void resetGameSettingsView();
    void updateTimeSettings();
    MemorySettings settingsAsShown() const { return _settings->settingsAsShown(); }
    const Ref<CardEditView>& mcCardEditView() const { return _cards; }
    const Ref<GameSettingsView>& mcGameSettingsView() const { return _settings; }
    const Ref<ZdRadioGroup>& cardTypes() const { return _types; }
    void destroy() override;

private:
    void cardTypeChanged();
    void allLoaded();

    Weak<OpenMemoryDocClass_597> _tool;
    Ref<ZdRadioGroup> _types;
    Ref<CardEditView> _cards;
    Ref<GameSettingsView> _settings;
    Callback<void()> _pending;
};

} // namespace openMemory
} // namespace vistrel
