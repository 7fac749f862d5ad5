/*
 * Writes the quiz results as a spreadsheet with two sheets, one by question and one by player, and
 * returns the file's bytes. The spreadsheet library works on a file, so the workbook is built in a
 * temporary folder, closed, and read back into memory. The library is loaded at run time, and its
 * numbers are written under a C numeric locale that lasts for the whole call. A failure on the way
 * gives an empty array.
 */
#include "tools/quiz/_logic/QuizSheet.h"

#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <dlfcn.h>

#include <clocale>

namespace vistrel::quiz {

namespace {

/// The sheet's names must be short and free of a few characters.
QByteArray sheetName(const QString& name)
{
    // Each bad character becomes one space, so the length stays the same: "Right/wrong" turns into
    // "Right wrong". The cut to 31 characters is the spreadsheet format's limit for sheet names.
    QString clean = name;
    for (const QChar bad : {'[', ']', ':', '*', '?', '/', '\\'})
        clean.replace(bad, ' ');
    return clean.left(31).toUtf8();
}

/// The spreadsheet library writes its numbers with the C library's printf, whose decimal sign follows the program's
/// language; a spreadsheet needs a point whatever the teacher's language, so numbers are written as in C meanwhile.
class PointDecimals {
public:
    PointDecimals()
    {
        // The global locale is copied so that only its number part changes. `uselocale` then
        // applies to this thread alone, and other threads keep their decimal sign.
        const locale_t current = duplocale(LC_GLOBAL_LOCALE);
        _point = current ? newlocale(LC_NUMERIC_MASK, "C", current) : nullptr;
        // `newlocale` takes over the copy when it succeeds; when it fails the copy is still ours
        // and has to be freed here.
        if (!_point && current)
            freelocale(current);
        if (_point)
            _before = uselocale(_point);
    }
    ~PointDecimals()
    {
        if (!_point)
            return;
        // The thread goes back to its former locale first, because a locale in use must not be
        // freed.
        uselocale(_before);
        freelocale(_point);
    }
    // A copy would free the same locale a second time.
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    locale_t _point = nullptr;
    locale_t _before = nullptr;
};

/// The spreadsheet library, loaded with the first sheet and kept: it brings OpenSSL's crypto library, which would
/// cost the program memory from its start otherwise.
struct SheetLibrary {
    // The pointer types are taken from the library's header, so calls are checked against it.
    // `decltype` does not evaluate the names, so it makes no link to the library.
    decltype(&workbook_new) newWorkbook = nullptr;
    decltype(&workbook_add_format) addFormat = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&workbook_close) close = nullptr;
    decltype(&format_set_bold) setBold = nullptr;
    decltype(&format_set_num_format) setNumberFormat = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;

    /// Empty where the library or one of its functions is missing.
    static const SheetLibrary* get()
    {
        // The static is set up once, and a failure is kept too: a missing library is not looked
        // for again while the program runs.
        static const std::optional<SheetLibrary> loaded = []() -> std::optional<SheetLibrary> {
            // RTLD_NOW resolves the library's symbols here, so a missing dependency shows as a
            // failed load and not in the middle of a sheet. The handle is not closed, which keeps
            // the function pointers valid.
            void* library = dlopen("libxlsxwriter.so." LXW_SOVERSION, RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return std::nullopt;
            bool complete = true;
            const auto find = [&]<class Function>(Function& function, const char* name) {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a loaded function is reached
                function = reinterpret_cast<Function>(dlsym(library, name));
                complete = complete && function;
            };
            SheetLibrary found;
            find(found.newWorkbook, "workbook_new");
            find(found.addFormat, "workbook_add_format");
            find(found.addWorksheet, "workbook_add_worksheet");
            find(found.close, "workbook_close");
            find(found.setBold, "format_set_bold");
            find(found.setNumberFormat, "format_set_num_format");
            find(found.writeString, "worksheet_write_string");
            find(found.writeNumber, "worksheet_write_number");
            find(found.setColumn, "worksheet_set_column");
            return complete ? std::optional(found) : std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

} // namespace

QByteArray QuizSheet::write(const QString& quizTitle, QuestionManager& questions, PlayerManager& players,
                            QuestionResultsManager& results, const Text& text)
{
    // The folder and the file in it are deleted when this goes out of scope, so the bytes must be
    // read before the return.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const SheetLibrary* const xlsx = SheetLibrary::get();
    if (!xlsx)
        return {};
    // This has to outlive the call to `close`, which is when the library formats the cells'
    // numbers into the file.
    const PointDecimals pointDecimals;
    const QByteArray path = folder.filePath("results.xlsx").toLocal8Bit();
    lxw_workbook* book = xlsx->newWorkbook(path.constData());
    if (!book)
        return {};
    // Formats and worksheets belong to the workbook, and `close` frees them with it.
    lxw_format* bold = xlsx->addFormat(book);
    xlsx->setBold(bold);
    lxw_format* share = xlsx->addFormat(book);
    // The format shows a cell holding 0.25 as 25%, so values written with it must be fractions.
    xlsx->setNumberFormat(share, "0%");

    const auto put = [xlsx](lxw_worksheet* sheet, int row, int column, const QString& value,
                            lxw_format* format = nullptr) {
        // Values go in as strings, so a question or name that begins with "=" stays text and does
        // not become a formula.
        xlsx->writeString(sheet, lxw_row_t(row), lxw_col_t(column), value.toUtf8().constData(), format);
    };
    const auto number = [xlsx](lxw_worksheet* sheet, int row, int column, std::optional<double> value,
                               lxw_format* format) {
        // A missing value leaves the cell blank, which keeps "no result" apart from a real 0.
        if (value)
            xlsx->writeNumber(sheet, lxw_row_t(row), lxw_col_t(column), *value, format);
    };

    // Rows and columns count from 0: the title is in row 0, the headings in row 2, and question 1
    // in row 3. The options' shares begin in column 3.
    lxw_worksheet* perQuestion = xlsx->addWorksheet(book, sheetName(text("perQuestion")).constData());
    put(perQuestion, 0, 0, quizTitle, bold);
    const QStringList heads{text("question"),      text("correctShare"),  text("answers"),      text("option") + " 1",
                            text("option") + " 2", text("option") + " 3", text("option") + " 4"};
    for (int column = 0; column < heads.size(); ++column)
        put(perQuestion, 2, column, heads.at(column), bold);
    xlsx->setColumn(perQuestion, 0, 0, 50, nullptr);
    for (int index = 0; index < questions.questionCount(); ++index) {
        const int row = 3 + index;
        const QuizQuestion& question = questions.getQuestion(index);
        // The question's text is put in last, so a "%1" that a teacher typed in it is not taken
        // for a place marker.
        put(perQuestion, row, 0, QStringLiteral("%1. %2").arg(index + 1).arg(question.text));
        // Other kinds of question keep their row with the text alone. The row follows from the
        // index, so the questions after them do not move up.
        if (question.category != QuestionCategory::MultipleChoice)
            continue;
        const auto data = results.getGeneralQuestionData(index);
        number(perQuestion, row, 1, data.percentage, share);
        number(perQuestion, row, 2, data.numberOfAnswers, nullptr);
        const auto shares = results.getQuestionPercentages(index);
        for (std::size_t option = 0; option < shares.percentages.size(); ++option)
            number(perQuestion, row, 3 + int(option), shares.percentages.at(option), share);
    }

    lxw_worksheet* perPlayer = xlsx->addWorksheet(book, sheetName(text("perPlayer")).constData());
    put(perPlayer, 0, 0, text("playerName"), bold);
    put(perPlayer, 0, 1, text("total"), bold);
    put(perPlayer, 0, 2, text("meanTime"), bold);
    // Question n has its number as heading in column 2 + n, so question 1 stands in column 3,
    // after name, total and mean time.
    for (int index = 0; index < questions.questionCount(); ++index)
        put(perPlayer, 0, 3 + index, QString::number(index + 1), bold);
    xlsx->setColumn(perPlayer, 0, 0, 24, nullptr);
    int row = 1;
    for (const auto& player : players.players()) {
        // Results are looked up by the player's id, so two players with the same name each get
        // their own row.
        const auto scores = results.getPlayerResults(player.id);
        put(perPlayer, row, 0, player.name);
        number(perPlayer, row, 1, scores.totalPercentageCorrect, share);
        number(perPlayer, row, 2, scores.time, nullptr);
        // The position in the list decides the column, so the shares must come in question order
        // to stand under the right number.
        for (std::size_t index = 0; index < scores.questionPercentages.size(); ++index)
            number(perPlayer, row, 3 + int(index), scores.questionPercentages.at(index), share);
        ++row;
    }

    // Closing writes the file and frees the workbook even when it fails, so `book` must not be
    // used after this.
    if (xlsx->close(book) != LXW_NO_ERROR)
        return {};
    QFile written(QString::fromLocal8Bit(path));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

} // namespace vistrel::quiz
