/*
 * Builds a panel with two radio groups and passes each choice on to the controller's current mode.
 * A choice is known by its index in its group: the getters derive their answers from it, saveState
 * writes it and loadState selects by it. The order in which the constructor adds the items is
 * therefore part of the saved format. The groups have to be filled before anything is selected in
 * them.
 */
#include "tools/mab/views/MABSettingsView.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double LEFT = 15, PICTURE_OFFSET = 75, ROW = 34;

// Selects only by a whole number that lies within the group. In a group of two, 1 picks the second
// item, while 2, -1, 1.5 and the text "1" leave the selection as it was.
void select(ZdRadioGroup& group, const QJsonValue& value)
{
    const double index = value.toDouble(-1);
    if (value.isDouble() && index == std::floor(index) && index >= 0 && index < double(group.items().size()))
        group.selectItem(int(index));
}

/// Long place names, as the Dutch ones, are set smaller rather than run over the edges of their cell, and stay in
/// the middle of its row.
void fitPlaceName(TextField& field, const QString& text)
{
    constexpr double SMALLEST = 6, STEP = 0.5;
    field.setText(text);
    const double height = field.textHeight();
    double size = field.defaultTextFormat().size.value_or(SMALLEST);
    // Goes down by half a point until the text fits between the gutters: from 10, a word that
    // first fits at 9 takes two steps. At 6 it stops, even if the text is still too wide. A field
    // whose format has no size counts as 6 and is not shrunk.
    while (field.textWidth() > field.width() - 2 * TextField::GUTTER && size > SMALLEST) {
        size -= STEP;
        field.applyFormat({.size = size});
    }
    // Half of the lost height is added above: a text that went from 14 to 10 high moves down by 2.
    field.setY(field.y() + (height - field.textHeight()) / 2);
}

} // namespace

MABSettingsView::MABSettingsView(MABViewController& controller) : _controller(controller)
{
    setName("settingsView");
    const auto& doc = controller.doc();
    double y = 10;
    const auto heading = [&](const char* key) {
        const auto label = addChild(make<ZdLabelSizeColor>(
            ZdLabelSizeColor::Options{.text = doc.text(key), .size = BaseStyles::fontSize12, .width = 250}));
        label->setPosition(LEFT, y);
        y += 24;
    };
    heading("blockType");
    _blockType = make<ZdRadioGroup>(Callback<void()>{this, &MABSettingsView::onBlockTypeChange});
    // Wooden gets index 0 and coloured index 1, the one that colored() tests for.
    for (const auto& [key, picture] : {std::pair{"wooden", "mab_woodenBlocks"}, {"colored", "mab_coloredBlocks"}}) {
        const auto radio = addChild(make<ZdRadioButton>(doc.text(key)));
        radio->setName(key);
        radio->setPosition(LEFT, y);
        const auto art = doc.assetLibrary->instanceClip(picture);
        art->setScale(1.4);
        art->setY(-6);
        radio->addIcon(art, PICTURE_OFFSET);
        _blockType->addItem(radio);
        y += ROW;
    }
    y += 10;
    heading("positionScheme");
    _positionScheme = make<ZdRadioGroup>(Callback<void()>{this, &MABSettingsView::onPositionSchemeChange});
    const auto none = addChild(make<ZdRadioButton>(doc.text("none")));
    none->setName("scheme0");
    none->setPosition(LEFT, y);
    _positionScheme->addItem(none);
    y += ROW;
    const std::array<std::pair<const char*, std::vector<const char*>>, 3> schemes{
        {{"mab_schemeTen", {"ten", "one"}},
         {"mab_schemeHundred", {"hundred", "ten", "one"}},
         {"mab_schemeThousand", {"thousand", "hundred", "ten", "one"}}}};
    for (std::size_t index = 0; index < schemes.size(); ++index) {
        const auto radio = addChild(make<ZdRadioButton>());
        radio->setName(QString("scheme%1").arg(index + 1));
        radio->setPosition(LEFT, y + 8);
        const auto art = doc.assetLibrary->instanceClip(schemes.at(index).first);
        // Each word serves twice, as the name of the text field inside the picture and as the key
        // of its text. The result of find is used unchecked, so the picture must have a field for
        // every word listed with it.
        for (const char* place : schemes.at(index).second)
            fitPlaceName(*art->find<TextField>(place), doc.text(place));
        // The widest chart, in the longest words, still fits the panel.
        art->setScale(0.85);
        art->setY(-8);
        radio->addIcon(art, 30);
        _positionScheme->addItem(radio);
        y += ROW + 14;
    }
    _blockType->selectItem(0);
    _positionScheme->selectItem(0);
}

bool MABSettingsView::colored() const
{
    return _blockType->selectedId() == 1;
}

int MABSettingsView::positionScheme() const
{
    // An id below 0 counts as 0, which is the choice without a scheme.
    return std::max(0, _positionScheme->selectedId());
}

void MABSettingsView::onBlockTypeChange()
{
    // There is no mode while the practice selection is shown. The choice still stands in the
    // group, and the controller reads it when it builds the next free mode.
    if (const auto mode = _controller.currentMode())
        mode->setBlockType(colored());
}

void MABSettingsView::onPositionSchemeChange()
{
    if (const auto mode = _controller.currentMode())
        mode->setContainerBackground(positionScheme());
}

QJsonObject MABSettingsView::saveState() const
{
    return {{"rgBlockType", _blockType->selectedId()}, {"rgPositionScheme", _positionScheme->selectedId()}};
}

void MABSettingsView::loadState(const QJsonObject& data)
{
    select(*_blockType, data["rgBlockType"]);
    select(*_positionScheme, data["rgPositionScheme"]);
}

void MABSettingsView::destroy()
{
    _blockType->destroy();
    _positionScheme->destroy();
    removeChildren();
}

} // namespace vistrel
