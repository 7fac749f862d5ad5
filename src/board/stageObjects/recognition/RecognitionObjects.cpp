/*
 * Turns handwriting into a typeset formula or into text objects. The base class collects the
 * strokes, passes them as components to requestData, posts what that gives and hands the service's
 * result to render, which tells whether there was anything to show. A formula is drawn into
 * renderHolder, which the base class then puts in place of the ink. The text kind instead adds one
 * new object for each word to the page and destroys itself, so it never uses renderHolder.
 */
#include "board/stageObjects/recognition/RecognitionObjects.h"

#include "board/commands/objects/AddObjectCommands.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectText.h"
#include "core/config/UserConfig.h"
#include "core/constants/StageObjectTypes.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/text/MathMl.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

constexpr double FORMULA_SIZE = 18.5;
constexpr double WORD_GAP = 10, FONT_SIZE_PER_LINE_HEIGHT = 0.4, MIN_FONT_SIZE = 8, MAX_FONT_SIZE = 500;

} // namespace

StageObjectMath::StageObjectMath(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer)
    : StageObjectRecognition(mainApp, layer, StageObjectTypes::MATH_OBJECT, "MATH")
{}

QJsonObject StageObjectMath::requestData(const QJsonArray& components) const
{
    return {{"components", components}, {"resultTypes", QJsonArray{"MATHML"}}};
}

bool StageObjectMath::drawFormula(const QJsonValue& result)
{
    // All results are gathered in one outline before anything is cleared, so a result without
    // visible signs leaves the former drawing as it was.
    QPainterPath outline;
    for (const QJsonValue entry : result["result"]["results"].toArray())
        outline.addPath(
            typesetMathMl(Xml::parse(toText(entry["value"])), {.font = BaseStyles::defaultFont, .size = FORMULA_SIZE}));
    if (outline.boundingRect().isEmpty())
        return false;
    Graphics& graphics = renderHolder->graphics();
    graphics.clear();
    // The whole box takes a press, not just the thin signs.
    graphics.fillRect(outline.boundingRect(), color, 0);
    // With the winding rule, overlapping outlines that run the same way stay filled; the odd-even
    // rule would leave holes there.
    graphics.beginBrushFill(toQColor(color), Qt::WindingFill);
    graphics.drawPath(outline);
    graphics.endFill();
    return true;
}

bool StageObjectMath::render(const QJsonValue& result)
{
    if (!drawFormula(result))
        return false;
    // The smaller ratio keeps the formula undistorted and within the ink: ink of 200 by 60 and a
    // formula of 50 by 20 give min(4, 3) = 3, so it becomes 150 by 60. Without ink, as when a
    // result is loaded with its saved size, loadData sets place and size afterwards.
    if (const QRectF ink = inkBounds(); !ink.isEmpty()) {
        const QRectF formula = renderHolder->getBounds();
        renderHolder->setScale(std::min(ink.width() / formula.width(), ink.height() / formula.height()));
        renderHolder->setPosition(ink.topLeft());
    }
    return true;
}

void StageObjectMath::redraw(Rgb newColor)
{
    // The color must be set first, because drawFormula reads it. Scale and position belong to
    // renderHolder and are not touched. Before there is a result nothing is drawn and just the
    // color is kept.
    color = newColor;
    drawFormula(result());
    contentChanged();
}

StageObjectTextRecognition::StageObjectTextRecognition(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer)
    : StageObjectRecognition(mainApp, layer, StageObjectTypes::TEXTRECOGNITIONOBJECT_OBJECT, "TEXT")
{}

QJsonObject StageObjectTextRecognition::requestData(const QJsonArray& components) const
{
    // A locale that is not listed, such as fr_FR, is sent as en_GB.
    static const QStringList languages{"de_DE", "en_GB", "en_US", "nl_NL"};
    const QJsonObject parameters{{"hwrInputMode", "CURSIVE"},
                                 {"resultDetail", "TEXT"},
                                 {"hwrProperties", QJsonObject()},
                                 {"language", languages.contains(UserConfig::locale) ? UserConfig::locale : "en_GB"},
                                 {"contentTypes", QJsonArray()}};
    const QJsonObject unit{{"hwrInputType", "MULTI_LINE_TEXT"}, {"components", components}};
    return {{"hwrParameter", parameters}, {"inputUnits", QJsonArray{unit}}};
}

bool StageObjectTextRecognition::render(const QJsonValue& result)
{
    static const QRegularExpression blank("\\s");
    // The words become objects of their own beside this one, so the box is mapped out of this
    // object's coordinates by its matrix.
    const QRectF box = matrix().mapRect(inkBounds());
    QPointF pen = box.topLeft();
    std::optional<double> lineHeight;
    for (const QJsonValue candidate : result["result"]["textSegmentResult"]["candidates"].toArray()) {
        const QStringList lines = toText(candidate["label"]).split('\n');
        // A box 100 high with three lines gives trunc(100 * 0.4 / 3) = 13. There is at least one
        // line even for an empty label, so this never divides by zero.
        const double fontSize = std::clamp(std::trunc(box.height() * FONT_SIZE_PER_LINE_HEIGHT / double(lines.size())),
                                           MIN_FONT_SIZE, MAX_FONT_SIZE);
        for (const QString& line : lines) {
            for (const QString& word : line.split(blank)) {
                if (!word.isEmpty()) {
                    const QRectF ink = placeWord(word, pen, fontSize);
                    pen.rx() += ink.right();
                    lineHeight = ink.height();
                }
                // This runs for empty pieces too, so two blanks in a row make a gap of 20.
                pen.rx() += WORD_GAP;
            }
            // The step down is the height of the last word placed, so blank lines before the first
            // word take no room and later ones do.
            pen = {box.left(), pen.y() + (lineHeight ? *lineHeight + WORD_GAP : 0)};
        }
    }
    // The ink goes only if there are words to take its place.
    if (lineHeight)
        destroy();
    return lineHeight.has_value();
}

QRectF StageObjectTextRecognition::placeWord(const QString& word, QPointF position, double fontSize)
{
    // Read before the command makes its text object, since that may take the focus away from
    // whatever had it.
    const auto focus = Stage::main()->focus();
    const auto command = make<CommandText>(mainApp, smartObjectsLayerRef()->page(), position.x(), position.y());
    const Ref<StageObjectText> text = command->textObjectReference();
    text->setText(word, color, BaseStyles::defaultFontRegular, fontSize);
    // A new text takes the keyboard, but nobody is about to type in this one.
    if (text->editing())
        text->focusOut();
    Stage::main()->setFocus(focus);
    document()->undoQueue()->addCommand(command);
    return text->getRealTextWidth();
}

} // namespace vistrel
