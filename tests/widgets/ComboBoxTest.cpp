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
    advance(1s);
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
    type("2x3");
    advance(1s);
    EXPECT_EQ(combo->txtLabel()->text(), "123");
    EXPECT_FALSE(combo->selectedItem());
    EXPECT_EQ(calls, 1);
}

TEST(Avatar, InitialsAndColourFollowFromTheUser)
{
    const std::pair<QString, QString> names[] = {{"abcd", "abcd"}, {"abcde", "A"}, {"ab cd ef", "AE"}, {"ab cd ", "A"}};
    for (const auto& [name, initials] : names)
        EXPECT_EQ(ZdAvatarHolder::initialsOf(name), initials);
    EXPECT_EQ(ZdAvatarHolder::colorOf(1), Rgb(107 << 16 | 87 << 8 | 113));
}

} // namespace
