/*
 * Checks how handwriting and formulas turn from ink into recognized objects, and how these are
 * saved and typeset. The ink tests send pointer input through write, let the pause after the last
 * stroke pass and wait for the reply to change the object on the page. The typesetting test needs
 * neither ink nor service: readResult puts a finished result into an object element and has the
 * document render it.
 */
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/stageObjects/recognition/RecognitionObjects.h"
#include "boardSupport/BoardTest.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"

namespace vistrel {
namespace {

class RecognitionTest : public BoardTest {
protected:
    std::vector<Ref<StageObject>> objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    Ref<StageObject> read(const QString& element) const
    {
        return app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(element));
    }
    // Asks the saved text, so an object counts as recognized only when a save would say so as
    // well.
    static bool recognized(const Ref<StageObject>& object)
    {
        return object->saveXML().contains("recognitionVisible=\"true\"");
    }

    /// Strokes on a grid of 20 pixels.
    void write(const std::vector<std::vector<QPointF>>& strokes)
    {
        // Grid point (3, 2.5), for example, lands on stage point (360, 250).
        const auto onStage = [](QPointF point) { return QPointF(300, 200) + point * 20; };
        for (const auto& stroke : strokes) {
            press(onStage(stroke.front()));
            for (std::size_t index = 1; index < stroke.size(); ++index) {
                // Each line is walked in ten moves, the tenth exactly on its end. Dividing by 10.0
                // matters: whole numbers would give 0 for the first nine.
                for (int step = 1; step <= 10; ++step)
                    moveTo(onStage(QLineF(stroke[index - 1], stroke[index]).pointAt(step / 10.0)));
            }
            release(onStage(stroke.back()));
        }
    }

    // The JSON goes in as escaped text of the element, since the markup inside it would otherwise
    // be read as child elements. The result is null when nothing can be rendered.
    Ref<StageObject> readResult(const QString& type, const QJsonObject& result, QPointF position)
    {
        const QJsonObject record{{"recognition", QJsonObject{{"result", result}}}};
        return read(QString(R"(<object objectType="%1" x="%2" y="%3" scaleX="2" scaleY="2">)")
                        .arg(type)
                        .arg(position.x())
                        .arg(position.y()) +
                    escape(jsonText(record)) + "</object>");
    }
};

TEST_F(RecognitionTest, HandwritingBecomesTextAlsoWhenItGoesOnDuringTheRequest)
{
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXTRECOGNITION);
    // Three strokes for an H and two for an E. They must gather in one object.
    write({{{0, 0}, {0, 5}},
           {{0, 2.5}, {3, 2.5}},
           {{3, 0}, {3, 5}},
           {{7, 0}, {4.5, 0}, {4.5, 5}, {7, 5}},
           {{4.5, 2.5}, {6.5, 2.5}}});
    ASSERT_EQ(objects().size(), 1u);
    // The request leaves, but no reply can come in before the next stroke.
    Clock::advance(2000);
    // Advancing the clock runs nothing by itself here; this runs what has come due, without
    // waiting for replies.
    EventLoop::runDue();
    // An N in one stroke. The text must become HEN, so a reply that knows only the first two
    // letters may not settle the object.
    write({{{8.5, 5}, {8.5, 0}, {11.5, 5}, {11.5, 0}}});
    ASSERT_TRUE(waitFor([&] { return objects().at(0).is<StageObjectText>(); }));
    EXPECT_EQ(objects()[0].as<StageObjectText>()->textRef()->text().trimmed(), "HEN");
    EXPECT_FALSE(stage->focus());

    write({{{0, 8}, {0, 12}}});
    EXPECT_TRUE(objects().back().is<StageObjectTextRecognition>());
    // Undo takes the second object away. The same stroke must then make a new one, which gives two
    // objects again, not ink added to the one that was undone.
    key('Z', Qt::ControlModifier);
    write({{{0, 8}, {0, 12}}});
    EXPECT_EQ(objects().size(), 2u) << "after an undo the next press starts a new object";
}

TEST_F(RecognitionTest, AFormulaIsFittedToItsInkAndBothSurviveSaving)
{
    app->myToolManager->setActiveToolTo(ToolManager::TOOLMATHRECOGNITION);
    // Two sevens with a plus between them, 11 by 5 grid units, so about 220 by 100 pixels of ink.
    write({{{0, 0}, {3, 0}, {1, 5}}, {{4, 2.5}, {7, 2.5}}, {{5.5, 1}, {5.5, 4}}, {{8, 0}, {11, 0}, {9, 5}}});
    const Ref<StageObject> formula = objects().at(0);
    const QRect ink = formula->getBounds(stage).toRect();
    const auto inkCopy = read(formula->saveXML());
    EXPECT_EQ(inkCopy->getBounds(stage).toRect(), ink);
    // Removed before the reply, so that only the original is left on the page.
    inkCopy->destroy();

    ASSERT_TRUE(waitFor([&] { return recognized(formula); }));
    const QRect box = formula->getBounds(stage).toRect();
    EXPECT_EQ(box.topLeft(), ink.topLeft());
    // The formula keeps its proportions: it stays within the ink and fills it in at least one
    // direction. One three times as wide as high would get 220 by 73 in ink of 220 by 100.
    EXPECT_TRUE(ink.contains(box) && (box.width() == ink.width() || box.height() == ink.height()));
    formula.as<StageObjectMath>()->redraw(0xFF0000);
    const auto copy = read(formula->saveXML());
    EXPECT_EQ(copy->getBounds(stage).toRect(), box);
    // The colour is saved as a decimal number: 0xFF0000 is 16711680.
    EXPECT_TRUE(copy->saveXML().contains("color=\"16711680\""));
}

TEST_F(RecognitionTest, InkStaysWhenTheServiceFailsAndTheNextPressStartsAnew)
{
    Config::Data["RECOGNITION"] = QJsonObject{{"TEXTENABLED", true}, {"TEXTURL", Config::dataURL("/nowhere")}};
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXTRECOGNITION);
    write({{{0, 0}, {0, 5}}});
    // Just over the two seconds after which the request leaves.
    advance(2100ms);
    awaitReplies();
    write({{{2, 0}, {2, 5}}});
    EXPECT_EQ(objects().size(), 2u);
    // The middle of the first stroke, grid point (0, 2.5), is still black.
    EXPECT_EQ(pixel({300, 250}), 0u);
}

TEST_F(RecognitionTest, FormulasAreTypeset)
{
    // The lambda keeps its own y from call to call, so each formula stands 15 below the one
    // before. One that fails to render takes no room and gives a default QSizeF, which is not
    // valid.
    auto size = [&, y = 20.0](const QString& inside) mutable {
        const auto formula = readResult(
            "mathObject", {{"results", QJsonArray{QJsonObject{{"value", "<math>" + inside + "</math>"}}}}}, {200, y});
        y += formula ? formula->height() + 15 : 0;
        return formula ? formula->getBounds().size() : QSizeF();
    };
    const QSizeF plain = size("<mn>2</mn><mn>3</mn>");
    const QSizeF fraction = size("<mfrac><mn>2</mn><mn>3</mn></mfrac>");
    EXPECT_GT(fraction.height(), 2 * plain.height());
    // The heights only have to be in the right order, so the checks do not hang on exact font
    // measures.
    EXPECT_GT(size("<mo>(</mo><mfrac><mn>2</mn><mn>3</mn></mfrac><mo>)</mo><mo>-</mo><msubsup><mi>x</mi><mn>1</"
                   "mn><mn>2</mn></msubsup>")
                  .height(),
              fraction.height());
    EXPECT_GT(size("<mi>y</mi><mo>=</mo><msqrt><msup><mi>b</mi><mn>2</mn></msup><mo>+</mo><msqrt><mn>4</mn></msqrt></"
                   "msqrt><mo>×</mo><mroot><mn>8</mn><mn>3</mn></mroot>")
                  .height(),
              plain.height());
    EXPECT_GT(size("<mfenced open='[' "
                   "close=']'><mtable><mtr><mtd><mn>1</mn></mtd><mtd><mn>20</mn></mtd></mtr><mtr><mtd><mn>3</mn></"
                   "mtd></mtr></mtable></mfenced>")
                  .height(),
              2 * plain.height());
    // The element is never closed, so the markup does not parse and no object comes back.
    EXPECT_FALSE(size("<mfrac>").isValid());
    saveScreenshot("formulas");
}

} // namespace
} // namespace vistrel
