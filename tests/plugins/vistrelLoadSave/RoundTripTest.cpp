/*
 * Drives saving, opening and sharing of lessons through the board's own screens against a running
 * service process, and checks what was stored, which file the open document is tied to and what
 * the user is told. Each drawn line adds one object, so objectCount() tells which state of a
 * lesson came back. saveHere() ends with the result message still up and goOn() continues from it,
 * and several tests act in the gap between the two. Some tests halt, kill or restart the services,
 * which have to be running again before a later step needs an answer.
 */
#include "FileBrowserFixture.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/plugins/PluginManager.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Files.h"
#include "plugins/vistrelLoadSave/VistrelLoadSavePlugin.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

#include <QDir>

#include <csignal>

namespace vistrel {
namespace {

class RoundTripTest : public FileBrowserFixture {
protected:
    // Takes the first window plugin and casts it, so the load and save plugin has to stay the
    // first of that type for data() to work.
    Ref<DataController> data() const
    {
        return app->myPluginManager->getPlugins(PluginTypes::WINDOW)
            .at(0)
            .as<VistrelLoadSavePlugin>()
            ->getWidget()
            ->dataController();
    }
    // Takes the key of a menu entry, not its label: say() turns the key into the text that is then
    // chosen.
    void chooseFromMenu(const QString& key)
    {
        click(findByName(Icons::ICONNEWFOLDER));
        choose(say(key));
    }
    // Returns nothing because a fatal assertion may only stand in a void function. If the start
    // fails, the assertion leaves this helper and the calling test goes on.
    void restartServices()
    {
        services.stop();
        ASSERT_TRUE(services.start());
    }
    void closeDocuments() { app->myDocumentManager->closeAndDestroyAllDocuments(); }
};

// The first save asks for a name, the second goes to the same file. Before the lesson is opened
// again the documents are closed and the services restarted, so neither an open document nor the
// memory of the services can supply it.
TEST_F(RoundTripTest, ALessonIsSavedSavedAgainInPlaceAndReopenedAfterARestart)
{
    drawLine({300, 100});
    rest();
    chooseFromMenu("btnSave");
    saveScreenshot("files-saveAs");
    // A plus stands for a space in form encoding, and the accents and the euro sign take several
    // bytes in UTF-8, so a slip in encoding on the way out or back would show in the title.
    saveHere("Één + één €");
    EXPECT_TRUE(findByText(say("saveCompleteMessage")));
    saveScreenshot("files-saved");
    goOn();
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(app->currentDocument()->title(), "Één + één €");

    drawLine({300, 250});
    // Set on the model behind the form's back: the form opened next has to carry the IDs through
    // its save, or they are missing after the reopening.
    files()->vistrelFileModel()->coreSubjectIDs = {3, 7};
    chooseFromMenu("btnSave");
    saveScreenshot("files-form");
    choose(say("save"));
    goOn();

    closeDocuments();
    restartServices();
    chooseFromMenu("btnOpen");
    saveScreenshot("files-open");
    // Two saves and one file: the second save replaced the first instead of adding to the folder.
    EXPECT_EQ(data()->defaultFolder()->files.size(), 1u);
    choose("Één + één €");
    EXPECT_FALSE(browserShows());
    // One line from before each save.
    EXPECT_EQ(objectCount(), 2);
    EXPECT_EQ(files()->vistrelFileModel()->coreSubjectIDs, std::vector({3, 7}));

    // The stored lesson stays open in this document. Asking for its id from a new tab has to lead
    // back to this same document, which the comparison of the two references checks.
    const auto holder = app->currentDocument();
    app->myDocumentManager->newDocument();
    files()->loadSharedFile(holder->loadSaveManager()->vistrelFileModel()->dbID, true);
    rest();
    EXPECT_EQ(app->currentDocument(), holder);
}

// SIGSTOP freezes the service process without closing its connections, so the request waits
// instead of failing. SIGCONT then lets that same request be answered.
TEST_F(RoundTripTest, AnOpenThatTakesLongShowsThatItIsUnderWay)
{
    drawLine({300, 100});
    saveAs("Slow");
    closeDocuments();
    // The listing has to be in before the services are frozen, or there would be no lesson to
    // click.
    chooseFromMenu("btnOpen");
    ::kill(services.pid(), SIGSTOP);
    click(findByText("Slow"));
    // The test moves the clock by hand here, as the state it looks at lasts only until the answer
    // comes.
    advance(300ms);
    // A quick answer would have left nothing to see.
    EXPECT_FALSE(find<ZdLoadingIcon>());
    // This makes 1.3 seconds since the click. The icon is absent at 0.3 and present now, so its
    // delay may be changed between those two without touching the test.
    advance(1s);
    EXPECT_TRUE(find<ZdLoadingIcon>());
    saveScreenshot("files-opening");
    ::kill(services.pid(), SIGCONT);
    rest();
    EXPECT_FALSE(find<ZdLoadingIcon>());
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
}

// The lesson is stored as one file before a save under another name fails. The title and the id
// have to stay those of the first file, since a later save in place goes by them.
TEST_F(RoundTripTest, AFailedSaveSaysSoAndChangesNothing)
{
    drawLine({300, 100});
    const QString id = saveAs("First");
    files()->saveAsFile();
    rest();
    failToSaveHere("Second");
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
    EXPECT_EQ(files()->vistrelFileModel()->title(), "First");
    EXPECT_EQ(files()->vistrelFileModel()->dbID, id);

    ASSERT_TRUE(services.start());
    // The same name works once the services are back, and a different id shows that it became a
    // file of its own.
    EXPECT_NE(saveAs("Second"), id);
}

/// The form after a failed save holds what was typed, so that trying again once the services are back needs no
/// retyping; a saved lesson and another lesson start their forms as before.
TEST_F(RoundTripTest, AFailedSaveKeepsWhatWasTypedForTheNextTry)
{
    // Ends at the form whichever way the menu entry leads: the button that chooses a folder is
    // pressed only if the form is not on show yet.
    const auto openForm = [&](const QString& menu) {
        chooseFromMenu(menu);
        if (!find<FileInfoEditView>())
            choose(say("chooseFolder"));
    };
    // Gives the texts of the form in the order of its fields, then the ages as one text, for
    // example "Pond life", "About Pond life", "5-9". Input fields outside the form are left out,
    // as findAll() looks further than the form.
    const auto form = [&] {
        const auto view = find<FileInfoEditView>();
        QStringList texts;
        for (const auto& field : findAll<ZdInputField>()) {
            if (view->contains(field))
                texts << field->text();
        }
        const auto ages = find<ZdStepSlider>();
        texts << QString::number(ages->minValue().value) + "-" + QString::number(ages->maxValue().value);
        return texts;
    };
    // Kills the services after the form is filled, so that the save is what fails, and starts them
    // again so that the next form can be opened. The ages are set apart from the texts, which lets
    // form() show that they are kept too.
    const auto failSave = [&](const QString& title) {
        fillSaveForm(title);
        find<ZdStepSlider>()->setRange(5, 9);
        services.kill();
        choose(say("save"));
        ASSERT_TRUE(findByText(say("saveErrorMessage")));
        goOn();
        ASSERT_FALSE(browserShows());
        ASSERT_TRUE(services.start());
    };

    drawLine({300, 100});
    openForm("btnSaveAs");
    failSave("Pond life");
    openForm("btnSaveAs");
    EXPECT_EQ(form(), QStringList({"Pond life", "About Pond life", "5-9"}));
    saveScreenshot("files-form-after-failure");
    // Saved without typing anything, so the title and description checked below can only come from
    // the kept form.
    choose(say("save"));
    goOn();
    EXPECT_EQ(files()->vistrelFileModel()->title(), "Pond life");
    EXPECT_EQ(files()->vistrelFileModel()->description, "About Pond life");

    // A failed save-as of the stored lesson leaves its save in place as it was, and the name it is stored by.
    openForm("btnSaveAs");
    failSave("Pond copy");
    // The texts typed for the failed save-as belong to the next save-as alone. A save in place has
    // to start from the stored lesson, even when it is opened in between.
    openForm("btnSave");
    EXPECT_EQ(form(), QStringList({"Pond life", "About Pond life", "5-9"}));
    // Closed without saving. The typed texts have to outlast a form that was opened for the other
    // kind of save.
    find<VistrelLoadSaveDocClass>()->closePluginFlyout();
    openForm("btnSaveAs");
    // mid(0, 2) takes the title and the description and leaves the ages out of the comparison.
    EXPECT_EQ(form().mid(0, 2), QStringList({"Pond copy", "About Pond copy"}));
    find<VistrelLoadSaveDocClass>()->closePluginFlyout();

    // What was typed belongs to the lesson it was typed for, so another document starts with empty
    // texts.
    app->myDocumentManager->newDocument();
    drawLine({300, 100});
    openForm("btnSaveAs");
    EXPECT_EQ(form().mid(0, 2), QStringList({"", ""}));
}

/// The services took the upload of a save-as whose answer never came, so the board counted it failed. Trying again
/// saves that lesson in place, as its next version, where a second save-as would store the lesson twice.
TEST_F(RoundTripTest, ASaveAsThatCameThroughAfterItFailedIsSavedAgainInPlace)
{
    drawLine({300, 100});
    files()->saveAsFile();
    rest();
    failToSaveHere("Pond copy");
    ASSERT_TRUE(services.start());
    // The document has no id, so as far as it knows it was not stored. What can link it to the
    // late upload is the saver value, which the request below takes from this model.
    EXPECT_TRUE(files()->vistrelFileModel()->dbID.isEmpty());

    // The upload as the stalled save sent it, reaching the store late.
    const QJsonObject late =
        fetch(HttpRequest::multipart(QString::fromStdString(services.origin()) + "/en_gb/file/save",
                                     UserConfig::withCredentials({{"title", "Pond copy"},
                                                                  {"description", "About Pond copy"},
                                                                  {"file_type_id", FileTypes::FILEVISTREL},
                                                                  {"key", "HOME"},
                                                                  {"saver", files()->vistrelFileModel()->saver}}),
                                     {{"file", "file_data", "<xml><pages><page/></pages></xml>"}}));
    const QString id = toText(late["result"]["id"]);
    // On failure the whole reply is printed, since an empty id alone would not tell why the upload
    // was refused.
    ASSERT_FALSE(id.isEmpty()) << jsonText(late).toStdString();

    drawLine({300, 250});
    chooseFromMenu("btnSave");
    if (!find<FileInfoEditView>())
        choose(say("chooseFolder"));
    choose(say("save"));
    EXPECT_TRUE(findByText(say("saveCompleteMessage")));
    goOn();
    EXPECT_EQ(files()->vistrelFileModel()->dbID, id);
    // The retry counts on from the version that the late upload was given: if that was stored as
    // 1, this has to be 2.
    EXPECT_EQ(files()->vistrelFileModel()->version, late["result"]["version"].toInt() + 1);
    EXPECT_EQ(app->currentDocument()->title(), "Pond copy");
    EXPECT_FALSE(app->currentDocument()->hasUnsavedChanges());

    closeDocuments();
    chooseFromMenu("btnOpen");
    EXPECT_EQ(data()->defaultFolder()->files.size(), 1u);
    choose("Pond copy");
    // The late upload held one empty page, so both lines can only have come from the retry.
    EXPECT_EQ(objectCount(), 2);
}

/// Another board has saved the lesson since this one opened it: the work is kept, as a copy or, if the teacher says
/// no, on the board, and never saved over the newer version.
TEST_F(RoundTripTest, ASaveMadeFromAnOlderVersionOffersACopyAndNeverReplacesTheNewerOne)
{
    drawLine({300, 100});
    const QString id = saveAs("Sums");
    // Stops before goOn(), because the caller has to see whether a result or a conflict is on
    // show.
    const auto saveInPlace = [&] {
        chooseFromMenu("btnSave");
        choose(say("save"));
    };
    saveInPlace();
    goOn();
    const int newest = files()->vistrelFileModel()->version;
    ASSERT_GT(newest, 0);

    // The order matters. After a refusal the document is still tied to the original and can
    // conflict again, while the copy ties it to a new file and so has to come last.
    for (const char* answer : {"shareNotSavedAlertCancel", "saveConflictCopy"}) {
        // This copy was opened before another board saved the newest version.
        files()->vistrelFileModel()->version = newest - 1;
        // The saver changes along with the version: in the test above, an upload that carries the
        // lesson's own saver is saved over in place, which must not happen here.
        files()->vistrelFileModel()->saver = "another board";
        drawLine({300, 250});
        saveInPlace();
        ASSERT_TRUE(findByText(say("saveConflictText")));
        saveScreenshot(QString("files-conflict-") + answer);
        choose(say(answer));
        goOn();
        EXPECT_FALSE(browserShows());
    }
    EXPECT_NE(files()->vistrelFileModel()->dbID, id) << "the work went into a copy";
    EXPECT_EQ(files()->vistrelFileModel()->title(), "Sums (copy)") << "the two stand apart in the folder";
    // One line from the start and one from each round, so the round that was answered with a
    // refusal left its line on the board.
    EXPECT_EQ(objectCount(), 3);

    closeDocuments();
    files()->loadSharedFile(id, true);
    rest();
    EXPECT_EQ(objectCount(), 1) << "the newer version is as it was";
}

TEST_F(RoundTripTest, ClosingTheWindowDoesNotStopAnUpload)
{
    drawLine({300, 100});
    files()->saveAsFile();
    rest();
    choose(say("chooseFolder"));
    fillSaveForm("Unattended");
    // No rest() follows the click, so the window is closed while the upload is still under way.
    click(findByText(say("save")));
    find<VistrelLoadSaveDocClass>()->closePluginFlyout();
    rest();
    // The result comes up although the window that started the save was closed.
    EXPECT_TRUE(findByText(say("saveCompleteMessage")));
    goOn();
    EXPECT_TRUE(files()->isCurrentPresentationSaved());
}

TEST_F(RoundTripTest, ALessonWhoseSaveAwaitsItsContinueWhenTheProgramEndsIsKeptAsTheStoredFile)
{
    drawLine({300, 100});
    files()->saveAsFile();
    rest();
    saveHere("Waves");
    ASSERT_TRUE(findByText(say("saveCompleteMessage")));

    // No goOn() comes first: the file is stored but its result is still waiting.
    // keepUnsavedLessons() has to settle that, leaving the document titled, saved and without a
    // recovery copy.
    app->keepUnsavedLessons();
    EXPECT_TRUE(files()->isCurrentPresentationSaved());
    EXPECT_EQ(app->currentDocument()->title(), "Waves");
    EXPECT_TRUE(RecoveryCopies::signedInStore()->list().copies.empty())
        << "a copy would come back as a new lesson, and its save as a second file";
}

TEST_F(RoundTripTest, ALessonArrivingOnASaveResultNeitherLocksTheTabsNorLosesTheTie)
{
    drawLine({300, 100});
    const QString first = saveAs("First");
    // One empty page is enough for a lesson that opens, and the file name without its suffix
    // becomes the title, here "Arriving".
    const QString lesson = QDir::home().filePath("Arriving.vistrel");
    ASSERT_TRUE(Files::write(lesson, "<xml><pages><page/></pages></xml>"));

    // A lesson from disk, while the result waits for its continue.
    const auto saved = app->currentDocument();
    files()->saveAsFile();
    rest();
    saveHere("Second");
    ASSERT_TRUE(findByText(say("saveCompleteMessage")));
    files()->loadLocalDocument(lesson);
    rest();
    EXPECT_NE(app->currentDocument(), saved);
    EXPECT_TRUE(app->mcDocumentTabBar->mouseChildren());
    // The lesson from disk came to the front while the result was waiting. The result has to land
    // on the document that was saved, not on the one now in front.
    EXPECT_EQ(saved->title(), "Second");
    EXPECT_EQ(app->currentDocument()->title(), "Arriving");
    EXPECT_FALSE(files()->isCurrentPresentationSaved());

    // A stored lesson by its id: it waits for the continue, then opens tied to its file.
    saved->loadSaveManager()->saveFile();
    rest();
    choose(say("save"));
    ASSERT_TRUE(findByText(say("saveCompleteMessage")));
    files()->loadSharedFile(first, false);
    rest();
    EXPECT_TRUE(findByText(say("saveCompleteMessage")));
    goOn();
    EXPECT_TRUE(app->mcDocumentTabBar->mouseChildren());
    // The id has to be that of the lesson just opened. Were the waiting result applied after the
    // opening, it would tie this document to the other file.
    EXPECT_EQ(files()->vistrelFileModel()->dbID, first);
    EXPECT_EQ(app->currentDocument()->title(), "First");
    EXPECT_EQ(saved->title(), "Second");
}

TEST_F(RoundTripTest, ASaveAsOffersTheNameThatTheLessonGoesBy)
{
    // Opens the save-as form, reads the name it offers and closes it again without saving, so it
    // can be called repeatedly on one lesson.
    const auto offered = [&] {
        files()->saveAsFile();
        rest();
        choose(say("chooseFolder"));
        const auto form = find<FileInfoEditView>();
        QString title;
        for (const auto& field : findAll<ZdInputField>()) {
            // Takes the first text that is not empty. With an empty title the loop goes on to the
            // later fields, so a result of "" means that no field of the form holds text.
            if (form->contains(field) && title.isEmpty())
                title = field->text();
        }
        find<VistrelLoadSaveDocClass>()->closePluginFlyout();
        return title;
    };
    drawLine({300, 100});
    EXPECT_EQ(offered(), "");

    // The comma and the spaces belong to the name and have to stay; only the suffix goes.
    const QString lesson = QDir::home().filePath("Fractions, week 3.vistrel");
    ASSERT_TRUE(Files::write(lesson, "<xml><pages><page/></pages></xml>"));
    files()->startLoadDialog(lesson);
    rest();
    EXPECT_EQ(offered(), "Fractions, week 3");
    saveAs("Fractions");
    EXPECT_EQ(offered(), "Fractions");
}

// Tries three failures in turn: a file on disk that is not well-formed, a model whose content
// address leads nowhere, and an id asked of the services. None may touch the id, the title or the
// objects of the open lesson.
TEST_F(RoundTripTest, AFileThatCannotBeReadLeavesTheDocumentTiedToItsOwn)
{
    drawLine({300, 100});
    const QString id = saveAs("Mine");
    const QString broken = QDir::home().filePath("broken.xml");
    ASSERT_TRUE(Files::write(broken, "<no"));
    files()->startLoadDialog(broken);
    rest();
    files()->doOpen(make<FileDataModel>({.dbID = "99", .fileDataURL = Config::dataURL("/file/content/gone")}));
    rest();
    files()->loadSharedFile("99", false);
    rest();
    EXPECT_TRUE(findByText(say("openErrorMessage")));
    EXPECT_EQ(files()->vistrelFileModel()->dbID, id);
    EXPECT_EQ(app->currentDocument()->title(), "Mine");
    EXPECT_EQ(objectCount(), 1);
}

TEST_F(RoundTripTest, WithAllTabsInUseAnOpenAsksFirst)
{
    // Saved with nothing drawn, so that a count of 0 tells this lesson from the tabs, which hold
    // one line each.
    const QString id = saveAs("Empty");
    closeDocuments();
    for (int tab = 0; tab < 3; ++tab) {
        // Closing all documents leaves one to draw on, so only the second and third tab need a new
        // one.
        if (tab > 0)
            app->myDocumentManager->newDocument();
        drawLine({300, 100});
    }
    // Refusing comes first, since it has to leave the tab with its line and unsaved. Going on then
    // puts the stored, empty lesson in front, so a count of 0 goes with a saved document.
    for (const auto& [answer, objects] : {std::pair("afbreken", 1), {"doorgaan", 0}}) {
        files()->loadSharedFile(id, true);
        rest();
        choose(Config::text(answer));
        EXPECT_EQ(objectCount(), objects);
        EXPECT_EQ(files()->isCurrentPresentationSaved(), objects == 0);
    }
}

// Opening the lesson that is open already loads nothing again, shows its tab, and says so.
TEST_F(RoundTripTest, OpeningTheLessonThatIsOpenSaysSo)
{
    drawLine({300, 100});
    saveAs("Fractions");
    app->myDocumentManager->newDocument();
    // The first round starts from the other tab, the second from the lesson itself. Both have to
    // end on the lesson with two documents open.
    for (int time = 0; time < 2; ++time) {
        files()->openFile();
        rest();
        choose("Fractions");
        EXPECT_EQ(app->myDocumentManager->documents().size(), 2U);
        EXPECT_EQ(app->currentDocument()->title(), "Fractions");
        EXPECT_TRUE(findByText(Config::text("not_sub_load_presentation_already_open")));
        // Time for the message to go, so that the second round does not find the one from the
        // first.
        advance(5s);
    }
}

TEST_F(RoundTripTest, ASharedLessonIsSavedFirstAndAnotherTeacherSavesItAsTheirOwn)
{
    drawLine({300, 100});
    files()->shareFile();
    rest();
    choose(say("shareNotSavedAlertOke"));
    saveHere("Shared");
    goOn();
    // A model with nothing but the id is enough to ask for the link.
    const auto file = make<FileModel>();
    file->dbID = files()->vistrelFileModel()->dbID;
    files()->shareFile();
    rest();
    EXPECT_TRUE(findByText(say("shareFileWindowTitle")));
    QString link;
    // The callback writes to the local variable by reference, so the rest() below has to come
    // before the link is read.
    data()->getShareLink(file,
                         {unowned, [&](const FileServiceReply& reply) { link = reply.result["url"].toString(); }});
    rest();

    closeDocuments();
    signIn("bob");
    // The id is what follows the last equals sign: a link ending in "id=12" would give "12".
    files()->loadSharedFile(link.section('=', -1), false);
    rest();
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
    // A plain save, yet it needs a folder and a name as for a new lesson, since this teacher does
    // not own the file that was opened. The different id confirms it.
    files()->saveFile();
    rest();
    saveHere("Bob's");
    goOn();
    EXPECT_NE(files()->vistrelFileModel()->dbID, file->dbID);
}

TEST_F(RoundTripTest, AFolderKeepsANameOfAnyCharacters)
{
    rest();
    // Plus, ampersand and percent each have a meaning in form encoding, so an unescaped name would
    // come back changed or cut short.
    const QString name = "Één + 5 € & 100%";
    data()->addFolder(data()->defaultFolder(), name, {});
    rest();
    files()->openFile();
    rest();
    EXPECT_TRUE(findByText(name)) << qPrintable(shownTexts().join('|'));
}

class TabletRoundTripTest : public FileBrowserFixture {
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(TabletRoundTripTest, TheBrowserCoversTheScreenAndClosesAfterAnOpen)
{
    drawLine({300, 100});
    saveAs("Tablet");
    EXPECT_FALSE(browserShows());
    // The board is emptied first, so the object counted at the end has come with the open.
    app->currentDocument()->clearDocument();
    files()->openFile();
    rest();
    saveScreenshot("files-tablet");
    choose("Tablet");
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
}

} // namespace
} // namespace vistrel
