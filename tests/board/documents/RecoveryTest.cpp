/*
 * Runs the board through whole sessions and checks what becomes of unsaved lessons: when they are
 * copied to the disk, how the copies are offered at the next start, and when they are removed or
 * put aside. One group of tests writes copies through a RecoveryStore first and then starts the
 * board to answer its questions. The other starts the board, changes a lesson and reads the store
 * to see what arrived. The order is fixed by the fixture: services first, then a sign-in, then the
 * store of that account, and copies meant to be offered must be on the disk before the board
 * starts. From then on a test moves time on with advance() or waitFor(), and calls
 * keepUnsavedLessons() where the program is to end.
 */
#include "DocumentFixture.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/pages/CopyPageFlyout.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "support/TestDesktop.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QThread>

#include <map>

using namespace vistrel;

namespace {

// The tool numbers are handed to CommandToolAdd when a test places a tool on the page. NAMES_TOOL
// goes into the page parameters as text instead, because that test has the board place the tool
// itself at the start.
constexpr int TIMER_TOOL = 507;
constexpr int NAMES_TOOL = 506;
constexpr int RUNNING_CLOCK = 301;
constexpr int DIGITAL_TIMER = 419;
constexpr int LABEL_TOOL = 378;
// A new board has one page, so a page count of three shows that a restored lesson has really been
// loaded. The pages hold no objects, hence strokesIn() finds nothing in them.
constexpr auto THREE_PAGES = "<xml><pages><page/><page/><page/></pages></xml>";

// All notes share one fixed time, so tests can look for the date in the question. Tests that need
// a certain order add sixty seconds to a later note or set its place. At 09:08 UTC the date is 16
// March in time zones from nine hours behind to fourteen ahead, so a conversion to local time does
// not shift it there. Without an origin the note describes a lesson that has never been stored, as
// its dbID is empty. The fields for pages, page, place and saving keep their defaults until the
// test sets them.
RecoveryNote noteOf(const QString& id, const QString& title, FileData origin = {})
{
    return {.id = id,
            .title = title,
            .written = QDateTime(QDate(2026, 3, 16), QTime(9, 8), Qt::UTC),
            .origin = std::move(origin),
            .originTitle = title};
}

// Counts the elements at any depth whose objectType is drawPath, so strokes on all pages of the
// lesson add up: one stroke on the first page and one on the second give 2. Shapes and tools do
// not disturb the number.
std::size_t strokesIn(const QByteArray& lesson)
{
    return std::ranges::count_if(Xml::parse(lesson).descendants("object"),
                                 [](const Xml& object) { return object.attribute("objectType") == "drawPath"; });
}

// One copy is a pair of files, a .json note and a .vistrel lesson, so a size of 2 stands for one
// whole copy. Subfolders are left out, which keeps the files put aside in "unreadable" from being
// counted with the folder above it. A folder that does not exist yet gives an empty list, just as
// an empty one does.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

/// The board with copies of lessons that an earlier run kept.
class Recovery : public DocumentFixture {
protected:
    // Starts the services but not the board, because the board looks for copies as it starts. Each
    // test can therefore sign in and write its copies first, and then call awaitBoard() or
    // startBoard() itself.
    void SetUp() override { startServices(); }

    /// The copies of that teacher, as the board finds them once she has signed in.
    RecoveryStore storeOf(const QString& name)
    {
        // The sign-in must come first, since the store is the one of whoever is signed in, and the
        // next line dereferences it without a check. It also stays in force afterwards: with
        // storeOf("bob") followed by storeOf("ann"), the board starts as ann.
        signIn(name);
        return *RecoveryCopies::signedInStore();
    }
    void awaitBoard()
    {
        // The second after the start gives the board time to read the copies and put up its first
        // question. Several tests look for that question straight afterwards without waiting for
        // it.
        startBoard();
        advance(1s);
    }
    void draw(QPointF from)
    {
        // The pen is taken up on each call, so a stroke does not depend on the tool that was
        // active before. A start at (300, 300) ends at (450, 390).
        app->myToolManager->setActiveToolTo(ToolManager::TOOLPEN);
        drag(from, from + QPointF(150, 90));
        advance(100ms);
    }
    // The expected question for a named lesson, built from the same configured text as the
    // board's. Lessons with the default title are asked about with the text
    // recoveryRestoreQuestionUnnamed, so this helper does not find them.
    QString question(const QString& title) const { return Config::text("recoveryRestoreQuestion").arg(title); }
};

TEST_F(Recovery, EachKeptLessonIsOfferedAndRestoredUnderItsNameAndOriginAsUnsaved)
{
    const RecoveryStore copies = storeOf("ann");
    // The origin stands for a lesson already stored as number 7 in version 3. After the restore
    // the file model must hold these values again, or the lesson would have lost its link to the
    // stored one.
    ASSERT_TRUE(copies.write(noteOf("a1", "Fractions", {.dbID = "7", .fileTypeID = 1, .isOwner = true, .version = 3}),
                             THREE_PAGES));
    // The default title makes this lesson count as unnamed, which leads to the other wording of
    // the question. Its time, moved on by a minute below, puts it behind "Fractions" in the order
    // of the questions.
    RecoveryNote unnamed = noteOf("b2", Document::DEFAULT_TITLE);
    unnamed.written = unnamed.written.addSecs(60);
    ASSERT_TRUE(copies.write(unnamed, THREE_PAGES));

    awaitBoard();
    ASSERT_TRUE(findByText(question("Fractions"))) << shownTexts().join(" | ").toStdString();
    EXPECT_FALSE(shownTexts().filter("16/03/2026").isEmpty()) << "the time of the copy";
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        advance(500ms);
        saveScreenshot(QString("recovery-question-%1").arg(size.width()));
    }
    click(findByText(Config::text("recoveryRestore")));
    // Both conditions are needed: the loading flag alone is also false before the restore has
    // begun, when the board still shows its single empty page.
    ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
    EXPECT_EQ(document()->title(), "Fractions");
    const auto file = document()->loadSaveManager()->vistrelFileModel();
    EXPECT_EQ(file->dbID, "7");
    EXPECT_EQ(file->version, 3);
    EXPECT_EQ(file->title(), "Fractions");
    EXPECT_TRUE(document()->hasUnsavedChanges());

    // The unnamed one comes next; discarding it removes its files, and the restored one keeps its copy.
    ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestoreQuestionUnnamed"))); }));
    click(findByText(Config::text("recoveryDiscard")));
    advance(1s);
    // Discarding b2 takes away its note and its lesson together. The pair of a1 stays although
    // that lesson is open again, because it is still unsaved and a second crash must not lose it.
    EXPECT_EQ(filesIn(copies.folder()), QStringList({"a1.json", "a1.vistrel"}));
    // One document after one restore: the lesson took the place of the empty tab that the board
    // opened with, and the discarded one opened none.
    EXPECT_EQ(app->myDocumentManager->documents().size(), 1U);
}

/// The program ended while a new lesson's save was on its way, and the store took the save after that.
TEST_F(Recovery, ACopyOfANewLessonWhoseSaveCameThroughAfterTheEndIsOfferedAsTheStoredLesson)
{
    const RecoveryStore copies = storeOf("ann");
    // The save is sent straight to the service, in the name of the board that ended, before the
    // new board starts. Title, description, ages and folder are known to the service alone from
    // here on, so finding them in the restored lesson later shows that they were fetched from
    // there.
    const QJsonObject saved =
        fetch(HttpRequest::multipart(QString::fromStdString(services.origin()) + "/en_gb/file/save",
                                     UserConfig::withCredentials({{"title", "Slow lesson"},
                                                                  {"description", "Saved late"},
                                                                  {"minage", 5},
                                                                  {"maxage", 9},
                                                                  {"file_type_id", 1},
                                                                  {"key", "HOME"},
                                                                  {"saver", "the board that ended"}}),
                                     {{"file", "file_data", THREE_PAGES}}));
    const QString id = toText(saved["result"]["id"]);
    ASSERT_FALSE(id.isEmpty()) << jsonText(saved).toStdString();
    FileData origin{.fileTypeID = 1, .isOwner = true};
    // The saver is what ties the copy to the stored lesson. The note has no dbID and its title is
    // the default one, so neither could lead to "Slow lesson"; the same saver text in the request
    // above and in this note does.
    origin.saver = "the board that ended";
    RecoveryNote late = noteOf("a1", Document::DEFAULT_TITLE, origin);
    // Notes that a save was under way when the copy was written, which gives the board a reason to
    // ask the service whether it arrived. Once that is settled the flag must be gone from the
    // note, as checked further down.
    late.saving = true;
    ASSERT_TRUE(copies.write(late, THREE_PAGES));
    // A lesson whose save never reached the store is still offered as a new one.
    FileData never{.fileTypeID = 1, .isOwner = true};
    // No request was sent with this saver, so the service has nothing to match it with. The lesson
    // must then be offered as unnamed and be restored without a dbID.
    never.saver = "a board whose save was lost";
    RecoveryNote unsaved = noteOf("b2", Document::DEFAULT_TITLE, never);
    unsaved.written = unsaved.written.addSecs(60);
    unsaved.saving = true;
    ASSERT_TRUE(copies.write(unsaved, THREE_PAGES));

    awaitBoard();
    // Waits instead of looking once, because the question can be worded only after the service has
    // answered with the title.
    ASSERT_TRUE(waitFor([&] { return bool(findByText(question("Slow lesson"))); }))
        << shownTexts().join(" | ").toStdString();
    click(findByText(Config::text("recoveryRestore")));
    ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
    EXPECT_EQ(document()->title(), "Slow lesson");
    const auto file = document()->loadSaveManager()->vistrelFileModel();
    EXPECT_EQ(file->dbID, id);
    EXPECT_EQ(file->version, saved["result"]["version"].toInt());
    EXPECT_EQ(file->saver, "the board that ended");
    EXPECT_EQ(file->minAge, 5);
    EXPECT_EQ(file->description, "Saved late");
    // Must hold before back() is called in the next line, as back() on an empty path is undefined.
    ASSERT_FALSE(file->simpleFolderPath.empty());
    EXPECT_EQ(file->simpleFolderPath.back().key, "HOME");
    EXPECT_TRUE(file->isOwner);
    const auto notes = copies.list().copies;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().origin.dbID, id) << "the next start needs not ask again";
    EXPECT_FALSE(notes.front().saving);

    ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestoreQuestionUnnamed"))); }));
    click(findByText(Config::text("recoveryRestore")));
    // The first restored lesson has unsaved changes and keeps its tab, so this one opens in a
    // second tab and the count becomes 2.
    ASSERT_TRUE(waitFor([&] { return app->myDocumentManager->documents().size() == 2U && !document()->isLoading(); }));
    EXPECT_TRUE(document()->loadSaveManager()->vistrelFileModel()->dbID.isEmpty());
}

TEST_F(Recovery, UnnamedCopiesAreToldApartByTheirPagesAndTheirPlaceAmongTheOthers)
{
    const RecoveryStore copies = storeOf("ann");
    // All three copies have the same time and the same lesson; just the page count in the note
    // differs. The description takes its count from that note: c2 is told of as having one page
    // although its lesson file holds three. Between c2 and c3 nothing is left to differ but their
    // place in the row.
    for (const auto& [id, pageCount] : {std::pair("c1", 3), {"c2", 1}, {"c3", 1}}) {
        RecoveryNote note = noteOf(id, Document::DEFAULT_TITLE);
        note.pages = pageCount;
        ASSERT_TRUE(copies.write(note, THREE_PAGES));
    }
    awaitBoard();
    QStringList descriptions;
    for (int offered = 1; offered <= 3; ++offered) {
        ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestoreQuestionUnnamed"))); }));
        // Takes the part of the text before its first placeholder, so that the description is
        // found whatever time stands in it. A text like "at %1, %2" would be looked up as "at ".
        const QStringList told = shownTexts().filter(Config::text("recoveryCopyTime").section('%', 0, 0));
        ASSERT_EQ(told.size(), 1) << shownTexts().join(" | ").toStdString();
        // The shown text may hold no-break spaces between the words of the place, which are turned
        // into plain ones before comparing. The total stays 3 while copies are being discarded:
        // the questions read as 1 of 3, 2 of 3 and 3 of 3, not 1 of 3, 1 of 2 and 1 of 1.
        EXPECT_TRUE(QString(told.front())
                        .replace(QChar::Nbsp, ' ')
                        .contains(Config::text("recoveryCopyOf").arg(offered).arg(3)))
            << told.front().toStdString();
        descriptions << told.front();
        if (offered == 1)
            saveScreenshot("recovery-question-unnamed");
        click(findByText(Config::text("recoveryDiscard")));
        advance(500ms);
    }
    EXPECT_EQ(descriptions.filter(Config::text("recoveryCopyPages").arg(3)).size(), 1);
    EXPECT_EQ(descriptions.filter(Config::text("recoveryCopyOnePage")).size(), 2);
    descriptions.removeDuplicates();
    EXPECT_EQ(descriptions.size(), 3) << "no two questions read alike";
}

TEST_F(Recovery, LessonsKeptTogetherAreListedInTheOrderOfTheirTabs)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    const QStringList titles{"Volcanoes", "Fractions", "Rivers"};
    for (const QString& title : titles) {
        // The first title goes to the tab that the board opened with, so three titles make three
        // tabs and not four.
        if (title != titles.front())
            app->myDocumentManager->newDocument();
        draw({300, 300});
        document()->setTitle(title);
    }
    ASSERT_EQ(app->myDocumentManager->documents().size(), 3U);
    // Writes all three copies in one go, so their times may not tell them apart. The listing still
    // has to follow the tabs, and the titles are deliberately not in alphabetical order, so
    // sorting by name would fail here.
    app->keepUnsavedLessons();
    QStringList kept;
    for (const auto& copy : copies.list().copies)
        kept << copy.title;
    EXPECT_EQ(kept, titles);
}

TEST_F(Recovery, CopiesWrittenAtOneTimeAreRestoredInTheOrderOfTheirTabs)
{
    const RecoveryStore copies = storeOf("ann");
    // The names of the copies' files run against the order of the tabs.
    const QStringList titles{"Volcanoes", "Fractions", "Rivers"};
    for (int place = 0; place < 3; ++place) {
        // Gives c3, c2 and c1 to the places 0, 1 and 2. With equal times in all notes, an order by
        // file name would offer "Rivers" first; only the place gives "Volcanoes", "Fractions",
        // "Rivers".
        RecoveryNote note = noteOf(QString("c%1").arg(3 - place), titles.at(place));
        note.place = place;
        ASSERT_TRUE(copies.write(note, THREE_PAGES));
    }
    awaitBoard();
    QStringList offered;
    for (const QString& title : titles) {
        ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestore"))); }));
        // Keeps the shown text if it holds the question for the expected title. If another lesson
        // is offered, an empty string is added instead, and the comparison after the loop shows at
        // which turn the order broke.
        offered << shownTexts().filter(question(title)).join(' ');
        click(findByText(Config::text("recoveryRestore")));
        ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
        advance(1s);
    }
    EXPECT_EQ(offered, (QStringList{question("Volcanoes"), question("Fractions"), question("Rivers")}));
    QStringList tabs;
    for (const auto& each : app->myDocumentManager->documents())
        tabs << each->title();
    EXPECT_EQ(tabs, titles);
}

TEST_F(Recovery, ARestoredLessonOpensOnThePageThatWasOnScreenAndItsCopyFollowsThePage)
{
    const RecoveryStore copies = storeOf("ann");
    RecoveryNote onThird = noteOf("a1", "Fractions");
    // Pages are counted from zero, so 2 is the third and last page of the lesson. The other note
    // asks for page 7, which a lesson of three pages does not have.
    onThird.page = 2;
    ASSERT_TRUE(copies.write(onThird, THREE_PAGES));
    RecoveryNote pastTheEnd = noteOf("b2", "Rivers");
    pastTheEnd.written = pastTheEnd.written.addSecs(60);
    pastTheEnd.page = 7;
    ASSERT_TRUE(copies.write(pastTheEnd, THREE_PAGES));

    awaitBoard();
    std::vector<int> shown;
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestore"))); }));
        click(findByText(Config::text("recoveryRestore")));
        ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
        advance(1s);
        shown.push_back(pages()->currentPageNumber());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 0})) << "a page the lesson does not have leaves it on the first";

    // Going to another page changes nothing in the lesson, but the copy opens there from now on.
    pages()->moveToPageByPageNumber(1);
    // "Rivers" was restored last and is the current lesson, so the move to page 1 concerns b2
    // alone. After the next look its note says 1, while a1, in the tab behind, keeps 2. The extra
    // second makes sure that the look has taken place.
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    std::map<QString, std::optional<int>> noted;
    for (const auto& copy : copies.list().copies)
        noted[copy.id] = copy.page;
    EXPECT_EQ(noted, (std::map<QString, std::optional<int>>{{"a1", 2}, {"b2", 1}}));

    // A lesson copied by the board itself notes its page as well.
    app->myDocumentManager->newDocument();
    draw({300, 300});
    pages()->newPage();
    app->keepUnsavedLessons();
    const auto kept = copies.list().copies;
    // The board chooses the id of a copy it makes itself, so the new one is found as the one that
    // is neither a1 nor b2. The iterator is checked against the end before it is used.
    const auto made = std::ranges::find_if(kept, [](const auto& copy) { return copy.id != "a1" && copy.id != "b2"; });
    ASSERT_NE(made, kept.end());
    // The new page was added behind the only page and shown at once, so the page on screen is
    // number 1.
    EXPECT_EQ(made->page, 1);
}

TEST_F(Recovery, ACopyWhoseNoteHasNoNameIsRestoredUnderTheNameOfANewLesson)
{
    const RecoveryStore copies = storeOf("ann");
    // Two ways of having no name are tried: an empty title here and one of three spaces below.
    // Both must be asked about as unnamed and get the default title, since a tab would otherwise
    // show nothing to click on.
    ASSERT_TRUE(copies.write(noteOf("a1", {}), THREE_PAGES));
    RecoveryNote blank = noteOf("b2", "   ");
    blank.written = blank.written.addSecs(60);
    ASSERT_TRUE(copies.write(blank, THREE_PAGES));

    awaitBoard();
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestore"))); }));
        EXPECT_FALSE(shownTexts().filter(Config::text("recoveryRestoreQuestionUnnamed").left(20)).isEmpty())
            << shownTexts().join(" | ").toStdString();
        click(findByText(Config::text("recoveryRestore")));
        ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
        advance(1s);
    }
    ASSERT_EQ(app->myDocumentManager->documents().size(), 2U);
    for (const auto& document : app->myDocumentManager->documents())
        EXPECT_EQ(document->title(), Document::DEFAULT_TITLE) << "a tab without a name";
}

/// The copies of a teacher whose board speaks another language.
class RecoveryInALanguage : public Recovery, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The first half of the parameter is the language the services start with; the second is the
    // piece of the description expected in that language, date and surrounding characters
    // included.
    void SetUp() override { startServices(GetParam().first); }
};

TEST_P(RecoveryInALanguage, TheCopysTimeReadsAsTheLanguageWritesADate)
{
    ASSERT_TRUE(storeOf("ann").write(noteOf("a1", "Fractions"), THREE_PAGES));
    awaitBoard();
    ASSERT_TRUE(findByText(question("Fractions"))) << shownTexts().join(" | ").toStdString();
    EXPECT_FALSE(shownTexts().filter(GetParam().second).isEmpty()) << shownTexts().join(" | ").toStdString();
    saveScreenshot(QString("recovery-question-%1").arg(GetParam().first));
}

TEST_P(RecoveryInALanguage, TheCopysPlaceAmongTheOthersIsNeverBrokenAcrossLines)
{
    const RecoveryStore copies = storeOf("ann");
    for (const char* id : {"c1", "c2", "c3"}) {
        RecoveryNote note = noteOf(id, Document::DEFAULT_TITLE);
        note.pages = 3;
        // The order of these three does not matter here, as the test reads just the first
        // question, whose place is 1 of 3 whichever copy it concerns.
        ASSERT_TRUE(copies.write(note, THREE_PAGES));
    }
    awaitBoard();
    ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("recoveryRestoreQuestionUnnamed"))); }));
    // Spaces are simplified here and in the lines read from the field below, so a difference in
    // spacing alone cannot make the comparison fail.
    const QString place = Config::text("recoveryCopyOf").arg(1).arg(3).simplified();
    const QString opening = Config::text("recoveryCopyTime").section('%', 0, 0);
    Ref<TextField> description;
    for (const auto& field : findAll<TextField>()) {
        if (field->text().startsWith(opening))
            description = field;
    }
    ASSERT_TRUE(description) << shownTexts().join(" | ").toStdString();
    QStringList lines;
    // Reads the text as it is laid out on screen, line by line. Were "1 of 3" broken after "of",
    // one line would end in "1 of" and the next begin with "3", and neither would contain the
    // whole place, although the full text does.
    for (int line = 0; line < description->numLines(); ++line)
        lines << description->getLineText(line).replace(QChar::Nbsp, ' ').simplified();
    EXPECT_FALSE(lines.filter(place).isEmpty()) << lines.join(" / ").toStdString();
}

// One date in three notations: 16 March 2026 with dots, with the year first, and with hyphens. The
// words and signs next to the date are part of what is expected, so a date in the right form
// inside a sentence of another language fails as well.
INSTANTIATE_TEST_SUITE_P(Locales, RecoveryInALanguage,
                         testing::Values(std::pair("de_DE", "vom 16.03.2026, "), std::pair("sv_SE", "2026-03-16 "),
                                         std::pair("nl_NL", "van 16-03-2026 ")));

TEST_F(Recovery, AnotherAccountIsNeverOfferedACopy)
{
    const RecoveryStore bobs = storeOf("bob");
    ASSERT_TRUE(bobs.write(noteOf("c3", "Bob's rivers"), THREE_PAGES));
    // Even moved into her folder by hand, his copy stays his.
    const RecoveryStore anns = storeOf("ann");
    ASSERT_NE(anns.folder(), bobs.folder());
    // QFile::copy does not create folders, and ann's need not exist yet because nothing has been
    // written to her store.
    QDir().mkpath(anns.folder());
    for (const QString& name : {"c3.json", "c3.vistrel"})
        ASSERT_TRUE(QFile::copy(bobs.folder() + "/" + name, anns.folder() + "/" + name));

    awaitBoard();
    EXPECT_FALSE(findByText(question("Bob's rivers")));
    EXPECT_FALSE(ZdAlert::alertVisible());
    // His copy is neither offered nor touched. Both folders keep their two files, so it has not
    // been removed or put aside as unreadable, and bob can still be offered it.
    EXPECT_EQ(filesIn(bobs.folder()).size(), 2U);
    EXPECT_EQ(filesIn(anns.folder()).size(), 2U);
}

TEST_F(Recovery, ACopyThatCannotBeReadIsNamedAndPutAside)
{
    const RecoveryStore copies = storeOf("ann");
    // This note is in order and its lesson is not, so the fault shows only when the lesson is
    // opened. For e5 it is the reverse: the note cannot be read, and its sound lesson is put aside
    // along with it.
    ASSERT_TRUE(copies.write(noteOf("d4", "Leaves"), "not a lesson <<"));
    ASSERT_TRUE(Files::write(copies.folder() + "/e5.json", "{ broken"));
    ASSERT_TRUE(Files::write(copies.folder() + "/e5.vistrel", THREE_PAGES));

    awaitBoard();
    // The broken note is told of at once; the broken lesson once the teacher asks for it.
    click(findByText(Config::text("recoveryRestore")));
    advance(1s);
    const QString aside = copies.folder() + "/unreadable";
    // Both files of a copy move together, including the half that could be read, so nothing is
    // deleted that somebody might still recover by hand.
    EXPECT_EQ(filesIn(aside), QStringList({"d4.json", "d4.vistrel", "e5.json", "e5.vistrel"}));
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());
    const QString told = Config::text("recoveryUnreadable").arg("Leaves");
    EXPECT_TRUE(waitFor([&] { return !shownTexts().filter(told).isEmpty(); }))
        << shownTexts().join(" | ").toStdString();
    advance(1s);
    saveScreenshot("recovery-unreadable-notice");
    // The folder breaks where a line is full, never between its first slash and the name after it.
    for (const QString& text : shownTexts().filter("unreadable")) {
        const auto field = findByText(text).as<TextField>();
        ASSERT_TRUE(field);
        // The last line is left out, since no line follows it to which the rest of the folder's
        // path could have been moved. A field with a single line is therefore not checked at all.
        for (int line = 0; line + 1 < field->numLines(); ++line)
            EXPECT_FALSE(field->getLineText(line).trimmed().endsWith(" /")) << field->getLineText(line).toStdString();
    }
    // The failed restore leaves the board on its empty lesson with one page, without any
    // half-loaded content.
    EXPECT_EQ(pages()->pageCount(), 1);
    EXPECT_FALSE(document()->hasContent());
}

TEST_F(Recovery, AThousandCopiesAreToldOfInOneNoticeAndDiscardedWithOneAnswer)
{
    const RecoveryStore copies = storeOf("ann");
    // Writes lessons without notes under the names 0000 to 03e7, the numbers 0 to 999 in
    // hexadecimal with four digits. Without a note, a lesson counts as unreadable, so these
    // thousand all belong in one notice.
    for (int each = 0; each < 1000; ++each)
        ASSERT_TRUE(Files::write(copies.folder() + QString("/%1.vistrel").arg(each, 4, 16, QChar('0')), THREE_PAGES));
    for (const char* id : {"f1", "f2", "f3"})
        ASSERT_TRUE(copies.write(noteOf(id, QString("Lesson %1").arg(id)), THREE_PAGES));

    awaitBoard();
    advance(1s);
    const QString unreadable = Config::text("recoveryUnreadableMany").arg("1,000");
    EXPECT_EQ(shownTexts().filter(unreadable).size(), 1) << shownTexts().join(" | ").toStdString();
    EXPECT_EQ(filesIn(copies.folder() + "/unreadable").size(), 1000U);
    saveScreenshot("recovery-many-copies");

    // One answer to the first question ends them all.
    ASSERT_TRUE(findByText(question("Lesson f1")));
    click(findByText(Config::text("recoveryDiscardAll")));
    advance(1s);
    EXPECT_FALSE(ZdAlert::alertVisible());
    // The thousand files put aside lie in the subfolder and are not counted here. What must be
    // gone are the six files of the three readable copies, though just the first of them had been
    // asked about.
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());
    EXPECT_EQ(app->myDocumentManager->documents().size(), 1U);
}

TEST_F(Recovery, TheLastCopyOfferedHasNothingLeftToDiscardWithIt)
{
    const RecoveryStore copies = storeOf("ann");
    for (const char* id : {"f1", "f2"})
        ASSERT_TRUE(copies.write(noteOf(id, QString("Lesson %1").arg(id)), THREE_PAGES));
    awaitBoard();
    // With two copies waiting, one answer for all makes sense. On the last one it would do the
    // same as the plain discard, so the button must not be there.
    EXPECT_TRUE(findByText(Config::text("recoveryDiscardAll")));
    click(findByText(Config::text("recoveryDiscard")));
    advance(500ms);
    ASSERT_TRUE(findByText(question("Lesson f2")));
    EXPECT_FALSE(findByText(Config::text("recoveryDiscardAll")));
}

TEST_F(Recovery, AChangedLessonIsCopiedWithinAMinuteOnceThePenIsUp)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    advance(2min);
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty()) << "an unchanged lesson has no copy";

    app->myToolManager->setActiveToolTo(ToolManager::TOOLPEN);
    press({300, 300});
    // Forty moves of two seconds each hold the pen down for eighty seconds, longer than the minute
    // within which a copy is due. The folder staying empty therefore shows that the copy waits for
    // the pen and is not merely late.
    for (int step = 0; step < 40; ++step) {
        moveTo({300.0 + step * 5, 300.0 + step * 2});
        advance(2s);
    }
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty()) << "the pen goes first";
    release({500, 380});
    const std::int64_t released = Clock::millis();
    ASSERT_TRUE(waitFor([&] { return filesIn(copies.folder()).size() == 2; }));
    // The minute is counted from the moment the pen was lifted, not from the first change, which
    // was made more than a minute earlier.
    EXPECT_LE(Clock::millis() - released, 60'000);

    const auto kept = copies.list();
    ASSERT_EQ(kept.copies.size(), 1U);
    EXPECT_EQ(kept.copies.front().title, Document::DEFAULT_TITLE);
    const auto lesson = copies.readLesson(kept.copies.front().id);
    ASSERT_TRUE(lesson);
    EXPECT_EQ(strokesIn(*lesson), 1U);

    // The next change reaches the same copy, and a copy that is being collected waits while the pen is down.
    std::vector<Ref<Square>> squares;
    // A hundred objects at a cost of 3 milliseconds each make 300 in all, enough that the
    // collecting does not end in one go. The test can then put the pen down in the middle of it.
    for (int count = 0; count < 100; ++count) {
        squares.push_back(addSquare({10.0 * count, 600}));
        squares.back()->writingMilliseconds = 3;
    }
    draw({200, 500});
    // Once the first square has been written, the collecting is under way; the press that follows
    // falls between the first square and the last.
    ASSERT_TRUE(waitFor([&] { return squares.front()->writes > 0; }, 60s));
    press({700, 300});
    for (int step = 0; step < 30; ++step) {
        moveTo({700.0 + step * 5, 300.0 + step * 3});
        advance(1s);
    }
    // After thirty seconds with the pen down the last square has still not been written, so the
    // collecting really paused. It goes on after the release, and the result goes to the copy with
    // the id from before, not to a second one.
    EXPECT_EQ(squares.back()->writes, 0) << "not while the pen is down";
    release({850, 390});
    EXPECT_TRUE(waitFor([&] { return strokesIn(*copies.readLesson(kept.copies.front().id)) == 2; }));
    EXPECT_EQ(copies.list().copies.size(), 1U);
}

TEST_F(Recovery, ADiskFullOfCopiesIsToldWithWhatWouldBeLostUntilTheyAreWrittenAgain)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    // Compares just the part of the message before its first comma, because what follows may vary,
    // as with the time of the last copy. A message "Disk full, saved at 9" would be looked up as
    // "Disk full".
    const auto told = [this](const QString& key) {
        return !shownTexts().filter(Config::text(key).section(',', 0, 0)).isEmpty();
    };
    // From here on writing a copy into this folder fails as on a full disk, until the same
    // function is called with an empty path. No copy has been kept so far, so the notice must say
    // that all changes would be lost.
    Files::useFullDiskAt(copies.folder());
    draw({300, 300});
    ASSERT_TRUE(waitFor([&] { return told("recoveryDiskFull"); }, 60s)) << shownTexts().join(" | ").toStdString();
    EXPECT_TRUE(told("recoveryAllChangesLost"));
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());
    advance(1s);
    saveScreenshot("recovery-disk-full");

    // Room again: the copy is written and the notice goes; full once more, it names the time of that copy.
    Files::useFullDiskAt({});
    // Two copies of one lesson are kept at least this far apart, so the gap is allowed to pass
    // before the next attempt is expected.
    advance(RecoveryCopies::LEAST_GAP);
    ASSERT_TRUE(waitFor([&] { return filesIn(copies.folder()).size() == 2; }, 60s));
    // The files are on the disk a moment before the board hears that the copy was kept.
    EXPECT_TRUE(waitFor([&] { return !told("recoveryDiskFull"); }, 60s)) << shownTexts().join(" | ").toStdString();
    // The notice names the time on the teacher's clock, so the written time is converted to local
    // time before its hours and minutes are looked for.
    const QDateTime keptAt = copies.list().copies.front().written.toLocalTime();
    Files::useFullDiskAt(copies.folder());
    draw({300, 450});
    ASSERT_TRUE(waitFor([&] { return told("recoveryDiskFull"); }, 60s));
    EXPECT_FALSE(shownTexts().filter(keptAt.toString("HH:mm")).isEmpty()) << shownTexts().join(" | ").toStdString();
    Files::useFullDiskAt({});

    // A lesson that no longer needs a copy is nothing lost.
    document()->markSaved();
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_FALSE(told("recoveryDiskFull"));
}

TEST_F(Recovery, KeepingAtOnceWritesEveryChangedLessonAndClosingItsTabRemovesItsCopy)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    draw({300, 300});
    app->myDocumentManager->newDocument();
    draw({300, 300});
    draw({300, 400});
    pages()->newPage();
    // Makes three tabs in all: the first with one stroke on one page, the second with two strokes
    // and two pages, and this third one empty.
    app->myDocumentManager->newDocument();

    app->keepUnsavedLessons();
    auto kept = copies.list().copies;
    ASSERT_EQ(kept.size(), 2U) << "the empty third tab has nothing to keep";
    std::vector<std::size_t> objects;
    std::vector<int> pageCounts;
    for (const auto& copy : kept) {
        objects.push_back(strokesIn(*copies.readLesson(copy.id)));
        pageCounts.push_back(copy.pages);
    }
    // Sorted because the order of the copies is not the matter here; another test checks it. The
    // numbers 1 and 2 show that each lesson went into a copy of its own.
    std::ranges::sort(objects);
    EXPECT_EQ(objects, (std::vector<std::size_t>{1, 2}));
    std::ranges::sort(pageCounts);
    EXPECT_EQ(pageCounts, (std::vector<int>{1, 2})) << "each note says how many pages its lesson has";

    // "Close tab", whose question says that unsaved changes are lost, is the teacher's word that they may go.
    app->myDocumentManager->destroyDocument(app->myDocumentManager->documents().at(1));
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_EQ(copies.list().copies.size(), 1U);
    // One copy listed and two files present: the closed tab's note and lesson have both gone, with
    // no half left over to be reported as unreadable later.
    EXPECT_EQ(filesIn(copies.folder()).size(), 2U);
}

TEST_F(Recovery, WhatIsBeingTypedInTheEditorOfATabletIsKeptWhenTheProgramEnds)
{
    startBoard({.variant = Variant::Tablet});
    advance(1s);
    const auto command = make<CommandToolAdd>(*app, app->currentPage(), LABEL_TOOL, true, false);
    // Placing the tool through the undo queue makes it a change of the lesson, as when a teacher
    // adds it. The command's reference then leads to the placed object, which is clicked only once
    // its tool is ready.
    document()->undoQueue()->addCommand(command);
    const auto host = command->reference().as<StageObjectTool>();
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    click(centerOf(host));
    advance(1s);
    click(findByText("Type your text here"));
    advance(1s);
    type("North Sea");
    advance(100ms);
    // The editor is still open and has not been confirmed, so the typed words must be fetched from
    // it before the lesson is written.
    app->keepUnsavedLessons();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    const auto kept = copies.list().copies;
    ASSERT_EQ(kept.size(), 1U);
    // The text of the tool is encoded twice in the lesson file, as "North%2520Sea". Decoding once
    // turns %25 into a percent sign and leaves "North%20Sea", which is what is looked for.
    EXPECT_TRUE(QUrl::fromPercentEncoding(copies.readLesson(kept.front().id).value()).contains("North%20Sea"));
}

/// Desktops write in a window of their own over the board, tablets on the board itself.
class RecoveryOnADevice : public Recovery, public testing::WithParamInterface<Variant> {};

TEST_P(RecoveryOnADevice, AStrokeStillBeingDrawnIsKeptWhenTheProgramEnds)
{
    startBoard({.variant = GetParam()});
    advance(1s);
    draw({300, 300});
    press({300, 450});
    // The pen is never lifted in this test. The finished stroke from draw() and the twenty moves
    // made here must both be in the copy, which gives two.
    for (int step = 1; step <= 20; ++step) {
        moveTo({300.0 + step * 10, 450.0 + step * 4});
        advance(20ms);
    }
    app->keepUnsavedLessons();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    const auto kept = copies.list().copies;
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(strokesIn(copies.readLesson(kept.front().id).value()), 2U) << "the stroke under the pen is in the copy";
}

INSTANTIATE_TEST_SUITE_P(Variants, RecoveryOnADevice, testing::Values(Variant::Desktop, Variant::Tablet));

TEST_F(Recovery, ALessonSavedJustBeforeTheEndLeavesNoCopy)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    draw({300, 300});
    app->keepUnsavedLessons();
    ASSERT_EQ(filesIn(copies.folder()).size(), 2U);

    // Saved, and the program told to end before the next look at the lessons.
    document()->markSaved();
    // Ending the program has to clear up as well as write: the lesson is saved now, so the copy
    // from the first call must be removed, or the next start would offer something that is not
    // lost.
    app->keepUnsavedLessons();
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());
}

TEST_F(Recovery, ACopyFromBeforeASaveIsNotLeftBehindByAChangeRightAfterTheSave)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    draw({300, 300});
    // Waits for the files and also until no work is pending, so that the board knows of its copy
    // before the save. The tests of RecoveryOnItsWay cover the case in which it does not know yet.
    ASSERT_TRUE(waitFor([&] { return filesIn(copies.folder()).size() == 2 && EventLoop::pendingWork() == 0; }));

    // Saved, and written on again before the next look at the lessons: the copy of the lesson before its save would
    // be offered after a crash as a lesson never saved.
    document()->markSaved();
    draw({300, 450});
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    ASSERT_TRUE(waitFor([&] { return EventLoop::pendingWork() == 0; }));
    // The list may still be empty at this point, which is fine. What must not be there is a copy
    // with a single stroke, which would be the state before the save.
    for (const auto& copy : copies.list().copies)
        EXPECT_EQ(strokesIn(*copies.readLesson(copy.id)), 2U) << "no copy of the lesson as it was before its save";
    ASSERT_TRUE(waitFor([&] { return copies.list().copies.size() == 1U; }, RecoveryCopies::LEAST_GAP / 2));
    EXPECT_EQ(strokesIn(*copies.readLesson(copies.list().copies.front().id)), 2U);
}

/// A copy on its way to the disk: its file is there, but the board has not heard back, as it hears only between two
/// turns of its loop.
class RecoveryOnItsWay : public Recovery {
protected:
    /// Lets the first look at the lessons start a copy of the stroke drawn, and waits until it is on the disk.
    [[nodiscard]] bool copyOnItsWay(const RecoveryStore& copies)
    {
        draw({300, 300});
        advance(RecoveryCopies::CHECK_INTERVAL + RecoveryCopies::STILL_TIME);
        // Sleeps instead of calling advance(), because advance() would turn the loop and let the
        // board hear that the copy is finished. The file appears meanwhile, as it is written away
        // from this thread. The patience of thirty seconds is real time, and a false result stops
        // the test that asked.
        for (QDeadlineTimer patience(30'000); !patience.hasExpired(); QThread::msleep(2)) {
            if (filesIn(copies.folder()).size() == 2)
                return true;
        }
        return false;
    }
};

TEST_F(RecoveryOnItsWay, ASaveWhileTheCopyIsWrittenTakesTheCopyWithIt)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    ASSERT_TRUE(copyOnItsWay(copies));

    // Written on again: the lesson as it is now is copied, and the copy from before the save is gone once heard of.
    document()->markSaved();
    draw({300, 450});
    // Here the loop turns again and the board hears of the copy started before the save. It has to
    // drop that copy at this moment, although the lesson has unsaved changes once more.
    ASSERT_TRUE(waitFor([&] { return EventLoop::pendingWork() == 0; }));
    for (const auto& copy : copies.list().copies)
        EXPECT_EQ(strokesIn(*copies.readLesson(copy.id)), 2U) << "no copy of the lesson as it was before its save";
    advance(RecoveryCopies::CHECK_INTERVAL);
    ASSERT_TRUE(waitFor([&] { return copies.list().copies.size() == 1U; }));
    EXPECT_EQ(strokesIn(*copies.readLesson(copies.list().copies.front().id)), 2U);
}

TEST_F(RecoveryOnItsWay, ASaveWhileTheCopyIsWrittenJustBeforeTheEndLeavesNoCopy)
{
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    ASSERT_TRUE(copyOnItsWay(copies));

    document()->markSaved();
    // No turn of the loop lies between the save and the end, so this call itself must deal with
    // the copy still on its way. When it returns the folder has to be empty, as nothing runs after
    // it in a program that ends.
    app->keepUnsavedLessons();
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());
}

TEST_F(Recovery, AStrokeInTheProgramsFirstHalfMinuteIsCopiedAtTheNextLook)
{
    // The gap between two copies of a lesson holds back no first copy: the program's clock starts with it, and a
    // teacher who writes at once loses nothing to a power cut a few seconds later.
    if (Clock::millis() > 5'000)
        GTEST_SKIP() << "the clock must start with the test, as it does in a process of its own";
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    draw({300, 300});
    // The test proves something only while less than the gap has passed since the clock started.
    // Later than that, a first copy wrongly held back by the gap could no longer be told from one
    // written in time.
    ASSERT_LT(double(Clock::millis()), RecoveryCopies::LEAST_GAP.count());
    // At the next look, once its slices are let through by a still board or the longest wait.
    const Duration limit = RecoveryCopies::CHECK_INTERVAL + RecoveryCopies::STILL_TIME + RecoveryCopies::LONGEST_WAIT;
    ASSERT_TRUE(waitFor([&] { return copies.list().copies.size() == 1; }, limit));
    EXPECT_EQ(strokesIn(*copies.readLesson(copies.list().copies.front().id)), 1U);
}

/// A text on the page is finished with the editor's OK, with Escape, by taking another tool, by going to a new page,
/// or is still open when the program is told to end.
class RecoveryOfATypedText : public Recovery, public testing::WithParamInterface<const char*> {
protected:
    void finish()
    {
        // The ways of finishing differ in what closes the editor. "another tool" has no branch of
        // its own and falls through to the pen at the end. "the program's end" keeps the lessons
        // but leaves the board running, so the test can go on to its second edit.
        if (QString(GetParam()) == "OK")
            click(findByText("OK"));
        else if (QString(GetParam()) == "the program's end")
            app->keepUnsavedLessons();
        else if (QString(GetParam()) == "a new page")
            pages()->newPage();
        else if (QString(GetParam()) == "Escape")
            key(Keyboard::ESCAPE);
        else
            app->myToolManager->setActiveToolTo(ToolManager::TOOLPEN);
        advance(200ms);
    }
};

TEST_P(RecoveryOfATypedText, ReachesTheCopyWrittenBeforeItWasTypedAndSoDoesItsNextEdit)
{
    // A new text is a change of the lesson, and its first copy may be written before a letter is typed: what the
    // teacher then types and finishes must reach the copy too.
    const auto holds = [](const QByteArray& lesson, const QString& text) {
        return unescape(QString::fromUtf8(lesson)).contains(text);
    };
    // Includes the least gap, unlike the limit for a first copy, because the text has to reach a
    // copy that was written moments ago and the next writing may be held back that long.
    const Duration limit = RecoveryCopies::CHECK_INTERVAL + RecoveryCopies::STILL_TIME + RecoveryCopies::LONGEST_WAIT +
                           RecoveryCopies::LEAST_GAP;
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
    click({400, 300});
    advance(200ms);
    ASSERT_TRUE(waitFor([&] { return copies.list().copies.size() == 1; }, limit)) << "the new text is copied";
    // The id is remembered since later writings must go to the same copy; a text that landed in a
    // new one would not be found.
    const QString id = copies.list().copies.front().id;
    // The frog lies outside the basic plane of Unicode and takes two units in a QString. It has to
    // come through the typing, the escaping in the lesson and the reading back unharmed.
    const QString typed = QStringLiteral("Pond\U0001F438frogs");
    type(typed);
    finish();
    EXPECT_TRUE(waitFor([&] { return holds(*copies.readLesson(id), typed); }, limit));

    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
    // A little to the right of and below the first click, so that it meets the text typed there.
    // After "a new page" that text is on the page before, so the check asks whether "Swim" is in
    // the lesson and not where.
    click({420, 310});
    advance(200ms);
    type("Swim");
    finish();
    EXPECT_TRUE(waitFor([&] { return holds(*copies.readLesson(id), "Swim"); }, limit)) << "the second edit";
}

INSTANTIATE_TEST_SUITE_P(Finished, RecoveryOfATypedText,
                         testing::Values("OK", "Escape", "another tool", "a new page", "the program's end"));

/// A text still open when the power goes: one just made in a lesson not saved yet, or one of a saved lesson opened
/// anew.
class RecoveryOfAnOpenText : public Recovery, public testing::WithParamInterface<bool> {};

TEST_P(RecoveryOfAnOpenText, KeepsWhatIsTypedSoFarWithoutCountingItAsAChange)
{
    const bool saved = GetParam();
    const auto holds = [](const std::optional<QByteArray>& lesson, const QString& text) {
        return lesson && unescape(QString::fromUtf8(*lesson)).contains(text);
    };
    const Duration limit = RecoveryCopies::CHECK_INTERVAL + RecoveryCopies::STILL_TIME + RecoveryCopies::LONGEST_WAIT +
                           RecoveryCopies::LEAST_GAP;
    awaitBoard();
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    // Looks the copy up anew on each call, as it may be replaced or removed between two looks. If
    // there is no copy, or more than one, the result is empty and holds() answers false, so a wait
    // simply goes on.
    const auto copy = [&]() -> std::optional<QByteArray> {
        const auto kept = copies.list().copies;
        return kept.size() == 1 ? copies.readLesson(kept.front().id) : std::nullopt;
    };
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
    click({400, 300});
    advance(200ms);
    if (saved) {
        type("Pond");
        click(findByText("OK"));
        advance(200ms);
        document()->markSaved();
        // The copy of the lesson before its save has to be gone first. The copy found later then
        // comes from the reopened text alone.
        ASSERT_TRUE(waitFor([&] { return copies.list().copies.empty(); }, limit));
        app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
        click({440, 318});
        advance(200ms);
        // Puts the caret behind "Pond", wherever the click had set it, so that the typing below
        // continues the word and gives "Pond frogs" in both cases.
        key(Keyboard::END);
    } else {
        ASSERT_TRUE(waitFor([&] { return copy().has_value(); }, limit)) << "the new text is copied";
        type("Pond");
    }
    // Taken with the editor open and, in the new lesson, with "Pond" already typed, so what is
    // compared later is the effect of the further typing by itself.
    const int changes = document()->changeCount();
    type(QStringLiteral(" frogs\U0001F438"));
    EXPECT_TRUE(waitFor([&] { return holds(copy(), QStringLiteral("Pond frogs\U0001F438")); }, limit))
        << "the text as typed so far, while it is open";
    EXPECT_EQ(document()->changeCount(), changes) << "no change of the lesson until the text is finished";
    // In the saved lesson the open text is copied although the lesson does not count as changed.
    // The copies thus follow more than hasUnsavedChanges(), and closing the lesson here raises no
    // question of unsaved changes.
    EXPECT_EQ(document()->hasUnsavedChanges(), !saved);

    // Typed back as it was: a saved lesson is as it was, and its copy goes.
    for (int letter = 0; letter < 7; ++letter)
        key(Keyboard::BACKSPACE);
    // Seven presses remove the space, the five letters and the frog; the frog goes with one press
    // though it is two units long. The saved lesson is then back at its saved state and needs no
    // copy, whereas the new one keeps its copy, with "Pond" alone in it.
    EXPECT_TRUE(waitFor([&] { return saved ? copies.list().copies.empty() : !holds(copy(), "frogs"); }, limit))
        << QString::fromUtf8(copy().value_or("none")).toStdString();
    EXPECT_EQ(document()->hasUnsavedChanges(), !saved);

    type(" swim");
    app->keepUnsavedLessons();
    EXPECT_TRUE(holds(copy(), "Pond swim")) << "and at the end";
}

INSTANTIATE_TEST_SUITE_P(Lessons, RecoveryOfAnOpenText, testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "New"; });

TEST_F(Recovery, ALessonSavedOnThisComputerLeavesNoCopyUntilItChangesAgain)
{
    // The tool that a start link places, with names typed into it: what it saves from then on differs from what it
    // was placed with.
    startBoard({.pageParameters = {{"toolIDtoLoad", QString::number(NAMES_TOOL)}}});
    advance(1s);
    const auto tools = layer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT});
    ASSERT_EQ(tools.size(), 1U);
    const auto host = tools.front().as<StageObjectTool>();
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    click(findByName("names"));
    type("Ann, Bob");

    // Saved at once, before the lessons are looked at again.
    testDesktop().chosenFile = Paths::cacheFolder() + "/lesson.vistrel";
    document()->loadSaveManager()->saveLocalDocument();
    // The lesson counts as stored on this computer once the chosen file can be read; looking at
    // the unsaved changes earlier would test an unfinished save.
    ASSERT_TRUE(waitFor([&] { return Files::read(testDesktop().chosenFile).has_value(); }));
    testDesktop().chosenFile.clear();
    // Looks twice, because a look compares what the tool would save with what was last known of
    // it. The names typed before the save must not be taken for a new change at the first look or
    // at a later one.
    for (int check = 0; check < 2; ++check) {
        advance(RecoveryCopies::CHECK_INTERVAL + 1s);
        EXPECT_FALSE(document()->hasUnsavedChanges()) << "check " << check;
    }
    const RecoveryStore copies = *RecoveryCopies::signedInStore();
    app->keepUnsavedLessons();
    EXPECT_TRUE(filesIn(copies.folder()).isEmpty());

    // A name added after the save is a change of the lesson again.
    click(findByName("names"));
    type(", Cy");
    // Called right after the typing with no look in between, so the end of the program has to ask
    // the tool for its state itself to notice the added name.
    app->keepUnsavedLessons();
    const auto kept = copies.list().copies;
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept.front().title, Document::DEFAULT_TITLE);
}

TEST_F(Recovery, AClockAndARunningTimerLeaveASavedLessonSaved)
{
    awaitBoard();
    const auto place = [&](int id) {
        const auto command = make<CommandToolAdd>(*app, app->currentPage(), id, true, false);
        document()->undoQueue()->addCommand(command);
        return command->reference().as<StageObjectTool>();
    };
    const auto clock = place(RUNNING_CLOCK);
    const auto timer = place(DIGITAL_TIMER);
    ASSERT_TRUE(waitFor([&] { return clock->tool()->ready() && timer->tool()->ready(); }));
    advance(1s);
    // Lets one look at the lessons go by and then says whether they count as changed. Without that
    // wait a change inside a tool would not have been noticed yet.
    const auto looked = [&] {
        advance(RecoveryCopies::CHECK_INTERVAL + 1s);
        return document()->hasUnsavedChanges();
    };
    // The result is not used: this look lets the board take note of the freshly placed tools
    // before the lesson is marked as saved.
    looked();
    document()->markSaved();

    // The teacher sets the timer and starts it: her change.
    click(findByName("+60"));
    click(findByText("Start"));
    EXPECT_TRUE(looked());
    document()->markSaved();

    // Then it counts down and the clock goes on by themselves, which changes what they would save but nothing of hers.
    const QString counted = timer->tool()->saveState();
    for (int check = 0; check < 3; ++check)
        EXPECT_FALSE(looked()) << "check " << check;
    // Makes sure that the timer really ran. If its state had stood still, the three looks above
    // would have passed without proving anything.
    EXPECT_NE(timer->tool()->saveState(), counted);
    app->keepUnsavedLessons();
    EXPECT_TRUE(filesIn(RecoveryCopies::signedInStore()->folder()).isEmpty());
}

TEST_F(Recovery, WhatTheLessonsFileHoldsCountsAsAChangeAndTheViewDoesNot)
{
    awaitBoard();
    const auto command = make<CommandToolAdd>(*app, app->currentPage(), TIMER_TOOL, true, false);
    app->currentDocument()->undoQueue()->addCommand(command);
    const auto host = command->reference().as<StageObjectTool>();
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    pages()->newPage();
    pages()->toFirstPage();
    const auto looked = [&] {
        advance(RecoveryCopies::CHECK_INTERVAL + 1s);
        return document()->hasUnsavedChanges();
    };
    // Takes note of the tool and of both pages as they are, so that the checks below start from a
    // known state.
    looked();
    document()->markSaved();

    // A press elsewhere whose release lands on the tool, as when a window closes under the pointer, a click on the
    // bare page, a change of the view, which the history holds but the file does not, and going to another page.
    press({683, 755});
    // This release comes from a press that began elsewhere, so it must not count as work done in
    // the tool. The steps that follow go on without marking the lesson as saved, and one look at
    // the end covers them all.
    release(centerOf(host));
    click({1250, 650});
    app->myZoomPan->zoomIn();
    app->myZoomPan->zoomToBounds("center", {.addToCommandQueue = true});
    pages()->nextPage();
    pages()->previousPage();
    EXPECT_FALSE(looked());

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // A state given to the tool from outside, without a click or a key press. The board can learn
    // of it only by comparing what the tool would save.
    const Xml twoMinutes =
        Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"timer", 2 * 60 + 7}}));
    // The changes run one after another on the same lesson and build on each other. Its two pages
    // become three, four and five through the insertions and the duplicate, stay five when two are
    // exchanged, and are four after the removal.
    const std::vector<Case> cases = {
        {"a tool's state, changed without a press on it", [&] { host->tool()->loadState(twoMinutes); }},
        {"a page inserted before the last", [&] { pages()->newPage({.insertAtIndex = 1}); }},
        {"a page inserted first", [&] { pages()->newPage({.insertAtIndex = 0}); }},
        {"a page duplicated", [&] { pages()->duplicatePage(pages()->currentPage()); }},
        {"a page moved", [&] { pages()->swapPage(pages()->getPage(0), pages()->getPage(1), false); }},
        {"a page removed", [&] { pages()->clearAndRemovePage(0); }},
    };
    for (const auto& each : cases) {
        // Saved before each change, so that an unsaved state afterwards comes from this change and
        // not from the one before it.
        document()->markSaved();
        each.change();
        EXPECT_TRUE(looked()) << each.what;
    }
    // Looked at again, a tool that has not changed since changes nothing.
    document()->markSaved();
    EXPECT_FALSE(looked());

    // A page copied into another tab changes that lesson.
    const auto first = document();
    app->myDocumentManager->newDocument();
    const auto second = document();
    second->markSaved();
    // Back to the first lesson, whose page is the one to be copied. The second was marked as saved
    // beforehand, so its later unsaved state comes from the page that arrives.
    app->myDocumentManager->makeActiveDocument(first);
    const auto copyTo = make<CopyPageFlyout>(*app);
    app->stage()->addChild(copyTo->flyoutWindow());
    copyTo->toggle();
    advance(1s);
    // Both tabs have the default title, so the number in front is what picks the second one.
    // Choosing it also makes that lesson the active one, which the next line relies on.
    click(findByText(QString("2. ") + Document::DEFAULT_TITLE));
    ASSERT_EQ(document(), second);
    EXPECT_EQ(pages()->pageCount(), 2);
    EXPECT_TRUE(second->hasUnsavedChanges());
}

TEST_F(Recovery, TheStoreListsOnlyWholeCopiesOfItsAccount)
{
    const QString folder = QDir::homePath() + "/copies";
    // The store is built directly on a folder and an account, so this test needs neither a sign-in
    // nor a running board.
    const RecoveryStore copies(folder, "1:ann@school.test");
    ASSERT_TRUE(copies.write(noteOf("f6", "Kept"), THREE_PAGES));
    struct Case {
        const char* what;
        QString file;
        QByteArray bytes;
        bool unreadable;
    };
    const std::vector<Case> cases = {
        {"a temporary file of a write that was cut off", "0a7.vistrel.Xq1234", THREE_PAGES, false},
        {"a lesson without its note", "0a8.vistrel", THREE_PAGES, true},
        {"a note of another account", "0a9.json",
         R"({"account": "2:bob@school.test", "written": "2026-03-16T09:08:00Z"})", false},
        {"a note without a time", "0b1.json", R"({"account": "1:ann@school.test"})", true},
        {"a name that is no copy's", "notes.json", "{}", false},
    };
    for (const auto& each : cases)
        ASSERT_TRUE(Files::write(folder + "/" + each.file, each.bytes)) << each.what;
    // Gives the two notes their lessons, so that each pair has just one thing wrong with it. The
    // one of 0a9 belongs to another account and is passed over in silence; 0b1 lacks a time and is
    // reported.
    ASSERT_TRUE(Files::write(folder + "/0a9.vistrel", THREE_PAGES));
    ASSERT_TRUE(Files::write(folder + "/0b1.vistrel", THREE_PAGES));

    const auto listing = copies.list();
    ASSERT_EQ(listing.copies.size(), 1U);
    EXPECT_EQ(listing.copies.front().id, "f6");
    EXPECT_EQ(listing.copies.front().title, "Kept");
    // Only a lesson without a note and a note without a time are reported. The cut-off temporary
    // file, the other account's copy and notes.json appear in neither list, so nobody is told of
    // files that are not lost lessons of this account.
    EXPECT_EQ(listing.unreadable, (std::vector<QString>{"0a8", "0b1"}));
}

TEST_F(Recovery, ANoteWithANameTooLongForTheQuestionIsOfferedWithItCutShort)
{
    const RecoveryStore copies = storeOf("ann");
    ASSERT_TRUE(copies.write(noteOf("0c1", QString(3000, 'T')), THREE_PAGES));
    const auto kept = copies.list().copies;
    ASSERT_EQ(kept.size(), 1U);
    // The title is cut on reading: 3000 letters were written, and the listing returns the longest
    // length allowed. The same holds for the title of the origin.
    EXPECT_EQ(kept.front().title.size(), RecoveryStore::MAX_TITLE_LENGTH);
    EXPECT_EQ(kept.front().originTitle.size(), RecoveryStore::MAX_TITLE_LENGTH);

    // The question fits the screen, so that the teacher can answer it.
    awaitBoard();
    const auto restore = findByText(Config::text("recoveryRestore"));
    ASSERT_TRUE(restore);
    // With an uncut title the question could grow past the edge of the screen and push its buttons
    // out of reach, and the teacher could not get on with the board.
    EXPECT_TRUE(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()).contains(restore->getBounds(stage)));
    click(restore);
    ASSERT_TRUE(waitFor([&] { return !document()->isLoading() && pages()->pageCount() == 3; }));
    EXPECT_EQ(document()->title().size(), RecoveryStore::MAX_TITLE_LENGTH);
}

} // namespace
