#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"
#include "boardSupport/BoardTest.h"
#include "boardSupport/FaultyProxy.h"
#include "platform/display/Stage.h"
#include "plugins/pdf/PDFImport.h"
#include "plugins/pdf/PDFImportLogic.h"
#include "plugins/pdf/PDFImportWidget.h"
#include "support/TestDesktop.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/lists/ZdList.h"
#include "widgets/ui/tiles/TileParts.h"

#include <QFile>
#include <QTemporaryDir>

namespace vistrel::pdf {
namespace {

/// A PDF of that many pages, each with its number written large.
QByteArray pdfOfPages(int pages)
{
    QByteArray kids, objects;
    for (int page = 0; page < pages; ++page) {
        const int object = 3 + 2 * page;
        kids += QByteArray::number(object) + " 0 R ";
        const QByteArray stream = "BT /F1 200 Tf 100 300 Td (" + QByteArray::number(page + 1) + ") Tj ET";
        objects += QByteArray::number(object) +
                   " 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 800 600]/Resources<</Font<</F1 100 0 R>>>>"
                   "/Contents " +
                   QByteArray::number(object + 1) + " 0 R>> endobj\n" + QByteArray::number(object + 1) +
                   " 0 obj <</Length " + QByteArray::number(stream.size()) + ">> stream\n" + stream +
                   "\nendstream endobj\n";
    }
    return "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n2 0 obj <</Type/Pages/Kids[" + kids + "]/Count " +
           QByteArray::number(pages) + ">> endobj\n" + objects +
           "100 0 obj <</Type/Font/Subtype/Type1/BaseFont/Helvetica>> endobj\ntrailer <</Root 1 0 R>>\n";
}

/// A host of our own for the import window, which the program itself never opens: the board's plug-in interface,
/// and the window on the stage as its flyout would hold it.
class PdfImportHostTest : public testing::TestWithParam<QString>, public BoardDriver {
protected:
    void SetUp() override
    {
        startBoard({.locale = GetParam()});
        awaitReplies();
        plugin = make<PDFImport>();
        plugin->setReferenceToPluginInterface(app->myPluginManager);
        const auto settings = plugin->windowSettings();
        ASSERT_TRUE(settings);
        EXPECT_EQ(QSizeF(settings->windowWidth, settings->windowHeight), QSizeF(434, 388));
        frame->graphics().fillRect({-8, -8, 434 + 16, 388 + 16}, 0xFFFFFF);
        frame->setPosition(120, 70);
        stage->addChild(frame);
        frame->addChild(plugin->container());
        window = plugin->widget();
        ASSERT_TRUE(window);
        advance(1s);
    }
    void TearDown() override { plugin->destroy(); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    void choose(const QString& path)
    {
        testDesktop().chosenFile = path;
        click(findByText(text("selecteerBestand")));
    }
    QString text(const QString& key) const { return plugin->texts()->get(key); }
    void shoot(const QString& page) { saveScreenshot("pdfImport-" + page + "-" + GetParam()); }
    void arrive()
    {
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(0.5s);
        }
    }
    Ref<PageManager> pages() const { return app->currentDocument()->pageManager(); }

    QTemporaryDir folder;
    Ref<Sprite> frame = make<Sprite>();
    Ref<PDFImport> plugin;
    Ref<PDFImportWidget> window;
};

TEST_P(PdfImportHostTest, ChosenPagesOfAnUploadedPdfAreAddedAndLinkOnUpToTheLastOne)
{
    shoot("0-selectFile");
    choose(write("Les.pdf", pdfOfPages(14)));
    advance(0.5s);
    EXPECT_EQ(window->activePage(), 1);
    shoot("1-upload");
    arrive();
    ASSERT_EQ(window->activePage(), 2);
    const auto tiles = window->grid()->listItems();
    ASSERT_EQ(tiles.size(), 14U);
    EXPECT_FALSE(window->openSelectedButton()->buttonEnabled());
    for (const std::size_t tile : {0, 2, 1, 1})
        click(as<DisplayObject>(tiles[tile].get()));
    EXPECT_EQ(window->selectedThumbs(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(window->openSelectedButton()->buttonEnabled());
    click(window->openInCurrentPresentation());
    EXPECT_TRUE(window->openInCurrentPresentation()->checked());
    advance(0.5s);
    shoot("2-selectPages");
    // A page tile keeps the 128 by 128 picture box of every grid tile, even in these 120 by 132 tiles: the page
    // fills the box, which reaches past the tile's right edge, and the title, placed under a box of that height,
    // lies over its bottom.
    for (const auto& item : tiles) {
        const auto tile = as<DisplayObjectContainer>(item.get());
        std::optional<QRectF> picture, title;
        for (int child = 0; child < tile->numChildren(); ++child) {
            const auto shown = tile->getChildAt(child);
            if (as<PictureArea>(shown.get()))
                picture = shown->getBounds(tile);
            else if (as<ZdLabelSizeColor>(shown.get()))
                title = shown->getBounds(tile);
        }
        ASSERT_TRUE(picture && title);
        EXPECT_NEAR(std::max(picture->width(), picture->height()), 128, 0.5);
        EXPECT_NEAR(picture->center().x(), 4 + 64, 1);
        EXPECT_LT(title->top(), 4 + 128);
    }

    const int before = pages()->pageCount();
    click(window->openSelectedButton());
    advance(0.5s);
    EXPECT_EQ(window->activePage(), 3);
    EXPECT_TRUE(window->loadingClip()->isPlaying());
    shoot("3-generating");
    arrive();
    ASSERT_EQ(pages()->pageCount(), before + 2);
    const auto linksOn = [&](int page) {
        QStringList links;
        for (const auto& object : pages()->getPage(page)->smartObjectsLayer()->listObjects())
            if (const auto linkable = as<ILinkable>(object.get()))
                links << linkable->linkTo();
        return links;
    };
    EXPECT_EQ(linksOn(before), QStringList{QString("goto:%1,5").arg(before + 2)});
    EXPECT_EQ(linksOn(before + 1), QStringList{""}) << "the last imported page links nowhere";
    EXPECT_EQ(window->activePage(), 0);
    EXPECT_TRUE(window->openInCurrentPresentation()->checked()) << "the box stays ticked for the next import";
}

TEST_P(PdfImportHostTest, AFileConvertedWholeOffersOnlyOpenAllAndMorePicturesAreDroppedOnceTheDocumentIsAsked)
{
    choose(write("Blad.pdf", pdfOfPages(1)));
    arrive();
    ASSERT_EQ(window->activePage(), 2);
    EXPECT_TRUE(window->grid()->listItems().empty());
    EXPECT_FALSE(window->openSelectedButton()->visible());
    click(findByText(text("openAlles")));
    arrive();
    EXPECT_EQ(pages()->pageCount(), 1) << "unticked, the pages become the whole document";
    EXPECT_EQ(window->activePage(), 0);

    choose(write("Les.pdf", pdfOfPages(30)));
    arrive();
    ASSERT_EQ(window->grid()->listItems().size(), 30U);
    const QPointF overGrid = window->grid()->localToGlobal({60, 60});
    wheel(overGrid, -10);
    click(findByText(text("openAlles")));
    arrive();
    EXPECT_EQ(window->activePage(), 0) << "a batch of pictures that comes now shows no page and no error";
    EXPECT_EQ(pages()->pageCount(), 30);
}

TEST_P(PdfImportHostTest, AFailedBatchOfPicturesShowsTheErrorUnlessTheDocumentIsAskedAlready)
{
    auto proxy = std::make_unique<FaultyProxy>(services.port());
    proxy->fault = FaultyProxy::Fault::ServerError;
    proxy->faultyPath = "/import/thumbnail";
    const QString direct = Config::BASEDATAURL;
    Config::BASEDATAURL.replace(QString::fromStdString(services.origin()),
                                QString("http://127.0.0.1:%1").arg(QUrl(proxy->prefix()).port()));
    const auto scrollFurther = [&] {
        wheel(window->grid()->localToGlobal({60, 60}), -10);
        advance(1s);
    };

    choose(write("Les.pdf", pdfOfPages(30)));
    arrive();
    ASSERT_EQ(window->grid()->listItems().size(), 30U);
    scrollFurther();
    arrive();
    EXPECT_EQ(proxy->faulted, 1);
    EXPECT_EQ(window->activePage(), 5) << "while pages are chosen, a failed batch is told";
    click(findByText(text("ok")));
    advance(0.5s);

    // The next batch is still under way when all pages are asked for, and fails once the document is in.
    proxy->fault = FaultyProxy::Fault::Hold;
    choose(write("Les.pdf", pdfOfPages(30)));
    arrive();
    scrollFurther();
    ASSERT_TRUE(waitFor([&] { return proxy->faulted == 2; }));
    click(findByText(text("openAlles")));
    arrive();
    ASSERT_EQ(pages()->pageCount(), 30);
    proxy.reset();
    arrive();
    Config::BASEDATAURL = direct;
    EXPECT_EQ(window->activePage(), 0) << "the failed batch shows no error over the import";
}

TEST_P(PdfImportHostTest, TooLargeAndUnreadableFilesShowTheirNoticesAndLeadBack)
{
    const QString large = folder.filePath("Groot.pdf");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(LARGEST_UPLOAD));
    }
    choose(large);
    advance(0.5s);
    EXPECT_EQ(window->activePage(), 4);
    EXPECT_TRUE(text("maxFileSizeComment").contains("250 MB")) << "the limit that holds in every language";
    shoot("4-tooBig");
    click(findByText(text("ok")));
    advance(0.5s);
    EXPECT_EQ(window->activePage(), 0);

    choose(write("Kapot.pdf", "%PDF-1.4 no pages here"));
    arrive();
    EXPECT_EQ(window->activePage(), 5);
    shoot("5-error");
}

INSTANTIATE_TEST_SUITE_P(Locales, PdfImportHostTest, testing::Values("en_GB", "de_DE"),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace vistrel::pdf
