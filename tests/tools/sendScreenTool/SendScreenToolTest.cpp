/*
 * Feeds stored results of pupils' screens to the send screen tool and checks its button, the set
 * that the button opens and the state that is written back. The helpers build that state as text:
 * card() wraps a drawn line, results() puts cards and a page picture into the newer format, and
 * withState() loads it all as a document would. A press on the button opens the set, whose cards
 * may be made over several frames, and a press on the cover closes it. Much of the checking is
 * about saving: content that cannot be shown must still come back.
 */
#include "tools/sendScreenTool/SendScreenTool.h"
#include "board/Vistrel.h"
#include "board/draw/models/DrawingModel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/plugins/PluginManager.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/taviro/sendScreen/SendScreenResultsInbox.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/ISendScreenResultsInbox.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel::test {
namespace {

/// One line drawn by a pupil, as the pupils' app sends it.
QString pupilElement()
{
    // The element is saved by the board's own drawing object and not written out by hand, so it
    // follows whatever format that class writes.
    const auto holder = make<Sprite>();
    const auto line = make<DrawingModel>();
    line->moveTo({100, 100});
    line->lineTo({800, 400});
    line->brushProperties = {.brushSize = 14, .lineColor = 0xCC0000};
    const auto path = make<ZdDrawPathObject>(holder);
    path->loadDrawingModel(line);
    return path->saveXML(0);
}

// The same line in the form that the older results carry: wrapped in a screen element and encoded
// as base64. The newer cards hold the element as plain XML.
QString pupilLine()
{
    return QString::fromLatin1(("<screen>" + pupilElement() + "</screen>").toUtf8().toBase64());
}

// Makes a page picture in memory. The buffer has to be open for writing before the image can be
// saved into it, and the bytes are returned as base64 text for the background section.
QString jpeg()
{
    QImage image(1024, 576, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xE0, 0x80));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// One pupil's card in the newer format, with a drawn line inside. The name goes into the attribute
// unescaped, so it may not hold quotes or other markup characters.
QString card(const QString& name)
{
    return QString("\t\t\t<object objectType=\"draggableScreenShot\" name=\"%1\" sessionID=\"7\"><taviroItems>%2"
                   "</taviroItems></object>\n")
        .arg(name, pupilElement());
}

// Builds results of version 2. The attributes are pasted into the opening tag as they are given,
// so a test can leave out the date, the mode or the group. The background stands in a CDATA
// section and must not contain its closing mark.
QString results(const QString& attributes, const QString& view, const QString& inbox, const QString& background = {})
{
    return "<sendScreenResults version=\"2\" " + attributes + " >\n<inbox>\n" + inbox + "</inbox>\n<view>\n" + view +
           "</view>\n<background>\n<![CDATA[" + background + "]]>\n</background>\n</sendScreenResults>\n";
}

class SendScreenToolTest : public ToolTest {
protected:
    Ref<StageObjectTool> withState(const QString& state)
    {
        // The state is the escaped text of the object's element. Position 0,0 and scale 1 make the
        // tool's own coordinates equal to those of the page, which lets the tests compare bounds
        // without converting them.
        const QString element = R"(<object objectType="externalApplication" id="566" saveStateEnabled="true" )"
                                R"(x="0" y="0" scaleX="1" scaleY="1">)" +
                                escape(state) + "</object>";
        auto host = onceReady(readTool(element));
        advance(1s);
        return host;
    }

    static Ref<SendScreenTool> toolOf(const Ref<StageObjectTool>& host) { return host->tool().as<SendScreenTool>(); }
};

// The button is 203 wide without a date and at least 250 with one, and it grows further where the
// texts need it. The checks compare caption, width and position for states that differ in one or
// two attributes.
TEST_F(SendScreenToolTest, ShowsTitleGroupAndDateOnAButtonAtTheOffsetItWasGiven)
{
    const auto bare = toolOf(placeTool(SendScreenTool::ID));
    EXPECT_EQ(bare->button()->getBounds(bare->button()->parent()).topLeft(), QPointF(100, 100));
    EXPECT_EQ(bare->button()->buttonWidth(), 203);
    EXPECT_EQ(bare->button()->text(), "Pupils' screens");

    const auto dated = toolOf(withState(
        results(R"(group="12345678" mode="169" buttonYOffset="64" date="2019-03-14 09:05:31")", card("Ann"), "")));
    // The stored offset replaces the default height and is not added to it: 64 gives y = 64, not
    // 164.
    EXPECT_EQ(dated->button()->y(), 64);
    EXPECT_GE(dated->button()->buttonWidth(), 250);
    // The date is stored with the year first and shown with the day first.
    EXPECT_TRUE(dated->button()->rightTextFieldText().startsWith("(14-03-2019"));
    const auto undated = toolOf(withState(results(R"(group="12345678" mode="169")", "", "")));
    EXPECT_EQ(undated->button()->buttonWidth(), 203) << "a button whose title fits keeps the width of every other";
    // Until this set is opened, the bounds of the tool are those of the button alone, with the
    // left edge still at 100.
    EXPECT_EQ(dated->getFixedBounds(), QRectF(100, 64, dated->button()->width(), dated->button()->height()));
    EXPECT_TRUE(dated->saveState().contains(R"(buttonYOffset="64" date="2019-03-14 09:05:31")"));

    UserConfig::locale = "de_DE";
    const auto german = toolOf(withState(
        results(R"(group="12345678" mode="169" buttonYOffset="160" date="2019-03-14 09:05:31")", card("Ann"), "")));
    const auto label = german->button()->getBounds(stage);
    saveScreenshot("tool-566-de");
    EXPECT_GE(german->button()->buttonWidth(), 250) << "at least as wide as every dated button";
    const auto fields = findAll<TextField>();
    std::vector<QRectF> onButton;
    // Earlier tools of this test have not been destroyed, so the fields are narrowed down to those
    // inside this button that have text. Two must remain: the title and the date.
    for (const auto& field : fields) {
        if (german->button()->contains(field) && !field->text().isEmpty())
            onButton.push_back(field->getBounds(stage));
    }
    ASSERT_EQ(onButton.size(), 2u);
    EXPECT_FALSE(onButton[0].intersects(onButton[1])) << "the title and the date stand apart";
    for (const auto& text : onButton)
        EXPECT_TRUE(label.contains(text));

    // The offset comes from the document and stays within the page.
    const auto crafted = toolOf(withState(results(R"(mode="169" buttonYOffset="99999999")", "", "")));
    // Too large an offset is held at the highest one allowed and is not dropped in favour of the
    // default.
    EXPECT_EQ(crafted->button()->y(), SendScreenTool::MAX_BUTTON_OFFSET);
    EXPECT_LE(crafted->getFixedBounds().bottom(), 500);

    // Where the title, the group and the date cannot all be written whole in that width, the button grows: all of
    // them are read whole in the usual type, in either language, the group as the board writes it or without its
    // blank.
    for (const char* locale : {"en_GB", "de_DE"})
        for (const char* group : {"12345678", "1234 5678"}) {
            SCOPED_TRACE(QString("%1 %2").arg(locale, group).toStdString());
            UserConfig::locale = locale;
            const auto coded = toolOf(
                withState(results(QString(R"(group="%1" mode="169" date="2019-03-14 09:05:31")").arg(group), "", "")));
            EXPECT_GE(coded->button()->buttonWidth(), 250);
            // The first is the caption as drawn and the second the caption as set. They differ
            // when the button shortens its text, so equality means that it did not.
            EXPECT_EQ(coded->button()->getButtonText(), coded->button()->text()) << "nothing is cut off";
            // One side is a QString, so this compares the text. Two plain character pointers would
            // compare addresses.
            const QString title = locale == QString("en_GB") ? "Pupils' screens" : "Schülerbildschirme";
            EXPECT_EQ(coded->button()->getButtonText(), title + QString(" (%1)").arg(group));
            const auto fields = findAll<TextField>();
            // Smaller letters could make the caption fit as well, so the field that carries it is
            // looked up and its letter size compared with the usual one.
            const auto shown = std::ranges::find_if(fields, [&](const auto& field) {
                return coded->button()->contains(field) && field->text() == coded->button()->getButtonText();
            });
            // The test has to stop here if no field was found, because the next line reads through
            // the iterator.
            ASSERT_NE(shown, fields.end());
            EXPECT_EQ((*shown)->getTextFormat().size, BaseStyles::fontSize12) << "in the usual type";
        }
    UserConfig::locale = "en_GB";
    EXPECT_EQ(toolOf(withState(results(R"(group="1234" mode="169")", "", "")))->button()->text(),
              "Pupils' screens (1234)")
        << "a title that fits is written whole";

    // A group far longer than any code is shown cut short, and written back whole.
    const QString longGroup(600, 'x');
    const auto grouped = toolOf(withState(results(QString(R"(group="%1" mode="169")").arg(longGroup), "", "")));
    // The group is cut after 32 letters, with three dots in place of the other 568.
    EXPECT_EQ(grouped->button()->text(), "Pupils' screens (" + longGroup.left(32) + "...)");
    EXPECT_TRUE(grouped->saveState().contains(longGroup));

    // Where even the widest button cannot hold a long group beside the date, the group gives way and the title reads
    // whole, in every language.
    for (const auto& [locale, title] :
         std::initializer_list<std::pair<const char*, QString>>{{"da_DK", "Elevskærme"},
                                                                {"de_DE", "Schülerbildschirme"},
                                                                {"en_GB", "Pupils' screens"},
                                                                {"nb_NO", "Elevskjermer"},
                                                                {"nl_NL", "Leerlingschermen"},
                                                                {"sv_SE", "Elevskärmar"}}) {
        SCOPED_TRACE(locale);
        UserConfig::locale = locale;
        const auto coded = toolOf(withState(
            results(R"(group="WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM" mode="169" date="2019-03-14 09:05:31")", "", "")));
        const QString shown = coded->button()->getButtonText();
        // How many letters of the group fit depends on the length of the title, so only the start
        // and the end of the caption are compared.
        EXPECT_TRUE(shown.startsWith(title + " (WMWM")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("...)")) << shown.toStdString();
        // The caption was already shortened when it was set, with the closing bracket kept. If the
        // button had to cut it again, that bracket could be lost.
        EXPECT_EQ(shown, coded->button()->text()) << "nothing more is cut off";
        EXPECT_LE(coded->button()->buttonWidth(), SendScreenTool::MAX_WIDTH);
        EXPECT_TRUE(coded->button()->rightTextFieldText().startsWith("(14-03-2019"));
        EXPECT_TRUE(coded->saveState().contains("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM"));
    }
    // The loop ends with Swedish set, so the locale is put back for the rest of the test.
    UserConfig::locale = "en_GB";

    // A date that cannot be read, or that names no day or time that exists, shows nothing and is written back as it
    // came; the button keeps the dated width.
    for (const QString date : {"soon", "2026-13-45 25:61:00", "2027-02-29 10:00:00"}) {
        // These fail in different ways: text that is no date, a month 13 with an hour 25, and 29
        // February in a year that is not a leap year. The last must not roll over to 1 March.
        const auto unreadable = toolOf(withState(results(QString(R"(mode="169" date="%1")").arg(date), "", "")));
        EXPECT_EQ(unreadable->button()->rightTextFieldText(), "") << date.toStdString();
        EXPECT_EQ(unreadable->button()->buttonWidth(), 250);
        EXPECT_TRUE(unreadable->saveState().contains("date=\"" + date + "\""));
    }
}

TEST_F(SendScreenToolTest, SavedResultsStandAboveTheCentreAndOneBelowAnotherOnEachPage)
{
    // The page is given as a function and not as a value, so the logic can ask which page is
    // current after the test has changed it.
    const auto logic = make<TaviroVistrelSendScreenLogic>(TaviroVistrelSendScreenLogic::Options{
        .host = app->myPluginManager, .currentPage = {app, [this] { return app->currentPage(); }}});
    // Does one whole save: it asks for the offset first, writes it into the results, posts them
    // and returns where the new button stands. Each call leaves one more result on the page, so
    // the order of the calls below decides the positions they expect.
    const auto save = [&] {
        const QString offset = QString::number(logic->buttonYOffset());
        logic->onPostResultsToStage(
            results(R"(group="1234 5678" mode="169" date="2019-03-14 09:05:31" buttonYOffset=")" + offset + "\"",
                    card("Ann"), ""));
        advance(1s);
        // The result that was just posted is the last object in the layer.
        const auto objects = app->currentPage()->smartObjectsLayer()->listObjects();
        const auto host = onceReady(objects.back().as<StageObjectTool>());
        return toolOf(host)->button()->getBounds(app->currentPage()->smartObjectsLayer());
    };
    const QPointF centre = app->getCenterPoint();
    const QRectF first = save();
    EXPECT_NEAR(first.top(), centre.y() - 240, 0.5);
    EXPECT_NEAR(first.left(), centre.x() - 300, 0.5);
    EXPECT_GE(first.width(), 250);
    EXPECT_NEAR(save().top(), first.top() + 32, 0.5);
    const auto pages = app->currentDocument()->pageManager();
    pages->newPage();
    EXPECT_NEAR(save().top(), first.top(), 0.5) << "another page starts at the top";
    // Two results already stand on the first page, so the third comes 2 * 32 = 64 below the first.
    // The one on the other page does not count.
    pages->toFirstPage();
    EXPECT_NEAR(save().top(), first.top() + 64, 0.5) << "back on the first page, below the others";
}

TEST_F(SendScreenToolTest, OpensOverAWhiteCoverAtNineTenthsOfTheStageAndClosesOnACoverPress)
{
    resize({1920, 1080});
    const auto host = withState(results(R"(group="4" mode="169")", card("Ann") + card("Bo"), card("Cy"), jpeg()));
    const auto tool = toolOf(host);
    // The set may still be unbuilt when withState() returns, so the test waits for it before
    // pressing the button.
    ASSERT_TRUE(waitFor([&] { return tool->inbox()->built(); }));
    advance(1s);
    click(centerOf(tool->button()));
    advanceFrames(3);
    ASSERT_TRUE(tool->isOpen());
    EXPECT_FALSE(tool->button()->visible());
    // The stage height less 50 is 1030, and 0.9 of that is the 927 expected below. The scale is
    // multiplied in because the rectangle is in the panel's own units.
    const QRectF panel = tool->inbox()->displayObject()->getBounds(stage);
    // 0.9 of the width would make it too tall, so it is 0.9 of the height less 50.
    EXPECT_NEAR(tool->inbox()->rect().height() * tool->inbox()->displayObject()->scaleY(), 927, 1);
    EXPECT_NEAR(panel.center().x(), 960, 2);
    // White in the corner of the stage shows that the cover reaches past the panel.
    EXPECT_EQ(pixel({5, 5}), 0xFFFFFF);
    EXPECT_EQ(tool->inbox()->viewCount(), 2);
    EXPECT_EQ(tool->inbox()->inboxCount(), 1);
    saveScreenshot("tool-566-open");

    click({5, 1070});
    EXPECT_FALSE(tool->isOpen());
    EXPECT_TRUE(tool->button()->visible());
}

TEST_F(SendScreenToolTest, ReadsTheOlderResultsAndSavesThemAsTheNewerKeepingItsCardsAndEscapingTheGroup)
{
    // The older format is a JSON object with the pupils' lines in base64. The quotes and the
    // ampersand in the group test the escaping, and the card without data tests that an empty one
    // is kept.
    const QJsonObject old{{"scene", QJsonObject{{"group", R"(7 "&" 8)"}, {"mode", "43"}, {"background", ""}}},
                          {"view", QJsonArray{QJsonObject{{"name", "Ann"}, {"data", pupilLine()}}}},
                          {"inbox", QJsonArray{QJsonObject{{"name", "Bo"}, {"data", pupilLine()}},
                                               QJsonObject{{"name", "Cy"}, {"data", ""}}}}};
    auto host = withState(ToolAppBase::jsonObjectToXMLstring(old));
    auto tool = toolOf(host);
    EXPECT_EQ(tool->version(), 1);
    EXPECT_EQ(tool->button()->text(), R"(Pupils' screens (7 "&" 8))");
    ASSERT_TRUE(tool->inbox()->built());
    EXPECT_EQ(tool->inbox()->mode(), "43");
    // Results of version 1 report the whole page of 1024 by 576 as their bounds, not those of the
    // button.
    EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 1024, 576));

    // Reopening saves the tool and reads it back, which is where the older results turn into
    // version 2.
    host = reopen(host);
    tool = toolOf(host);
    advance(1s);
    EXPECT_EQ(tool->version(), 2);
    EXPECT_EQ(tool->inbox()->group(), R"(7 "&" 8)");
    EXPECT_EQ(tool->inbox()->viewCount(), 1);
    EXPECT_EQ(tool->inbox()->inboxCount(), 2);
    const QString saved = tool->saveState();
    EXPECT_TRUE(saved.contains(R"(group="7 &quot;&amp;&quot; 8" mode="43")")) << saved.toStdString();
    // A second round of saving and reading must give the same text. If the group were escaped
    // twice or a card lost, the two would differ.
    EXPECT_EQ(toolOf(reopen(host))->saveState(), saved);
}

TEST_F(SendScreenToolTest, ResultsOfAnotherVersionOpenAnEmptySetAndAreKeptAsTheyCame)
{
    // One version above the known ones and one below them; both must be handled alike.
    for (const int version : {3, 0}) {
        QString state = results(R"(group="ab12" mode="43" buttonYOffset="64")", card("Kim"), card("Bo"));
        state.replace(R"(version="2")", QString(R"(version="%1")").arg(version));
        auto host = withState(state);
        auto tool = toolOf(host);
        click(centerOf(tool->button()));
        advanceFrames(3);
        ASSERT_TRUE(tool->isOpen());
        // The teacher sees an empty set with its close button, not a bare white cover.
        EXPECT_TRUE(tool->inbox()->built()) << version;
        EXPECT_GT(tool->inbox()->displayObject()->getBounds(stage).width(), 500) << version;
        EXPECT_EQ(tool->inbox()->viewCount() + tool->inbox()->inboxCount(), 0);
        // The tool holds none of the cards it was given, so it refuses to write a state at all and
        // does not hand over an empty one.
        EXPECT_THROW(tool->saveState(), std::exception) << "an empty set must not be written over what came";
        click({5, 5});
        // The version read back is still 3 or 0, so the state came through saving and reading
        // although the tool itself would not write it.
        host = reopen(host);
        EXPECT_EQ(toolOf(host)->version(), version);
        host->destroy();
    }
}

TEST_F(SendScreenToolTest, ResultsSavedWithoutALayoutOpenWideWithTheirCards)
{
    const QJsonObject old{{"scene", QJsonObject{{"group", "ab12"}}},
                          {"view", QJsonArray{QJsonObject{{"name", "Ann"}, {"data", pupilLine()}}}},
                          {"inbox", QJsonArray{QJsonObject{{"name", "Bo"}, {"data", pupilLine()}}}}};
    // The first state has no mode in the newer format and the second none in the older. Both must
    // open with the wide layout, mode 169, and carry it from then on in what they save.
    for (const QString& state : {results(R"(group="" date="2026-03-29 00:30:00")", card("Ann"), card("Bo")),
                                 ToolAppBase::jsonObjectToXMLstring(old)}) {
        const auto host = withState(state);
        const auto tool = toolOf(host);
        click(centerOf(tool->button()));
        advanceFrames(12);
        ASSERT_TRUE(tool->isOpen());
        // Not a bare white cover: the cards that were saved are there to see.
        ASSERT_TRUE(tool->inbox()->built()) << state.left(60).toStdString();
        EXPECT_GT(tool->inbox()->displayObject()->getBounds(stage).width(), 500);
        EXPECT_EQ(tool->inbox()->viewCount(), 1);
        EXPECT_EQ(tool->inbox()->inboxCount(), 1);
        const QString saved = tool->saveState();
        EXPECT_TRUE(saved.contains(R"(mode="169")")) << saved.toStdString();
        EXPECT_TRUE(saved.contains(R"(name="Ann")") && saved.contains(R"(name="Bo")"));
        click({5, 5});
        host->destroy();
    }
}

TEST_F(SendScreenToolTest, APagePictureThatDoesNotDecodeStillShowsTheCardsAndSavesThem)
{
    const auto tool = toolOf(withState(results(R"(mode="169")", card("Ann"), "", "////not-a-jpeg////")));
    // A picture that cannot be decoded must still end in a built set. If building waited for a
    // good picture, this would run out of time.
    ASSERT_TRUE(waitFor([&] { return tool->inbox()->built(); }));
    advance(1s);
    EXPECT_EQ(tool->inbox()->viewCount(), 1);
    EXPECT_TRUE(tool->saveState().contains("////not-a-jpeg////"));
}

TEST_F(SendScreenToolTest, ALargeSetOfCardsIsMadeAFewAFrameAndSavedWholeMeanwhile)
{
    QString inbox;
    for (int i = 0; i < 110; ++i)
        inbox += card("P" + QString::number(i));
    // The object is loaded here and not through withState(), whose extra second would let the
    // cards be made before the test can look at them.
    const QString element = R"(<object objectType="externalApplication" id="566" saveStateEnabled="true" )"
                            R"(x="0" y="0" scaleX="1" scaleY="1">)" +
                            escape(results(R"(mode="169")", card("Ann"), inbox)) + "</object>";
    const auto tool = toolOf(onceReady(readTool(element)));
    ASSERT_TRUE(waitFor([&] { return tool->inbox()->built(); }));
    const auto panel = tool->inbox().as<SendScreenResultsInbox>();
    ASSERT_TRUE(panel);
    // Without cards still to be made, the check of the early save would prove nothing.
    ASSERT_GT(panel->cardsToMake(), 0);
    // Saved before the last card is made, the set keeps every card.
    EXPECT_EQ(tool->saveState().count("draggableScreenShot"), 111);
    // Goes on one frame at a time until no card is left and compares each count with that of the
    // frame before. Cards may exist already at the start, so the first count is taken from the set
    // and not assumed to be 0.
    for (int made = tool->inbox()->viewCount() + tool->inbox()->inboxCount(); panel->cardsToMake() > 0;) {
        advanceFrames(1);
        const int now = tool->inbox()->viewCount() + tool->inbox()->inboxCount();
        EXPECT_LE(now - made, SendScreenResultsInbox::CARDS_PER_FRAME);
        made = now;
    }
    EXPECT_EQ(tool->inbox()->viewCount(), 1);
    EXPECT_EQ(tool->inbox()->inboxCount(), 110);
    // One card in the view and 110 in the inbox; the type name is counted once for each.
    EXPECT_EQ(tool->saveState().count("draggableScreenShot"), 111);
}

} // namespace
} // namespace vistrel::test
