#include "board/loadSave/RecoveryCopies.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "tools/topo2/countries/TopoCountryDocClass.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/logic/TopoPracticeController.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoLegendaView.h"
#include "tools/topo2/views/TopoMinimapView.h"
#include "tools/topo2/views/TopoPracticeAnswerView.h"
#include "tools/topo2/views/TopoPracticeCurrentItemView.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoViewController.h"
#include "tools/topo2/views/ZdZoomMap.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QJsonArray>

namespace vistrel {
namespace {

TEST(TopoMap, ZoomLevelOfAScale)
{
    const std::vector<double> levels{1.4, 2, 2.5, 3, 4, 5.5};
    for (const auto& [scale, level] :
         std::vector<std::pair<double, int>>{{1.39, 0}, {1.4, 0}, {2.0, 1}, {2.49, 1}, {2.5, 2}, {6, 5}})
        EXPECT_EQ(MapController::levelOf(levels, scale), level) << scale;
}

class Topo : public ToolTest {
protected:
    Ref<TopoCountryDocClass> tool() const { return host->tool().as<TopoCountryDocClass>(); }
    Ref<TopoController> engine() const { return tool()->engine(); }
    Ref<MapController> map() const { return engine()->mapController(); }
    Ref<TopoViewController> views() const { return engine()->topoViewController(); }
    Ref<TopoPracticeController> practice() const { return engine()->topoPracticeController(); }
    Ref<ZdZoomMap> zoomMap() const { return map()->zoomMap(); }
    const std::vector<Ref<MapItem>>& category(int index) const
    {
        return map()->itemCategories().at(std::size_t(index));
    }
    QJsonObject saved() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }

    /// Chooses the categories in the start view and starts, then lets the opening run.
    void practise(const std::vector<int>& categories, std::chrono::milliseconds opening = 2s)
    {
        click(findByName("practiceMode"));
        advance(400ms);
        for (const int index : categories)
            click(findByName(QString("practiceCategory%1").arg(index)));
        click(findByName("start"));
        advance(opening);
        ASSERT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    }
    /// Places the tool and lets its menu fade in.
    void open(int id = 288)
    {
        host = placeTool(id);
        advance(400ms);
    }
    Ref<MapItem> asked() const { return practice()->itemsTodo().front(); }

    Ref<StageObjectTool> host;
};

TEST_F(Topo, OpensOnThePoliticalMapOfEurope)
{
    host = placeTool(288);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPSTANDARDVIEW);
    EXPECT_EQ(map()->selectedMapId(), 1);
    EXPECT_DOUBLE_EQ(zoomMap()->scale(), 1.2);
    EXPECT_DOUBLE_EQ(zoomMap()->offsetX(), -152);
    EXPECT_DOUBLE_EQ(zoomMap()->offsetY(), -27.6);
    // The whole of Europe shows, from Iceland to the Urals and from the North Cape to Cyprus.
    for (const auto& country : category(0))
        if (country->zoomLevel() == 0)
            EXPECT_TRUE(zoomMap()->getBoundsOfMap().contains(country->x(), country->y()))
                << country->text().toStdString();
    ASSERT_EQ(map()->itemCategories().size(), 7U);
    int items = 0;
    for (const auto& list : map()->itemCategories())
        items += int(list.size());
    EXPECT_EQ(items, 151);
    const auto ireland = category(0).front();
    EXPECT_EQ(ireland->text(), "Ireland");
    EXPECT_DOUBLE_EQ(ireland->x(), 332.95);
    EXPECT_DOUBLE_EQ(ireland->y(), 220.2);
    // The names show, the towns are hidden and only the countries of the first level are faded in.
    EXPECT_TRUE(ireland->nameShown());
    EXPECT_FALSE(category(2).front()->visible());
    advance(400ms);
    const auto luxembourg = std::ranges::find_if(category(0), [](const auto& item) { return item->zoomLevel() > 0; });
    EXPECT_FALSE((*luxembourg)->visible());
    EXPECT_TRUE(views()->legendas().at(1)->visible());
    EXPECT_TRUE(views()->legendas().at(1)->open());
    EXPECT_FALSE(views()->legendas().at(0)->visible());
    EXPECT_EQ(findByName("practiceMode")->width(), 100);
    EXPECT_DOUBLE_EQ(findByName("mcIconZoomIn")->x(), 150);
    saveScreenshot("topo-288-map");

    click(findByName("mcIconZoomIn"));
    advance(400ms);
    EXPECT_NEAR(zoomMap()->scale(), 1.44, 1e-9);
    // Still at the first level, Portugal moves under the key as the map grows about its middle: the key folds.
    EXPECT_EQ(map()->currentZoomLevel(), 0);
    EXPECT_FALSE(views()->legendas().at(1)->open());
    views()->foldLegendas(false);
    click(findByName("mcIconZoomOut"));
    click(findByName("mcIconZoomOut"));
    advance(700ms);
    // Past the first level, as long as the map fills the view.
    EXPECT_LT(zoomMap()->scale(), 1.2);
    EXPECT_TRUE(
        zoomMap()->mapSprite()->getBounds(zoomMap()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(0, 0, 850, 495)));
    // The map types' pictures, each the whole map drawn small, are made only when the settings first open.
    const auto panel = views()->topoSlideMenuView()->getChildAt(0).as<Sprite>();
    const auto mapType = panel->getChildByName("mapType0").as<Sprite>();
    EXPECT_EQ(mapType->numChildren(), 1) << "only its name";
    // Ticking the towns, whose nearest hidden items lie at level 1, zooms in to that level's scale.
    views()->topoSlideMenuView()->setOpen(true, false);
    EXPECT_EQ(mapType->numChildren(), 2);
    click(findByName("category2"));
    advance(600ms);
    EXPECT_NEAR(zoomMap()->scale(), 2, 1e-9);
    EXPECT_EQ(map()->currentZoomLevel(), 1);
    // Zoomed in, names lie where the key stood: it folds to its title.
    EXPECT_FALSE(views()->legendas().at(1)->open());
    saveScreenshot("topo-288-towns");
    click(findByName("category2"));
    // Mountains lie at levels 0 and 1: at level 1 nothing zooms.
    click(findByName("category5"));
    advance(600ms);
    EXPECT_NEAR(zoomMap()->scale(), 2, 1e-9);
    click(findByName("mapType2"));
    EXPECT_EQ(map()->selectedMapId(), 2);
    EXPECT_TRUE(views()->legendas().at(2)->visible());
    click(findByName("mcIconZoom100"));
    advance(500ms);
    EXPECT_DOUBLE_EQ(zoomMap()->scale(), 1.2);
    EXPECT_DOUBLE_EQ(zoomMap()->offsetX(), -152);
    // Back at the first level the keys stay folded, until the teacher opens them.
    EXPECT_FALSE(views()->legendas().at(2)->open());
    EXPECT_FALSE(views()->legendas().at(1)->open());
    saveScreenshot("topo-288-relief");
}

TEST_F(Topo, ZoomingOutTheNetherlandsLeavesItsFoldedKeyFolded)
{
    // The map opens at its second level, with its key folded; zooming out to the first changes only the zoom.
    host = placeTool(401);
    advance(800ms);
    const auto key = views()->legendas().at(1);
    ASSERT_TRUE(key->visible());
    EXPECT_FALSE(key->open());
    click(findByName("mcIconZoomOut"));
    advance(700ms);
    EXPECT_EQ(map()->currentZoomLevel(), 0);
    EXPECT_FALSE(key->open());
}

TEST_F(Topo, ZoomingOutOfEuropeFoldsItsOpenKeyOffTheLandAroundIt)
{
    // Zoomed out past the first level, Africa comes into the corner where the open key stands.
    open();
    const auto key = views()->legendas().at(1);
    ASSERT_TRUE(key->open());
    click(findByName("mcIconZoomOut"));
    advance(700ms);
    ASSERT_LT(zoomMap()->scale(), engine()->zoomLevels().front());
    EXPECT_FALSE(key->open());
    saveScreenshot("topo-288-zoomed-out");
}

TEST_F(Topo, NoPlaceLiesHalfUnderTheMiniMap)
{
    // The world opens whole: a mini map would only cover Russia's far east. Zoomed in, Russia's name would be cut at
    // the mini map's edge, and in a practice every place shows again.
    host = placeTool(413);
    advance(800ms);
    EXPECT_TRUE(views()->minimap()->folded());
    const auto cover = [this] { return views()->minimap()->cover(); };
    EXPECT_TRUE(cover().isEmpty());
    click(findByName("mcIconZoomIn"));
    advance(700ms);
    ASSERT_FALSE(views()->minimap()->folded());
    ASSERT_FALSE(cover().isEmpty());
    const auto content = views()->minimap()->parent();
    int covered = 0;
    for (const auto& list : map()->itemCategories())
        for (const auto& item : list) {
            if (!item->visible())
                continue;
            covered += item->covered() ? 1 : 0;
            EXPECT_EQ(item->covered(), item->getBounds(content).intersects(cover())) << item->text().toStdString();
        }
    EXPECT_GT(covered, 0);
    saveScreenshot("topo-413-zoomed-in");
    // What the map keeps of a place is what it shows, not what the mini map hides.
    for (const auto& item : category(0))
        if (item->covered())
            EXPECT_TRUE(item->itemData()["visible"].toBool()) << item->text().toStdString();
    click(findByName("mcIconZoom100"));
    advance(700ms);
    EXPECT_TRUE(views()->minimap()->folded());
    for (const auto& list : map()->itemCategories())
        for (const auto& item : list)
            EXPECT_FALSE(item->covered()) << item->text().toStdString();
    click(findByName("mcIconZoomIn"));
    advance(700ms);
    practise({0});
    for (const auto& list : map()->itemCategories())
        for (const auto& item : list)
            EXPECT_FALSE(item->covered()) << item->text().toStdString();
}

TEST_F(Topo, AustraliasSeasStayNamedAsTheMapZoomsOut)
{
    // The map opens a little past its first level; zooming out took the Arafura Sea and the Gulf of Carpentaria off.
    host = placeTool(586);
    advance(800ms);
    const auto shown = [this](const QString& name) {
        const auto& seas = category(2);
        const auto sea = std::ranges::find_if(seas, [&](const auto& item) { return item->text() == name; });
        return sea != seas.end() && (*sea)->visible() && (*sea)->alpha() == 1 && (*sea)->nameShown();
    };
    for (int press = 0; press < 2; ++press) {
        click(findByName("mcIconZoomOut"));
        advance(700ms);
    }
    ASSERT_LT(zoomMap()->scale(), engine()->zoomLevels().front());
    for (const QString name : {"Arafura Sea", "Gulf of Carpentaria", "Timor Sea", "Coral Sea"})
        EXPECT_TRUE(shown(name)) << name.toStdString();
    saveScreenshot("topo-586-zoomed-out");
}

TEST_F(Topo, EveryCategoryNameOfTheSettingsStaysClearOfItsIconAndTheNextInEveryLanguage)
{
    // In Dutch, Germany's "Hoofdsteden van de deelstaten" ran under the icon of the capitals.
    for (const char* locale : {"da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"})
        for (const int id : {288, 401, 413, 415, 565, 586, 589, 595}) {
            SCOPED_TRACE(QString("%1 %2").arg(locale).arg(id).toStdString());
            UserConfig::locale = locale;
            host = placeTool(id);
            const auto panel = views()->topoSlideMenuView()->getChildAt(0).as<Sprite>();
            double below = 0;
            for (std::size_t index = 0; index < map()->itemCategories().size(); ++index) {
                const auto box = panel->getChildByName(QString("category%1").arg(index)).as<ZdCheckbox>();
                ASSERT_TRUE(box);
                const QRectF label = box->textField()->getBounds(panel);
                EXPECT_GE(label.top(), below) << box->label().toStdString();
                below = label.bottom();
                const auto icon = panel->getChildAt(panel->getChildIndex(box) + 1);
                ASSERT_FALSE(icon.as<ZdCheckbox>());
                EXPECT_LT(label.right(), icon->getBounds(panel).left()) << box->label().toStdString();
            }
            const auto names = views()->topoSlideMenuView()->cbToggleElementNames();
            EXPECT_GE(names->textField()->getBounds(panel).top(), below);
            EXPECT_LE(names->textField()->getBounds(panel).right(), TopoSlideMenuView::WIDTH);
            EXPECT_LE(panel->getBounds(panel).bottom(), engine()->height());
            host->destroy();
        }
}

TEST_F(Topo, AMapSavedWhileItsPlacesFadeInReopensWithThemShown)
{
    host = placeTool(288);
    const QJsonObject early = saved();
    advance(1s);
    const QJsonObject later = saved();
    host->destroy();
    host = onceReady(readTool(288, early));
    advance(1s);
    EXPECT_TRUE(category(0).front()->visible());
    EXPECT_EQ(category(0).front()->alpha(), 1);
    EXPECT_EQ(saved(), later);
}

TEST_F(Topo, BackFromAReopenedPracticeShowsTheNamesOfTheMapsScale)
{
    open();
    advance(400ms);
    const auto shown = [this] {
        QStringList names;
        for (const auto& item : category(0))
            if (item->visible() && item->alpha() > 0.5)
                names.append(item->text());
        return names;
    };
    const QStringList before = shown();
    ASSERT_LT(before.size(), int(category(0).size())) << "only the first level's countries";
    click(findByName("practiceMode"));
    advance(400ms);
    host = reopen(host);
    advance(1s);
    ASSERT_EQ(views()->currentView(), TopoViewController::STARTPRACTICEVIEW);
    click(findByName("back"));
    advance(1s);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPSTANDARDVIEW);
    EXPECT_EQ(shown(), before);
    EXPECT_DOUBLE_EQ(zoomMap()->scale(), 1.2);
    saveScreenshot("topo-288-back");
}

TEST_F(Topo, SloveniasNameStandsClearOfTheIconsAroundItAtEveryScale)
{
    open();
    const auto slovenia =
        *std::ranges::find_if(category(0), [](const auto& item) { return item->text() == "Slovenia"; });
    map()->changeMap(3);
    for (const double scale : {2.5, 3.0, 4.0, 5.5}) {
        zoomMap()->goTo(zoomMap()->offsetX(), zoomMap()->offsetY(), scale);
        advance(1s);
        ASSERT_TRUE(slovenia->visible() && slovenia->nameShown()) << scale;
        const QRectF name = slovenia->nameLabel()->getBounds(map()->getView());
        for (const auto& other : category(0)) {
            if (other != slovenia && other->visible() && other->alpha() > 0.5)
                EXPECT_FALSE(name.intersects(other->icon()->getBounds(map()->getView())))
                    << "at " << scale << " under the icon of " << other->text().toStdString();
        }
    }
}

TEST_F(Topo, TheWorldsRiversAreNamedInThePluralBesideItsOtherCategories)
{
    for (const auto& [locale, rivers] : {std::pair{"en_GB", "Rivers"}, {"de_DE", "Flüsse"}, {"nl_NL", "Rivieren"}}) {
        UserConfig::locale = locale;
        host = placeTool(413);
        const auto panel = views()->topoSlideMenuView()->getChildAt(0).as<Sprite>();
        QStringList labels;
        for (std::size_t index = 0; index < map()->itemCategories().size(); ++index)
            labels << panel->getChildByName(QString("category%1").arg(index)).as<ZdCheckbox>()->label();
        EXPECT_TRUE(labels.contains(rivers)) << labels.join(", ").toStdString();
        host->destroy();
    }
}

TEST_F(Topo, NoNameCoversAnotherPlaceOrNameAtAnyZoomLevelOfAnyMapAsItOpens)
{
    // The names as the map draws them, on their plates, over the icons that show, wherever the map stands at one of
    // its levels or zoomed out as far as it goes: The Hague stood over Utrecht's capital, Harrisburg and Albany over
    // the marks of their neighbours.
    for (const int id : {288, 401, 413, 415, 565, 586, 589, 595}) {
        SCOPED_TRACE(id);
        host = placeTool(id);
        advance(800ms);
        std::vector<double> scales = engine()->zoomLevels();
        scales.push_back(zoomMap()->smallestScale());
        for (const double scale : scales) {
            zoomMap()->goTo(zoomMap()->offsetX(), zoomMap()->offsetY(), scale, 0);
            advance(1s);
            const auto view = map()->getView();
            std::vector<std::pair<Ref<MapItem>, QRectF>> icons, names;
            for (const auto& list : map()->itemCategories())
                for (const auto& item : list) {
                    if (!item->visible() || item->alpha() < 0.5)
                        continue;
                    icons.emplace_back(item, item->icon()->getBounds(view));
                    if (item->nameShown())
                        names.emplace_back(item, item->nameLabel()->getBounds(view).adjusted(-3, 0, 3, 0));
                }
            for (const auto& [item, name] : names) {
                for (const auto& [other, bounds] : icons)
                    EXPECT_FALSE(other != item && name.intersected(bounds).width() > 0.5 &&
                                 name.intersected(bounds).height() > 0.5)
                        << item->text().toStdString() << " over the icon of " << other->text().toStdString() << " at "
                        << scale;
                for (const auto& [other, bounds] : names)
                    EXPECT_FALSE(other != item && name.intersected(bounds).width() > 0.5 &&
                                 name.intersected(bounds).height() > 0.5)
                        << item->text().toStdString() << " over the name of " << other->text().toStdString() << " at "
                        << scale;
            }
        }
        host->destroy();
    }
}

TEST_F(Topo, TheSettingsStayBesideTheMapAndAChangeInThemEndsAPractice)
{
    open();
    const auto menu = views()->topoSlideMenuView();
    const auto named = [this](int index) {
        return std::ranges::any_of(category(index), [](const auto& item) { return item->nameShown(); });
    };
    ASSERT_TRUE(menu->cbToggleElementNames()->checked());
    ASSERT_TRUE(named(0) && named(1));
    practise({6});
    EXPECT_TRUE(menu->visible());
    EXPECT_FALSE(menu->isOpen());

    // The practice asks only its own items, so a change of names ends it on the free map, which then takes the
    // change over the names that it had before.
    click(findByName("slideMenuTab"));
    advance(400ms);
    click(menu->cbToggleElementNames());
    advance(400ms);
    EXPECT_EQ(practice()->state(), TopoPracticeController::STOPPED);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPSTANDARDVIEW);
    EXPECT_FALSE(menu->cbToggleElementNames()->checked());
    EXPECT_FALSE(named(0) || named(1));
}

TEST_F(Topo, PractisesEachItemOnceAndReviewsTheAnswers)
{
    open();
    click(findByName("mcIconZoomIn"));
    advance(400ms);
    const double zoomed = zoomMap()->scale();
    practise({6});
    EXPECT_EQ(practice()->itemsTodo().size(), 5U);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), asked()->text());
    saveScreenshot("topo-288-question");

    // A right click: the check, and a second click within the second counts for nothing.
    advance(1200ms);
    const auto first = asked();
    click(centerOf(first->icon()));
    EXPECT_TRUE(practice()->checkBadge()->visible());
    EXPECT_EQ(practice()->checkBadge()->parent(), first);
    click(centerOf(first->icon()));
    EXPECT_EQ(practice()->countGood(), 1);
    advance(1100ms);
    EXPECT_NE(asked(), first);

    // A wrong click: the cross on the clicked item, the check on the asked one 0.8 s later, the next name after 3 s.
    advance(1200ms);
    const auto wanted = asked();
    const auto other = std::ranges::find_if(practice()->itemsTodo(), [&](const auto& item) { return item != wanted; });
    practice()->clickedItem(*other);
    EXPECT_EQ(practice()->crossBadge()->parent(), *other);
    advance(900ms);
    EXPECT_EQ(practice()->checkBadge()->parent(), wanted);
    EXPECT_EQ(views()->practiceScoreView()->wrongCount(), 1);
    saveScreenshot("topo-288-wrong");
    advance(2200ms);
    EXPECT_EQ(practice()->itemsTodo().size(), 3U);
    EXPECT_TRUE(std::ranges::find(practice()->itemsTodo(), wanted) == practice()->itemsTodo().end());

    while (!practice()->itemsTodo().empty()) {
        advance(1200ms);
        practice()->clickedItem(asked());
        advance(1100ms);
    }
    advance(500ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::PRACTICEANSWERVIEW);
    EXPECT_EQ(views()->topoPracticeAnswerView()->subtitle(), "You answered 4 out of 5 answer(s) correct");
    EXPECT_DOUBLE_EQ(map()->getView()->scaleX(), TopoPracticeAnswerView::MAP_SCALE);
    click(findByName("answer1"));
    saveScreenshot("topo-288-answers");

    click(findByName("backToMainMenu"));
    advance(400ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPSTANDARDVIEW);
    EXPECT_DOUBLE_EQ(map()->getView()->scaleX(), 1);
    // The zoom that the teacher left comes back.
    EXPECT_DOUBLE_EQ(zoomMap()->scale(), zoomed);
}

TEST_F(Topo, EveryAnswerOfTheReviewStandsWholeBesideTheMap)
{
    // Australia's "Australian Capital Territory" was cut short at its row's end, and the hundred answers of the
    // United States stood in seven narrow columns over the map.
    struct Case {
        const char* locale;
        int id;
        std::vector<int> categories;
        bool scrolls;
    };
    for (const auto& [locale, id, categories, scrolls] :
         std::vector<Case>{{"en_GB", 586, {0}, false}, {"nl_NL", 586, {0, 1}, true}, {"de_DE", 595, {0, 1}, true}}) {
        SCOPED_TRACE(QString("%1 %2").arg(locale).arg(id).toStdString());
        UserConfig::locale = locale;
        open(id);
        ASSERT_NO_FATAL_FAILURE(practise(categories, 20s));
        while (!practice()->itemsTodo().empty()) {
            advance(1200ms);
            practice()->clickedItem(asked());
            advance(1100ms);
        }
        advance(500ms);
        ASSERT_EQ(views()->currentView(), TopoViewController::PRACTICEANSWERVIEW);
        const auto review = views()->topoPracticeAnswerView();
        const double mapLeft = review->maskedContent()->getBounds(review).left();
        std::size_t rows = 0;
        for (double below = 0;; ++rows) {
            const auto row = findByName(QString("answer%1").arg(rows)).as<Sprite>();
            if (!row)
                break;
            Ref<TextField> name;
            for (int child = 0; child < row->numChildren() && !name; ++child)
                name = row->getChildAt(child).as<TextField>();
            ASSERT_TRUE(name);
            EXPECT_LE(name->textWidth(), name->width() - 2 * TextField::GUTTER) << name->text().toStdString();
            EXPECT_LE(name->textHeight(), name->height()) << name->text().toStdString();
            EXPECT_LT(name->getBounds(review).right(), mapLeft) << name->text().toStdString();
            const QRectF place = row->getBounds(review);
            EXPECT_GE(place.top(), below) << name->text().toStdString();
            below = place.bottom();
        }
        EXPECT_EQ(rows, practice()->selectedItems().size());
        // A list longer than its window scrolls.
        const auto list = findByName("answerList").as<ZdThrowScroll>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->content()->height() > list->bounds().height(), scrolls);
        EXPECT_EQ(list->scrollBar()->active(), scrolls);
        if (scrolls)
            EXPECT_LT(list->scrollBar()->getBounds(review).right(), mapLeft);
        if (id == 595)
            saveScreenshot("topo-595-answers");
        host->destroy();
    }
}

TEST_F(Topo, EveryAskedPlaceOfTheFirstLevelStandsClearOfTheScoreCardAndTakesAPress)
{
    // The English Channel, at the first level, lay under the score card that stands up out of the menu bar: it could
    // be neither seen nor pressed. Andorra la Vella lay under Andorra's own marker, which took every press on it.
    struct Case {
        int id;
        std::vector<int> categories;
        const char* covered;
    };
    for (const auto& [id, categories, covered] :
         std::vector<Case>{{589, {0, 1, 2, 3, 4, 5, 6}, "English Channel"}, {288, {0, 1}, "Andorra la Vella"}}) {
        SCOPED_TRACE(id);
        open(id);
        ASSERT_NO_FATAL_FAILURE(practise(categories, 20s));
        const auto card = views()->practiceScoreView();
        bool met = false;
        for (int good = 1; !practice()->itemsTodo().empty(); ++good) {
            advance(1500ms);
            const auto item = asked();
            // Places further in are shown at a random spot; those of the first level, and the one that was covered,
            // are pressed where they stand.
            if (item->zoomLevel() == 0 || item->text() == covered) {
                met = met || item->text() == covered;
                EXPECT_FALSE(item->icon()->getBounds(stage).intersects(card->getBounds(stage)))
                    << item->text().toStdString();
                click(centerOf(item->icon()));
            } else {
                practice()->clickedItem(item);
            }
            ASSERT_EQ(practice()->countGood(), good) << item->text().toStdString();
            advance(1100ms);
        }
        EXPECT_TRUE(met);
        host->destroy();
    }
}

TEST_F(Topo, ContinuingAfterAPauseAsksTheQuestionThatFellDue)
{
    open();
    practise({6});
    advance(1200ms);
    const auto first = asked();
    practice()->clickedItem(first);
    click(findByName("stop"));
    EXPECT_EQ(practice()->state(), TopoPracticeController::PAUSED);
    advance(2s);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), first->text());
    click(findByText("Cancel"));
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), asked()->text());
    EXPECT_NE(asked(), first);
    EXPECT_EQ(practice()->itemsTodo().size(), 4U);

    // A practice saved while paused reopens paused, with its alert, and asks its next item once it goes on.
    click(findByName("stop"));
    const QJsonObject state = saved();
    click(findByText("Cancel"));
    host->destroy();
    host = onceReady(readTool(288, state));
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPPRACTICEVIEW);
    EXPECT_EQ(practice()->state(), TopoPracticeController::PAUSED);
    EXPECT_EQ(practice()->itemsTodo().size(), 4U);
    click(findByText("Cancel"));
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), asked()->text());
}

TEST_F(Topo, TheStopQuestionAnsweredWithCancelLeavesASavedLessonSaved)
{
    open();
    practise({6});
    advance(1200ms);
    const auto lesson = app->currentDocument();
    const auto saved = [&] {
        lesson->noteToolChanges();
        lesson->markSaved();
    };
    // The lessons are looked at every few seconds, the question still open and once it is answered.
    const auto looked = [&] { advance(RecoveryCopies::CHECK_INTERVAL + 1s); };
    saved();
    click(findByName("stop"));
    looked();
    EXPECT_FALSE(lesson->hasUnsavedChanges()) << "a question is no change";
    click(findByText("Cancel"));
    looked();
    EXPECT_FALSE(lesson->hasUnsavedChanges());

    // An answer given just before the question is the lesson's at a save or the program's end, the question open.
    practice()->clickedItem(asked());
    click(findByName("stop"));
    lesson->noteToolChanges();
    EXPECT_TRUE(lesson->hasUnsavedChanges());

    // Saved with the question open and answered with "Redo": the practice that the lesson holds is gone.
    saved();
    click(findByText("Redo"));
    looked();
    EXPECT_TRUE(lesson->hasUnsavedChanges());
}

TEST_F(Topo, AnAnswerJustBeforeTheStopQuestionCountsWhileTheQuestionIsOpen)
{
    open();
    practise({6});
    advance(1200ms);
    const auto lesson = app->currentDocument();
    lesson->noteToolChanges();
    lesson->markSaved();
    // Answered a moment before Stop: the copy for recovery written while the question stays open must hold it.
    practice()->clickedItem(asked());
    click(findByName("stop"));
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_TRUE(lesson->hasUnsavedChanges());
    click(findByText("Cancel"));
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_TRUE(lesson->hasUnsavedChanges());

    // Saved with the question open, the lesson stays saved while it is.
    click(findByName("stop"));
    lesson->noteToolChanges();
    lesson->markSaved();
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_FALSE(lesson->hasUnsavedChanges());
}

TEST_F(Topo, APracticePausedBeforeItsFirstQuestionAsksItOnlyOnceItGoesOn)
{
    open();
    click(findByName("practiceMode"));
    advance(400ms);
    click(findByName("practiceCategory5"));
    click(findByName("start"));
    advance(200ms);
    click(findByName("stop"));
    advance(2s);
    EXPECT_EQ(practice()->state(), TopoPracticeController::PAUSED);
    EXPECT_TRUE(views()->practiceCurrentItemView()->text().isEmpty());
    // Before its first question the score shows how many there are; from then on which one is asked.
    EXPECT_EQ(views()->practiceScoreView()->exerciseText(), "7");
    click(findByText("Cancel"));
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), asked()->text());
    EXPECT_EQ(practice()->itemsTodo().size(), 7U);
    EXPECT_EQ(views()->practiceScoreView()->exerciseText(), "1 / 7");
    EXPECT_TRUE(shownTexts().contains("1 / 7"));

    // Saved before its first question, it reopens asking it.
    host->destroy();
    open();
    click(findByName("practiceMode"));
    advance(400ms);
    click(findByName("practiceCategory5"));
    click(findByName("start"));
    advance(100ms);
    host = reopen(host);
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), asked()->text());
}

TEST_F(Topo, APracticeOfNoPlacesShowsItsTotalOfNone)
{
    // A practice restored paused with nothing chosen: its score shows the total, none, not a question "0 / 0".
    host = onceReady(readTool(401, QJsonObject{{"viewMode", 2},
                                               {"practiceData", QJsonObject{{"state", 2},
                                                                            {"countGood", 0},
                                                                            {"countWrong", 0},
                                                                            {"usedCategories", QJsonArray()},
                                                                            {"mapItemsTodo", QJsonArray()},
                                                                            {"selectedMapItems", QJsonArray()}}}}));
    advance(800ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPPRACTICEVIEW);
    EXPECT_EQ(views()->practiceScoreView()->exerciseText(), "0");
    EXPECT_FALSE(shownTexts().contains("0 / 0"));
}

TEST_F(Topo, TwoAskedPlacesOfOneNameShowTheirIcon)
{
    open();
    practise({0, 1});
    const auto named = [this](int index) {
        return *std::ranges::find_if(category(index), [](const auto& item) { return item->text() == "Luxembourg"; });
    };
    EXPECT_TRUE(named(0)->doubleName());
    EXPECT_TRUE(named(1)->doubleName());
    EXPECT_FALSE(category(0).front()->doubleName());
    // Asked first, either of them shows its highlighted icon beside the name.
    QJsonObject state = saved();
    QJsonObject data = state["practiceData"].toObject();
    data["mapItemsTodo"] = QJsonArray{named(1)->configId(), category(0).front()->configId()};
    state["practiceData"] = data;
    host = onceReady(readTool(288, state));
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), "Luxembourg");
    EXPECT_TRUE(views()->practiceCurrentItemView()->iconShown());
    practice()->clickedItem(asked());
    advance(1100ms);
    EXPECT_EQ(views()->practiceCurrentItemView()->text(), "Ireland");
    EXPECT_FALSE(views()->practiceCurrentItemView()->iconShown());
}

TEST_F(Topo, RestoresARunningPracticeAndBoundsAState)
{
    open();
    practise({6});
    advance(1200ms);
    practice()->clickedItem(asked());
    advance(1100ms);
    const QString next = asked()->configId();
    host = reopen(host);
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPPRACTICEVIEW);
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(asked()->configId(), next);
    EXPECT_EQ(views()->practiceScoreView()->goodCount(), 1);
    EXPECT_EQ(views()->practiceScoreView()->exerciseText(), "2 / 5") << "the second question, as before the reopening";
    // The review counts the answer given before the reopening as well, though it lists only those given since.
    while (!practice()->itemsTodo().empty()) {
        advance(1200ms);
        practice()->clickedItem(asked());
        advance(1100ms);
    }
    advance(500ms);
    EXPECT_EQ(views()->topoPracticeAnswerView()->subtitle(), "You answered 5 out of 5 answer(s) correct");
    host = reopen(host);
    EXPECT_EQ(views()->topoPracticeAnswerView()->subtitle(), "You answered 5 out of 5 answer(s) correct");
    host->destroy();

    // Numbers out of bounds are held within them; a state of another kind leaves the starting choices.
    QJsonObject state{{"viewMode", 9}, {"mapData", QJsonObject{{"mapScale", 100}, {"mapX", "x"}, {"mapId", 7}}}};
    host = onceReady(readTool(288, state));
    EXPECT_EQ(views()->currentView(), TopoViewController::MAPSTANDARDVIEW);
    EXPECT_DOUBLE_EQ(zoomMap()->scale(), 5.5);
    EXPECT_EQ(map()->selectedMapId(), 1);
    host->destroy();
    host = onceReady(readTool(288, QJsonObject{{"version", 3}, {"items", 12}}));
    EXPECT_EQ(map()->selectedMapId(), 1);
    EXPECT_TRUE(category(0).front()->nameShown());
    EXPECT_EQ(saved()["viewMode"].toInt(), 0);
}

TEST_F(Topo, AZoomedWorldMapReopensWhereItWasSavedAtTheNearestScaleThereIs)
{
    // Brazil in the middle of the view: as an earlier build saved it, on the wider picture of its projection, and at
    // a scale past today's largest.
    struct Case {
        const char* what;
        QJsonObject mapData;
        double scale;
    };
    const double brazilX = 310.73, brazilY = 317.1;
    for (const auto& [what, mapData, scale] :
         {Case{"earlier picture", {{"mapScale", 2}, {"mapX", -310.4}, {"mapY", -386.7}}, 2},
          Case{"too far in",
               {{"mapScale", 100},
                {"mapX", 425 - brazilX * 100},
                {"mapY", 247.5 - brazilY * 100},
                {"mapSize", QJsonArray{883, 516}}},
               5}}) {
        host = onceReady(readTool(413, {{"viewMode", 0}, {"mapData", mapData}}));
        advance(1s);
        const auto brazil = category(0).at(3);
        ASSERT_EQ(brazil->text(), "Brazil");
        ASSERT_EQ(QPointF(brazil->x(), brazil->y()), QPointF(brazilX, brazilY));
        EXPECT_DOUBLE_EQ(zoomMap()->scale(), scale) << what;
        EXPECT_NEAR(zoomMap()->getBoundsOfMap().center().x(), brazilX, 1) << what;
        EXPECT_NEAR(zoomMap()->getBoundsOfMap().center().y(), brazilY, 1) << what;
        const QJsonObject again = saved()["mapData"].toObject();
        host->destroy();
        host = onceReady(readTool(413, {{"viewMode", 0}, {"mapData", again}}));
        EXPECT_NEAR(zoomMap()->getBoundsOfMap().center().x(), brazilX, 1) << what << ", saved again";
        host->destroy();
    }
}

TEST_F(Topo, EachMapStartsWithItsOwnChoices)
{
    struct Case {
        int id;
        std::size_t categories;
        bool countryNames;
        bool capitalsShown;
        // A map whose shown categories hold places of a deeper level opens zoomed in to the nearest of them.
        int level;
    };
    for (const auto& [id, categories, countryNames, capitalsShown, level] :
         {Case{413, 6, true, false, 0}, Case{595, 2, false, true, 1}, Case{401, 5, false, true, 1},
          Case{586, 4, true, false, 1}, Case{589, 7, false, true, 0}, Case{415, 7, false, true, 0}}) {
        SCOPED_TRACE(id);
        host = placeTool(id);
        advance(800ms);
        EXPECT_EQ(map()->itemCategories().size(), categories);
        EXPECT_EQ(map()->selectedMapId(), 1);
        EXPECT_DOUBLE_EQ(zoomMap()->scale(), engine()->zoomLevels().at(std::size_t(level)));
        EXPECT_EQ(map()->currentZoomLevel(), level);
        EXPECT_EQ(category(0).front()->nameShown(), countryNames);
        EXPECT_TRUE(category(1).front()->nameShown());
        // The capitals that show carry their names (the United States': from the first level on).
        EXPECT_EQ(
            std::ranges::any_of(category(1), [](const auto& item) { return item->visible() && item->nameShown(); }),
            capitalsShown);
        // The first view obeys the zoom levels: no place of a deeper level shows before the map is zoomed to it.
        for (const auto& list : map()->itemCategories())
            for (const auto& item : list)
                EXPECT_FALSE(item->visible() && item->zoomLevel() > level) << item->text().toStdString();
        // Every region of the map is in view, with room for its name.
        const QRectF seen = zoomMap()->getBoundsOfMap().adjusted(10, 10, -10, -10);
        for (const auto& region : category(0))
            EXPECT_TRUE(seen.contains(region->x(), region->y())) << region->text().toStdString();
        saveScreenshot(QString("topo-%1-map").arg(id));
        host->destroy();
    }

    // Restored, the United States show the saved choices alone: here every name, and the relief.
    host = placeTool(595);
    advance(400ms);
    // Its political legend names states, not countries. The key folded as the map zoomed in to its second level.
    views()->foldLegendas(false);
    EXPECT_TRUE(shownTexts().contains("State border"));
    EXPECT_FALSE(shownTexts().contains("Country"));
    views()->topoSlideMenuView()->setOpen(true, false);
    click(findByName("cbToggleElementNames"));
    click(findByName("mapType2"));
    click(findByName("category1"));
    host = reopen(host);
    advance(400ms);
    EXPECT_EQ(map()->selectedMapId(), 2);
    EXPECT_TRUE(category(0).front()->nameShown());
    EXPECT_FALSE(category(1).front()->visible());
    EXPECT_FALSE(views()->topoSlideMenuView()->selected(1));
    EXPECT_TRUE(views()->topoSlideMenuView()->cbToggleElementNames()->checked());
}

TEST_F(Topo, GermanyStartsWithItsCapitalsAndMountains)
{
    // An element of the older id opens the same tool with its state, over the starting choices.
    host = onceReady(readTool(592, QJsonObject{{"mapData", QJsonObject{{"mapId", 0}}}}));
    advance(400ms);
    EXPECT_EQ(map()->selectedMapId(), 0);
    for (const int hidden : {0, 2, 3, 4, 6, 7})
        EXPECT_TRUE(std::ranges::none_of(category(hidden), [](const auto& item) { return item->visible(); })) << hidden;
    for (const int shown : {1, 5})
        for (const auto& item : category(shown))
            EXPECT_EQ(item->visible(), item->zoomLevel() == 0) << item->text().toStdString();
    EXPECT_TRUE(category(1).front()->nameShown());
    EXPECT_FALSE(category(5).front()->nameShown());
    host->destroy();
    host = placeTool(565);
    advance(400ms);
    EXPECT_EQ(map()->selectedMapId(), 1);
    saveScreenshot("topo-565-map");
}

TEST_F(Topo, APracticeInDutchRunsUnderThePointer)
{
    UserConfig::locale = "nl_NL";
    open();
    practise({5});
    advance(1200ms);
    // A wrong click under the pointer: the cross and the clicked item's name, then the check on the asked one.
    const auto wanted = asked();
    const auto found =
        std::ranges::find_if(category(5), [&](const auto& item) { return item != wanted && item->visible(); });
    ASSERT_NE(found, category(5).end());
    const auto& other = *found;
    click(centerOf(other->icon()));
    advance(600ms);
    EXPECT_TRUE(practice()->crossBadge()->visible());
    EXPECT_EQ(practice()->crossBadge()->parent(), other);
    EXPECT_TRUE(shownTexts().contains(other->text()));
    // Clicks during the wait count for nothing.
    click(centerOf(wanted->icon()));
    advance(400ms);
    EXPECT_EQ(practice()->checkBadge()->parent(), wanted);
    EXPECT_TRUE(practice()->crossBadge()->visible());
    saveScreenshot("topo-288-wrong-nl_NL");
    EXPECT_EQ(practice()->countGood() + practice()->countWrong(), 1);
    advance(2100ms);
    EXPECT_NE(asked(), wanted);

    // Paused, the alert goes on with Annuleren, starts anew with Opnieuw.
    advance(1200ms);
    click(centerOf(asked()->icon()));
    click(findByName("stop"));
    saveScreenshot("topo-288-paused-nl_NL");
    EXPECT_TRUE(shownTexts().contains("Stoppen met oefenen"));
    // The prompt leaves the score card in the menu bar in sight.
    const auto prompt = findByText("Stoppen met oefenen")->parent();
    EXPECT_FALSE(prompt->getBounds(stage).intersects(views()->practiceScoreView()->getBounds(stage)));
    // The question is one line, as wide as the buttons let it be.
    const auto question = findByText("Weet je zeker dat je wilt stoppen met oefenen?").as<TextField>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->numLines(), 1);
    click(findByText("Annuleren"));
    advance(1100ms);
    EXPECT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    EXPECT_EQ(practice()->itemsTodo().size(), 5U);
    click(findByName("stop"));
    click(findByText("Opnieuw"));
    advance(400ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::STARTPRACTICEVIEW);
    EXPECT_EQ(views()->practiceScoreView()->goodCount(), 0);
    EXPECT_EQ(views()->practiceScoreView()->wrongCount(), 0);
    saveScreenshot("topo-288-start-nl_NL");

    // The choice is kept: a new practice runs to its end, then Opnieuw on the answers.
    click(findByName("start"));
    advance(2s);
    ASSERT_EQ(practice()->state(), TopoPracticeController::RUNNING);
    for (int left = 7; left > 0; --left) {
        advance(1200ms);
        const auto item = asked();
        click(centerOf(item->icon()));
        ASSERT_EQ(practice()->countGood(), 8 - left) << item->text().toStdString();
        advance(1100ms);
    }
    advance(500ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::PRACTICEANSWERVIEW);
    saveScreenshot("topo-288-answers-nl_NL");
    click(findByName("restart"));
    advance(400ms);
    EXPECT_EQ(views()->currentView(), TopoViewController::STARTPRACTICEVIEW);
}

TEST_F(Topo, EveryAskedPlaceTakesAPressWhereItIsShown)
{
    // The world's first view fills the window, so the Arctic Ocean at its top edge stayed under the question; Germany's
    // first view left Switzerland just below the window; and a random spot can lie under the key, as Rome's did.
    struct Case {
        int id;
        std::vector<int> categories;
        std::uint64_t seed;
        const char* covered;
    };
    for (const auto& [id, categories, seed, covered] : std::vector<Case>{
             {413, {3}, 1, "Arctic Ocean"}, {565, {7}, 1, "Switzerland"}, {288, {0, 1, 2, 3, 4, 5, 6}, 12, "Rome"}}) {
        SCOPED_TRACE(id);
        Random::seed(seed);
        open(id);
        ASSERT_NO_FATAL_FAILURE(practise(categories, 20s));
        bool met = false;
        for (int good = 1; !practice()->itemsTodo().empty(); ++good) {
            advance(1500ms);
            const auto item = asked();
            met = met || item->text() == covered;
            click(centerOf(item->icon()));
            ASSERT_EQ(practice()->countGood(), good) << item->text().toStdString();
            advance(1100ms);
        }
        EXPECT_TRUE(met);
        EXPECT_EQ(practice()->countWrong(), 0);
        host->destroy();
    }
}

TEST_F(Topo, AZoomedInPlaceAtThePicturesEdgeLeavesOnlyANarrowStripUncovered)
{
    // Zoomed in, the view would centre a place at the picture's top edge: it comes only just out from under the
    // question, and the next place within the picture brings the map back inside its limits.
    host = placeTool(413);
    advance(400ms);
    practise({3});
    const QRectF picture = zoomMap()->mapSprite()->getBounds(zoomMap()->mapSprite());
    const double scale = engine()->zoomLevels().at(1);
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Random::seed(seed);
        map()->zoomTo(picture.center().x(), picture.top() + 2, scale, 50);
        advance(1500ms);
        EXPECT_NEAR(zoomMap()->offsetY() + (picture.top() + 2) * scale, 90, 1);
        map()->zoomTo(picture.center().x(), picture.center().y(), scale, 50);
        advance(1500ms);
        EXPECT_LE(zoomMap()->offsetY(), -picture.top() * scale + 1e-6);
    }
}

TEST_F(Topo, EachAnswerOfTheReviewShowsItsRightPlaceOnTheMap)
{
    // The review's map stands where the practice started, where Germany's Switzerland lies just below the window.
    host = placeTool(565);
    advance(400ms);
    practise({7});
    while (!practice()->itemsTodo().empty()) {
        advance(1200ms);
        practice()->clickedItem(asked());
        advance(1100ms);
    }
    advance(500ms);
    ASSERT_EQ(views()->currentView(), TopoViewController::PRACTICEANSWERVIEW);
    const auto window = views()->topoPracticeAnswerView()->maskedContent()->getBounds(stage);
    bool met = false;
    for (std::size_t row = 0; row < practice()->selectedItems().size(); ++row) {
        click(findByName(QString("answer%1").arg(row)));
        const auto shown = std::ranges::find_if(practice()->selectedItems(),
                                                [](const auto& item) { return item->visible() && item->nameShown(); });
        ASSERT_NE(shown, practice()->selectedItems().end()) << row;
        met = met || (*shown)->text() == "Switzerland";
        EXPECT_TRUE(window.contains(centerOf((*shown)->icon()))) << (*shown)->text().toStdString();
    }
    EXPECT_TRUE(met);
}

} // namespace
} // namespace vistrel
