#pragma once

#include "toolFramework/ToolAppBaseLoadSave.h"
#include "tools/openMemory/rules/MemoryFile.h"

namespace vistrel {

class BitmapData;
class ZdButton;
class ZdComboBox;
class ZdLabelSizeColor;
class ZdLoadSaveToolfileDialog;
class ZdSlideout;

namespace openMemory {
class DeckController;
class EditorView;
class GameView;
class MemoryConfig;
} // namespace openMemory

/// A memory game whose cards the teacher makes: pictures, words or both, with sounds, for one to four players at the
/// board, with time limits if wished. Kept in the document and as an open-memory file of its own, with ready decks.
class OpenMemoryDocClass_597 final : public ToolAppBaseLoadSave {
public:
    OpenMemoryDocClass_597();

    QString saveState() override;
    void activateListeners(bool state) override;
    void closeTool() override;
    void destroy() override;

    const Ref<openMemory::MemoryConfig>& settings() const { return _settings; }
    const QString& soundGroupID() const { return _soundGroupID; }
    Ref<IToolsIntface> bridge() const { return Ref<IToolsIntface>(toolBridge); }
    const Ref<LanguageObject>& language() const { return lang; }
    void addToMenu(const Ref<DisplayObject>& item);
    /// After a change of the settings during the game; with loading, the cards' pictures are fetched first.
    void updateGameView(bool needsLoading = false);
    /// The stored card-back picture has come in: the cards of a game not under way show it where they lie.
    void cardBackArrived();
    /// Tells the user that pictures of the deck could not be loaded; their cards stay without.
    void picturesMissing(int count);
    /// The game view's word that its game is over: Start now deals a new one.
    void gameFinished();

    const Ref<openMemory::DeckController>& deck() const { return _deck; }
    const Ref<openMemory::EditorView>& editorView() const { return _editor; }
    const Ref<openMemory::GameView>& gameView() const { return _game; }
    const Ref<ZdButton>& startButton() const { return _btStart; }
    const Ref<ZdButton>& resetButton() const { return _btReset; }
    const Ref<ZdButton>& editButton() const { return _btEdit; }
    const Ref<ZdButton>& settingsButton() const { return _btSettings; }
    const Ref<ZdComboBox>& presetBox() const { return _presets; }
    const Ref<ZdSlideout>& settingsSlideout() const { return _slideout; }
    QString title() const;
    /// The file that Save writes to, or none.
    Ref<FileDataModel> fileRecord() const { return currentFile(); }
    bool restoring() const { return _restoring; }
    /// Reads a state of any shape, as a file, a preset or the document gives it; false for what is none.
    bool loadJson(const QJsonObject& object);
    void btnStartClickedCallback();
    void gotoPlayMode(bool newPositions = true);
    void gotoEditMode();
    QImage createThumb();

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupTool();
    void buildMenu();
    void layoutButtons();
    void fillMemoryPresets();
    void parsePresets(const QJsonValue& list);
    void loadPresetJSON();
    void onFileLoadComplete(const Xml& xml);
    void onSaveToolComplete(const Request& request);
    void describe(FileDataModel& file);
    void editorViewLoadedCallback();
    void stopAndResetCurrentGame();
    void clearDeck();
    void editClicked();
    void settingsClicked();
    void keepRestoredClock();
    void toggleSettings();
    void showIncomplete();
    void ask(const char* text, const char* yes, Callback<void()> onYes, const char* no, Callback<void()> onNo);
    void showLoading(bool on);
    void notify(const char* key);
    void stopSounds();
    void setTitle(const QString& text);

    Ref<openMemory::MemoryConfig> _settings;
    Ref<openMemory::DeckController> _deck;
    Ref<openMemory::EditorView> _editor;
    Ref<openMemory::GameView> _game;
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdButton> _btStart, _btReset, _btEdit, _btSettings, _btInfo, _btLoadSave;
    Ref<ZdComboBox> _presets;
    Ref<ZdSlideout> _slideout;
    Ref<ZdLoadSaveToolfileDialog> _loading;
    QString _soundGroupID;
    QString _titleText;
    /// The running game of the state last read, until the first Start continues it.
    std::optional<openMemory::MemoryState> _loaded;
    std::optional<QJsonObject> _documentState;
    bool _initialised = false;
    bool _restoring = false;
    QImage _thumbnail;
};

} // namespace vistrel
