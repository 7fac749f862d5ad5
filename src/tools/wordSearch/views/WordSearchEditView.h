#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/wordSearch/rules/WordSearchFile.h"

namespace vistrel {

class WordSearchDocClass_459;
class ZdButton;
class ZdComboBox;
class ZdInputFieldScrollable;
class ZdRadioGroup;

namespace wordsearch {

/// Where the teacher types the words and chooses the board, the letters, the list's order and the directions.
class WordSearchEditView final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit WordSearchEditView(WordSearchDocClass_459& tool);

    /// Whether the list holds 1 to 30 words of at most 30 characters. With an alert and a callback it says what is
    /// wrong, and then calls back whether to go on all the same.
    bool checkForValidInput(bool useAlert, Callback<void(bool)> onAlert = {});
    WordSearchSettingsModel createPuzzleSettingsModel() const;
    void showAlert(const QString& title, const QString& description, Callback<void()> onClose = {});
    EditRecord saveState() const;
    void loadState(const EditRecord& record);
    void loadOldState(const QString& text);
    void reset();
    void destroy() override;

    QString text() const;
    void setText(const QString& text);
    const Ref<ZdInputFieldScrollable>& input() const { return _scrollableInput; }
    const Ref<ZdComboBox>& boardSize() const { return _cbBoardSize; }
    /// Forwards straight, backwards straight, forwards diagonal, backwards diagonal.
    Ref<ZdButton> directionButton(int index) const { return _directions.at(std::size_t(index)); }
    const Ref<ZdRadioGroup>& lettersChoice() const { return _rbgLetters; }
    const Ref<ZdRadioGroup>& letterTypeChoice() const { return _rbgLetterType; }
    const Ref<ZdRadioGroup>& orderChoice() const { return _rbgOrder; }

private:
    void buildPanel();
    Ref<ZdRadioGroup> radioRow(const char* labelKey, const std::vector<const char*>& keys, double y, bool stacked);
    Ref<ZdButton> directionButton(double x, double y, double angle1, double angle2, Callback<void()> onClick);
    void onStraightClick(int which);
    void onDiagonalClick(int which);
    void showDirections();
    void textChanged();

    WordSearchDocClass_459& _tool;
    Ref<ZdInputFieldScrollable> _scrollableInput;
    Ref<ZdComboBox> _cbBoardSize;
    Ref<ZdRadioGroup> _rbgLetters, _rbgLetterType, _rbgOrder;
    std::vector<Ref<ZdButton>> _directions;
    std::vector<Ref<Sprite>> _arrows;
};

} // namespace wordsearch
} // namespace vistrel
