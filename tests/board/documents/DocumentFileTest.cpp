/*
 * Opens, saves and exports lessons and checks the files, the pages and the notices that come of
 * it. Text from fileWith goes through open into a file in the cache and from there into the
 * loader, which builds the pages over a number of frames; awaitPages waits for the end of that.
 * Saving can likewise go on over time and hand its text to a callback. Where a server is needed,
 * TestServer gives the replies, and its status 0 keeps a request open.
 */
#include "DocumentFixture.h"
#include "board/loadSave/DocumentFormat.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/loadSave/SaveIWB.h"
#include "board/loadSave/SavePDF.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/PageLoader.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/view/notifications/Notification.h"
#include "core/config/UserConfig.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/SystemInfo.h"
#include "support/TestDesktop.h"
#include "support/TestServer.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QProcess>
#include <QScopedValueRollback>
#include <malloc.h>

namespace vistrel {

namespace {

// Its drawing is not in the element: ref 7 points to the media that fileWith puts before the
// pages.
const QString DRAWING = R"(<object objectType="svgPath" ref="7" x="10" scaleX="1" scaleY="1"/>)";

// Wraps pages in a whole file. Its media hold a good drawing under ref 7 and one under ref 8 that
// is no drawing, for the tests of damaged objects.
QString fileWith(const QString& pages, const QString& rootAttributes = {}, const QString& properties = {})
{
    return "<xml " + rootAttributes + ">" + properties +
           R"(<media><mediadata objectType="svgPath" ref="7"><![CDATA[<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><circle r="9"/></svg>]]></mediadata>)"
           R"(<mediadata objectType="svgPath" ref="8">broken</mediadata></media><pages>)" +
           pages + "</pages></xml>";
}

} // namespace

class DocumentFile : public DocumentFixture {
protected:
    // Returns while the pages may still be loading. Every call writes to the same path. An ASSERT
    // that fails in a helper like this leaves only the helper, not the test that called it.
    void open(const QString& text, const Callback<void()>& onParsed = {})
    {
        const QString path = Paths::cacheFolder() + "/lesson.kelvarn";
        ASSERT_TRUE(Files::write(path, text.toUtf8()));
        loadSave()->loadXMLFromDisk(path, onParsed);
    }
    void awaitPages()
    {
        ASSERT_TRUE(waitFor([&] { return !document()->isLoading(); }));
    }
};

TEST_F(DocumentFile, ALocalSaveWritesTheFixedLines)
{
    app->myCanvasEngine->setCanvasSize(CanvasEngine::SIZE169);
    addSquare({5, 0});
    // Three characters that an attribute must escape. The first page has no direction and is
    // written with the word null.
    pages()->newPage()->backgroundLayer()->writingDirection = "\"<&";
    testDesktop().chosenFile = Paths::cacheFolder() + "/saved";
    loadSave()->saveDocumentToDisk();
    ASSERT_TRUE(waitFor([&] { return Files::read(testDesktop().chosenFile).has_value(); }));

    EXPECT_EQ(testDesktop().dialogs.at(0).fileName, "Vistrel_16_03_2020_10_08_.vistrel");
    // The dialog lists the lessons already there, as the one that opens them does.
    ASSERT_EQ(testDesktop().dialogs.at(0).filters.size(), 1U);
    EXPECT_EQ(testDesktop().dialogs.at(0).filters[0].patterns, "*.vistrel");
    // Both pages have no background and so end in the same attributes. The NaN written here is
    // read back as scale 1, as the test of DocumentFormat shows.
    const QString noBackground =
        R"(sideline="false" backgroundscale="NaN" backgroundIdentifier="0" backgroundKeySmall="" backgroundKeyLarge="">)";
    // The file is compared whole, so a change in tabs, blank lines or the order of attributes
    // fails here too.
    EXPECT_EQ(QString::fromUtf8(Files::read(testDesktop().chosenFile).value()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE xml PUBLIC \"-//Zendrik//Vistrel 7.0//EN\" \"https://dtd.zendrik.example/vistrel/7.0.dtd\">\n"
              "<xml type=\"vistrel\" version=\"8.1\" minimumrequiredversion=\"6.5.2\" appversionname=\"desktop\" >\n"
              "\t<libraries>\n\t</libraries>\n"
              "\t<documentProperties>\n\t\t<canvasSize sectorWidth=\"1024\" sectorHeight=\"576\" "
              "/>\n\t</documentProperties>\n"
              "\t<media>\n\t</media>\n\t<pages>\n"
              "\t\t<page pageIndex=\"0\" writingDirection=\"null\" " +
                  noBackground +
                  "\n\t\t\t<object x=\"5\" />\n\n\t\t</page>\n\n"
                  "\t\t<page pageIndex=\"1\" writingDirection=\"&quot;&lt;&amp;\" " +
                  noBackground +
                  "\n\n\t\t</page>\n\n"
                  "\t</pages>\n</xml>\n");
}

TEST_F(DocumentFile, ASlowSaveGoesInSlicesAndReportsWhatIsMissing)
{
    // Together these take 520 milliseconds to write, so that the save is still busy when a page is
    // removed below.
    for (int x = 1; x <= 4; ++x)
        addSquare({double(x), 0})->writingMilliseconds = 130;
    pages()->newPage();
    addSquare({9, 0});
    pages()->newPage();
    addSquare()->failsToWrite = true;

    QString text;
    int started = 0;
    // With callbacks the call returns an empty string at once. The text comes through the first
    // callback; the second tells that the saving has started.
    EXPECT_EQ(loadSave()->getDocumentAsXmlString({unowned, [&](const QString& file) { text = file; }},
                                                 {unowned, [&] { ++started; }}),
              "");
    // Takes the middle page away while the save is under way. The file must then have two pages,
    // the last one numbered 1 instead of 2.
    pages()->clearAndRemovePage(1);
    ASSERT_TRUE(waitFor([&] { return !text.isEmpty(); }));

    const auto saved = Xml::parse(text).child("pages").children();
    EXPECT_EQ(started, 1);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].children().size(), 4);
    EXPECT_EQ(saved[1].attribute("pageIndex"), "1");
    // The only object of this page failed to write. The page is saved without it, and a notice
    // tells that something is missing.
    EXPECT_TRUE(saved[1].children().empty());
    advance(1s);
    EXPECT_TRUE(shows("not_sub_save_presentation_objects_missing"));
}

TEST_F(DocumentFile, OpeningLosesOnlyTheDamagedObjects)
{
    // The first page has two good drawings with an unknown type and a broken drawing between them,
    // so two objects must remain. The file also asks for a newer version and gives a canvas size
    // that cannot be used: the first brings a warning, the second falls back to the height of 576.
    open(fileWith("<page>" + DRAWING + R"(<object objectType="new"/><object objectType="svgPath" ref="8"/>)" + DRAWING +
                      "</page><page/><page>" + DRAWING + "</page>",
                  R"(minimumrequiredversion="9.0")",
                  R"(<documentProperties><canvasSize sectorWidth="0" sectorHeight="x"/></documentProperties>)"));
    awaitPages();
    advance(1s);
    EXPECT_TRUE(shows("not_sub_file_wrong_version"));
    EXPECT_TRUE(shows("not_sub_load_presentation_complete"));
    EXPECT_EQ(layer()->objectCount(), 2);
    EXPECT_EQ(app->myCanvasEngine->canvasHeight(), 576);

    pages()->duplicatePage(pages()->currentPage());
    EXPECT_EQ(pages()->currentPageNumber(), 1);
    const QString saved = loadSave()->getDocumentAsXmlString();
    // The drawings share one medium, which is written once. The five objects are two on the first
    // page, two on its duplicate and one on the last page.
    EXPECT_EQ(saved.count("<mediadata"), 1);
    EXPECT_EQ(saved.count("<object "), 5);
}

TEST_F(DocumentFile, AFileThatDoesNotParseChangesNothing)
{
    addSquare();
    // The text breaks off, so the callback for a parsed file must never run.
    open("<xml><pages><page>", [] { ADD_FAILURE(); });
    advance(1s);
    EXPECT_TRUE(shows("not_sub_load_presentation_failed"));
    EXPECT_EQ(layer()->objectCount(), 1);
    EXPECT_FALSE(document()->isLoading());
    // The title must not change to the file's name either.
    EXPECT_EQ(document()->title(), Document::DEFAULT_TITLE);
}

TEST_F(DocumentFile, ALessonThatCannotBeFetchedLeavesNoEmptyTab)
{
    TestServer server;
    server.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = 404}; };
    const auto documents = app->myDocumentManager;
    const Ref<Document> first = document();
    // With an object on its page the tab is not empty, so the lesson gets a tab of its own, which
    // is there before the reply.
    addSquare();
    first->loadSaveManager()->loadOnlineDocumentFromUrl(server.address("/gone"));
    EXPECT_EQ(documents->documents().size(), 2u);
    ASSERT_TRUE(waitFor([&] { return documents->documents().size() == 1; }));
    EXPECT_EQ(document(), first);
    EXPECT_EQ(layer()->objectCount(), 1);
    advance(1s);
    EXPECT_TRUE(shows("not_sub_load_presentation_failed"));

    // An empty tab that takes the lesson itself stays, and tells of the failure.
    documents->newDocument();
    const Ref<Document> empty = document();
    empty->loadSaveManager()->loadOnlineDocumentFromUrl(server.address("/gone"));
    ASSERT_TRUE(waitFor([&] { return shows("not_sub_load_presentation_failed"); }));
    advance(1s);
    EXPECT_EQ(documents->documents().size(), 2u);
    EXPECT_EQ(document(), empty);
}

TEST_F(DocumentFile, ClosingTheNoticeOfALessonOnItsWayEndsTheRequestAndLeavesNothingBehind)
{
    TestServer server;
    // The request stays open, so that the notice can be closed while the lesson is still on its
    // way.
    server.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = 0}; };
    const auto documents = app->myDocumentManager;
    addSquare();
    // A tab made for the lesson closes again; an empty tab that takes the lesson itself stays as it was.
    for (const bool newTab : {true, false}) {
        SCOPED_TRACE(newTab ? "new tab" : "empty tab");
        if (!newTab)
            documents->newDocument();
        const Ref<Document> before = document();
        before->loadSaveManager()->loadOnlineDocumentFromUrl(server.address("/never"));
        // The server counts over both rounds, hence one request in the first and two in the
        // second.
        ASSERT_TRUE(waitFor([&] { return server.requests.size() == (newTab ? 1u : 2u); }));
        advance(1s);
        const auto notice = find<Notification>();
        ASSERT_TRUE(notice && notice->title() == Config::text("not_title_load_presentation"));
        auto cancel = findAll<ZdButton>();
        // Other buttons are on the stage as well; only the one within the notice is wanted.
        std::erase_if(cancel, [&](const auto& button) { return !notice->contains(button); });
        ASSERT_EQ(cancel.size(), 1u);
        EXPECT_TRUE(cancel.at(0)->buttonEnabled());
        click(cancel.at(0));
        advance(1s);
        EXPECT_EQ(document(), before);
        // The second round made an empty tab itself, so two tabs are right there, while the first
        // must get back to one.
        EXPECT_EQ(documents->documents().size(), newTab ? 1u : 2u);
        EXPECT_EQ(layer()->objectCount(), newTab ? 1 : 0);
        EXPECT_FALSE(document()->isLoading());
        EXPECT_FALSE(find<Notification>());
        // Closing the notice has to break off the connection too, not merely hide the loading.
        EXPECT_TRUE(waitFor([&] { return server.disconnections == server.connections; })) << "the request has ended";
    }
}

TEST_F(DocumentFile, ALessonOpenedFromItsFileGoesByTheFileName)
{
    const QString path = Paths::cacheFolder() + "/Fractions, week 3.vistrel";
    ASSERT_TRUE(Files::write(path, fileWith("<page>" + DRAWING + "</page>").toUtf8()));
    document()->loadSaveManager()->startLoadDialog(path);
    awaitPages();
    // Only the extension goes; the comma and the spaces in the name stay.
    EXPECT_EQ(document()->title(), "Fractions, week 3");
    EXPECT_FALSE(document()->loadSaveManager()->isCurrentPresentationSaved());
}

TEST_F(DocumentFile, APageStartsOneObjectAFrameAndAtMostFifteenLoadAtOnce)
{
    TestServer server;
    server.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = 0}; };
    // These objects have an address instead of a ref, so each needs a request, and none of those
    // is answered.
    const QString slow = R"(<object objectType="svgPath" url=")" + server.address("/a.svg") + "\"/>";
    open(fileWith("<page>" + slow.repeated(20) + "</page>"));
    advanceFrames(5);
    // Five frames can have started five objects at most, one in each.
    EXPECT_LE(layer()->numChildren(), 5);
    advanceFrames(30);
    // After 35 frames all 20 could have started, but none of the first fifteen has finished, so
    // the rest must wait.
    EXPECT_EQ(layer()->numChildren(), 15);
    EXPECT_TRUE(document()->isLoading());
}

TEST_F(DocumentFile, ObjectsThatAreReadyAtOnceStartWhileTheFrameHasTime)
{
    // Each stroke takes a millisecond to build.
    stage->addEventListener(Event::ADDED, {unowned, [](Event& added) {
                                               // The test's clock moves by one for each stroke that
                                               // is added, so the frame's budget runs out after a
                                               // fixed number of strokes, however fast the machine
                                               // is.
                                               if (added.targetAs<StageObjectDrawPath>())
                                                   Clock::advance(1);
                                           }});
    // Each stroke gets its number as x, by which places can later tell which strokes are there and
    // in what order.
    const auto strokes = [](int from, int to) {
        QString elements;
        for (int x = from; x < to; ++x)
            elements += QString(R"(<object objectType="drawPath" toolType="potlood" x="%1" pathCommands="1 2" )"
                                R"(pathCoords="0 0 40 40"/>)")
                            .arg(x);
        return elements;
    };
    const auto places = [](const Ref<Page>& page) {
        QList<double> found;
        for (const auto& object : page->smartObjectsLayer()->listObjects())
            found.append(object->x());
        return found;
    };
    TestServer server;
    server.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = 0}; };
    // Takes the place of number 23, between the strokes 20 to 22 and 24 to 26 of the second page.
    const QString slow = R"(<object objectType="svgPath" x="23" url=")" + server.address("/a.svg") + "\"/>";
    open(fileWith("<page>" + strokes(0, 20) + "</page><page>" + strokes(20, 23) + slow + strokes(24, 27) + "</page>"));
    const auto first = pages()->getPage(0);
    const auto second = pages()->getPage(1);

    advanceFrames(1);
    // At a millisecond a stroke, one frame has room for as many strokes as its budget has
    // milliseconds.
    EXPECT_EQ(layer()->numChildren(), PageLoader::FRAME_BUDGET_MILLISECONDS);
    // The first page takes several frames. This stops at the first one in which the second page
    // gets objects, with a limit so that it cannot run forever.
    for (int frame = 0; frame < 10 && second->smartObjectsLayer()->numChildren() == 0; ++frame)
        advanceFrames(1);
    // A drawing that still has to come in ends the starts of its frame.
    EXPECT_EQ(places(second), QList<double>({20, 21, 22, 23}));
    advanceFrames(1);
    // The open request does not hold up the three strokes after it: three, the drawing and three
    // make seven.
    EXPECT_EQ(second->smartObjectsLayer()->numChildren(), 7);

    QList<double> expected;
    for (int x = 0; x < 20; ++x)
        expected.append(x);
    EXPECT_EQ(places(first), expected);
    // The page is what it would be if it had been built all at once.
    const auto whole = pages()->newPage();
    loadSave()->renderPageFromCopy("<xml><pages><page>" + strokes(0, 20) + "</page></pages></xml>");
    // Comparing the copies' text covers everything that is saved of the strokes, not just their
    // place and order.
    EXPECT_EQ(loadSave()->getXMLForPageCopy(first), loadSave()->getXMLForPageCopy(whole));
}

TEST_F(DocumentFile, ASaveWhilePagesAreBuiltWaitsForThem)
{
    open(fileWith(("<page>" + DRAWING.repeated(30) + "</page>").repeated(4)));
    QString saved;
    int started = 0;
    // Asked for while the pages are still being built, the save must wait. Writing at once would
    // lose the objects that are not there yet.
    EXPECT_EQ(loadSave()->getDocumentAsXmlString({unowned, [&](const QString& file) { saved = file; }},
                                                 {unowned, [&] { ++started; }}),
              "");
    awaitPages();
    ASSERT_TRUE(waitFor([&] { return !saved.isEmpty(); }));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(saved.count("<page "), 4);
    // Four pages of 30 drawings each.
    EXPECT_EQ(saved.count("<object "), 120);
}

TEST_F(DocumentFile, LoadsMayOverlap)
{
    open(fileWith("<page>" + DRAWING.repeated(50) + "</page>"));
    advanceFrames(3);
    // Comes while the first file still has most of its 50 objects to build. The first page must
    // end with exactly three, so nothing of the older load may trickle in afterwards.
    open(fileWith("<page>" + DRAWING.repeated(3) + "</page>"));
    // With false the pages are added to those of the document instead of taking their place, hence
    // two pages, with the new one current.
    loadSave()->renderFullScene(Xml::parse("<xml><pages><page/></pages></xml>"), false);
    awaitPages();
    EXPECT_EQ(pages()->pageCount(), 2);
    EXPECT_EQ(pages()->currentPageNumber(), 1);
    EXPECT_EQ(pages()->getPage(0)->smartObjectsLayer()->numChildren(), 3);
}

TEST_F(DocumentFile, AnOpenedFileIsLetGoOnceItsPagesHaveLoaded)
{
    // The length of a page's attribute sets the size of the file, while the objects on the page
    // stay the same.
    const auto openWithNote = [&](int length) {
        open(fileWith(R"(<page note=")" + QString(length, 'x') + "\">" + DRAWING.repeated(3) + "</page>"));
        awaitPages();
        advance(1s);
        return mallinfo2().uordblks;
    };
    // The first run, with a note of 8 characters, gives the figure to compare with. What a loaded
    // lesson takes in any case is in both and cancels out.
    const std::size_t small = openWithNote(8);
    EXPECT_LT(openWithNote(8'000'000), small + 2'000'000);
    EXPECT_EQ(layer()->objectCount(), 3);

    // What the objects of the file refer to is still there for a loose copy.
    loadSave()->renderSingleXMLObject(Xml::parse(DRAWING.toUtf8()), layer(), {}, false);
    // The loose copy finds ref 7 although its own XML has no media, which makes four objects.
    EXPECT_EQ(layer()->objectCount(), 4);
}

TEST_F(DocumentFile, BuiltInBackgroundsComeByNumberAndOneThatFailsIsToldOfOnce)
{
    const QString failure = Config::text("not_sub_background_failed");
    open(fileWith(R"(<page backgroundIdentifier="bg7"/><page backgroundIdentifier="bg7"/>)"));
    awaitPages();
    ASSERT_TRUE(waitFor([&] { return bool(pages()->currentPage()->backgroundLayer()->bmpData()); }));
    saveScreenshot("background-7");

    // Two pages ask for the same background, which cannot be had.
    open(fileWith(R"(<page backgroundIdentifier="bg9999"/><page backgroundIdentifier="bg9999"/>)"));
    awaitPages();
    // Visits both pages and lets the replies come in at each, so that a second notice would have
    // its chance to appear.
    for (int page = 0; page < 2; ++page) {
        pages()->moveToPageByPageNumber(page);
        awaitReplies();
        advance(1s);
    }
    EXPECT_EQ(std::ranges::count(shownTexts(), failure), 1);
    saveScreenshot("background-failed");
}

TEST_F(DocumentFile, AClosedLessonGivesItsMemoryBack)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer holds freed memory back in its quarantine";
#endif
#endif
    QString points;
    // The strokes have 200 points each, and the element below has a command for every one: the
    // first and 199 more.
    for (int point = 0; point < 200; ++point)
        points += QString(" %1 %2").arg(point).arg(point % 7);
    const QString stroke = R"(<object objectType="drawPath" toolType="potlood" pathCommands="1)" +
                           QString(" 2").repeated(199) + R"(" pathCoords=")" + points + "\"/>";
    // 1500 strokes of 200 points, or 300,000 points, are enough to stand out from the ordinary
    // changes in memory use.
    open(fileWith("<page>" + stroke.repeated(1500) + "</page>"));
    awaitPages();
    advance(1s);
    const qint64 open = SystemInfo::usedMemory();

    pages()->clearAllPages();
    // Gives the application two frames to let go before the memory is measured.
    advanceFrames(2);
    EXPECT_LT(SystemInfo::usedMemory(), open - 5'000'000);
}

TEST(DocumentFormat, ReadsVersionsAndBackgroundsLeniently)
{
    EXPECT_TRUE(DocumentFormat::isNewerVersion("8.1.1", "8.1"));
    // The parts are compared as numbers. As text, 10 would come before 8.1. A part that is absent
    // counts as zero, so 8.1.0 is not newer than 8.1.
    EXPECT_TRUE(DocumentFormat::isNewerVersion("10", "8.1"));
    EXPECT_FALSE(DocumentFormat::isNewerVersion("8.1.0", "8.1"));
    const auto read = [](const char* page) { return DocumentFormat::readBackground(Xml::parse(page)); };
    // Whatever follows the digits of the number is dropped.
    EXPECT_EQ(read(R"(<page backgroundIdentifier="bg7x"/>)").id, 7);
    EXPECT_EQ(read(R"(<page backgroundscale="NaN"/>)").scale, 1);
    // The words undefined and null count as no value, and a large picture without a small one does
    // not make a background.
    EXPECT_FALSE(
        read(R"(<page backgroundIdentifier="undefined" backgroundKeySmall="null" backgroundKeyLarge="a"/>)").exists());
}

TEST_F(DocumentFile, ThePdfHasAPageForEachSectorWithAnObject)
{
    // One square in the sector up and to the left of the origin and one in the sector at the
    // origin, on the same page, make two sheets. The second page has no objects and must not add a
    // third.
    addSquare({-1024, -576});
    addSquare({900, 450});
    pages()->newPage();
    testDesktop().chosenFile = Paths::cacheFolder() + "/export.pdf";
    app->myPDFexport->save(document(), 1024, 576);
    ASSERT_TRUE(waitFor([&] { return shows("pdfBestandNuOpslaan"); }));
    click(findByText(Config::text("ok")));
    ASSERT_TRUE(waitFor([&] { return Files::read(testDesktop().chosenFile).has_value(); }));

    const QString prefix = Paths::cacheFolder() + "/page";
    // Scaled to 1024 along the longer side, a pixel of the picture equals a unit of the canvas.
    // QProcess::execute gives -2 when the program cannot be started, so a machine without pdftoppm
    // fails here.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-scale-to", "1024", testDesktop().chosenFile, prefix}), 0);
    // Both checks look 50 to the right and 124 down from the corner of a square: 900 + 50 and 450
    // + 124 here, 50 and 124 on the other sheet. They also fix the order: the sector at the origin
    // comes first.
    EXPECT_LT(QImage(prefix + "-1.png").pixelColor(950, 574).green(), 30);
    EXPECT_LT(QImage(prefix + "-2.png").pixelColor(50, 124).green(), 30);
    EXPECT_FALSE(Files::read(prefix + "-3.png"));
}

TEST_F(DocumentFile, OnlyAStoredDocumentIsExportedToTheExchangeFormat)
{
    const auto files = document()->loadSaveManager();
    // This document has not been stored, so an alert comes instead of an export.
    files->exportPresentationToIWB();
    advance(1s);
    ASSERT_TRUE(shows("exportNotSavedAlertTitle"));
    click(findByText(Config::text("exportNotSavedAlertCancel")));
    advance(1s);

    TestServer server;
    server.answer = [](const TestServer::Request& sent) {
        // One address gives the lesson; any other request gets the converted file.
        return TestServer::Reply{sent.target == "/lesson" ? fileWith("<page/>").toUtf8() : QByteArray("converted")};
    };
    // The rollback restores the setting when the test ends, also when an ASSERT leaves it early,
    // so later tests do not use this server's address.
    const QScopedValueRollback address(Config::BASEDATAURL, server.address("/"));
    const QScopedValueRollback key(UserConfig::userKey, QString("k+y"));
    // Opening by an id makes the document a stored one, which the export needs. The id and the
    // user key hold characters with a meaning in a query.
    files->doOpen(make<FileDataModel>({.dbID = "a&b", .fileDataURL = server.address("/lesson")}));
    awaitPages();
    testDesktop().chosenFile = Paths::cacheFolder() + "/export.IWB";
    files->exportPresentationToIWB();
    ASSERT_TRUE(waitFor([&] { return shows("iwbBestandNuOpslaan"); }));
    click(findByText(Config::text("ok")));
    EXPECT_TRUE(waitFor([&] { return Files::read(testDesktop().chosenFile) == "converted"; }));
    // The plus must arrive as %2B and the ampersand as %26; unescaped, the first would be read as
    // a space and the second would cut the id short.
    EXPECT_TRUE(std::ranges::any_of(server.requests,
                                    [](auto& sent) { return sent.target.endsWith("&user_key=k%2By&id=a%26b"); }));
}

TEST_F(DocumentFile, AFailedExchangeExportOffersNothing)
{
    app->myIWBexport->exportStoredFile("no such&file");
    EXPECT_TRUE(waitFor([&] { return shows("not_sub_iwb_export_failed"); }));
    // A failure must not lead to the question where to save, as there is nothing to write.
    EXPECT_FALSE(shows("iwbBestandNuOpslaan"));
}

// The media that a file carries itself belong to the lessons that brought them: one opened in place of another, or
// the closing of its tab, lets them go, unless another open lesson holds them too.
TEST_F(DocumentFile, ALessonLetsGoOfTheMediaThatItsFileBrought)
{
    // A lesson with one empty page, so that its media are held by the file alone and not by an
    // object.
    const auto lesson = [](const QString& media) {
        return Xml::parse("<xml><media>" + media + R"(</media><pages><page pageIndex="0"/></pages></xml>)");
    };
    const QString sound = R"(<mediadata internalKey="bell" mediaType="sound">SUQzBAAAAAAAAA==</mediadata>)";
    const QString data = R"(<mediadata internalKey="notes" mediaType="data">aGVsbG8=</mediadata>)";
    const auto store = app->myMediaController;

    loadSave()->renderFullScene(lesson(sound + data), true);
    advance(1s);
    ASSERT_EQ(store->getByteData("notes"), "hello");
    // This lesson brings no media and takes the place of the one before, so both keys must go from
    // the store and from the next save.
    loadSave()->renderFullScene(lesson({}), true);
    advance(1s);
    EXPECT_TRUE(store->getByteData("notes").isEmpty());
    EXPECT_TRUE(store->getByteData("bell").isEmpty());
    EXPECT_FALSE(loadSave()->getDocumentAsXmlString().contains("internalKey"));

    // Both tabs hold the bell; closing one leaves it to the other and to its file.
    loadSave()->renderFullScene(lesson(sound), true);
    // Kept before the new tab is made, since document() gives the tab that is current at that
    // moment.
    const Ref<Document> first = document();
    app->myDocumentManager->newDocument();
    advance(1s);
    loadSave()->renderFullScene(lesson(sound + data), true);
    advance(1s);
    const Ref<Document> second = document();
    // The second lesson brought the bell too, so it must outlive the first.
    app->myDocumentManager->destroyDocument(first);
    advance(1s);
    EXPECT_FALSE(store->getByteData("bell").isEmpty());
    EXPECT_TRUE(second->loadSaveDocumentXML()->getDocumentAsXmlString().contains(R"(internalKey="bell")"));
    // Now the last holder goes, and the bell with it.
    app->myDocumentManager->destroyDocument(second);
    advance(1s);
    EXPECT_TRUE(store->getByteData("bell").isEmpty());
}

// Every open lesson shares the store, and each file carries every medium that the server does not have.
TEST_F(DocumentFile, ALessonCarriesTheMediaOfEveryTabThatTheServerDoesNotHave)
{
    const QString sound = R"(<mediadata internalKey="bell" mediaType="sound">SUQzBAAAAAAAAA==</mediadata>)";
    const QString data = R"(<mediadata internalKey="notes" mediaType="data">aGVsbG8=</mediadata>)";
    loadSave()->renderFullScene(
        Xml::parse("<xml><media>" + sound + R"(</media><pages><page pageIndex="0"/></pages></xml>)"), true);
    const Ref<Document> first = document();
    app->myDocumentManager->newDocument();
    advance(1s);
    loadSave()->renderFullScene(
        Xml::parse("<xml><media>" + data + R"(</media><pages><page pageIndex="0"/></pages></xml>)"), true);
    advance(1s);

    // The first tab is saved while the other is current. Its file must carry its own bell and also
    // the notes that only the other lesson brought; the last check looks at the reverse.
    const QString own = first->loadSaveDocumentXML()->getDocumentAsXmlString();
    EXPECT_TRUE(own.contains(R"(internalKey="bell")"));
    EXPECT_TRUE(own.contains(R"(internalKey="notes")"));
    EXPECT_TRUE(loadSave()->getDocumentAsXmlString().contains(R"(internalKey="bell")"));
}

} // namespace vistrel
