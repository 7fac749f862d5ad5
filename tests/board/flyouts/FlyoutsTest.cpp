#include "board/controller/UIController.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/transformTool/CustomControls.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/pages/DocumentTab.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "board/view/pages/PageSorterItemView.h"
#include "board/view/settings/ProfileAdjustWindow.h"
#include "boardSupport/SelectionFixture.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "toolFramework/toolsBridgeReturnModels/GetLinkReturnModel.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/bars/ZdBarItem.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/buttons/ZdButtonToggle.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

class FlyoutsTest : public SelectionTest {
protected:
    Ref<PageManager> pages() const { return app->myDocumentManager->currentPageManager(); }
    Ref<ZdButton> button(const QString& name) const { return findByName(name).as<ZdButton>(); }

    void hit(const Ref<DisplayObject>& control)
    {
        click(control);
        advance(1s);
    }
    void hitName(const QString& name) { hit(findByName(name)); }
    void hitText(const QString& text) { hit(findByText(text)); }

    /// The objects of that class, in reading order.
    template <class T>
    std::vector<Ref<T>> inOrder() const
    {
        auto found = findAll<T>();
        std::ranges::sort(found, {}, [this](const auto& item) { return centerOf(item).x() + centerOf(item).y(); });
        return found;
    }

    void openSorter() { hit(inOrder<ZdBarGroup>().rbegin()[1]->getButtonRef(1)); }
    void openSettings() { hit(inOrder<ZdBarGroup>().back()->getButtonRef(1)); }
    void openAdjust() { hit(inOrder<CustomControl>().at(0)); }
    void openAttach() { hit(inOrder<CustomControl>().at(1)); }
    /// In the attach flyout.
    void chooseBlock(const QString& label)
    {
        hitName("bouwstenen");
        hitText(label);
    }
    void showPageLinks()
    {
        hitName("attach_link");
        hitText("Page");
    }

    void select(const Ref<StageObject>& object)
    {
        app->myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
        hit(object);
    }
};

TEST_F(FlyoutsTest, TheSorterAddsDuplicatesMovesAndDeletesPages)
{
    addBox({300, 200, 300, 200});
    const auto first = app->currentPage();
    openSorter();
    EXPECT_FALSE(button("mcIconArrowDown")->buttonEnabled());
    hitName("mcIconDuplicateItem");
    EXPECT_EQ(objects().size(), 1);
    hitName("addPage");
    const auto empty = app->currentPage();
    hitName("mcIconArrowUp");
    EXPECT_EQ(pages()->indexOf(empty), 1);
    saveScreenshot("pageSorter");

    hit(inOrder<PageSorterItemView>().at(0));
    EXPECT_EQ(app->currentPage(), first);
    hitName("mcIconTrashCan");
    hitText("No");
    EXPECT_EQ(pages()->pageCount(), 3);
    hitName("mcIconTrashCan");
    hitText("Yes");
    const auto items = inOrder<PageSorterItemView>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->page(), empty);
    EXPECT_TRUE(items[0]->selectedPage());
}

TEST_F(FlyoutsTest, ALongPressLiftsAPageAndDragsItThroughALongList)
{
    const auto first = app->currentPage();
    for (int more = 0; more < 9; ++more)
        pages()->newPage({.moveToNewPage = false});
    openSorter();
    const auto item = inOrder<PageSorterItemView>().at(1);
    const QPointF grip = centerOf(item);
    press(grip);
    advance(1.1s);
    EXPECT_DOUBLE_EQ(item->alpha(), 0.7);
    // To the foot of the list, where it scrolls to the last page.
    moveTo(grip + QPointF(0, 300));
    advance(6s);
    release(grip + QPointF(0, 300));
    advance(1s);
    EXPECT_EQ(pages()->indexOf(item->page()), 9);
    EXPECT_EQ(app->currentPage(), first);
    EXPECT_EQ(item->alpha(), 1);
}

TEST_F(FlyoutsTest, TheSorterCentresTheCurrentPageButLeavesNoBandBeyondTheEnds)
{
    constexpr double LIST_HEIGHT = 430, ITEM = PageSorterItemView::HEIGHT;
    const double content = 10 * ITEM + ZdButton::DEFAULT_HEIGHT + 10;
    for (int more = 0; more < 9; ++more)
        pages()->newPage({.moveToNewPage = false});
    for (const auto& [current, offset] :
         {std::pair(0, 0.0), {4, LIST_HEIGHT / 2 - 4.5 * ITEM}, {9, LIST_HEIGHT - content}}) {
        pages()->moveToPageByPageNumber(current);
        openSorter();
        const auto list = inOrder<PageSorterItemView>().at(0)->parent();
        EXPECT_DOUBLE_EQ(list->y(), offset) << "page " << current;
        openSorter();
    }
}

TEST_F(FlyoutsTest, APageIsCopiedToANewTabWhichClosesAfterAQuestion)
{
    addBox({300, 200, 300, 200});
    const auto source = app->currentDocument();
    source->setTitle(QString("Fractions and decimals ").repeated(9));
    openSorter();
    hitName("mcIconCopy");
    saveScreenshot("copyPage");
    hitText("New tab");
    EXPECT_NE(app->currentDocument(), source);
    EXPECT_EQ(objects().size(), 1);

    hitName("addDocument");
    const auto tabs = inOrder<DocumentTab>();
    ASSERT_EQ(tabs.size(), 3);
    hit(tabs[0]);
    EXPECT_EQ(app->currentDocument(), source);
    const auto title = tabs[0]->getChildAt(0).as<TextField>();
    EXPECT_TRUE(title->text().endsWith("...")) << title->text().toStdString();
    EXPECT_LE(title->x() + title->width(), DocumentTab::WIDTH - 26 - 10);
    click(tabs[1]->localToGlobal({DocumentTab::WIDTH - 12, 12}));
    saveScreenshot("documentTabs");
    hitText("Close tab");
    EXPECT_EQ(findAll<DocumentTab>().size(), 2);
    EXPECT_EQ(app->currentDocument(), source);
}

TEST_F(FlyoutsTest, ATouchReportedByThePenScreenReachesTheTabUnderIt)
{
    const auto bar = app->mcDocumentTabBar;
    const auto first = inOrder<DocumentTab>().at(0);
    const auto touch = [&](const Ref<DisplayObject>& control, QPointF point) {
        bar->onExternalClick(bar->globalToLocal(control->localToGlobal(point)));
        advance(1s);
    };
    const QPointF onClose(DocumentTab::WIDTH - 12, 12), onTitle(50, 12);
    touch(first, onClose);
    EXPECT_FALSE(ZdAlert::alertVisible());
    touch(findByName("addDocument"), {5, 5});
    const auto& documents = app->myDocumentManager->documents();
    ASSERT_EQ(documents.size(), 2u);

    touch(first, onClose);
    EXPECT_TRUE(ZdAlert::alertVisible());
    hitText(Config::text("tabCloseConfirmationDecline"));
    EXPECT_EQ(documents.size(), 2u);
    touch(first, onTitle);
    EXPECT_EQ(app->currentDocument(), documents.front());
}

TEST_F(FlyoutsTest, AdjustOffersWhatTheSelectionAllows)
{
    const auto left = addBox({300, 450, 100, 100}), right = addBox({500, 500, 100, 100});
    select(left);
    openAdjust();
    for (const char* name : {"uitlijnen", "groeperen", "imageCrop", "plakken"})
        EXPECT_FALSE(button(name)->buttonEnabled()) << name;
    hitName("ordenen");
    hitName("naar_voorgrond");
    EXPECT_EQ(objects().back(), left);

    app->mySat->selectTogether({left, right});
    openAdjust();
    hitName("uitlijnen");
    saveScreenshot("adjust");
    hitName("bovenUitlijnen");
    EXPECT_EQ(boxOf(right).top(), boxOf(left).top());
    ZdFlyoutArea::hideAll();
    openAdjust();
    hitName("groeperen");
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
    select(left);
    openAdjust();
    EXPECT_TRUE(button("groep_opheffen"));
    EXPECT_FALSE(button("groeperen"));
}

TEST_F(FlyoutsTest, AttachAddsAndRemovesFramesAndLinks)
{
    const auto picture = addPicture();
    pages()->newPage({.moveToNewPage = false});
    pages()->newPage({.moveToNewPage = false});
    select(picture);
    openAttach();
    hitName("attach_frame");
    saveScreenshot("attachFrame");
    hitName("FramePictureTape");
    EXPECT_EQ(picture->predefinedStyle(), "FramePictureTape");

    openAttach();
    EXPECT_TRUE(button("attach_frame")->checked());
    EXPECT_FALSE(button("remove_attach_link")->buttonEnabled());
    showPageLinks();
    saveScreenshot("attachLink");
    for (int step = 0; step < 3; ++step)
        hitText("Next page");
    hitName("sector5");
    EXPECT_EQ(picture->linkTo(), "goto:3,5");

    openAttach();
    hitName("bouwstenen");
    saveScreenshot("attachBlock");
    hitText("Hide");
    hitText(Config::text("afbreken"));
    openAttach();
    hitName("remove_attach_link");
    EXPECT_FALSE(picture->hasLink());
}

TEST_F(FlyoutsTest, ABlockAndALinkTakeEachOthersPlaceOnlyAfterAQuestion)
{
    const auto picture = addPicture();
    app->myUIcontroller->addLink("goto:1,5", picture);
    select(picture);
    openAttach();
    chooseBlock("Hide");
    hitText(Config::text("doorgaan"));
    EXPECT_EQ(picture->buildingBlockID(), 468);
    EXPECT_FALSE(picture->hasLink());

    select(picture);
    openAttach();
    EXPECT_TRUE(button("bouwstenen")->checked());
    EXPECT_FALSE(button("attach_link")->checked());
    showPageLinks();
    hitName("sector9");
    hitText(Config::text("doorgaan"));
    EXPECT_EQ(picture->linkTo(), "goto:1,9");
    EXPECT_FALSE(picture->hasBuildingBlock());
}

TEST_F(FlyoutsTest, AToolHearsOfALinkOrOfItsCancellingButNeverBoth)
{
    QStringList heard;
    const auto ask = [&] {
        app->menubar->openFlyoutLinkTo({unowned, [&](const GetLinkReturnModel& answer) { heard << answer.link; }}, {},
                                       {}, {unowned, [&] { heard << "cancelled"; }});
        advance(1s);
    };
    ask();
    click({100, 100});
    ask();
    saveScreenshot("linkForTool");
    hitName("addLink");
    hit(find<ZdInputField>());
    type("school.test");
    hitName("addLink");
    EXPECT_EQ(heard, QStringList({"cancelled", "school.test"}));
}

TEST_F(FlyoutsTest, SettingsApplyAtOnceAndComeBackAtTheNextLogin)
{
    openSettings();
    saveScreenshot("settings");
    hitText("4:3");
    EXPECT_EQ(app->myCanvasEngine->getCanvasSize(), CanvasEngine::SIZE43);
    hitText("Show border");
    awaitReplies();
    hitText("Horizontal");
    EXPECT_TRUE(app->menubar->toolbarIsMounted());
    awaitReplies();
    signIn("ann");
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("toolbarLiggend"), true);
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("canvasBorderVisible"), false);
}

TEST_F(FlyoutsTest, AfterAReloadTheLinksAreAsThePreferencesInForceHaveThem)
{
    const auto linksToggle = [&] {
        for (const auto& toggle : findAll<ZdButtonToggle>()) {
            if (toggle->text() == Config::text("linksZichtbaar"))
                return toggle;
        }
        return Ref<ZdButtonToggle>();
    };
    openSettings();
    hit(linksToggle());
    ASSERT_TRUE(app->myLinkManager->linkVisibility());
    ZdFlyoutArea::hideAll();

    // A profile save whose reply brings no preferences puts them all back to their defaults, links hidden.
    const QJsonObject user{{"id", UserConfig::userID},
                           {"key", UserConfig::userKey},
                           {"locale", UserConfig::locale},
                           {"targetgroup", UserConfig::targetGroup},
                           {"fullname", UserConfig::fullName}};
    UserConfig::fillWithJSON({{"success", true}, {"result", user}});
    ASSERT_NE(PreferenceManager::getInstance()->getProperty("linksVisible"), true);
    app->loginAfterLogout();
    ASSERT_TRUE(awaitLoad());
    EXPECT_FALSE(app->myLinkManager->linkVisibility());
    openSettings();
    ASSERT_TRUE(linksToggle());
    EXPECT_FALSE(linksToggle()->checked());
}

TEST_F(FlyoutsTest, AFailedProfileSaveCanBeRepeatedAndThenChangesTheLanguage)
{
    openSettings();
    hitText("Edit profile");
    const auto window = find<ProfileAdjustWindow>();
    window->languageCombo()->reset();
    hitText("Apply");
    EXPECT_EQ(window->currentPage(), ProfilePage::Settings);
    hit(window->languageCombo()->txtLabel());
    saveScreenshot("profile");
    hitText(Config::getLocaleByCode("nl_NL")->title);

    const QString call = std::exchange(Config::saveProfileCall, "/nowhere");
    click(findByText("Apply"));
    ASSERT_TRUE(waitFor([&] { return window->currentPage() == ProfilePage::Error; }));
    saveScreenshot("profileError");
    Config::saveProfileCall = call;
    click(findByText("Try again"));
    ASSERT_TRUE(waitFor([&] { return window->currentPage() == ProfilePage::Success; }));
    EXPECT_EQ(UserConfig::locale, "nl_NL");
    EXPECT_TRUE(findByText("Uw profiel is aangepast."));
    hitText(Config::text("doorgaan"));
    openSettings();
    EXPECT_TRUE(findByText("Uitloggen"));
}

} // namespace
} // namespace vistrel
