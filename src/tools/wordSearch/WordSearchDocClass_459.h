#pragma once

#include "toolFramework/ToolAppBaseLoadSave.h"
#include "tools/wordSearch/rules/WordSearchFile.h"

namespace vistrel {

class ZdButton;
class ZdFlyoutArea;
class ZdLabelSizeColor;

namespace wordsearch {
class WordSearchEditView;
class WordSearchPuzzleView;
} // namespace wordsearch

/// The word search: the teacher types words and chooses a board, the class finds the words in a grid of letters on
/// the board. Kept in the document and as a word-search file of its own, both the same JSON object.
class WordSearchDocClass_459 final : public ToolAppBaseLoadSave {
public:
    static constexpr int ID = 459;

    WordSearchDocClass_459();

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    const Ref<LanguageObject>& language() const { return lang; }
    bool isInEditMode() const { return _isInEditMode; }
    Ref<wordsearch::WordSearchEditView> editView() const { return _editor; }
    Ref<wordsearch::WordSearchPuzzleView> puzzleView() const { return _puzzle; }
    QString title() const;
    /// The file that Save writes to, if any.
    Ref<FileDataModel> fileRecord() const { return currentFile(); }
    /// The state object, as the file holds it.
    QJsonObject saveJson() const;
    /// Prints the puzzle on one page, with or without the words marked.
    void onPrintClick(bool solution);
    QImage createThumb();

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMenu();
    void onStart();
    void start();
    void edit();
    void askReset();
    void setEditMode(bool on);
    void updateTitle();
    void showTitle(const QString& text);
    void onFileLoaded(const QJsonValue& data);
    /// Gives false for what is no state of this tool, which changes nothing.
    bool loadJson(const QJsonValue& data);
    void refuseFile();

    bool _isInEditMode = true;
    QString _fileName;
    Ref<ZdLabelSizeColor> _title;
    Ref<wordsearch::WordSearchEditView> _editor;
    Ref<wordsearch::WordSearchPuzzleView> _puzzle;
    Ref<Sprite> _editMenu, _playMenu;
    Ref<ZdButton> _btPrint, _btLoadSave;
    Ref<ZdFlyoutArea> _printFlyout;
};

} // namespace vistrel
