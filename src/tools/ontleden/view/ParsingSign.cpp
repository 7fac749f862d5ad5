/*
 * Draws one sign as lines and text labels around its span, in one of two styles chosen by the
 * tool's bar type. drawShape clears all, lets drawPrimary or drawSecondary draw the shape with a
 * transparent area to press, and adds the hidden marker last. Lines go to the graphics and text to
 * child labels, so both have to be cleared before a new drawing. The picture library is held
 * weakly and is needed at each drawing, so nothing may be drawn after destroy has let go of it.
 */
#include "tools/ontleden/view/ParsingSign.h"

#include "core/style/BaseStyles.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/ontleden/rules/SignTypes.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::ontleden {

namespace {

constexpr double BAR_SIZE = 20, LABEL_SIZE = 15, NUMBER_SIZE = 10;
// Half the height of arrow heads and upright end strokes, and the depth of the hook of type 14.
constexpr double END_MARK = 8;
/// The hairline under the label of a primary sign.
constexpr double HAIRLINE_Y = 18;

} // namespace

ParsingSign::ParsingSign(const ParsingVariant& variant, const Ref<AssetLibraryLoader>& assets,
                         const SignFields& signFields)
    : fields(signFields), _variant(variant), _assets(assets)
{
    drawShape();
}

Ref<ParsingSign> ParsingSign::clone() const
{
    // Only the fields are copied. The copy draws itself with labels and a marker of its own, and
    // has no parent yet.
    return make<ParsingSign>(_variant, _assets, fields);
}

void ParsingSign::drawShape()
{
    graphics().clear();
    removeChildren();
    // This style serves the secondary lines. The primary drawing sets its own before it draws a
    // line, so there the brush size does not show.
    graphics().lineStyle(fields.brushSize, fields.lineColor);
    _variant.barType == 1 ? drawPrimary() : drawSecondary();

    // The marker comes after the shape, because drawSecondary measures the children for its press
    // area and would otherwise count the marker in.
    const auto marker = addChild(Ref<AssetLibraryLoader>(_assets)->instanceClip(_variant.prefix + "_icon_hit"));
    marker->setName(QStringLiteral("hit"));
    // Half the width is the middle only while x1 is 0, as SentenceBlock::placeSigns sets it: a
    // span of 0 to 80 puts the marker at 40.
    marker->setPosition((fields.x2 - fields.x1) / 2.0, 0);
    marker->setVisible(false);
}

void ParsingSign::drawText(const QString& text, double x, double y, double size)
{
    const auto label = addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = size, .color = fields.lineColor, .width = 800}));
    // In the primary tool x is the middle of the text; in the secondary tool the text starts 4 to
    // the left of x.
    label->setPosition(_variant.barType == 1 ? x - label->width() / 2 : x - 4, y);
}

void ParsingSign::drawPrimary()
{
    const SignFields& f = fields;
    if (f.type == 1) {
        drawText("|", f.x1 - 5, f.y1, BAR_SIZE);
        drawText("|", f.x2 + 5, f.y2, BAR_SIZE);
    } else if (const auto label = primaryLabel(f.type)) {
        drawText(*label, (f.x1 + f.x2) / 2.0, f.y1, LABEL_SIZE);
    }
    // The transparent fill lets the gaps between glyphs take a press as well. It reaches 14 past
    // the end of the span, so 0 to 40 can be pressed up to 54.
    graphics().lineStyle();
    graphics().beginFill(0, 0);
    graphics().drawRect(f.x1, f.y1 + 4, f.x2 - f.x1 + 14, 16);
    graphics().endFill();
    if (f.type > 1) {
        graphics().lineStyle(1, 0x000000);
        // The hairline lies at a fixed height whatever y1 is, and is black even when the label has
        // another colour.
        graphics().moveTo(f.x1, HAIRLINE_Y);
        graphics().lineTo(f.x2, HAIRLINE_Y);
    }
}

void ParsingSign::drawNotchedLine()
{
    const SignFields& f = fields;
    const double width = f.x2 - f.x1;
    // Half the span at most for each notch, so the two never overlap: a span of 20 gives two
    // notches of 10 that meet in the middle.
    const double notch = width > 32 ? 16 : width / 2;
    graphics().moveTo(f.x1, f.y1);
    graphics().lineTo(f.x2, f.y1);
    graphics().moveTo(f.x1, f.y1);
    graphics().lineTo(f.x1 + notch / 2, f.y1 + 10);
    graphics().lineTo(f.x1 + notch, f.y1);
    graphics().moveTo(f.x2 - notch, f.y1);
    graphics().lineTo(f.x2 - notch / 2, f.y1 + 10);
    graphics().lineTo(f.x2, f.y1);
}

void ParsingSign::drawDashes()
{
    const SignFields& f = fields;
    // Dashes of 5 with gaps of 5. The last one is not cut off: over a span of 24 they start at 0,
    // 10 and 20, and the last ends at 25.
    for (int step = 0; step * 10 < f.x2 - f.x1; ++step) {
        graphics().moveTo(f.x1 + step * 10, f.y1);
        graphics().lineTo(f.x1 + step * 10 + 5, f.y1);
    }
}

void ParsingSign::drawSecondary()
{
    const SignFields& f = fields;
    const double middle = (f.x1 + f.x2) / 2.0;
    const auto line = [this](double fromX, double fromY, double toX, double toY) {
        graphics().moveTo(fromX, fromY);
        graphics().lineTo(toX, toY);
    };
    const auto arrowLeft = [&] {
        graphics().moveTo(f.x1 + END_MARK, f.y1 - END_MARK);
        graphics().lineTo(f.x1, f.y1);
        graphics().lineTo(f.x1 + END_MARK, f.y1 + END_MARK);
    };
    const auto arrowRight = [&] {
        graphics().moveTo(f.x2 - END_MARK, f.y1 - END_MARK);
        graphics().lineTo(f.x2, f.y1);
        graphics().lineTo(f.x2 - END_MARK, f.y1 + END_MARK);
    };
    switch (f.type) {
    case 1:
    case 3:
    case 4: {
        const auto [open, close] = secondaryBrackets(f.type);
        drawText(open, f.x1 - 2, f.y1, BAR_SIZE);
        drawText(close, f.x2 + 2, f.y2, BAR_SIZE);
        break;
    }
    case 2:
        drawText("|", f.x1 - 5, f.y1, BAR_SIZE);
        drawText("|", f.x2 + 5, f.y2, BAR_SIZE);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
        // Types 5 to 8 show the numbers 1 to 4, and type 9 the letter O between round brackets.
        const bool lettered = f.type == 9;
        drawText(lettered ? "(" : "[", f.x1, f.y1, BAR_SIZE);
        drawText(lettered ? QStringLiteral("O") : QString::number(f.type - 4), middle, f.y1, NUMBER_SIZE);
        drawText(lettered ? ")" : "]", f.x2, f.y2, BAR_SIZE);
        break;
    }
    case 10:
    case 11:
        // Labels start near the given x in this tool, so the longer text is moved further left to
        // look centred over its line.
        drawText(f.type == 10 ? "zn" : "bwbn", middle - (f.type == 10 ? 5 : 15), f.y1, LABEL_SIZE);
        line(f.x1, f.y1 + 20, f.x2, f.y2 + 20);
        break;
    case 12:
        line(f.x1, f.y1, f.x2, f.y2);
        break;
    case 13:
        line(f.x1, f.y1, f.x2, f.y2);
        line(f.x1, f.y1 + 4, f.x2, f.y1 + 4);
        break;
    case 14:
        graphics().moveTo(f.x1, f.y1);
        graphics().lineTo(f.x1, f.y1 + END_MARK);
        graphics().lineTo(f.x2, f.y1 + END_MARK);
        graphics().lineTo(f.x2, f.y1);
        break;
    case 15:
        drawNotchedLine();
        break;
    case 16:
        line(f.x1, f.y1, f.x2, f.y1);
        arrowLeft();
        break;
    case 17:
        line(f.x1, f.y1, f.x2, f.y1);
        arrowRight();
        break;
    case 18:
        drawDashes();
        arrowRight();
        break;
    case 19:
        for (const double x : {double(f.x1), f.x1 + 5.0, f.x2 - 5.0, double(f.x2)})
            line(x, f.y1 - END_MARK, x, f.y1 + END_MARK);
        break;
    case 20:
        drawDashes();
        arrowLeft();
        break;
    case 21:
        graphics().moveTo(f.x1, f.y1 - END_MARK);
        graphics().lineTo(f.x1 - 4, f.y1);
        graphics().lineTo(f.x1, f.y1 + END_MARK);
        graphics().moveTo(f.x2, f.y1 - END_MARK);
        graphics().lineTo(f.x2 + 4, f.y1);
        graphics().lineTo(f.x2, f.y1 + END_MARK);
        break;
    case 22:
        // One unbroken stroke: down across the span, up the right side and down across again. The
        // left side stays open.
        graphics().moveTo(f.x1, f.y1 - END_MARK);
        graphics().lineTo(f.x2, f.y1 + END_MARK);
        graphics().lineTo(f.x2, f.y1 - END_MARK);
        graphics().lineTo(f.x1, f.y1 + END_MARK);
        break;
    default:
        // A type outside the table draws nothing, and so has nothing to be pressed.
        return;
    }
    // Signs made only of text have no lines to measure, so the boxes of the labels are joined in.
    // This has to come after all drawing and before the transparent fill.
    std::optional<QRectF> drawn = graphics().bounds(true);
    for (const auto& child : children()) {
        const QRectF box = child->getBounds(this);
        drawn = drawn ? drawn->united(box) : box;
    }
    QRectF area = drawn.value_or(QRectF());
    // A flat line is too thin to press, so these two types get a band of 20 around y1 instead of
    // their measured height.
    if (f.type == 12 || f.type == 13)
        area = QRectF(f.x1, f.y1 - 10, f.x2 - f.x1, 20);
    graphics().lineStyle();
    graphics().beginFill(0, 0);
    // The area gets 7 extra on the left and 5 on the right: 0 to 80 becomes -7 to 85.
    graphics().drawRect(area.left() - 7, area.top(), area.width() + 12, area.height());
    graphics().endFill();
}

void ParsingSign::destroy()
{
    _assets = {};
    graphics().clear();
    removeChildren();
}

} // namespace vistrel::ontleden
