#pragma once

#include "tools/quiz/_models/QuizQuestion.h"
#include "tools/quiz/_views/QuizModuleBase.h"

#include <array>

namespace vistrel {
class ZdCheckbox;
class ZdInputField;
class ZdLabelSizeColor;
} // namespace vistrel

namespace vistrel::quiz {

/// Where the teacher makes a quiz: its title, description, time, remark and title picture, and its questions of
/// three kinds (multiple choice with up to four options, open, and a page of text), kept in a list on the left. It
/// saves quiz files.
class QuizMakerModule final : public QuizModuleBase {
public:
    static constexpr int VISIBLE_QUESTIONS = 9;

    explicit QuizMakerModule(const Ref<QuizConfig>& config);

    void activateListeners(bool on) override;
    void moduleShown() override;
    /// Writes the header's inputs into the configuration.
    void updateConfig();
    /// The header as its inputs hold it now, under the names of a saved quiz, which updateConfig() would keep.
    QJsonObject headerAsTyped() const;
    /// Shows the quiz as it is now.
    void updateView();
    /// -1 for the quiz's header, else the question edited.
    int editing() const { return _editing; }
    void editHeader();
    void editQuestion(int index);
    void addQuestion();
    void removeQuestion();
    void saveQuiz();
    /// The question on screen, as its inputs say.
    QuizQuestion editedQuestion() const;

    Ref<ZdInputField> titleInput() const { return _title; }
    Ref<ZdInputField> descriptionInput() const { return _description; }
    Ref<ZdInputField> remarkInput() const { return _remark; }
    /// The seconds for each question of the quiz, and those of the question on screen.
    Ref<ZdInputField> quizTimeInput() const { return _time; }
    Ref<ZdInputField> questionTimeInput() const { return _questionTime; }
    Ref<ZdInputField> questionInput() const { return _questionText; }
    Ref<ZdInputField> optionInput(int index) const { return _optionTexts.at(std::size_t(index)); }
    Ref<ZdCheckbox> correctBox(int index) const { return _correct.at(std::size_t(index)); }
    Ref<ZdButton> categoryButton(QuestionCategory category) const;
    Ref<ZdButton> listButton(int index) const;

    void destroy() override;

private:
    void buildHeaderPage();
    void buildQuestionPage();
    void rebuildList();
    void keepEdits();
    void setCategory(QuestionCategory category);
    void showCategory();
    void changeWeighing(int step);
    void scrollList(int step);
    void chooseImage();
    void showImage();
    void saveChecked(int answer);
    void savedAnswer(int answer);

    Ref<Sprite> _list = addChild(make<Sprite>());
    Ref<ZdButton> _headerButton, _up, _down;
    std::vector<Ref<ZdButton>> _listButtons;
    int _listTop = 0;
    int _editing = -1;

    Ref<Sprite> _headerPage = addChild(make<Sprite>());
    Ref<ZdInputField> _title, _description, _time, _remark;
    Ref<ZdButton> _imageButton;
    Ref<Sprite> _imageFrame;

    Ref<Sprite> _questionPage = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _questionHeading;
    std::array<Ref<ZdButton>, 3> _categories;
    QuestionCategory _category = QuestionCategory::MultipleChoice;
    Ref<ZdInputField> _questionText, _questionTime;
    Ref<Sprite> _optionsArea;
    std::array<Ref<ZdInputField>, 4> _optionTexts;
    std::array<Ref<ZdCheckbox>, 4> _correct;
    Ref<ZdLabelSizeColor> _weighingValue;
    int _weighing = 1;
    Ref<ZdButton> _addButton, _removeButton, _previewButton;
};

} // namespace vistrel::quiz
