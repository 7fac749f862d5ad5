/*
 * Builds strokes, texts, groups, frames and light objects on a running board and checks their
 * geometry, their pixels and above all the XML they write. Objects come from an element that is
 * read or from a command put in the undo queue; several tests then write the object, read that
 * text back and expect the same text again. Points are given in layer or object coordinates and
 * turned into global ones before a hit test or a pixel is asked for.
 */
#include "ObjectFixture.h"
#include "board/commands/objects/AddObjectCommands.h"
#include "board/commands/objects/CommandHideShow.h"
#include "board/commands/objects/GroupCommands.h"
#include "board/controller/NotificationController.h"
#include "board/logic/ToolManager.h"
#include "board/mediaObjects/MediaObjectAggregate.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/mediaObjects/ZdTextRenderer.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/styles/IStageStyle.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <QElapsedTimer>

namespace vistrel {

namespace {

// Compared byte for byte, so the tabs, the two blanks before the closing bracket, the order of
// attributes and the final newline count. The line runs from 0,0 to 100.125,50 and is shifted by
// the canvas offset of 5,6; its middle therefore lies at about 55,31, the point other tests probe
// for ink.
const QString STROKE =
    "\t\t\t<object objectType=\"drawPath\" toolType=\"potlood\" locked=\"true\" linkTo=\"goto%3A1%2C5\" "
    "predefinedStyle=\"FramePictureTape\" x=\"10.5\" y=\"-3\" scaleX=\"-2\" scaleY=\"0.5\" rotation=\"30\" "
    "brushSize=\"4\" lineColor=\"16711680\" lineAlpha=\"1\" fillColor=\"0\" fillAlpha=\"1\" fillOn=\"false\" "
    "capsStyle=\"a&quot;&lt;\" arrowStart=\"false\" arrowEnd=\"true\" canvasOffsetX=\"5\" canvasOffsetY=\"6\" "
    "order=\"0\" alpha=\"0.8\" buildingBlock=\"0\" replicate=\"true\"  >\n<drawingData><commands>1 2</commands>"
    "<paths>0 0 100.125 50</paths><pressure>false</pressure></drawingData></object>\n";

QString textElement(const QString& attributes,
                    const QString& html = "<P><FONT FACE=\"Arial\" SIZE=\"20\">Hello</FONT></P>")
{
    return "<object objectType=\"textObject\" " + attributes + "><![CDATA[" + escape(html) + "]]></object>";
}

class ObjectsTest : public ObjectFixture {
protected:
    Ref<StageObjectDrawPath> draw(QPointF from, QPointF to)
    {
        const auto model = make<DrawingModel>();
        model->toolMode = DrawPathSubTypes::POTLOOD;
        model->moveTo(from);
        model->lineTo(to);
        // Recording also carries the command out, so the stroke exists when it is asked for here.
        return record<CommandDrawPath>(model)->getDrawPath();
    }

    Ref<StageObjectGroup> group(const StageObjectGroup::Objects& objects)
    {
        return record<CommandGroup>(objects, false)->reference();
    }
};

TEST_F(ObjectsTest, AStrokeIsWrittenBackToTheByte)
{
    EXPECT_EQ(written(read(STROKE)), STROKE);
    const auto older = read(R"(<object objectType="drawPath" pathCommands="1 2" pathCoords="1 2 3.456 4"/>)");
    EXPECT_TRUE(written(older).contains("<commands>1 2</commands><paths>1 2 3.456 4</paths>"));
    // A drawn stroke is rounded to two decimals, 1.004 to 1 and 3.456 to 3.46, whereas coordinates
    // read from a file keep their third decimal.
    EXPECT_TRUE(written(draw({1.004, 2}, {3.456, 4})).contains("<paths>1 2 3.46 4</paths>"));
}

TEST_F(ObjectsTest, AStrokeOfADamagedWidthLeavesThePageAroundItAsItWas)
{
    const QPointF away = layer()->localToGlobal({900, 500});
    // Taken before a stroke exists; a width used as given would paint over this far point.
    const QRgb paper = pixel(away);
    for (const char* width : {"1e308", "5000"}) {
        QString element = STROKE;
        const auto stroke =
            read<StageObjectDrawPath>(element.replace("brushSize=\"4\"", "brushSize=\"" + QString(width) + '"'));
        EXPECT_EQ(stroke->drawingModel()->brushProperties.brushSize, 200) << width;
        EXPECT_TRUE(written(stroke).contains("brushSize=\"200\"")) << width;
        // Replaces the flip, stretch and rotation of the element by a plain shift, so that the
        // probed point is easy to place.
        stroke->setMatrix(QTransform::fromTranslate(200, 200));
        EXPECT_EQ(pixel(away), paper) << width;
        const QPointF onInk = stroke->localToGlobal({55, 31});
        EXPECT_GT(qRed(pixel(onInk)), qGreen(pixel(onInk)) + 150) << width << ": the stroke itself still shows";
        stroke->destroy();
    }
}

TEST_F(ObjectsTest, AStrokeIsHitOnlyOnItsInkAndStaysGoneOnceDestroyed)
{
    const auto stroke = draw({100, 100}, {300, 300});
    EXPECT_TRUE(stroke->hitTestPoint(layer()->localToGlobal({200, 200}), true));
    // Inside the square from 100 to 300 but about 113 units off the diagonal, so it tells ink from
    // bounding box.
    EXPECT_FALSE(stroke->hitTestPoint(layer()->localToGlobal({280, 120}), true));
    stroke->destroy();
    // The command is still in the queue; running it backwards and forwards must not bring back a
    // destroyed object.
    history()->undo();
    history()->redo();
    EXPECT_EQ(layer()->numChildren(), 0);
}

TEST_F(ObjectsTest, AStrokeLooksTheSameOnAndAfterAPageThatIsNotShown)
{
    const auto stroke = read<StageObjectDrawPath>(STROKE);
    stroke->setMatrix(QTransform::fromTranslate(200, 200));
    const auto page = app->currentPage();
    const auto holder = page->parent();
    const QImage shown = page->renderPageToBitmap(400, 300)->image();
    const QRectF bounds = stroke->getBounds();

    // Without a parent the page still has to measure and render the stroke, and the results are
    // compared with those taken while it was shown.
    page->removeFromParent();
    EXPECT_EQ(stroke->getBounds(), bounds);
    EXPECT_EQ(page->renderPageToBitmap(400, 300)->image(), shown);

    holder->addChild(page);
    const QPointF onInk = stroke->localToGlobal({55, 31});
    EXPECT_TRUE(stroke->drawPath()->hitTestPoint(onInk, true));
    EXPECT_GT(qRed(pixel(onInk)), qGreen(pixel(onInk)) + 150);
    stroke->setNewLineColor(0x00FF00);
    EXPECT_GT(qGreen(pixel(onInk)), qRed(pixel(onInk)) + 150);
}

TEST_F(ObjectsTest, ATextIsTypedInPlaceAndRemovesItselfWhenLeftEmpty)
{
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
    const auto text = record<CommandText>(100.7, 100.0)->textObjectReference();
    EXPECT_EQ(text->position(), QPointF(100, 100));
    EXPECT_EQ(text->textRef()->width(), 266);
    type("a<b");
    key(Keyboard::TAB);
    type("c");
    // The typed bracket is first escaped as an entity and then percent-encoded; the Tab between b
    // and c leaves nothing behind.
    EXPECT_TRUE(written(text).contains("a%26lt%3Bbc")) << "what is being typed is saved too";
    text->focusOut();
    const QString element = written(text);
    text->destroy();
    EXPECT_EQ(written(read(element)), element);

    const auto empty = record<CommandText>(400.0, 100.0)->textObjectReference();
    empty->focusOut();
    EXPECT_TRUE(empty->destroyed());
}

TEST_F(ObjectsTest, AnEmptyBulletLineComesBackAsAnEmptyLineOfItsOwnSize)
{
    // A line that was left empty in a list, between items or on its own, as Enter in a list gives it.
    const QString item = R"(<LI><FONT FACE="LiberationSans" SIZE="28" COLOR="#000000" LETTERSPACING="0" )"
                         R"(KERNING="1">%1</FONT></LI>)";
    for (const QString& html : {item.arg("a") + item.arg("") + item.arg("b"), item.arg("") + item.arg("")}) {
        SCOPED_TRACE(html.toStdString());
        const auto text =
            read<StageObjectText>(textElement(R"(version="3" padded="true" width="200" scaleX="1" scaleY="1")", html));
        const double height = text->textRef()->height();
        const QString element = written(text);
        EXPECT_FALSE(unescape(element).contains("></FONT></LI>"))
            << "an empty line of a list is saved without its bullet";
        text->destroy();
        const auto reopened = read<StageObjectText>(element);
        // One line for each item, three in the first case and two in the second, although the
        // saved text holds no empty item; the height and a second saving must agree as well.
        EXPECT_EQ(reopened->textRef()->numLines(), html.count("<LI>"));
        EXPECT_EQ(reopened->textRef()->height(), height);
        EXPECT_EQ(written(reopened), element);
        reopened->destroy();
    }
}

TEST_F(ObjectsTest, OlderTextsAreConverted)
{
    // The first element has version 3 and padding and keeps its numbers. The others are older, and
    // their font size drops from 20 to 19. With scales of 2 and 1.5 the stretch moves into the
    // text: the width 100 becomes 200, the size 19 becomes 28.5 and the scale 1. A width of 600
    // would give 1200 that way but ends at 1004.
    const struct {
        const char* attributes;
        double scale, width, size;
    } cases[] = {{R"(version="3" padded="true" width="100" scaleX="1" scaleY="1")", 1, 100, 20},
                 {R"(width="100" scaleX="1" scaleY="2")", 2, 110, 19},
                 {R"(width="100" scaleX="2" scaleY="1.5")", 1, 200, 28.5},
                 {R"(width="600" scaleX="2" scaleY="1.5")", 1, 1004, 28.5}};
    for (const auto& [attributes, scale, width, size] : cases) {
        SCOPED_TRACE(attributes);
        const auto text = read<StageObjectText>(textElement(attributes));
        EXPECT_EQ(text->scaleX(), scale);
        EXPECT_EQ(text->textRef()->width(), width);
        EXPECT_EQ(text->textRef()->getTextFormat(0).size, size);
    }
}

TEST_F(ObjectsTest, AHugeTextOfALessonIsCutWithANoticeAndHoldsTheBoardBriefly)
{
    const std::size_t before = app->notificationController->notifications().size();
    QElapsedTimer timer;
    timer.start();
    const auto text = read<StageObjectText>(
        textElement(R"(version="3" width="400" scaleX="1" scaleY="1")", "<P>" + QString(5'000'000, 'w') + "</P>"));
    // Asking for the height makes the layout happen inside the measured time.
    text->textRef()->textHeight();
    // Generous for a machine under load: a layout whose time grows faster than the text takes many minutes here.
    EXPECT_LT(timer.elapsed(), 60'000);
    EXPECT_LE(text->textRef()->length(), 1'000'000);
    EXPECT_GT(text->textRef()->length(), 900'000);
    EXPECT_EQ(app->notificationController->notifications().size(), before + 1);
    // The notice says so on its one line, whole.
    advance(1s);
    const auto line = findByText("Only its beginning is shown and saved.").as<TextField>();
    ASSERT_TRUE(line);
    EXPECT_LE(line->textWidth(), line->width());
}

TEST_F(ObjectsTest, UngroupingKeepsPlacesAndUndoRestoresOpacity)
{
    // This stroke below and the one drawn later on top let the child indexes show that the members
    // return to the group's own place, between them.
    draw({0, 0}, {5, 5});
    const auto first = draw({100, 100}, {200, 120}), second = draw({300, 300}, {320, 400});
    first->setContentAlpha(0.8);
    const auto both = group({first, second});
    draw({0, 0}, {9, 9});
    EXPECT_EQ(both->subObjectType(), "drawPath");
    EXPECT_EQ(first->highestStageObject(), both);
    both->setContentAlpha(0.5);
    both->setScale(2);
    both->setRotation(90);
    // Measured after scaling and turning, so ungrouping has to fold both into the members to keep
    // the point where it is.
    const QPointF place = first->localToGlobal({200, 120});

    record<CommandGroupUngroup>(both);
    EXPECT_EQ(layer()->getChildIndex(first), 1);
    EXPECT_EQ(layer()->getChildIndex(second), 2);
    EXPECT_EQ(first->localToGlobal({200, 120}), place);
    // The member's 0.8 times the group's 0.5.
    EXPECT_EQ(first->Alpha(), 0.4);

    history()->undo();
    EXPECT_EQ(layer()->getChildIndex(both), 1);
    EXPECT_EQ(first->localToGlobal({200, 120}), place);
    EXPECT_EQ(first->Alpha(), 0.8);
    EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLTRANSFORM);
}

TEST_F(ObjectsTest, NestedGroupsAreReadBackAndFindTheLinkUnderThePointer)
{
    const auto linked = draw({100, 100}, {200, 200});
    linked->setLinkTo("http://a.test");
    // The linked stroke sits two groups deep, and a stroke without a link lies over the same point
    // on top of it; the search has to pass that one by.
    const auto outer = group({group({linked, draw({400, 100}, {450, 150})}), draw({90, 90}, {210, 210})});
    moveTo(layer()->localToGlobal({150, 150}));
    EXPECT_EQ(outer->getFirstInteractiveStageObjectUnderMouse(), linked);

    outer->setRotation(15);
    const QString element = written(outer);
    record<CommandHideShow>(outer);
    // Once the hiding can no longer be undone, the queue lets go of the hidden group, which
    // destroys it with its members.
    history()->clearUndoQueue();
    EXPECT_TRUE(linked->destroyed());
    EXPECT_EQ(written(read(element)), element);
    EXPECT_EQ(loadedCalls, 1);

    EXPECT_FALSE(read(R"(<object objectType="group"><buildingBlockSettings/><object/></object>)"));
    EXPECT_EQ(loadedCalls, 2);
}

TEST_F(ObjectsTest, FramesKeepTheirOverhangOrGrowWithTheObject)
{
    // Gives the bounds relative to the object's position, so a negative left or top is the frame's
    // overhang.
    const auto picture = [&](const QString& style, QPointF at, double scale) {
        const auto object = read(QString(R"(<object objectType="bitmapImage" predefinedStyle="%1" x="%2" y="%3" )"
                                         R"(scaleX="%4" scaleY="%4">%5</object>)")
                                     .arg(style)
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(scale)
                                     .arg(toBase64(png(100, 70))));
        awaitReplies();
        return object->getBounds(layer()).translated(-at);
    };
    // The picture of 100 by 70 fills 200 by 140 at scale 2. This frame adds 33.35 on the left and
    // on the right: 200 + 66.7 = 266.7.
    EXPECT_EQ(picture("FramePictureCut", {80, 60}, 2), QRectF(-33.35, -32.35, 266.7, 204.7));
    EXPECT_EQ(picture("FramePictureTape", {400, 60}, 2), QRectF(-32, -32, 264, 193));
    EXPECT_EQ(picture("FramePictureThumbTack", {720, 60}, 2), QRectF(-18, -20, 236, 216));
    EXPECT_EQ(picture("FramePictureSimple", {80, 320}, 2).left(),
              2 * picture("FramePictureSimple", {780, 320}, 1).left());
    EXPECT_EQ(picture("FramePicturePro", {400, 320}, 2).topLeft(), QPointF());
    read(textElement(
        R"(version="3" width="200" posX="780" posY="460" scaleX="1" scaleY="1" predefinedStyle="FramePictureTape")"));
    saveScreenshot("object-frames");
}

TEST_F(ObjectsTest, LightObjectsWriteWhatAPageCanRead)
{
    const auto card = make<Sprite>();
    const auto stroke = make<ZdDrawPathObject>(card);
    stroke->loadXML(Xml::parse(STROKE));
    // The append with a blank command adds nothing: its coordinates 1 2 are absent from the paths
    // below.
    stroke->appendDrawingData(" ", "1 2");
    stroke->appendDrawingData("2", "1.5 -4");
    // Light objects write two fixed decimals, so 100.125 becomes 100.13, unlike the page's own
    // stroke, which keeps it.
    EXPECT_TRUE(stroke->saveXML().contains("<paths>0.00 0.00 100.13 50.00 1.50 -4.00</paths>"));
    EXPECT_EQ(read(stroke->saveXML())->position(), QPointF(10.5, -3));

    const auto factory = make<ZdTextRendererFactory>();
    EXPECT_THROW(factory->config({}), std::invalid_argument);
    const auto texts = make<MediaObjectAggregate>(factory->config({card}));
    texts->loadXML(Xml::parse(textElement(R"(objectID="7" width="100")")));
    EXPECT_EQ(read<StageObjectText>(texts->saveXML())->textRef()->text().trimmed(), "Hello");
    texts->loadXML(Xml::parse(textElement(R"(objectID="8")")));
    EXPECT_EQ(texts->getObjectID(), 7);
    texts->destroy();
    EXPECT_EQ(card->numChildren(), 1);
}

} // namespace

} // namespace vistrel
