/*
 * Puts the German texts on the flyout, the dialog and the user management, in a group and without
 * one. Four dialog pages are measured field by field; the other screens are kept as screenshots to
 * be looked at. All of it runs in one test, so each part closes its window before the next one
 * opens.
 */
#include "TaviroScreensFixture.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"

namespace vistrel::test {
namespace {

/// German has the longest texts: they fit the screens without being cut.
class TaviroLongestTextsTest : public TaviroScreensTest {
protected:
    QString locale() const override { return "de_DE"; }

    /// Every shown text field holds its whole text.
    void expectNothingCut(const char* screen)
    {
        for (const auto& field : findAll<TextField>()) {
            // Only wrapped text is measured by its height, so empty and single-line fields are
            // left out.
            if (field->length() == 0 || !field->multiline())
                continue;
            // One pixel of tolerance for rounding: in a field 40 high, text of 41 passes and text
            // of 42 fails.
            EXPECT_LE(field->textHeight(), field->height() + 1) << screen << ": " << field->text().toStdString();
        }
    }
};

TEST_F(TaviroLongestTextsTest, EveryScreenHoldsItsTexts)
{
    Config::Data["TAVIRO"] = QJsonObject{{"SERVER", "whiteboard-raum-204.schule.test"},
                                         {"PORTS", QJsonArray{QJsonObject{{"PORT", 49152}, {"SECURE", false}}}}};
    // Nine digits, four and five, the longer form of a group code.
    logic->joinGroup("4711 08150");
    logic->dialog->closeWindow();
    advance(300ms);
    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    ASSERT_TRUE(findByText("Klassenverbindung"));
    saveScreenshot("taviro-flyout-connected-de");
    // Switches the flyout alone, without leaving the group through the logic.
    logic->content->setRoomIsActive(false);
    advance(300ms);
    saveScreenshot("taviro-flyout-disconnected-de");
    logic->dialog->closeWindow();
    click({700, 100});
    advance(500ms);

    const auto dialog = logic->dialog.as<TaviroVistrelConnectionDialog>();
    for (const QString& page :
         {ITaviroConnectionDialog::PAGEGETCONNECTION, ITaviroConnectionDialog::PAGENOCONNECTIONPOSSIBLE,
          ITaviroConnectionDialog::PAGEGROUPCLOSED, ITaviroConnectionDialog::PAGEMASTERGROUPCREATED}) {
        // The page id picks the page and also names it in a failure and in the screenshot.
        dialog->openWindow(page);
        advance(500ms);
        expectNothingCut(qPrintable(page));
        saveScreenshot("taviro-dialog-de-" + page);
    }
    click(findByText("So geht's"));
    advance(1s);
    saveScreenshot("taviro-dialog-de-info");
    dialog->closeWindow();
    dialog->openNoMembersPage({});
    advance(500ms);
    saveScreenshot("taviro-dialog-de-no-members");
    dialog->closeWindow();
    advance(300ms);

    logic->connected = false;
    for (const char* name : {"Alexander-Maximilian", "Bärbel", "Chiara", "Dominik", "Emine", "Friedrich", "Gülşen"})
        addPupil(name);
    logic->openUserManagement();
    advance(600ms);
    saveScreenshot("taviro-user-management-de");
}

} // namespace
} // namespace vistrel::test
