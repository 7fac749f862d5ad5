/*
 * Builds the results page by rebuilding its table and option panel from the quiz managers after
 * every change of view, page or selection. Showing the module first has the results manager set
 * its question results; everything after that reads them. The handlers only change the view, the
 * first row or the selected question and then call refresh(), which corrects the first row and
 * draws one page of rows. In the question view it also draws the options of the selected question.
 * Exporting and saving take their data from the same managers rather than from the visible rows,
 * so they don't depend on the page in view.
 */
#include "tools/quiz/_views/QuizResultsModule.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Json.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/system/FileDialog.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_logic/QuizSheet.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel::quiz {

namespace {
constexpr double TABLE_X = 20, TABLE_Y = 20, ROW_HEIGHT = 44, TABLE_WIDTH = 500;
// Measured inside a row, like the name column, which is 290 wide and so ends just before the bar
// at 300. The share follows at 438 and the mean time at 500.
constexpr double BAR_X = 300, BAR_WIDTH = 130;
constexpr double OPTIONS_X = 545;
constexpr Rgb PALE = 0xDEE8F3, BAR = 0x22B458, SELECTED = 0xFFF4CC;

// The width is fixed and autosizing is off, so a long text can't push the columns out of line.
Ref<ZdLabelSizeColor> cell(const QString& text, double size, double width, Rgb colour = BaseStyles::colorBlue)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = text, .size = size, .color = colour, .width = width, .autoSize = AutoSize::None});
}

// Line breaks and repeated spaces become single spaces first, so a question of several lines fits
// in one row. The ellipsis counts towards the limit: with 28, a longer text keeps 27 characters.
QString cut(const QString& text, int most)
{
    const QString plain = text.simplified();
    return plain.size() > most ? plain.left(most - 1) + QStringLiteral("…") : plain;
}

/// A name or a question in its column: one of wide letters that the count of letters lets through is shortened further
/// until it fits, so that it never runs under the bar beside it or is cut through a letter.
Ref<ZdLabelSizeColor> fittedCell(const QString& text, double size, double width)
{
    auto label = cell(text, size, width);
    QString shown = text;
    const auto field = label->labelTextField();
    // The gutter on both sides takes up part of the width, so it is subtracted before comparing.
    // The loop ends at one character at the latest, even if that is still too wide.
    while (shown.size() > 1 && field->textWidth() > width - 2 * TextField::GUTTER) {
        // Once there is an ellipsis, it has to go together with one letter, or the text would
        // never get shorter: "Wide" becomes "Wid…" and then "Wi…". A text that cut() has already
        // shortened starts with the two-character step.
        shown.chop(shown.endsWith(QChar(0x2026)) ? 2 : 1);
        label->setText(shown.trimmed() + QChar(0x2026));
        shown = label->text();
    }
    return label;
}
} // namespace

// The share is a fraction from 0 to 1, so 0.666 gives "67 %". A missing share gives a dash, which
// keeps "no data" apart from a real "0 %".
QString QuizResultsModule::shareText(std::optional<double> share)
{
    return share ? QStringLiteral("%1 %").arg(std::lround(*share * 100)) : QStringLiteral("–");
}

// The table and option sprites already exist here, because their initialisers in the header run
// before this body. The controls are created once; refresh() only shows, hides or checks them.
QuizResultsModule::QuizResultsModule(const Ref<QuizConfig>& config) : QuizModuleBase(config)
{
    setName("quizResultsModule");
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, QuizConfig::width, QuizConfig::pageHeight});
    _table->setPosition(TABLE_X, TABLE_Y);
    _options->setPosition(OPTIONS_X, TABLE_Y);
    _empty = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text("noResults"),
                                                                       .size = 22,
                                                                       .width = 700,
                                                                       .autoSize = AutoSize::None,
                                                                       .multiline = true,
                                                                       .align = TextAlign::Center}));
    _empty->setPosition(75, 180);
    _up = addChild(make<ZdButton>(
        ZdButton::Options{.label = QStringLiteral("▲"), .width = 60, .onClick = {this, [this] { scroll(-1); }}}));
    _down = addChild(make<ZdButton>(
        ZdButton::Options{.label = QStringLiteral("▼"), .width = 60, .onClick = {this, [this] { scroll(1); }}}));
    _up->setPosition(TABLE_X, 400);
    _down->setPosition(TABLE_X + 65, 400);
    _perQuestion = addMenuButton("perQuestion", {this, [this] { showView(View::PerQuestion); }});
    _perPlayer = addMenuButton("perPlayer", {this, [this] { showView(View::PerPlayer); }});
    // The export waits for the answer to a dialog, which exportAnswer() receives.
    addMenuButton("exportExcel",
                  {this, [this] { askDialog(quizDialogTypes::EXPORTEXCEL, {this, &QuizResultsModule::exportAnswer}); }},
                  true);
    addMenuButton("saveResults", {this, &QuizResultsModule::saveResults}, true);
}

void QuizResultsModule::activateListeners(bool on)
{
    QuizModuleBase::activateListeners(on);
}

void QuizResultsModule::moduleShown()
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    // This has to come before refresh(), which reads the shares from the results manager.
    manager->resultsManager()->setQuestionResults();
    _top = 0;
    _selected = 0;
    refresh();
}

void QuizResultsModule::showView(View view)
{
    _view = view;
    // A row position in one list means nothing in the other, so paging starts again. The selected
    // question is kept and is shown again on return to the question view.
    _top = 0;
    refresh();
}

void QuizResultsModule::selectQuestion(int index)
{
    // The index isn't checked here. refresh() checks it before reading the question, and one out
    // of range just leaves the option panel empty.
    _selected = index;
    refresh();
}

void QuizResultsModule::scroll(int step)
{
    // A step is a whole page of ROWS rows. Only the lower end is limited here, as refresh() knows
    // the length of the list and limits the upper end.
    _top = std::max(0, _top + step * ROWS);
    refresh();
}

void QuizResultsModule::drawBar(const Ref<Sprite>& row, QPointF at, double width, std::optional<double> share,
                                Rgb colour)
{
    Graphics& graphics = row->graphics();
    DrawRoundedBox::doDraw(graphics, {at.x(), at.y(), width, 18},
                           {.color = PALE, .borderWidth = 0, .fillColor = PALE, .rounding = 8});
    // A missing or zero share leaves only the pale track. The clamp keeps the fill inside the
    // track: half of a 130 wide bar is 65, and a share above 1 fills it exactly.
    if (share && *share > 0)
        DrawRoundedBox::doDraw(graphics, {at.x(), at.y(), width * std::clamp(*share, 0.0, 1.0), 18},
                               {.color = colour, .borderWidth = 0, .fillColor = colour, .rounding = 8});
}

void QuizResultsModule::refresh()
{
    const Ref<QuizConfig> config = this->config();
    const Ref<QuizModuleManager> manager = config->moduleManager;
    const auto questions = manager->questionManager();
    const auto players = manager->playerManager();
    const auto results = manager->resultsManager();
    _table->removeChildren();
    _options->removeChildren();
    // The panel's box is drawn on the sprite itself, so removing the children doesn't erase it.
    _options->graphics().clear();
    _rows.clear();
    _perQuestion->setChecked(_view == View::PerQuestion);
    _perPlayer->setChecked(_view == View::PerPlayer);

    // Both views need players as well as questions. Without either, the notice is shown, the
    // paging buttons are hidden and nothing more is drawn.
    const bool any = players->numberOfPlayers() > 0 && questions->questionCount() > 0;
    _empty->setVisible(!any);
    const int count = _view == View::PerQuestion ? questions->questionCount() : players->numberOfPlayers();
    // The integer division finds the first row of the last page: 17 entries give 16, 16 entries
    // give 8, and an empty list gives 0.
    _top = std::clamp(_top, 0, std::max(0, (count - 1) / ROWS * ROWS));
    _up->setVisible(any && _top > 0);
    _down->setVisible(any && _top + ROWS < count);
    if (!any)
        return;

    const auto head = _table->addChild(make<Sprite>());
    const bool byQuestion = _view == View::PerQuestion;
    const auto title = head->addChild(cell(text(byQuestion ? "question" : "playerName"), 14, 280, 0x598CC3));
    title->setY(10);
    const auto second = head->addChild(cell(text(byQuestion ? "correctShare" : "total"), 14, 200, 0x598CC3));
    second->setPosition(BAR_X, 10);
    if (!byQuestion) {
        const auto time = head->addChild(cell(text("meanTime"), 14, 200, 0x598CC3));
        time->setPosition(BAR_X + BAR_WIDTH + 70, 10);
    }
    for (int index = _top; index < std::min(count, _top + ROWS); ++index) {
        const auto row = _table->addChild(make<Sprite>());
        // The added 1 leaves room for the headings, so the first row of every page is at 36.
        row->setY(ROW_HEIGHT * (index - _top + 1) - 8);
        row->setName(QStringLiteral("row%1").arg(index));
        std::optional<double> share;
        QString name;
        if (byQuestion) {
            const QuizQuestion& question = questions->getQuestion(index);
            name = QStringLiteral("%1. %2").arg(index + 1).arg(cut(question.text, 28));
            // Only multiple choice questions show a share; for the others it is reset, giving an
            // empty bar and a dash.
            share = results->getGeneralQuestionData(index).percentage;
            if (question.category != QuestionCategory::MultipleChoice)
                share.reset();
            // The highlight must be filled before drawBar() runs, since both draw on the row's own
            // graphics and the later one covers the earlier.
            if (index == _selected)
                row->graphics().fillRect({-6, 2, TABLE_WIDTH + 12, ROW_HEIGHT - 4}, SELECTED);
            row->setButtonMode(true);
            // With the children out of the way, a click on a label counts as a click on the row,
            // which carries the listener.
            row->setMouseChildren(false);
            row->addEventListener(MouseEvent::CLICK, {this, [this, index](MouseEvent&) { selectQuestion(index); }});
        } else {
            const auto& player = players->players().at(std::size_t(index));
            name = cut(player.name, 28);
            const auto scores = results->getPlayerResults(player.id);
            share = scores.totalPercentageCorrect;
            const auto time = row->addChild(cell(
                scores.time ? LocaleNumbers::formatFixed(*scores.time, 1) + QStringLiteral(" s") : QStringLiteral("–"),
                18, 90));
            time->setPosition(BAR_X + BAR_WIDTH + 70, 8);
        }
        row->addChild(fittedCell(name, 18, 290))->setPosition(0, 8);
        drawBar(row, {BAR_X, 12}, BAR_WIDTH, share, BAR);
        const auto value = row->addChild(cell(shareText(share), 18, 64));
        value->setName("share");
        value->setPosition(BAR_X + BAR_WIDTH + 8, 8);
        _rows.push_back(row);
    }

    // The option panel belongs to the question view only. The range check covers an index that
    // selectQuestion() took over unchecked.
    if (!byQuestion || _selected < 0 || _selected >= questions->questionCount())
        return;
    const QuizQuestion& question = questions->getQuestion(_selected);
    DrawRoundedBox::drawContentBox(_options->graphics(), {-10, 0, 300, 360}, {.color = 0xF4F8FC});
    const auto heading = _options->addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = QStringLiteral("%1. %2").arg(_selected + 1).arg(question.text),
                                  .size = 16,
                                  .width = 270,
                                  .autoSize = AutoSize::None,
                                  .multiline = true}));
    heading->setPosition(5, 10);
    // A long question is set smaller, down to size 11, until it is at most 110 high and so ends
    // above the first option at 130. If it is still too high at 11, it stays that way.
    for (double size = 16; size > 10 && heading->height() > 110; size -= 1)
        heading->setSize(size);
    if (question.category != QuestionCategory::MultipleChoice) {
        _options->addChild(cell(text("notScored"), 16, 270))->setPosition(5, 140);
        return;
    }
    const auto shares = results->getQuestionPercentages(_selected);
    // The number of percentages decides the number of rows, so the question's options and the
    // shape colours need at least as many entries. Rows are 52 apart, and four of them end at 338,
    // within the box of 360.
    for (std::size_t option = 0; option < shares.percentages.size(); ++option) {
        const auto row = _options->addChild(make<Sprite>());
        row->setName(QStringLiteral("option%1").arg(option));
        row->setPosition(5, 130 + 52 * double(option));
        const auto shape = row->addChild(config->shapeIcon(int(option), QuizConfig::shapeColor.at(option), 26));
        shape->setPosition(0, 8);
        // A correct option gets a tick and green text, while its bar keeps the colour of its
        // shape.
        const bool right = question.answerCorrect(int(option));
        row->addChild(cell(cut(question.options.at(option).text, 22) + (right ? QStringLiteral("  ✓") : QString()), 14,
                           230, right ? 0x22B458 : BaseStyles::colorBlue))
            ->setPosition(36, 0);
        drawBar(row, {36, 24}, 170, shares.percentages.at(option), QuizConfig::shapeColor.at(option));
        row->addChild(cell(shareText(shares.percentages.at(option)), 14, 60))->setPosition(214, 22);
    }
}

// Labels are joined in the order in which refresh() added them, not from left to right. A question
// row gives name and share, but a player row starts with the time, as in "4.2 s | Ann | 50 %".
QStringList QuizResultsModule::rowTexts() const
{
    QStringList texts;
    for (const auto& row : _rows) {
        QStringList parts;
        for (int index = 0; index < row->numChildren(); ++index) {
            if (const auto label = row->getChildAt(index).as<ZdLabelSizeColor>())
                parts << label->text();
        }
        texts << parts.join(" | ");
    }
    return texts;
}

QStringList QuizResultsModule::optionTexts() const
{
    QStringList texts;
    for (int index = 0; index < _options->numChildren(); ++index) {
        const auto row = _options->getChildAt(index).as<Sprite>();
        // The panel also holds the heading and sometimes the "not scored" label, so only children
        // named as options are read.
        if (!row || !row->name().startsWith("option"))
            continue;
        QStringList parts;
        for (int child = 0; child < row->numChildren(); ++child) {
            if (const auto label = row->getChildAt(child).as<ZdLabelSizeColor>())
                parts << label->text();
        }
        texts << parts.join(" | ");
    }
    return texts;
}

void QuizResultsModule::exportAnswer(int answer)
{
    // Answer 0 goes ahead with the export; any other answer does nothing.
    if (answer == 0)
        exportSheet();
}

void QuizResultsModule::exportSheet()
{
    const Ref<QuizConfig> config = this->config();
    const Ref<QuizModuleManager> manager = config->moduleManager;
    // The whole sheet is built before the file dialog opens. An empty result counts as a failure,
    // so no dialog for choosing a file appears.
    const QByteArray bytes =
        QuizSheet::write(config->quizTitle, *manager->questionManager(), *manager->playerManager(),
                         *manager->resultsManager(), [config](const char* key) { return config->text(key); });
    if (bytes.isEmpty())
        return askDialog(quizDialogTypes::FAILED);
    // An untitled quiz takes a translated default name, and line breaks in a title are removed
    // before it becomes a file name.
    const QString name = (config->quizTitle.isEmpty() ? text("title") : config->quizTitle).simplified();
    FileDialog::save({.title = text("resultsExport"),
                      .filters = {{text("spreadsheet"), QStringLiteral("*.xlsx")}},
                      .fileName = name + QStringLiteral(".xlsx")},
                     bytes, {.onError = {this, [this] { askDialog(quizDialogTypes::FAILED); }}});
}

void QuizResultsModule::saveResults()
{
    const Ref<QuizConfig> config = this->config();
    // The data is passed as a function, so the JSON is made when saveToStore() calls for it. The
    // callbacks look up the manager when they run instead of holding on to it.
    saveToStore({.fileKind = quizFileTypes::RESULTS,
                 .data = {this,
                          [this] {
                              const Ref<QuizModuleManager> manager = this->config()->moduleManager;
                              return jsonText(manager->quizLoadSave()->saveQuizResults());
                          }},
                 .title = config->quizTitle.isEmpty() ? text("results") : config->quizTitle,
                 .savingDialog = quizDialogTypes::SAVINGRESULTS,
                 .savedDialog = quizDialogTypes::SAVEDRESULTS,
                 .onSaved = {this, [this](int answer) {
                                 const Ref<QuizModuleManager> manager = this->config()->moduleManager;
                                 // Answer 1 in the dialog after saving leads back to the module
                                 // choice; with other answers the results stay open.
                                 if (answer == 1)
                                     manager->switchModule(quizModuleTypes::MODULECHOICE, true, false);
                             }}});
}

} // namespace vistrel::quiz
