#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonArray>

#include <array>
#include <vector>

namespace vistrel {

class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdComboBox;
class ZdComboBoxEditable;
class ZdGridLayout;
class ZdLabelH1;
class ZdMathQuestion;
class ZdSimplePageManager;

/// Makes practice sheets of sums: on its settings page the ranges of both numbers, the operators, how many sums and
/// four options; on its sums page the sums in blocks of five, whose answers are revealed one by one or all at once,
/// and which print as one page of questions over their answers.
class SommenmakerDocClass_523 final : public ToolAppBase {
public:
    static constexpr int ROWS_PER_BLOCK = 5, MOST_SUMS = 20;
    static constexpr double CELL_WIDTH = 350, CELL_HEIGHT = 180, GRID_SCALE = 1.1;
    static constexpr int SHEET_WIDTH = 2200, SHEET_HEIGHT = 3200;

    SommenmakerDocClass_523();

    QString saveState() override;
    void destroy() override;

    const std::vector<Ref<ZdMathQuestion>>& questionAnswers() const { return _questionAnswers; }
    const QJsonArray& questionSaveInformation() const { return _questionSaveInformation; }
    Ref<ZdGridLayout> grid() const { return _myGrid; }
    int activePage() const;
    /// The four ranges: first minimum and maximum, second minimum and maximum.
    std::array<int, 4> ranges() const { return _values; }
    int numberOfQuestions() const { return _numberOfQuestions; }
    /// The sheet as it goes to the printer, questions on top and answers below.
    Ref<Sprite> makeSheet();

    void generateQuestions();
    void showCorrectAnswers();
    void CallToPrintFunctie();

private:
    enum Range { FIRST_MIN, FIRST_MAX, SECOND_MIN, SECOND_MAX };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void setupSettingsPage();
    void setupQuestionsPage();
    Ref<ZdComboBoxEditable> makeRangeField(Range range);
    void rangeChanged(Range range);
    void checkMinMax(Range minimum);
    void kommagetallen();
    void createQuestions();
    void opnieuwClicked();
    void showPage(int page);
    Ref<ZdMathQuestion> makeRow(const QJsonObject& question, int width, bool several);
    void addRows(const std::vector<Ref<ZdMathQuestion>>& rows);
    void clearRows();
    QJsonObject getSaveData() const;
    QJsonArray getQuestionsSaveData() const;
    void loadSettings(const QJsonObject& data);
    void loadCalculations(const QJsonArray& questions);

    Ref<ZdSimplePageManager> _pages;
    Ref<Sprite> _settingsPage, _questionsPage;
    Ref<XRow> _menuRow;
    Ref<ZdButton> _opnieuwButton, _laatDeUitkomstZien, _myPrintButton, _makeButton;
    std::array<Ref<ZdComboBoxEditable>, 4> _rangeFields;
    std::array<int, 4> _values{1, 10, 1, 10};
    Ref<ZdCheckbox> _plusCheckbox, _minusCheckbox, _multiplyCheckbox, _divideCheckbox;
    Ref<ZdCheckbox> _vlekSommenCheckbox, _afgerondeSommen, _tientalllenOverschrijdingCheckbox,
        _restwaardeDeelsomCheckbox;
    Ref<ZdComboBox> _sumAmountDropDown, _commaNumbersDropDown;
    Ref<DisplayObject> _commaLabel;
    int _numberOfQuestions = MOST_SUMS;
    int _numberOfDecimals = 1;
    Ref<ZdLabelH1> _myQuestionTitle;
    Ref<ZdGridLayout> _myGrid;
    std::vector<Ref<YColumn>> _blocks;
    std::vector<Ref<ZdMathQuestion>> _questionAnswers;
    QJsonArray _questionSaveInformation;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
