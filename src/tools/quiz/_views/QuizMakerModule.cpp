/*
 * Edits a quiz on one of two pages, its settings or a single question, beside a scrolling list of
 * the questions. _editing decides between them: below 0 stands for the settings, any other value
 * is the index of the open question. keepEdits writes the fields of that page back to the config
 * or the question manager, and adding, previewing, opening and saving call it first, as does
 * moving to another page. rebuildList then redraws the list, its marks and the menu from _editing
 * and the manager's questions.
 */
#include "tools/quiz/_views/QuizMakerModule.h"

#include "core/models/SelectMediaModel.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_views/QuestionViewer.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::quiz {

namespace {
constexpr double LIST_X = 10, LIST_WIDTH = 160, ROW = 33;
/// Far more than a list button holds.
constexpr int MOST_LIST_TEXT = 60;
constexpr double EDIT_X = 190, EDIT_WIDTH = 640;
constexpr Rgb PALE = 0xDEE8F3;

Ref<ZdLabelSizeColor> caption(const QString& text, double size = 16)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text, .size = size, .width = 300});
}

Ref<ZdInputField> input(const QString& placeholder, double width, int maxChars)
{
    const auto field = make<ZdInputField>(QString(), placeholder, width);
    field->setMaxChars(maxChars);
    return field;
}

/// A field of seconds, empty for no limit. Three digits reach past the longest time that is kept, so a larger number
/// turns into that time as it is typed: the field shows what the quiz keeps and plays.
Ref<ZdInputField> timeInput(const QString& placeholder)
{
    const auto field = input(placeholder, 120, 3);
    field->setRestrict(QStringLiteral("0-9"));
    // Without the delay the correction comes with the keystroke and not some time after it.
    field->setUseDelayedChangeCall(false);
    // A plain pointer is captured, since a counted reference to the field inside the field's own
    // callback would keep it alive.
    field->setOnChange({field, [shown = &*field] {
                            // The new text equals MOST_TIME, so a change call set off by it does
                            // not correct again.
                            if (toInt(shown->text()) > QuizQuestion::MOST_TIME)
                                shown->setText(QString::number(QuizQuestion::MOST_TIME));
                        }});
    return field;
}

/// What a field of seconds holds, 0 for no limit.
int seconds(const Ref<ZdInputField>& field)
{
    // Clamped on reading as well, so a number that came into the field other than by typing also
    // stays within 0 and MOST_TIME.
    return field->text().isEmpty() ? 0 : std::clamp(toInt(field->text()), 0, QuizQuestion::MOST_TIME);
}

// Index 0 with the text "What is", a line break and "two?" gives "1 What is two?", as simplified()
// turns line breaks and runs of spaces into single spaces. The question goes in last, so a "%1"
// typed in it is not taken for a place to fill.
QString listText(int index, const QuizQuestion& question)
{
    // The button shortens it to its width: as much of the question as fits, which in German is often more than its
    // first word or two, where the questions of one quiz tend to begin alike.
    return QStringLiteral("%1 %2").arg(index + 1).arg(question.text.simplified().left(MOST_LIST_TEXT));
}
} // namespace

QuizMakerModule::QuizMakerModule(const Ref<QuizConfig>& config) : QuizModuleBase(config)
{
    setName("quizMakerModule");
    graphics().clear();
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, QuizConfig::width, QuizConfig::pageHeight});
    graphics().fillRect({LIST_X + LIST_WIDTH + 9, 10, 1, QuizConfig::pageHeight - 20}, PALE);

    _list->setPosition(LIST_X, 10);
    _headerButton = addChild(make<ZdButton>(ZdButton::Options{.label = text("quizSettings"),
                                                              .width = LIST_WIDTH,
                                                              .height = 30,
                                                              .onClick = {this, &QuizMakerModule::editHeader},
                                                              .multiLine = false}));
    _headerButton->setName("quizSettings");
    _headerButton->setPosition(LIST_X, 10);
    // The two arrows share the width of the list: each is 78 wide, with 4 between them.
    _up = addChild(make<ZdButton>(ZdButton::Options{
        .label = QStringLiteral("▲"), .width = (LIST_WIDTH - 4) / 2, .height = 27, .onClick = {this, [this] {
                                                                                                   scrollList(-1);
                                                                                               }}}));
    _down = addChild(make<ZdButton>(ZdButton::Options{
        .label = QStringLiteral("▼"), .width = (LIST_WIDTH - 4) / 2, .height = 27, .onClick = {this, [this] {
                                                                                                   scrollList(1);
                                                                                               }}}));
    _up->setPosition(LIST_X, QuizConfig::pageHeight - 37);
    _down->setPosition(LIST_X + LIST_WIDTH / 2 + 2, QuizConfig::pageHeight - 37);

    buildHeaderPage();
    buildQuestionPage();

    _addButton = addMenuButton("addQuestion", {this, &QuizMakerModule::addQuestion});
    _removeButton = addMenuButton("removeQuestion", {this, &QuizMakerModule::removeQuestion});
    _previewButton =
        addMenuButton("preview", {this, [this] {
                                      // The viewer is given the manager's copy of the question, so
                                      // what stands in the fields has to reach the manager first.
                                      keepEdits();
                                      const Ref<QuizModuleManager> manager = this->config()->moduleManager;
                                      const auto questions = manager->questionManager();
                                      // Also true on the settings page, where _editing is below 0
                                      // and there is no question to show.
                                      if (_editing < 0 || _editing >= questions->questionCount())
                                          return;
                                      // The counter starts at 1: index 2 of eight questions reads
                                      // "3 / 8".
                                      manager->questionView()->showQuestion(
                                          questions->getQuestion(_editing),
                                          QStringLiteral("%1 / %2").arg(_editing + 1).arg(questions->questionCount()));
                                      manager->switchModule(quizModuleTypes::VIEW);
                                  }});
    addMenuButton("saveQuiz", {this, &QuizMakerModule::saveQuiz}, true);
    addMenuButton("openQuiz",
                  {this,
                   [this] {
                       keepEdits();
                       askForQuiz(quizModuleTypes::MAKER);
                   }},
                  true);
    // Comes last, because editHeader ends in rebuildList, which works on the arrows, the settings
    // button and the menu buttons made above.
    editHeader();
}

void QuizMakerModule::buildHeaderPage()
{
    _headerPage->setPosition(EDIT_X, 10);
    double y = 0;
    // Takes y by reference and moves it on. The label stands at y and the field 24 below it; a
    // field 30 high in the first row puts the next one at 24 + 30 + 12 = 66.
    const auto row = [&](const char* key, const Ref<ZdInputField>& field, double height = 0) {
        const auto label = _headerPage->addChild(caption(text(key)));
        label->setY(y);
        _headerPage->addChild(field);
        field->setPosition(0, y + 24);
        // Set before y moves on, as the next row is placed by the field's final height.
        if (height > 0)
            field->setMultiline(true, true, height);
        y = field->y() + field->height() + 12;
    };
    // The title and the description leave room for the title picture on their right.
    _title = input(text("inputTitle"), EDIT_WIDTH - 150, 100);
    row("quizTitle", _title);
    // The config must hold the new title before titleUpdate passes it on. updateConfig reads all
    // four settings fields, so this handler must not run before the ones below have been made.
    _title->setOnChange({this, [this] {
                             updateConfig();
                             titleUpdate(this->config()->quizTitle, quizTitleUpdateEvent::POSITIONLEFT);
                         }});
    _description = input(text("inputDescription"), EDIT_WIDTH - 150, 500);
    row("quizDescription", _description, 90);
    _time = timeInput(text("noTimeLimit"));
    row("quizTime", _time);
    _remark = input(text("inputRemark"), EDIT_WIDTH, 200);
    row("quizRemark", _remark);

    _imageFrame = _headerPage->addChild(make<Sprite>());
    // The frame starts at 640 - 135 = 505 and the title and description end at 490, which leaves
    // 15 between them.
    _imageFrame->setPosition(EDIT_WIDTH - 135, 24);
    _imageButton =
        _headerPage->addChild(make<ZdButton>(ZdButton::Options{.label = text("chooseImage"),
                                                               .width = 135,
                                                               .height = 27,
                                                               .onClick = {this, &QuizMakerModule::chooseImage},
                                                               .multiLine = false}));
    _imageButton->setName("chooseImage");
    _imageButton->setPosition(EDIT_WIDTH - 135, 24 + 100 + 6);
    showImage();
}

void QuizMakerModule::buildQuestionPage()
{
    _questionPage->setPosition(EDIT_X, 10);
    _questionHeading = _questionPage->addChild(caption({}, 20));
    double x = 0;
    // The order has to match the values of QuestionCategory: showCategory turns the index into a
    // category, and categoryButton a category into the index.
    const std::array<std::pair<QuestionCategory, const char*>, 3> kinds{
        std::pair{QuestionCategory::MultipleChoice, "multipleChoice"},
        std::pair{QuestionCategory::Open, "openQuestion"}, std::pair{QuestionCategory::SubPage, "subPage"}};
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const auto [category, key] = kinds.at(index);
        const auto button = _questionPage->addChild(
            make<ZdButton>(ZdButton::Options{.label = text(key),
                                             .height = 27,
                                             .onClick = {this, [this, category] { setCategory(category); }},
                                             .autoSize = true,
                                             .autoSizePadding = 30,
                                             .multiLine = false}));
        button->setName(key);
        button->setPosition(EDIT_WIDTH - 0, 0);
        _categories.at(index) = button;
    }
    // Placed from the right edge backwards, once the widths that follow from the labels are known.
    // Widths of 100, 90 and 80 put the buttons at x 360, 465 and 560, with 5 between them.
    for (auto at = _categories.rbegin(); at != _categories.rend(); ++at) {
        x += (*at)->width();
        (*at)->setX(EDIT_WIDTH - x);
        x += 5;
    }
    _questionText = _questionPage->addChild(input(text("inputQuestion"), EDIT_WIDTH, QuizQuestion::MOST_TEXT));
    _questionText->setMultiline(true, true, 70);
    _questionText->setPosition(0, 36);
    // The question is stored before the list is rebuilt, because listText reads the manager's
    // copy. The options, the weighing and the time do not show in the list and wait for the next
    // keepEdits.
    _questionText->setOnChange({this, [this] {
                                    keepEdits();
                                    rebuildList();
                                }});

    _optionsArea = _questionPage->addChild(make<Sprite>());
    _optionsArea->setY(120);
    const Ref<QuizConfig> config = this->config();
    for (std::size_t index = 0; index < _optionTexts.size(); ++index) {
        const double y = double(index) * 44;
        // The shape at an index belongs to the text field and the checkbox at the same index;
        // their order is the order of the options in the question.
        const auto shape = _optionsArea->addChild(config->shapeIcon(int(index), QuizConfig::shapeColor.at(index), 28));
        shape->setPosition(2, y + (34 - shape->height()) / 2);
        _optionTexts.at(index) = _optionsArea->addChild(input(text("inputOption"), 470, 120));
        _optionTexts.at(index)->setPosition(45, y);
        _correct.at(index) = _optionsArea->addChild(make<ZdCheckbox>(text("correctAnswer")));
        _correct.at(index)->setPosition(530, y + 6);
    }

    // Clears four option rows of 44 from y 120: 120 + 176 + 10 = 306. The 4 is written out, while
    // the loop above follows the size of _optionTexts, so the two have to change together.
    const double bottom = 120 + 4 * 44 + 10;
    const auto weighing = _questionPage->addChild(caption(text("weighing")));
    weighing->setPosition(0, bottom + 4);
    const auto minus = _questionPage->addChild(make<ZdButton>(
        ZdButton::Options{.label = "-", .width = 27, .onClick = {this, [this] { changeWeighing(-1); }}}));
    minus->setName("weighingDown");
    minus->setPosition(weighing->width() + 10, bottom);
    _weighingValue = _questionPage->addChild(caption("1", 18));
    _weighingValue->setPosition(minus->x() + 36, bottom + 2);
    const auto plus = _questionPage->addChild(
        make<ZdButton>(ZdButton::Options{.label = "+", .width = 27, .onClick = {this, [this] { changeWeighing(1); }}}));
    plus->setName("weighingUp");
    plus->setPosition(minus->x() + 64, bottom);

    const auto time = _questionPage->addChild(caption(text("questionTime")));
    time->setPosition(300, bottom + 4);
    _questionTime = _questionPage->addChild(timeInput(text("noTimeLimit")));
    _questionTime->setPosition(time->x() + time->width() + 10, bottom);
}

void QuizMakerModule::activateListeners(bool on)
{
    QuizModuleBase::activateListeners(on);
    // While a question is previewed the maker's commands stay in the bar, and show that they wait for the maker.
    for (const auto& button : _leftButtons)
        button->setButtonEnabled(on);
    for (const auto& button : _rightButtons)
        button->setButtonEnabled(on);
    // The fields of both pages are switched together, whichever page is visible, so moving between
    // pages needs no switching of its own.
    for (const auto& field : {_title, _description, _time, _remark, _questionText, _questionTime})
        field->activateListeners(on);
    for (std::size_t index = 0; index < _optionTexts.size(); ++index) {
        _optionTexts.at(index)->activateListeners(on);
        _correct.at(index)->activateListeners(on);
    }
}

void QuizMakerModule::moduleShown()
{
    // The fields are filled again from the config and the manager on each showing, so a quiz
    // changed there in the meantime appears here.
    updateView();
    titleUpdate(config()->quizTitle, quizTitleUpdateEvent::POSITIONLEFT);
}

// Reads the settings fields without touching the config. Spaces at the ends are cut from the texts
// here, while the fields keep them.
QJsonObject QuizMakerModule::headerAsTyped() const
{
    return {{"title", _title->text().trimmed()},
            {"description", _description->text().trimmed()},
            {"time", seconds(_time)},
            {"remark", _remark->text().trimmed()}};
}

void QuizMakerModule::updateConfig()
{
    const Ref<QuizConfig> config = this->config();
    const QJsonObject header = headerAsTyped();
    config->quizTitle = header["title"].toString();
    config->quizDescription = header["description"].toString();
    config->quizTime = header["time"].toInt();
    config->quizRemark = header["remark"].toString();
}

void QuizMakerModule::updateView()
{
    const Ref<QuizConfig> config = this->config();
    _title->setText(config->quizTitle);
    _description->setText(config->quizDescription);
    // No limit is kept as 0 but shown as an empty field, which lets the placeholder say so;
    // seconds() turns the empty field back into 0.
    _time->setText(config->quizTime > 0 ? QString::number(config->quizTime) : QString());
    _remark->setText(config->quizRemark);
    showImage();
    const Ref<QuizModuleManager> manager = config->moduleManager;
    const auto questions = manager->questionManager();
    // Gives the question manager a way to read the question as it stands in the fields. The
    // callback leads into this module, so destroy takes it back. The module manager has to exist
    // by now, unlike in the constructor's call of editHeader.
    questions->setEditedQuestion({this, &QuizMakerModule::editedQuestion});
    // A quiz with fewer questions may have taken the place of the one before; an index past its
    // end falls back to the settings.
    if (_editing >= questions->questionCount())
        _editing = -1;
    // Neither call starts with keepEdits here: editHeader does so when a question was open, and
    // editQuestion when the index changes. The manager's questions and the config therefore come
    // before what the fields showed until now.
    _editing < 0 ? editHeader() : editQuestion(_editing);
}

// Goes by _editing and not by which page is visible. When this is called, _editing must still name
// the page the fields were filled for, or one question's text ends up in another.
void QuizMakerModule::keepEdits()
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    if (_editing < 0)
        updateConfig();
    else
        manager->questionManager()->setQuestion(_editing, editedQuestion());
}

void QuizMakerModule::editHeader()
{
    // Has to come before _editing is changed, while it still names the question in the fields.
    // removeQuestion sets -1 beforehand, so nothing is written for a question that is gone.
    if (_editing >= 0)
        keepEdits();
    _editing = -1;
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    // The check lets the constructor call this before the config has a manager.
    if (manager)
        manager->questionManager()->setCurrentQuestion(-1);
    _headerPage->setVisible(true);
    _questionPage->setVisible(false);
    rebuildList();
}

void QuizMakerModule::editQuestion(int index)
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    const auto questions = manager->questionManager();
    // With no such question, as in an empty quiz, the settings open instead.
    if (index < 0 || index >= questions->questionCount())
        return editHeader();
    // With the index unchanged the manager's copy wins over the fields. addQuestion and updateView
    // rely on this, since the fields still show something else when they call.
    if (_editing != index)
        keepEdits();
    _editing = index;
    questions->setCurrentQuestion(index);
    const QuizQuestion& question = questions->getQuestion(index);
    _questionHeading->setText(text("question") + " " + QString::number(index + 1));
    _questionText->setText(question.text);
    for (std::size_t option = 0; option < _optionTexts.size(); ++option) {
        // Rows past the question's own answers are emptied, so nothing is left in them of the
        // question shown before. The test also keeps options.at within range.
        const bool there = int(option) < question.numberOfAnswers();
        _optionTexts.at(option)->setText(there ? question.options.at(option).text : QString());
        _correct.at(option)->setSelected(there && question.options.at(option).correct);
    }
    // The member holds the value and the label merely shows it; editedQuestion reads the member.
    _weighing = question.weighing;
    _weighingValue->setText(QString::number(_weighing));
    _questionTime->setText(question.time > 0 ? QString::number(question.time) : QString());
    // Set before showCategory, which marks the buttons and shows or hides the options by it.
    _category = question.category;
    showCategory();
    _headerPage->setVisible(false);
    _questionPage->setVisible(true);
    rebuildList();
}

// Puts a question together from the fields, along with _category and _weighing, which have no
// input field. It changes nothing, so the question manager can call it at any time between edits.
QuizQuestion QuizMakerModule::editedQuestion() const
{
    QuizQuestion question{.category = _category,
                          .text = _questionText->text().trimmed(),
                          .options = {},
                          .weighing = _weighing,
                          .time = seconds(_questionTime)};
    // The other categories are returned without options, even while the hidden rows still hold
    // text. That text shows again if the category is switched back before the rows are filled
    // anew.
    if (_category == QuestionCategory::MultipleChoice) {
        // Options are kept up to the last one filled in, so that an empty one in between shows as unfinished.
        int last = -1;
        for (std::size_t option = 0; option < _optionTexts.size(); ++option) {
            // A ticked box counts as filled in even without text, so the mark of a right answer is
            // not lost.
            if (!_optionTexts.at(option)->text().trimmed().isEmpty() || _correct.at(option)->selected())
                last = int(option);
        }
        // Rows of "a", "", "c" and "" give a `last` of 2 and so three options, the middle one
        // empty. With nothing filled in `last` stays -1 and no option is added.
        for (int option = 0; option <= last; ++option)
            question.options.push_back(
                {_optionTexts.at(std::size_t(option))->text().trimmed(), _correct.at(std::size_t(option))->selected()});
    }
    return question;
}

void QuizMakerModule::setCategory(QuestionCategory category)
{
    // Changes the member and the display alone; the question manager gets the new category with
    // the next keepEdits.
    _category = category;
    showCategory();
}

void QuizMakerModule::showCategory()
{
    for (std::size_t index = 0; index < _categories.size(); ++index) {
        const bool on = QuestionCategory(index) == _category;
        _categories.at(index)->setChecked(on);
    }
    // Hides the rows without emptying them.
    _optionsArea->setVisible(_category == QuestionCategory::MultipleChoice);
}

Ref<ZdButton> QuizMakerModule::categoryButton(QuestionCategory category) const
{
    return _categories.at(std::size_t(category));
}

void QuizMakerModule::changeWeighing(int step)
{
    // Keeps the weighing from 1 to 10: a step up from 10 gives 11 and is brought back to 10.
    _weighing = std::clamp(_weighing + step, 1, 10);
    _weighingValue->setText(QString::number(_weighing));
}

void QuizMakerModule::rebuildList()
{
    // The buttons are made anew each time, so the index held by each one's click matches the
    // question's place after adding or removing.
    for (const auto& button : _listButtons) {
        removeChild(button);
        button->destroy();
    }
    _listButtons.clear();
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    // Without a manager there are no questions to list, and the list stays empty.
    if (!manager)
        return;
    const auto questions = manager->questionManager();
    const int count = questions->questionCount();
    // Brings the open question into view, as the last row where there are enough before it. If ten
    // were visible, opening index 14 from the top would give 14 - 10 + 1 = 5 and show 5 to 14.
    if (_editing >= 0 && (_editing < _listTop || _editing >= _listTop + VISIBLE_QUESTIONS))
        _listTop = std::max(0, _editing - VISIBLE_QUESTIONS + 1);
    // Brings back a top that scrolling or removing has put out of range: with 12 questions and ten
    // visible the highest is 2. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow.
    _listTop = std::clamp(_listTop, 0, std::max(0, count - VISIBLE_QUESTIONS));
    _headerButton->setChecked(_editing < 0);
    for (int index = _listTop; index < std::min(count, _listTop + VISIBLE_QUESTIONS); ++index) {
        const QuizQuestion& question = questions->getQuestion(index);
        const auto button =
            addChild(make<ZdButton>(ZdButton::Options{.label = listText(index, question),
                                                      .width = LIST_WIDTH,
                                                      .height = 30,
                                                      .align = TextAlign::Left,
                                                      .onClick = {this, [this, index] { editQuestion(index); }},
                                                      .multiLine = false}));
        button->setName(QStringLiteral("question%1").arg(index + 1));
        // The settings button has the first row, hence the + 1: the first question shown stands at
        // y 43 and the next at 76.
        button->setPosition(LIST_X, 10 + ROW * (index - _listTop + 1));
        button->setChecked(index == _editing);
        _listButtons.push_back(button);
    }
    _up->setVisible(_listTop > 0);
    _down->setVisible(_listTop + VISIBLE_QUESTIONS < count);
    _removeButton->setVisible(_editing >= 0);
    _previewButton->setVisible(_editing >= 0);
    // Called once the two menu buttons have changed their visibility, so that the menu is laid out
    // for what is shown.
    placeMenu();
}

Ref<ZdButton> QuizMakerModule::listButton(int index) const
{
    for (const auto& button : _listButtons) {
        // The name carries the question's number and not its row, so this holds however far the
        // list is scrolled. A question out of view has no button, and the result is then empty.
        if (button->name() == QStringLiteral("question%1").arg(index + 1))
            return button;
    }
    return {};
}

void QuizMakerModule::scrollList(int step)
{
    // Moves by a whole page and may go past either end; rebuildList brings it back into range.
    _listTop += step * VISIBLE_QUESTIONS;
    const int editing = _editing;
    // An index below 0 for the length of the rebuild keeps rebuildList from pulling the list back
    // to the open question, which would undo the scrolling.
    _editing = -2;
    rebuildList();
    _editing = editing;
    // The rebuild marked the settings as open because of the -2, so the marks are set again from
    // the real index. With the settings open, -1 gives the name "question0", which no button has.
    _headerButton->setChecked(_editing < 0);
    for (const auto& button : _listButtons)
        button->setChecked(button->name() == QStringLiteral("question%1").arg(_editing + 1));
}

void QuizMakerModule::addQuestion()
{
    keepEdits();
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    QuizQuestion question;
    // Starts with four empty options. editedQuestion drops empty rows at the end, so the ones left
    // untouched are gone after the next keepEdits.
    question.options = {{}, {}, {}, {}};
    const int at = manager->questionManager()->addQuestion(question, _editing);
    // A negative index means that no question was added, and the open page stays.
    if (at >= 0) {
        // Set beforehand so that editQuestion takes the new question as the open one and fills the
        // fields without writing the old ones back.
        _editing = at;
        editQuestion(at);
    }
}

void QuizMakerModule::removeQuestion()
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    if (_editing < 0)
        return;
    const auto questions = manager->questionManager();
    const int removed = _editing;
    // Cleared before the removal, so that the keepEdits in editQuestion writes the settings and
    // not the removed question's fields.
    _editing = -1;
    questions->removeQuestion(removed);
    // The question that moves up into the gap is opened: removing index 2 of five opens 2 again,
    // removing the last, 4, opens 3. When none is left the settings open.
    questions->questionCount() > 0 ? editQuestion(std::min(removed, questions->questionCount() - 1)) : editHeader();
}

void QuizMakerModule::chooseImage()
{
    const Ref<QuizConfig> config = this->config();
    const auto request = make<SelectMediaModel>(config->document, ToolsBridgeTypes::IMAGE);
    request->onComplete = {this, [this](const Ref<SelectMediaModel>& chosen) {
                               // Without a key nothing was chosen, and the present picture stays.
                               if (chosen->imageKey.isEmpty())
                                   return;
                               this->config()->setQuizImageKey(chosen->imageKey);
                               showImage();
                           }};
    config->toolBridge->showMediaBrowser(request);
}

void QuizMakerModule::showImage()
{
    _imageFrame->removeChildren();
    _imageFrame->graphics().clear();
    DrawRoundedBox::drawContentBox(_imageFrame->graphics(), {0, 0, 135, 100}, {.color = PALE});
    const Ref<QuizConfig> config = this->config();
    if (!config->hasQuizImage()) {
        const auto icon = _imageFrame->addChild(config->toolBridge->getIcon(Icons::ICONIMAGES, 0x90B2D7));
        icon->setPosition((135 - icon->width()) / 2, (100 - icon->height()) / 2);
        return;
    }
    // The picture comes through a callback, so it and the frame are both checked when it arrives;
    // without a picture the empty frame stays.
    config->getQuizImageBitmapData({this, [this](const Ref<BitmapData>& picture) {
                                        if (!picture || !_imageFrame)
                                            return;
                                        // Cleared again, because an earlier request may have put
                                        // its picture into the frame in the meantime.
                                        _imageFrame->removeChildren();
                                        const auto shown = _imageFrame->addChild(make<Bitmap>(picture));
                                        // Fits the picture into 131 by 96 in its own proportions,
                                        // worked out before scaling changes its width. 800 by 600
                                        // gives the smaller of 0.164 and 0.16, so 128 by 96,
                                        // placed at (3.5, 2). A smaller picture is enlarged in the
                                        // same way.
                                        const double scale = std::min(131 / shown->width(), 96 / shown->height());
                                        shown->setScaleX(scale);
                                        shown->setScaleY(scale);
                                        shown->setPosition((135 - shown->width()) / 2, (100 - shown->height()) / 2);
                                    }});
}

void QuizMakerModule::saveQuiz()
{
    // Has to come before incompleteQuestions, so that the question still open is judged by what is
    // in its fields.
    keepEdits();
    rebuildList();
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    const auto unfinished = manager->questionManager()->incompleteQuestions();
    if (unfinished.empty())
        return saveChecked(0);
    // Unfinished questions do not rule out saving: saveChecked runs once the dialog is answered,
    // and closing the dialog ends the save.
    askDialog(quizDialogTypes::INCOMPLETE, {this, &QuizMakerModule::saveChecked}, 0);
}

void QuizMakerModule::saveChecked(int)
{
    const Ref<QuizConfig> config = this->config();
    // The contents are handed over as a function, so the quiz is put together when they are asked
    // for, while the title is fixed here. A quiz without a title goes under the text for "title".
    saveToStore({.fileKind = quizFileTypes::QUIZ,
                 .data = {this,
                          [this] {
                              const Ref<QuizModuleManager> manager = this->config()->moduleManager;
                              return jsonText(manager->quizLoadSave()->saveQuiz());
                          }},
                 .title = config->quizTitle.isEmpty() ? text("title") : config->quizTitle,
                 .savingDialog = quizDialogTypes::SAVING,
                 .savedDialog = quizDialogTypes::SAVED,
                 .onSaved = {this, &QuizMakerModule::savedAnswer},
                 .overwrite = true});
}

void QuizMakerModule::savedAnswer(int answer)
{
    const Ref<QuizConfig> config = this->config();
    const Ref<QuizModuleManager> manager = config->moduleManager;
    if (answer == 0) {
        // The quiz goes through its saved form into quizModel, so the player starts from the data
        // a save writes and not from the maker's fields.
        const auto loader = manager->quizLoadSave();
        loader->loadedQuizData(loader->saveQuiz(), config->quizModel);
        manager->switchModule(quizModuleTypes::PLAYER, true, false);
    } else if (answer == 1) {
        // Any number other than 0 and 1 leaves the maker open.
        manager->switchModule(quizModuleTypes::MODULECHOICE, true, false);
    }
}

void QuizMakerModule::destroy()
{
    // The callback set in updateView leads into this module, so it is taken back before the base
    // class takes the module down.
    if (const Ref<QuizConfig> config = _config)
        if (const Ref<QuizModuleManager> manager = config->moduleManager)
            // The manager may have let go of its questions already, as it does when the tool closes.
            if (const Ref<QuestionManager> questions = manager->questionManager())
                questions->setEditedQuestion({});
    QuizModuleBase::destroy();
}

} // namespace vistrel::quiz
