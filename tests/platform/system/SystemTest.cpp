/*
 * Checks how the program deals with the system: stored values, file dialogs, addresses and
 * programs, launches, the hosting page, languages and the end of a session. Calls made through the
 * static classes end at testDesktop(), which supplies the chosen file and records what was opened
 * or started, so a test acts and then compares those records. Tests that make a DesktopBackend
 * themselves open Qt's real dialog, find it as the active modal widget and close it again. The
 * dialog's language and the environment belong to the whole process, so tests restore them. Tests
 * of an exit run it in a child process.
 */
#include "platform/system/Application.h"
#include "platform/system/Desktop.h"
#include "platform/system/FileDialog.h"
#include "platform/system/Files.h"
#include "platform/system/HostingPage.h"
#include "platform/system/LocalStore.h"
#include "platform/system/Paths.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/SystemInfo.h"
#include "support/StageTest.h"
#include "support/TestDesktop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QWindow>

#include <csignal>
#include <unistd.h>

using namespace vistrel;

namespace {

class SystemTest : public StageTest {
protected:
    // The returned callback writes into the caller's optional by reference, so the optional has to
    // outlive the dialog. While it is empty, no answer has come yet, which is what a test waits
    // on.
    template <class Result>
    Callback<void(const Result&)> noting(std::optional<Result>& result)
    {
        return {unowned, [&](const Result& value) { result = value; }};
    }

    // The dialog tests put their files directly in this folder and then point the dialog at it.
    const QString home = QDir::homePath();
};

TEST_F(SystemTest, AStoreKeepsItsValuesInItsOwnFolder)
{
    // Each line makes a new LocalStore, so a value can reach the next line only through the disk.
    // The second write has to keep the first one's "tab".
    EXPECT_TRUE(LocalStore("../../pupil").setValue("tab", 2));
    EXPECT_TRUE(LocalStore("../../pupil").setValue("locale", "nl_nl"));
    EXPECT_EQ(LocalStore("../../pupil").values(), QJsonObject({{"tab", 2}, {"locale", "nl_nl"}}));
    EXPECT_TRUE(LocalStore("other").value("tab").isUndefined());
    // One file proves three things: the name with "../" stayed inside the folder, both writes went
    // to the same file, and reading "other" created none. Hidden files are counted too, since a
    // name that begins with a dot would otherwise go unseen.
    EXPECT_EQ(QDir(Paths::storageFolder() + "/stores").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SystemTest, ASecretIsNeverOnDiskInTheClearAndATamperedOneReadsAsAbsent)
{
    const LocalStore login = LocalStore::encrypted("login");
    ASSERT_TRUE(login.setValue("userKey", "open-sesame"));
    EXPECT_EQ(LocalStore::encrypted("login").value("userKey"), "open-sesame");
    // Walks the whole storage folder and not just the store's own file, so a key or a temporary
    // file that gave the secret away would be found as well.
    for (QDirIterator files(Paths::storageFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        EXPECT_FALSE(Files::read(path).value().contains("open-sesame"));
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }

    const QString path = Paths::storageFolder() + "/stores/login.encrypted";
    QByteArray tampered = Files::read(path).value();
    // Flips the lowest bit of the third byte from the end, the smallest damage there can be. The
    // loop then also tries a file cut to its first 10 bytes.
    tampered[tampered.size() - 3] ^= 1;
    for (const QByteArray& bytes : {tampered, tampered.left(10)}) {
        ASSERT_TRUE(Files::write(path, bytes));
        // The login object wrote a value earlier, yet has to answer with nothing here: it must go
        // by the file as it is now and not by what it remembers.
        EXPECT_TRUE(login.values().isEmpty());
    }
    // A damaged store is still usable. The && runs the steps in order: write over the damage,
    // clear, then read an empty store.
    EXPECT_TRUE(login.setValue("userKey", "new") && login.clear() && login.values().isEmpty());
}

TEST_F(SystemTest, SavingTellsWrittenCancelledAndFailedApart)
{
    QStringList heard;
    const QString file = home + "/lesson";
    // The order matters. The first choice creates "lesson" as a file, the empty choice stands for
    // a cancelled dialog, and the third fails because a file cannot have another file beneath it.
    for (const QString& choice : {file, QString(), file + "/under-a-file"}) {
        testDesktop().chosenFile = choice;
        FileDialog::save({.fileName = "../1/2.vistrel"}, "pages",
                         {.onSaved = {unowned, [&](const QString& path) { heard.append(path); }},
                          .onCancel = {unowned, [&] { heard.append("cancel"); }},
                          .onError = {unowned, [&] { heard.append("error"); }}});
        settle();
    }
    EXPECT_EQ(heard, QStringList({file, "cancel", "error"}));
    // The cancelled and the failed save left the first one's contents alone.
    EXPECT_EQ(Files::read(file), "pages");
    // Slashes in a proposed name become underscores and dots stay, so "../1/2.vistrel" is offered
    // as ".._1_2.vistrel" and names no other folder.
    EXPECT_EQ(testDesktop().dialogs.front().fileName, ".._1_2.vistrel");
}

TEST_F(SystemTest, TheSystemsDialogFiltersFilesAndReportsTheChoice)
{
    ASSERT_TRUE(Files::write(home + "/cat.png", "picture"));
    std::optional<QString> chosen;
    // This returns while the dialog is still open. The choice arrives later through the callback,
    // which lets the test act as the user in between.
    DesktopBackend().chooseFile(
        DesktopBackend::Purpose::Open,
        {.filters = {{"Images: (*.jpg, *.png)", "*.jpg; *.png"}, {"Interactive White Board  (*.iwb)", "*.iwb"}}},
        noting(chosen));
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Patterns and punctuation already in the label are dropped and the real patterns are added in
    // Qt's form: "Images: (*.jpg, *.png)" with "*.jpg; *.png" becomes "Images (*.jpg *.png)". The
    // doubled space of the second label shrinks to one.
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Images (*.jpg *.png)", "Interactive White Board (*.iwb)"}));

    dialog->selectFile("cat.png");
    // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    ASSERT_TRUE(waitFor([&] { return chosen.has_value(); }));
    EXPECT_EQ(chosen, home + "/cat.png");
}

TEST_F(SystemTest, TheSystemsDialogSpeaksTheBoardsLanguage)
{
    // Norwegian is not among the system's translations of these words, and keeps them in English.
    const std::vector<std::pair<QString, QString>> saveButtons{{"de_DE", "Speichern"}, {"da_DK", "Gem"},
                                                               {"nl_NL", "Opslaan"},   {"sv_SE", "Spara"},
                                                               {"en_GB", "Save"},      {"nb_NO", "Save"}};
    for (const auto& [locale, save] : saveButtons) {
        FileDialog::setLanguage(locale);
        DesktopBackend().chooseFile(DesktopBackend::Purpose::Save, {.fileName = "lesson.vistrel"}, {});
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog) << locale.toStdString();
        QStringList texts;
        // Button texts carry an ampersand that marks the shortcut key, which has to go before the
        // words can be compared.
        for (const auto* button : dialog->findChildren<QPushButton*>())
            texts.append(button->text().remove('&'));
        EXPECT_TRUE(texts.contains(save)) << locale.toStdString() << ": " << texts.join(", ").toStdString();
        dialog->reject();
        // Without this wait the next turn could find the old dialog as the active modal widget and
        // read its buttons in the wrong language.
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
    }
    // The language outlives the test, so it is set back for those that follow.
    FileDialog::setLanguage("en_GB");
}

TEST_F(SystemTest, EveryWordThatTheSystemsDialogsShowComesFromTheBoard)
{
    // Swedish and Norwegian lack the system's translation of some or all of these words.
    QHash<QString, QString> words;
    // Each word is replaced by its own key with "#" in front. A text in the dialog that lacks the
    // "#" must then have come from somewhere else.
    for (const QString& key : FileDialog::wordKeys())
        words.insert(key, '#' + key);
    // The folder gives the list a row whose type is one of the board's words.
    ASSERT_TRUE(QDir(home).mkpath("folder") && Files::write(home + "/lesson.vistrel", "<xml/>"));
    for (const QString& locale : {"sv_SE", "nb_NO"}) {
        FileDialog::setLanguage(locale, words);
        for (const auto purpose : {DesktopBackend::Purpose::Save, DesktopBackend::Purpose::Open}) {
            DesktopBackend().chooseFile(purpose, {.fileName = "lesson.vistrel"}, {});
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog) << locale.toStdString();
            dialog->setDirectory(home);
            const auto* list = dialog->findChild<QTreeView*>("treeView");
            ASSERT_TRUE(list && list->model());
            // A file's type is the system's name of its kind, which the system gives in the language; a folder's is
            // ours.
            QStringList shown;
            // The dialog reads the folder on a thread of its own, which the clock does not wait for.
            ASSERT_TRUE(waitInRealTime([&] {
                // Column 2 holds the type. The wait ends on the first pass that finds the folder,
                // so its type is added once.
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex name = list->model()->index(row, 0, list->rootIndex());
                    if (name.data().toString() == "folder")
                        shown.append(name.siblingAtColumn(2).data().toString());
                }
                return !shown.isEmpty();
            })) << locale.toStdString();
            for (int column = 0; column < list->model()->columnCount(); ++column)
                shown.append(list->model()->headerData(column, Qt::Horizontal).toString());
            for (const auto* label : dialog->findChildren<QLabel*>())
                shown.append(label->text());
            // Buttons that show just an icon have no text, but their tooltip is still something a
            // user reads.
            for (const auto* button : dialog->findChildren<QAbstractButton*>())
                shown.append(button->text().isEmpty() ? button->toolTip() : button->text());
            // The list's menu, and the header's for its columns.
            for (const auto* action : dialog->findChildren<QAction*>())
                shown.append(action->text());
            const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_TRUE(types);
            for (int item = 0; item < types->count(); ++item)
                shown.append(types->itemText(item));
            // The sidebar's names are kept apart from the others, because places there can carry
            // the names of real folders. Of these, the computer's entry has to be the board's
            // word.
            const auto* places = dialog->findChild<QListView*>("sidebar");
            ASSERT_TRUE(places && places->model());
            QStringList placeNames;
            for (int row = 0; row < places->model()->rowCount(); ++row)
                placeNames.append(places->model()->index(row, 0).data().toString());
            EXPECT_TRUE(placeNames.contains("#fileDialogComputer")) << placeNames.join(", ").toStdString();
            // Labels and actions without a text would fail the check for "#" though they show
            // nothing.
            shown.removeAll(QString());
            for (const QString& text : shown)
                EXPECT_TRUE(text.startsWith('#')) << locale.toStdString() << ": \"" << text.toStdString() << '"';
            dialog->reject();
            ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
        }
    }
    FileDialog::setLanguage("en_GB");
}

TEST_F(SystemTest, TheSystemsDialogWritesSizesAndDatesAsTheBoardsLanguageDoes)
{
    const QString path = home + "/lesson.vistrel";
    ASSERT_TRUE(Files::write(path, "<xml/>"));
    const QDateTime written({2026, 3, 5}, {10, 0});
    QFile file(path);
    // A file's time can be set only while it is open. A fixed time makes the expected text
    // independent of when the test runs.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    for (const QString& locale : {"de_DE", "en_GB"}) {
        FileDialog::setLanguage(locale);
        DesktopBackend().chooseFile(DesktopBackend::Purpose::Open, {}, {});
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->setDirectory(home);
        const auto* list = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(list && list->model());
        const QAbstractItemModel& files = *list->model();
        QModelIndex row;
        // The row is looked up anew on each pass, since the list fills while the dialog reads the
        // folder. The index stays invalid until the file turns up.
        ASSERT_TRUE(waitInRealTime([&] {
            const QModelIndex folder = list->rootIndex();
            for (int each = 0; each < files.rowCount(folder); ++each) {
                if (files.index(each, 0, folder).data().toString() == "lesson.vistrel")
                    row = files.index(each, 0, folder);
            }
            return row.isValid();
        })) << locale.toStdString();
        const QLocale language(locale);
        // The contents "<xml/>" are 6 bytes. Size is column 1 and date is column 3, and the
        // expected texts come from QLocale, so no wording is fixed here.
        EXPECT_EQ(row.siblingAtColumn(1).data().toString(), language.formattedDataSize(6)) << locale.toStdString();
        EXPECT_EQ(row.siblingAtColumn(3).data().toString(), language.toString(written, QLocale::ShortFormat))
            << locale.toStdString();
        // Whole, not cut to "…" by the width of their columns.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (const int column : {1, 2, 3}) {
            const QModelIndex cell = row.siblingAtColumn(column);
            EXPECT_TRUE(waitFor([&] {
                return list->visualRect(cell).width() - margins >=
                       list->fontMetrics().horizontalAdvance(cell.data().toString());
            })) << cell.data().toString().toStdString();
        }
        dialog->reject();
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
    }
}

TEST_F(SystemTest, TheWindowThatAskedHasTheKeysAgainOnceTheDialogCloses)
{
    QWindow asking;
    ASSERT_TRUE(showWithTheKeys(asking));
    for (const bool cancel : {true, false}) {
        DesktopBackend().chooseFile(DesktopBackend::Purpose::Save, {.fileName = home + "/lesson.vistrel"}, {});
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The asking window must first lose the keys. Otherwise the check after closing could pass
        // at once, on focus that had never moved.
        ASSERT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() != &asking; }));
        cancel ? dialog->reject() : static_cast<QDialog*>(dialog)->accept();
        EXPECT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &asking; })) << cancel;
    }
}

TEST_F(SystemTest, OnlyWebAddressesAndRealProgramsReachTheDesktop)
{
    // Refused are schemes other than the web's, a plain path, a web scheme without "//" and a
    // host, and an empty text. In the first, "http" appears merely after the "#", so a search for
    // the word would be fooled.
    for (const char* address : {"file:///x#http", "javascript:alert(1)", "smb://host/share", "/bin/sh", "http:x", ""})
        EXPECT_FALSE(Desktop::openWebAddress(address)) << address;
    // Accepted after tidying: the space in front is trimmed, the scheme becomes lower case and the
    // inner space becomes "%20", as the recorded address shows below.
    EXPECT_TRUE(Desktop::openWebAddress(" HTTPS://example.org/a b"));
    EXPECT_FALSE(Desktop::installApp("../x?y"));
    // Installing goes through an "appstream:" address, so it can work only while the desktop has a
    // handler for that scheme.
    testDesktop().handledSchemes.removeAll("appstream");
    EXPECT_FALSE(Desktop::installApp("org.example.Atlas")) << "no software store";
    testDesktop().handledSchemes.append("appstream");
    EXPECT_TRUE(Desktop::installApp("org.example.Atlas"));
    // Exactly two addresses arrived, so none of the refused calls got through after returning
    // false.
    EXPECT_EQ(testDesktop().openedAddresses, QStringList({"https://example.org/a%20b", "appstream:org.example.Atlas"}));

    const QString entry = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/Atlas.desktop";
    // A desktop entry that declares no scheme is not a handler. The next write adds the MimeType
    // line, and the lookup then succeeds even for "X-Atlas" in capitals.
    ASSERT_TRUE(Files::write(entry, "[Desktop Entry]"));
    EXPECT_FALSE(DesktopBackend().hasSchemeHandler("x-atlas"));
    ASSERT_TRUE(Files::write(entry, "[Desktop Entry]\nName=Atlas\nMimeType=text/plain;x-scheme-handler/x-atlas;\n"));
    EXPECT_TRUE(DesktopBackend().hasSchemeHandler("X-Atlas"));
    // All three have to be refused: a program without its full path, a desktop entry given as
    // though it were a program, and an app name that holds a path.
    EXPECT_FALSE(Desktop::startProgram("sh") || Desktop::startProgram(entry) ||
                 Desktop::runApp("../applications/Atlas"));
    // The argument "a; b" stays a single one, as no shell splits it. An app is started through its
    // desktop entry with "gio launch".
    EXPECT_TRUE(Desktop::startProgram("/bin/sh", {"a; b"}) && Desktop::runApp("Atlas"));
    EXPECT_EQ(testDesktop().startedPrograms, std::vector<QStringList>({{"/bin/sh", "a; b"}, {"gio", "launch", entry}}));
}

TEST_F(SystemTest, ASecondLaunchReachesTheRunningCopyAndWaitsForAListener)
{
    const auto running = Application::getInstance();
    EXPECT_EQ(running->launch({}), Application::Launch::First);
    // A second Application in the same process plays the part of the second launch. It reports
    // that its arguments were handed to the running one.
    EXPECT_EQ(make<Application>()->launch({"my lesson.vistrel"}), Application::Launch::HandedOver);
    // The condition is never true, so this just lets a second of events pass. Launches that arrive
    // while nobody listens have to be kept for later.
    EXPECT_FALSE(waitFor([] { return false; }, 1s));

    std::vector<QStringList> launches;
    const auto note = [&](InvokeEvent& event) { launches.push_back(event.arguments << event.currentDirectory); };
    running->addEventListener(InvokeEvent::INVOKE, {unowned, note});
    ASSERT_TRUE(waitFor([&] { return launches.size() == 2; }));
    // Both come in their order, each with its working directory last. The first launch had no
    // arguments, so the directory is its whole entry.
    EXPECT_EQ(launches, std::vector<QStringList>({{QDir::currentPath()}, {"my lesson.vistrel", QDir::currentPath()}}));

    // What counts as running is tied to the user folder: with another folder, a launch is the
    // first again.
    Paths::setUserFolder(home + "/another");
    EXPECT_EQ(make<Application>()->launch({}), Application::Launch::First);
}

TEST_F(SystemTest, TheWindowIsThePageOnlyOnceAttached)
{
    // These checks need a window that is not yet attached, so they come before attach().
    EXPECT_TRUE(HostingPage::call("isInFullScreen").isUndefined());
    EXPECT_FALSE(HostingPage::navigate("https://example.org"));

    HostingPage::attach(stage);
    HostingPage::call("setDocumentTitle", {"Sums"});
    HostingPage::call("setFullScreen", {true});
    EXPECT_EQ(stage->title(), "Sums");
    EXPECT_EQ(HostingPage::call("isInFullScreen"), true);
    EXPECT_TRUE(HostingPage::call("unknown").isUndefined());

    EXPECT_FALSE(HostingPage::navigate("javascript:alert(1)", QJsonObject()));
    // With data to send, the page is reached through a form in a local file, which is what the
    // desktop opens. The token would close its attribute and start a script if it were written as
    // it stands.
    ASSERT_TRUE(HostingPage::navigate("https://example.org/in", QJsonObject{{"token", "\"><script>"}}));
    const QString form = QUrl(testDesktop().openedAddresses.at(0)).toLocalFile();
    EXPECT_TRUE(Files::read(form).value().contains(R"(name="token" value="&quot;&gt;&lt;script&gt;")"));
    // The form holds the token, so it may not stay on disk. The minute passes on the test's clock.
    advance(60s);
    EXPECT_FALSE(QFile::exists(form));
}

TEST_F(SystemTest, ASystemThatNamesNoLanguageGivesNoneAndEnglishForItsCode)
{
    // In this style the child is a new start of the test program that runs this test again from
    // its beginning, so it takes on the environment set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The system's languages are read once: a program started anew under C reads them.
    const QByteArray all = qgetenv("LC_ALL"), language = qgetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    // LANGUAGE can name languages on its own, so changing LC_ALL would not be enough.
    qunsetenv("LANGUAGE");
    EXPECT_EXIT(
        {
            const QStringList names = SystemInfo::languages();
            std::fprintf(stderr, "[%s] %s\n", qPrintable(names.join(',')), qPrintable(SystemInfo::language()));
            std::exit(0);
        },
        testing::ExitedWithCode(0), R"(\[\] en)");
    all.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", all);
    language.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", language);
}

TEST_F(SystemTest, AnEndSignalIsHeardOnALaterTurnAndASecondEndsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int asked = 0;
    SessionEnd::listen({unowned, [&] { ++asked; }}, {});
    EXPECT_FALSE(SessionEnd::asked());
    // raise() returns after the handler has run, so the next two lines see what the handler did by
    // itself: it set the mark and called nobody.
    std::raise(SIGHUP);
    EXPECT_EQ(asked, 0) << "a signal handler may do next to nothing";
    EXPECT_TRUE(SessionEnd::asked());
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    // The child runs the test from the top and so receives SIGHUP first, which makes SIGTERM its
    // second signal. It must end with 128 + 15 = 143, the usual code for a program stopped by that
    // signal.
    EXPECT_EXIT(std::raise(SIGTERM), testing::ExitedWithCode(128 + SIGTERM), "");
    // Cancels an alarm that may still be pending in this process, as it would otherwise go off in
    // a later test.
    alarm(0);
}

TEST_F(SystemTest, ALostDisplayGivesTheProgramItsLastChanceToKeepWhatItMust)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto keep = [] { std::fputs("kept what it must\n", stderr); };
    EXPECT_EXIT(
        {
            SessionEnd::listen({}, {unowned, keep});
            // What Qt does when the connection to the display breaks.
            std::exit(1);
        },
        testing::ExitedWithCode(1), "kept what it must");
}

// True just while the object below is whole. A plain bool has no destructor, so it can still be
// read late in the exit.
bool madeLate = false;

struct MadeLate {
    MadeLate() { madeLate = true; }
    ~MadeLate() { madeLate = false; }
};

TEST_F(SystemTest, ALostDisplayKeepsWhatItMustWhileWhatWasMadeSinceTheStartIsStillWhole)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto keep = [] { std::fputs(madeLate ? "kept with all it needs\n" : "kept too late\n", stderr); };
    EXPECT_EXIT(
        {
            SessionEnd::listen({}, {unowned, keep});
            // A static that the program makes as it runs, long after the start, such as a pattern of its writer.
            static const MadeLate made;
            // What Qt does when the connection to the display breaks: it says so, then calls exit().
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(1);
        },
        testing::ExitedWithCode(1), "kept with all it needs");
}

} // namespace
