/*
 * Exercises the quiz's rules without a board: the answer shapes, the score of one answer, the
 * shares and totals built from many, the exported spreadsheet, and what a save and a load keep.
 * Answers go in through the player manager, are scored against the question manager's options, and
 * come out through the results manager, which reads both. The fixtures start from three questions
 * (one right option, open, two right options) and five players, so shares come in fifths. The load
 * tests put a config and a loader over those same managers, so a load replaces the fixture's own
 * quiz and a refused one must leave it standing.
 */
#include "platform/data/Xml.h"
#include "support/LoadedLibraries.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_logic/QuizScore.h"
#include "tools/quiz/_logic/QuizSheet.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>
#include <zip.h>

#include <string>

namespace vistrel::quiz {
namespace {

TEST(QuizShapesTest, TheFourAnswerShapesComeFromTheQuizsOwnList)
{
    const ShapeFactory shapes(Xml::parse(QuizConfig::shapeData));
    // Asserted, not just expected: the loop and the lookups below read indices 0 to 3 and need
    // four shapes to be there.
    ASSERT_EQ(shapes.shapeCount(), 4);
    QStringList ids;
    for (int index = 0; index < 4; ++index)
        ids << shapes.getShape(index).id;
    EXPECT_EQ(ids, (QStringList{"square", "triangle", "circle", "star"}));
    EXPECT_TRUE(shapes.getShape(2).centerAroundPivot);
    EXPECT_NEAR(shapes.getShape(1).size.width(), 400, 0.1);
}

TEST(QuizScoreTest, FindingTheRightOptionsCountsAndAWrongChoiceBesideThemOnlyPartly)
{
    // One row of the score table: right options in the question, right ones chosen, wrong ones
    // chosen, and the score expected.
    struct Case {
        int correctOptions, correct, incorrect;
        double score;
    };
    // With four right options, each one missed lowers the score: 1, 0.5, 0.25, 0. With two, one
    // right choice gives 0.5 even beside one wrong choice, and 0.25 beside two, while both right
    // beside two wrong give 0. A question without right options scores 0 whatever is chosen. The
    // scores have exact binary forms, so comparing doubles with EXPECT_EQ holds.
    for (const Case& c : {Case{1, 1, 0, 1}, {1, 1, 1, 0},   {1, 0, 1, 0},    {2, 2, 0, 1},    {2, 1, 0, 0.5},
                          {2, 1, 1, 0.5},   {2, 2, 1, 0.5}, {2, 2, 2, 0},    {2, 1, 2, 0.25}, {3, 3, 0, 1},
                          {3, 2, 1, 0.5},   {3, 3, 1, 0.5}, {3, 1, 0, 0.25}, {3, 1, 2, 0.25}, {3, 2, 2, 0},
                          {4, 4, 0, 1},     {4, 3, 0, 0.5}, {4, 2, 0, 0.25}, {4, 1, 0, 0},    {0, 1, 0, 0}})
        EXPECT_EQ(answerScore(c.correctOptions, c.correct, c.incorrect), c.score)
            << c.correctOptions << " right options, chose " << c.correct << " right and " << c.incorrect << " wrong";
}

// Builds a multiple-choice question with one option per flag, in the same order, so a position in
// the vector is the option index that an answer names.
QuizQuestion choice(const std::vector<bool>& correct, int weighing = 1)
{
    QuizQuestion question{.text = "Which?", .weighing = weighing};
    for (const bool right : correct)
        question.options.push_back({right ? "yes" : "no", right});
    return question;
}

// Holds the quiz the tests below answer. Each test gets a new fixture, so answers from one test
// don't reach the next.
class QuizResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Question 0 alone has a weighing of 2; the totals further down show whether that changes
        // a player's mean.
        questions->addQuestion(choice({true, false, false, false}, 2));
        questions->addQuestion({.category = QuestionCategory::Open, .text = "Why?"});
        questions->addQuestion(choice({true, true, false}));
        // The name serves as the id as well, so the tests look players up by name.
        for (const char* name : {"Ann", "Bob", "Cy", "Dan", "Eve"})
            players->addPlayer(name, name);
        // Comes after the questions and players have been added, so that the results are set up
        // over a complete quiz.
        results->setQuestionResults();
    }

    // The order of these three members matters: they are initialised as declared, and the players
    // need the questions, while the results need both.
    Ref<QuestionManager> questions = make<QuestionManager>();
    Ref<PlayerManager> players = make<PlayerManager>(questions);
    Ref<QuestionResultsManager> results = make<QuestionResultsManager>(questions, players);
};

TEST_F(QuizResultsTest, AQuestionsShareCountsEveryPlayerAndIgnoresOptionsOutsideTheQuestion)
{
    // Ann and Bob choose the right option, Cy a wrong one, and Eve doesn't answer. Eve still
    // counts below the line, which makes the share 2/5 = 0.4 and not 2/4. The times add up in
    // milliseconds: 2000 + 4000 + 1000 + 0 = 7000.
    players->setAnswer("Ann", 0, std::vector{0}, 2000);
    players->setAnswer("Bob", 0, std::vector{0}, 4000);
    players->setAnswer("Cy", 0, std::vector{1}, 1000);
    // One past the last option is no choice at all, right or wrong.
    players->setAnswer("Dan", 0, std::vector{4}, 0);
    const auto data = results->getGeneralQuestionData(0);
    EXPECT_EQ(data.numberOfAnswers, 4);
    EXPECT_EQ(data.time, 7000);
    EXPECT_DOUBLE_EQ(*data.percentage, 0.4) << "two of five players";
    EXPECT_EQ(players->getAnswer("Dan", 0)->incorrect, 0);
    // The stored answer carries the weighing of its question, here 2.
    EXPECT_EQ(players->getAnswer("Ann", 0)->weight, 2);

    // Shares per option are also taken over all five players. Dan's answer counts among the four
    // answers but adds to no option, so the shares sum to 0.6.
    const auto shares = results->getQuestionPercentages(0);
    EXPECT_EQ(shares.numberOfAnswers, 4);
    ASSERT_EQ(shares.percentages.size(), 4u);
    EXPECT_DOUBLE_EQ(*shares.percentages[0], 0.4);
    EXPECT_DOUBLE_EQ(*shares.percentages[1], 0.2);
    EXPECT_DOUBLE_EQ(*shares.percentages[3], 0);

    // Nobody answered the open question, yet its share is a real 0, not an absent value, and the
    // per-option view reports one answer for it.
    const auto open = results->getGeneralQuestionData(1);
    EXPECT_EQ(open.numberOfAnswers, 0);
    EXPECT_EQ(*open.percentage, 0);
    EXPECT_EQ(results->getQuestionPercentages(1).numberOfAnswers, 1);
    // The quiz has questions 0 to 2; an index past them gives a share of 0 where it might have
    // read out of range.
    EXPECT_EQ(*results->getGeneralQuestionData(7).percentage, 0);
}

TEST_F(QuizResultsTest, AnOptionNamedTwiceInOneAnswerCountsOnce)
{
    // A device, or a file, may repeat an option; finding one of two right options is still half the answer.
    players->setAnswer("Ann", 2, std::vector{0, 0}, 1000);
    players->setAnswer("Bob", 2, std::vector{0, 1}, 1000);
    players->setAnswer("Cy", 2, std::vector{2, 2, 2}, 1000);
    // The value is dropped; the call stands before the checks because they read the scores from
    // the stored answers, not from what it returns.
    results->getGeneralQuestionData(2);
    // Ann named option 0 twice: one of two right options, so 0.5 and a count of 1. Bob found both.
    // Cy's three mentions of option 2 are one wrong choice.
    EXPECT_DOUBLE_EQ(players->getAnswer("Ann", 2)->percentageCorrect, 0.5);
    EXPECT_EQ(players->getAnswer("Ann", 2)->correct, 1);
    EXPECT_DOUBLE_EQ(players->getAnswer("Bob", 2)->percentageCorrect, 1);
    EXPECT_EQ(players->getAnswer("Cy", 2)->incorrect, 1);
    const auto shares = results->getQuestionPercentages(2);
    EXPECT_DOUBLE_EQ(*shares.percentages[0], 0.4) << "Ann and Bob of five";
    EXPECT_DOUBLE_EQ(*shares.percentages[2], 0.2);
    // The repeat is gone from the saved form too: {0, 0} is written as [0].
    const QJsonObject first = players->savePlayers().at(0).toObject()["answers"].toArray().at(0).toObject();
    EXPECT_EQ(first["answer"].toArray(), QJsonArray{0});
}

TEST_F(QuizResultsTest, APlayersTotalIsTheMeanOfTheCountedAnswersAndNobodysShareIsNone)
{
    players->setAnswer("Ann", 0, std::vector{0}, 2000);
    players->setAnswer("Ann", 2, std::vector{0, 2}, 3000);
    // A later answer to the same question takes the earlier one's place and is scored anew.
    const auto first = results->getPlayerResults("Ann");
    // Question 0 is right, the open question stands as 0, and options 0 and 2 of question 2 are
    // one right and one wrong choice, which scores 0.5.
    EXPECT_EQ(first.questionPercentages, (std::vector<double>{1, 0, 0.5}));
    // The mean runs over the two answered questions, (1 + 0.5) / 2 = 0.75. The open question
    // doesn't lower it, and the weighing of 2 doesn't count: weighted it would be 2.5 / 3.
    EXPECT_DOUBLE_EQ(*first.totalPercentageCorrect, 0.75);
    // Answer times go in as milliseconds and the mean comes out in seconds: (2000 + 3000) / 2 =
    // 2500 ms.
    EXPECT_DOUBLE_EQ(*first.time, 2.5);
    players->setAnswer("Ann", 2, std::vector{0, 1}, 1000);
    EXPECT_DOUBLE_EQ(*results->getPlayerResults("Ann").totalPercentageCorrect, 1);

    const auto none = results->getPlayerResults("Eve");
    EXPECT_EQ(none.questionPercentages, (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(none.totalPercentageCorrect) << "no number, where the share of nothing would be NaN";
    EXPECT_FALSE(none.time);

    players->clearResults();
    // After clearing, the share has no value at all, unlike the 0 of an unanswered question. The
    // list per option keeps its entries, each without a value.
    EXPECT_FALSE(results->getGeneralQuestionData(0).percentage);
    EXPECT_FALSE(results->getQuestionPercentages(0).percentages.at(0));
}

/// One file of a zip archive held in memory, or nothing.
std::optional<QByteArray> unzipped(const QByteArray& archive, const char* name)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads the archive's bytes in place, so they
    // must outlive the open zip, which they do here.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // A successful open hands the source over to the zip; only after a failed one is it still
        // ours to free.
        if (source)
            zip_source_free(source);
        return std::nullopt;
    }
    std::optional<QByteArray> found;
    zip_stat_t stat;
    if (zip_stat(zip, name, 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen(zip, name, 0)) {
            QByteArray bytes(qsizetype(stat.size), '\0');
            // A short read or an error (-1) doesn't match the size, and leaves the result empty
            // rather than half filled.
            if (zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size))
                found = bytes;
            zip_fclose(file);
        }
    }
    // Closes the archive without writing anything, and lets go of the source with it.
    zip_discard(zip);
    return found;
}

/// Taken as the program starts, before any test has written a sheet.
const bool sheetLibraryAtStart = libraryLoaded("libxlsxwriter");

TEST_F(QuizResultsTest, TheSpreadsheetHoldsASheetOfQuestionsAndOneOfPlayersWithTheirShares)
{
    players->setAnswer("Ann", 0, std::vector{0}, 2000);
    players->setAnswer("Ann", 2, std::vector{0, 2}, 3000);
    // Looks at the value taken at start-up, since another test in the same process may have loaded
    // the library by now.
    EXPECT_FALSE(sheetLibraryAtStart) << "the spreadsheet library is loaded only to write a sheet";
    // The text lookup hands back the key itself, so the sheet's headings appear as keys such as
    // "playerName" in any language.
    const QByteArray sheet = QuizSheet::write("Birds", *questions, *players, *results,
                                              [](const char* key) { return QString::fromLatin1(key); });
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(libraryLoaded("libxlsxwriter"));
    const auto workbook = unzipped(sheet, "xl/workbook.xml");
    ASSERT_TRUE(workbook);
    // The trailing space keeps the enclosing "<sheets>" element out of the count.
    EXPECT_EQ(workbook->count("<sheet "), 2);
    const auto texts = unzipped(sheet, "xl/sharedStrings.xml");
    ASSERT_TRUE(texts);
    // A workbook keeps its cell texts in one shared table, so they are looked for there and not in
    // the sheets. Eve must be listed although she answered nothing.
    for (const char* text : {"playerName", "meanTime", "Ann", "Eve", "Which?"})
        EXPECT_TRUE(texts->contains(text)) << text;
    const auto perPlayer = unzipped(sheet, "xl/worksheets/sheet2.xml");
    ASSERT_TRUE(perPlayer);
    EXPECT_TRUE(perPlayer->contains("<v>0.75</v>")) << "Ann's total, a number shown as a percentage";
    // Eve has no total; written as a number without that check it could turn up as "nan".
    EXPECT_FALSE(perPlayer->contains("nan")) << perPlayer->toStdString();
}

// Adds a loader over the fixture's own managers and counts the completion events it causes.
class LoadSaveQuizTest : public QuizResultsTest {
protected:
    Ref<QuizConfig> config = make<QuizConfig>();
    Ref<LoadSaveQuiz> loader = make<LoadSaveQuiz>(config, questions, players, results);
    int completions = 0;

    void SetUp() override
    {
        // The base comes first: the loader's tests expect the three questions and five players to
        // be in place.
        QuizResultsTest::SetUp();
        config->event()->addEventListener(quizEventTypes::QUIZLOADEDEVENT,
                                          {loader, [this](quizLoadCompleteEvent&) { ++completions; }});
    }
};

TEST_F(LoadSaveQuizTest, AQuizObjectReadsBackAsItWasWritten)
{
    config->quizTitle = "Birds";
    config->quizDescription = "Which bird is it?";
    config->quizTime = 30;
    config->quizRemark = "Year 4";
    // Set only so that the saved text can be searched for it further down.
    config->userKey = "secret-login-key";
    players->setAnswer("Bob", 2, std::vector{1}, 1500);
    const QJsonObject saved = loader->saveQuizResults();
    EXPECT_EQ(saved["questionAmount"], 3);
    EXPECT_EQ(saved["quiz"].toObject(), (QJsonObject{{"image", ""},
                                                     {"title", "Birds"},
                                                     {"description", "Which bird is it?"},
                                                     {"time", 30},
                                                     {"remark", "Year 4"}}));
    // Only the save with results carries the players; the plain quiz leaves them out.
    EXPECT_FALSE(loader->saveQuiz().contains("player"));
    EXPECT_FALSE(QString::fromUtf8(QJsonDocument(saved).toJson()).contains("secret-login-key"));

    ASSERT_TRUE(loader->loadedQuizData(saved));
    EXPECT_EQ(completions, 1) << "one completion, within the call";
    EXPECT_TRUE(loader->quizLoaded());
    EXPECT_EQ(loader->saveQuizResults(), saved);
    EXPECT_EQ(config->quizID, 0);
    // Bob chose one of two right options, and the 0.5 has to be worked out again from the loaded
    // answer.
    EXPECT_DOUBLE_EQ(*results->getPlayerResults("Bob").totalPercentageCorrect, 0.5);

    QJsonObject withoutRemark = saved;
    // A header without a remark must clear the earlier "Year 4" rather than leave it standing, and
    // a time that isn't a number reads as 0.
    withoutRemark["quiz"] = QJsonObject{{"title", "Trees"}, {"time", "many"}};
    ASSERT_TRUE(loader->loadedQuizData(withoutRemark));
    EXPECT_EQ(config->quizRemark, "");
    EXPECT_EQ(config->quizTime, 0);
}

TEST_F(LoadSaveQuizTest, WhatHoldsNoQuizLeavesTheQuizBeingMadeAlone)
{
    config->quizTitle = "Birds";
    // Four refusals: nothing inside, questions that are a number, a header that is text, and an
    // array at the top. Each must be turned down before anything is replaced.
    for (const QJsonValue& notAQuiz : {QJsonValue(QJsonObject()), QJsonValue(QJsonObject{{"questions", 3}}),
                                       QJsonValue(QJsonObject{{"quiz", "x"}}), QJsonValue(QJsonArray{1})}) {
        EXPECT_FALSE(loader->loadedQuizData(notAQuiz));
        EXPECT_EQ(questions->questionCount(), 3);
        EXPECT_EQ(config->quizTitle, "Birds");
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(LoadSaveQuizTest, AFileIsBoundedWhereItIsRead)
{
    QJsonArray many;
    QJsonArray options;
    // Six options, of which only the last is right, so the cut to four also drops the right one.
    // The texts are longer than an option may hold.
    for (int index = 0; index < 6; ++index)
        options.append(QJsonObject{{"text", QString(900, 'a')}, {"correct", index == 5}});
    for (int index = 0; index < 150; ++index)
        many.append(QJsonObject{{"category", "nonsense"}, {"question", "Q"}, {"answers", options}, {"weighing", 99}});
    // The player's one answer points at question 400, which is beyond even the 150 in the file.
    // The answer is dropped and the player stays.
    ASSERT_TRUE(loader->loadedQuizData(QJsonObject{
        {"questions", many},
        {"quiz", QJsonObject{}},
        {"player", QJsonArray{QJsonObject{{"id", "x"}, {"answers", QJsonArray{QJsonObject{{"question", 400}}}}}}}}));
    ASSERT_EQ(questions->questionCount(), QuestionManager::MOST_QUESTIONS);
    const QuizQuestion& first = questions->getQuestion(0);
    EXPECT_EQ(first.category, QuestionCategory::MultipleChoice);
    EXPECT_EQ(first.numberOfAnswers(), 4);
    EXPECT_EQ(first.options.at(0).text.size(), QuizQuestion::MOST_TEXT);
    EXPECT_EQ(first.weighing, 10);
    EXPECT_TRUE(players->players().at(0).answers.empty());
}

TEST_F(LoadSaveQuizTest, AnAnswerRecordWithoutANumberedQuestionOrOptionIsNotRead)
{
    QJsonObject quiz = loader->saveQuiz();
    // Each bad value here would turn into 0 by a plain toInt(): the text or null in place of a
    // question number would then overwrite the good answer to question 0, and "Hen" or true would
    // count as option 0.
    quiz["player"] = QJsonArray{
        QJsonObject{{"id", "Ann"},
                    {"name", "Ann"},
                    {"answers", QJsonArray{QJsonObject{{"question", 0}, {"answer", QJsonArray{0}}, {"time", 2000}},
                                           QJsonObject{{"question", "first"}, {"answer", QJsonArray{1}}},
                                           QJsonObject{{"question", QJsonValue()}, {"answer", "none"}},
                                           QJsonObject{{"question", 2}, {"answer", QJsonArray{"Hen", 0, true}}}}}}};
    ASSERT_TRUE(loader->loadedQuizData(quiz));
    ASSERT_TRUE(players->getAnswer("Ann", 0));
    EXPECT_EQ(players->getAnswer("Ann", 0)->answer, std::vector<int>{0});
    EXPECT_EQ(players->getAnswer("Ann", 2)->answer, std::vector<int>{0});
    // Question 0 scores 1 and question 2, with one of two right options, 0.5; the mean over these
    // two is 0.75.
    EXPECT_DOUBLE_EQ(*results->getPlayerResults("Ann").totalPercentageCorrect, 0.75);
}

} // namespace
} // namespace vistrel::quiz
