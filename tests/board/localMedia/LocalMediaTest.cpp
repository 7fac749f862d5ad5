#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/fileImport/FileImportController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/localMedia/LocalReciever.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/menus/FlyOutLoadSave.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "core/interfaces/media/IDataUploader.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/net/LocalConnection.h"
#include "platform/print/PdfWriter.h"
#include "platform/system/Files.h"
#include "support/TestDesktop.h"
#include "support/TestMedia.h"
#include "support/TestServer.h"
#include "widgets/ui/choices/ZdRadioButton.h"

#include <QDir>

namespace vistrel {
namespace {

QImage plain(QSize size, QColor color = Qt::red)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QString fileOf(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::home().filePath(name);
    EXPECT_TRUE(Files::write(path, bytes));
    return path;
}

class LocalMediaTest : public BoardTest {
protected:
    Ref<PageManager> pages() const { return app->currentDocument()->pageManager(); }
    int objectsOn(int page) const { return int(pages()->getPage(page)->smartObjectsLayer()->listObjects().size()); }
    bool shows(const char* key) const { return bool(findByText(Config::text(key))); }
    void rest()
    {
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(200ms);
        }
    }
    void choose(const char* key) { click(findByText(Config::text(key))); }
    /// The option of the import's first view that is chosen.
    QString chosenOption() const
    {
        for (const auto& option : findAll<ZdRadioButton>()) {
            if (option->selected() && option->stage())
                return option->label();
        }
        return {};
    }

    /// Starts the import of a PDF whose three pages are red, green and blue.
    void importPdf(const char* option)
    {
        PdfWriter pdf;
        for (const auto color : {Qt::red, Qt::green, Qt::blue})
            pdf.addImagePage(plain({297, 210}, color));
        import(fileOf("lesson.pdf", pdf.bytes()), option);
    }
    void import(const QString& path, const char* option = "import_type_current_presentation")
    {
        testDesktop().chosenFile = path;
        app->menubar->flyoutLoadSave()->showImportScreen();
        choose(option);
        saveScreenshot("import-welcome");
        choose("import_file");
        rest();
    }
};

TEST_F(LocalMediaTest, AChosenPictureIsHeldSmallBeforeItsUploadEndsAndThenGetsTheServersKey)
{
    testDesktop().chosenFile = fileOf("<b>big.jpg", Images::encodeJpeg(plain({4000, 3000})));
    int uploads = 0;
    app->myUploader->addItemUploadedCallBack("test", {unowned, [&] { ++uploads; }}, LocalDataTypes::IMAGE);
    QString key;
    app->myUIcontroller->selectLocalMedia({unowned, [&](const QString& given) { key = given; }}, LocalDataTypes::IMAGE);
    ASSERT_TRUE(waitFor([&] { return !key.isEmpty(); }));
    EXPECT_EQ(app->myMediaController->getBitmapData(key)->rect().size(), QSize(1440, 1080));
    EXPECT_EQ(app->myMediaController->getNotUploadedMedia().size(), 1u);
    rest();
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(app->myMediaController->getNotUploadedMedia().empty());
}

TEST_F(LocalMediaTest, DroppedFilesLandOnThePageOfTheDropAndBadOnesHoldNothingUp)
{
    QStringList paths{fileOf("notes.txt", "x"),          fileOf("empty.png", ""),
                      fileOf("fake.png", "x"),           fileOf("fake.mp3", "words"),
                      QDir::home().filePath("gone.jpg"), fileOf("sound.wav", waveFile(500))};
    for (int number = 0; number < 6; ++number)
        paths << fileOf(QString::number(number) + ".PNG", Images::encodePng(plain({50, 50})));
    stage->dispatchEvent(FileDropEvent(FileDropEvent::DROP, paths, {}));
    app->myUIcontroller->nextPage();
    rest();
    EXPECT_EQ(objectsOn(0), 6);
    EXPECT_EQ(objectsOn(1), 1);
    EXPECT_TRUE(app->myMediaController->getNotUploadedMedia().empty());
}

TEST_F(LocalMediaTest, AMediumWhoseUploadFailsStaysInTheDocument)
{
    services.kill();
    stage->dispatchEvent(FileDropEvent(FileDropEvent::DROP, {fileOf("sound.wav", waveFile(500))}, {}));
    rest();
    ASSERT_EQ(app->myMediaController->getNotUploadedMedia().size(), 1u);
    EXPECT_EQ(app->myMediaController->getNotUploadedMedia()[0]->data, waveFile(500));
    EXPECT_EQ(app->myUploader->currentNumberOfUploads(), 0);

    // An answer that names a key but no success stored nothing either.
    TestServer server;
    server.answer = [](const auto&) { return TestServer::Reply{R"({"success": "no", "result": {"key": "k1"}})"}; };
    Config::BASEDATAURL = server.address();
    stage->dispatchEvent(FileDropEvent(FileDropEvent::DROP, {fileOf("bell.wav", waveFile(300))}, {}));
    rest();
    ASSERT_EQ(app->myMediaController->getNotUploadedMedia().size(), 2u);
    EXPECT_EQ(app->myMediaController->getNotUploadedMedia()[1]->data, waveFile(300));

    // What the server does not have travels in every lesson's file, a new one's too.
    app->myDocumentManager->newDocument();
    rest();
    const QString file = app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString();
    for (const auto& medium : app->myMediaController->getNotUploadedMedia())
        EXPECT_TRUE(file.contains(R"(internalKey=")" + medium->key + '"'));
}

TEST_F(LocalMediaTest, AnotherProgramHandsOverAPictureInPiecesAndADocumentAfterAQuestion)
{
    const auto send = [&](const QString& operation, const QString& text = {}) {
        ASSERT_TRUE(LocalConnection::send(LocalReciever::NAME, operation, {text}));
        advanceFrames();
        (void)waitFor([] { return false; }, 100ms);
    };
    const QString picture = toBase64(Images::encodePng(plain({3000, 2000})));
    send("getReady");
    send("transferData", picture.left(100));
    send("transferData", picture.mid(100));
    send("callMethod", "receiveImage");
    ASSERT_TRUE(waitFor([&] { return objectsOn(0) == 1; }));
    rest();
    EXPECT_NEAR(pages()->getPage(0)->smartObjectsLayer()->listObjects()[0]->width(), 450, 1);

    send("receiveKelvarnFile", "<document><pages><page/><page/></pages></document>");
    ASSERT_TRUE(waitFor([&] { return shows("doorgaan"); }));
    EXPECT_EQ(pages()->pageCount(), 1);
    choose("doorgaan");
    rest();
    EXPECT_EQ(pages()->pageCount(), 2);
}

TEST_F(LocalMediaTest, TheChosenPagesOfAPdfAreAddedInTheirOrder)
{
    importPdf("import_type_current_presentation");
    for (const char* page : {"3", "1"})
        click(findByText(Config::text("import_page") + page));
    saveScreenshot("import-pages");
    choose("import_open_selected");
    rest();
    ASSERT_EQ(pages()->pageCount(), 3);
    EXPECT_FALSE(shows("import_title"));
    const auto middleOf = [&](int page) {
        return pages()->getPage(page)->renderPageToBitmap(64, 36)->getPixel(20, 18);
    };
    EXPECT_GT(qRed(middleOf(1)) - qBlue(middleOf(1)), 200);
    EXPECT_GT(qBlue(middleOf(2)) - qRed(middleOf(2)), 200);
}

TEST_F(LocalMediaTest, AnImportCanGoToTheLibraryInstead)
{
    importPdf("import_type_my_documents");
    choose("import_open_all");
    rest();
    saveScreenshot("import-saved");
    EXPECT_TRUE(shows("import_saved_mydocuments"));
    EXPECT_EQ(pages()->pageCount(), 1);
}

TEST_F(LocalMediaTest, AnImportThatFailsSaysSoAndOneThatIsCancelledComesToNothing)
{
    const QString fake = fileOf("fake.pdf", "%PDF-no");
    import(fake);
    ASSERT_TRUE(shows("import_processing_error"));
    choose("ok");

    importPdf("import_type_current_presentation");
    choose("import_open_all");
    choose("afbreken");
    rest();
    EXPECT_TRUE(shows("import_how_to_import"));

    TestServer server;
    Config::BASEDATAURL = server.address();
    for (const QByteArray reply : {"null", "<html>", R"({"success": true, "result": {"type": "vistrel"}})"}) {
        server.answer = [&](const auto&) { return TestServer::Reply{reply}; };
        import(fake);
        ASSERT_TRUE(shows("import_processing_error")) << reply.toStdString();
        choose("ok");
    }
    // The library keeps nothing when the conversion answers null.
    server.answer = [&](const TestServer::Request& request) {
        return TestServer::Reply{request.target.contains("/import/import")
                                     ? R"({"success": true, "result": {"type": "vistrel", "id": 1}})"
                                     : "null"};
    };
    import(fake, "import_type_my_documents");
    EXPECT_TRUE(shows("import_processing_error"));
    EXPECT_FALSE(shows("import_saved_mydocuments"));
    EXPECT_EQ(pages()->pageCount(), 1);

    // The teacher's choice stays for the next try; opening the screen anew offers the preselection again.
    choose("ok");
    EXPECT_EQ(chosenOption(), Config::text("import_type_my_documents"));
    app->myImport->close();
    app->menubar->flyoutLoadSave()->showImportScreen();
    EXPECT_EQ(chosenOption(), Config::text("import_type_current_presentation"));
}

} // namespace
} // namespace vistrel
