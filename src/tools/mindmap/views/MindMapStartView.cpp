/*
 * Lays out a fixed panel with a title and three labelled choices, all placed once in the
 * constructor. The labels are made first, because the widest of them decides where the shared
 * column of tiles and the input field begins. The tiles are children of this view, while the radio
 * groups only tie them together and hold the selection. Whoever reads the choices gets them as
 * indexes, so the order in which tiles are added matters.
 */
#include "tools/mindmap/views/MindMapStartView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/mindmap/views/MindMapSettingsPreview.h"
#include "tools/mindmap/views/MindMapStyleManager.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::mindmap {

namespace {

constexpr double WIDTH = 650;
// Three tiles of 100 with two gaps of 20, which is also the width of the subject field.
constexpr double COLUMN = 340;

/// Centred vertically on a label's line.
double besideLabel(double labelY, const DisplayObject& label, double height)
{
    // A tile 100 high beside a label 18 high at 178 starts at 178 - 50 + 9 = 137. Halves are whole
    // numbers, so nothing lands between pixels.
    return labelY - double(int(height) >> 1) + double(int(label.height()) >> 1);
}

} // namespace

MindMapStartView::MindMapStartView(const LanguageObject& language, const AssetLibraryLoader& assets,
                                   const MindMapStyleManager& styles)
{
    DrawRoundedBox::drawContentBox(graphics(), {0, 35, WIDTH, 455}, {.rounding = 4});
    DrawRoundedBox::drawContentBox(graphics(), {20, 55, 610, 415}, {.color = 0xDEE8F3, .rounding = 4});

    const auto title = label(language.get("toolTitle") + " - " + language.get("edit"), 25, 0, 0);
    title->setX(double(int(WIDTH - title->width()) >> 1));
    title->setY(17 - title->height() / 2);
    label(language.get("mindMapSettings"), 12, 40, 75);
    const auto structureLabel = label(language.get("structure"), 12, 40, 178);
    const auto styleLabel = label(language.get("style"), 12, 40, 309);
    const auto subjectLabel = label(language.get("subject"), 12, 40, 405);

    // The column is centred between the widest label and the inner box's right edge at 630: a
    // label of 80 ends at 120, 170 remain free, and the column starts at 205.
    const double widest = std::max({structureLabel->width(), styleLabel->width(), subjectLabel->width()});
    double column = 40 + widest;
    column += double(int(630 - column - COLUMN) >> 1);

    _structure = make<ZdRadioGroup>();
    _style = make<ZdRadioGroup>();
    // Added in the order of the layout numbers; shown from the left as free map, tree downwards, tree to the right.
    for (int mode = 0; mode < 3; ++mode) {
        auto tile = addChild(make<MindMapSettingsPreview>(
            100, 100, assets.instanceClip(QStringLiteral("mindmap_structure%1").arg(mode + 1))));
        // The index runs against the position: mode 0 stands at column + 240, mode 2 at column.
        tile->setPosition(column + 120 * (2 - mode), besideLabel(178, *structureLabel, 100));
        _structure->addItem(tile);
    }
    for (int style = 0; style < 3; ++style) {
        auto card = make<Sprite>();
        // Drawn before the tile is made, since the tile measures its picture on construction. At
        // 86 by 47 the card fits the inner 92 by 52 and is not scaled. The style is passed
        // explicitly, so each tile shows its own and not the selected one.
        styles.drawCardStyle(card->graphics(), 86, 47, 0x82D9FF, style);
        auto tile = addChild(make<MindMapSettingsPreview>(100, 60, card));
        tile->setPosition(column + 120 * style, besideLabel(309, *styleLabel, 60));
        _style->addItem(tile);
    }
    // Index 2 is the leftmost tile, the free map.
    _structure->selectItem(2);
    _style->selectItem(0);
    _subject = addChild(make<ZdInputField>(QString(), language.get("subjectTemp"), COLUMN));
    _subject->setPosition(column, besideLabel(405, *subjectLabel, _subject->height()));
}

Ref<ZdLabelSizeColor> MindMapStartView::label(const QString& text, double size, double x, double y)
{
    auto made = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = text, .size = size, .color = BaseStyles::colorBlue, .width = size > 20 ? 500.0 : 200.0}));
    made->setPosition(x, y);
    // Kept so that destroy() can reach the labels, most of which have no member of their own.
    _labels.push_back(made);
    return made;
}

void MindMapStartView::destroy()
{
    for (const auto& made : _labels)
        made->destroy();
    _labels.clear();
    destroyAndReset(_structure, _style, _subject);
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
