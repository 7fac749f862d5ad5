#pragma once

#include "toolFramework/ToolAppBaseLoadSave.h"
#include "tools/flashCards/rules/FlashCards.h"

namespace vistrel {

class ZdButton;
class ZdLabelSizeColor;
class ZdLoadSaveToolfileDialog;

namespace flashcards {
class EditCardsView;
class ShowCardsView;
} // namespace flashcards

/// Flash cards: the teacher makes a deck of words, pictures or both, and shows it card by card, timed or by hand.
/// Kept in the document and as a flash-card file of its own, both the same JSON object.
class FlashCardsDocClass_593 final : public ToolAppBaseLoadSave {
public:
    static constexpr int ID = 593;

    FlashCardsDocClass_593();

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    const Ref<LanguageObject>& language() const { return lang; }
    flashcards::FlashCardSettings& settings() { return _settings; }
    const Ref<Sprite>& menu() const { return _menu; }
    int mode() const { return _mode; }
    Ref<ZdButton> startButton() const { return _btStart; }
    Ref<ZdButton> restartButton() const { return _btRestart; }
    Ref<flashcards::EditCardsView> editView() const { return _editor; }
    Ref<flashcards::ShowCardsView> showView() const { return _show; }
    QString title() const;
    Ref<FileDataModel> fileRecord() const { return currentFile(); }
    /// Shows the controls of the mode.
    void updateView();
    /// A row of a restored deck fetches its picture, and later reports once whether it came in.
    void registerPictureLoad();
    void updateLoadingCount(bool loaded);
    /// While a restored deck fetches its pictures.
    bool loadingPictures() const { return _picturesLoading > 0; }
    QJsonObject saveJson() const;
    QImage createThumb();

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void buildMenu();
    void start();
    void edit();
    void askReset();
    void reset(bool openingFile);
    void addEmptyRows();
    void loadJson(const flashcards::FlashCardsState& state);
    void picturesDone();
    void gatherCards();
    void onFileLoaded(const QJsonValue& data);
    void describe(FileDataModel& file);

    int _mode = flashcards::FlashCardsState::EDITCARDS;
    QString _fileName;
    flashcards::FlashCardSettings _settings;
    Ref<ZdLabelSizeColor> _title;
    Ref<flashcards::EditCardsView> _editor;
    Ref<flashcards::ShowCardsView> _show;
    Ref<ZdButton> _btStart, _btReset, _btEdit, _btRestart, _btLoadSave;
    Ref<ZdLoadSaveToolfileDialog> _loadingDialog;
    int _picturesLoading = 0;
    bool _restoring = false;
    bool _pictureFailed = false;
};

} // namespace vistrel
