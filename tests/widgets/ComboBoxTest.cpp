/*
 * Tests the combo boxes: choosing, typing, and the sliding list, whose timing is driven by
 * advancing a simulated clock. Choices made by a click or by typing are reported through the
 * callback, while those made by code are not. One Gallery test draws the boxes for a picture, and
 * a last plain test checks the initials and colour of an avatar.
 */
#include "Gallery.h"
#include "widgets/ui/combos/UserTypeComboBox.h"
#include "widgets/ui/combos/ZdComboBoxEditable.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"

using namespace vistrel;

namespace {

using ComboBoxTest = WidgetTest;

TEST_F(ComboBoxTest, AChoiceClosesAndReportsButAHeadingDoesNeither)
{
    const auto combo = show(make<UserTypeComboBox>(nullptr, 250));
    combo->fill({{7, "T", "P", "Teacher", "Primary"}, {8, "T", "S", "Teacher", "Secondary"}});
    combo->setOnChangeCallback(counter());
    click({50, 10});
    // Lets the list finish sliding out, so that its items lie where the clicks expect them.
    advance(1s);
    // Both entries share the group Teacher, which adds a heading as item 0. The entries follow as
    // items 1 and 2, so item 2 has id 8.
    click(combo->items()[0]->view());
    EXPECT_TRUE(combo->isOpen());
    click(combo->items()[2]->view());
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedItem()->id(), 8);
    EXPECT_EQ(combo->txtLabel()->text(), "Teacher - Secondary");
    combo->selectByID(7);
    EXPECT_EQ(calls, 1);

    combo->open();
    click({600, 600});
    EXPECT_FALSE(combo->isOpen());
}

TEST_F(ComboBoxTest, TypingReplacesTheChoiceAfterAPause)
{
    const auto combo = show(make<ZdComboBoxEditable>({.onChange = counter()}));
    combo->addItem(make<ZdComboBoxTextItem>("1", 138));
    combo->restrict(ZdComboBoxEditable::RESTRICT_NUMERIC);
    combo->selectByID(0);
    click({80, 10});
    // The x is refused, and 2 and 3 are appended to the chosen 1. Both keys together lead to one
    // report, and as the text no longer comes from the list, nothing is selected.
    type("2x3");
    advance(1s);
    EXPECT_EQ(combo->txtLabel()->text(), "123");
    EXPECT_FALSE(combo->selectedItem());
    EXPECT_EQ(calls, 1);
}

TEST_F(ComboBoxTest, TheListSlidesOutAtFullLengthAndTurnsBackInMidSlide)
{
    using enum ZdComboBox::Direction;
    for (const auto& [direction, firstItemTop] : {std::pair{Down, 327.0}, std::pair{Up, 11.0}}) {
        const auto combo = show(make<ZdComboBox>({.direction = direction}), {0, 300});
        for (int i = 0; i < 10; ++i)
            combo->addItem(make<ZdComboBoxTextItem>(QString::number(i), 138, 28));
        const auto top = [&] { return combo->items()[0]->view()->localToGlobal({0, 0}).y(); };
        const double closed = top();
        click({50, 310});
        advance(0.1s);
        // The slide is under way after 0.1 s, so the second click has to reverse it from the
        // middle.
        EXPECT_NE(top(), closed);
        click({50, 310});
        advance(0.3s);
        EXPECT_EQ(top(), closed);
        click({128, 313});
        advance(0.3s);
        EXPECT_EQ(top(), firstItemTop);
        combo->destroy();
    }
}

TEST_F(Gallery, ComboBoxes)
{
    const auto combo = [&](const QString& label) {
        return make<ZdComboBox>({.arrowIcon = icons->getIcon(Icons::ICONARROWDOWN), .labelText = label});
    };
    const auto required = combo("Required"), chosen = combo({}), opened = combo({});
    required->showError(true);
    for (const auto& box : {chosen, opened}) {
        for (const char* name : {"Settings", "A name that is far too long for its box"}) {
            const auto item = make<ZdComboBoxItemGraphical>(name, 138);
            item->addIcon(icons->getIcon(Icons::ICONSETTINGS, BaseStyles::colorBlue));
            box->addItem(item);
        }
    }
    chosen->select(1);
    opened->select(0);
    opened->open();
    const auto editable =
        make<ZdComboBoxEditable>(ZdComboBox::Options{.arrowIcon = icons->getIcon(Icons::ICONARROWDOWN)}, "Number");
    // Lets the opened list finish its slide before the picture is saved.
    advance(0.3s);
    addRow("Combo boxes", {combo("Choose"), required, chosen, opened, editable});
    // A fully transparent strip, 80 high, that only makes the picture tall enough for the open
    // list.
    const auto roomForTheList = make<Sprite>();
    roomForTheList->graphics().fillRect({0, 0, 1, 80}, 0, 0);
    addRow({}, {roomForTheList});
    save("combos");
}

TEST(Avatar, InitialsAndColourFollowFromTheUser)
{
    // Up to four letters stay whole; longer names give the first letters of the first and last
    // word. The trailing blank in the last name leaves an empty last word, so only A remains.
    const std::pair<QString, QString> names[] = {{"abcd", "abcd"}, {"abcde", "A"}, {"ab cd ef", "AE"}, {"ab cd ", "A"}};
    for (const auto& [name, initials] : names)
        EXPECT_EQ(ZdAvatarHolder::initialsOf(name), initials);
    EXPECT_EQ(ZdAvatarHolder::colorOf(1), Rgb(107 << 16 | 87 << 8 | 113));
}

} // namespace
