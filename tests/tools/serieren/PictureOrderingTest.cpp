/*
 * Plays the picture ordering tools by dragging cards to holders and reads back positions, marks
 * and saved states. Cards and holders are found by name and numbered from 0, and a card belongs on
 * the holder with its own number. The marks stay empty until all shown holders are filled, and
 * then judge the row as a whole. States reach a tool in two ways: openWith() puts them into the
 * document before the tool is built, and loadState() hands them to a tool that is already running.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "toolFramework/objectTypes/serieren/SerierenBaseClass.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

class PictureOrdering : public ToolTest {
protected:
    /// Lets the tool start up and the board's note that a tool was placed fade away, so that pictures show the
    /// tool alone.
    void settle() { advance(2s); }
    void open(int id = 317)
    {
        host = placeTool(id);
        tool = host->tool().as<SerierenBaseClass>();
        settle();
    }
    Ref<MovieClip> holder(int index) const
    {
        return tool->appContent->find<MovieClip>(QString("holderCard%1").arg(index));
    }
    Ref<MovieClip> card(int index) const { return tool->appContent->find<MovieClip>(QString("Picture%1").arg(index)); }
    // The origin of an object in stage coordinates. Cards are taken hold of at this point, and
    // holders are aimed at by it.
    QPointF onStage(const Ref<DisplayObject>& object) const { return object->localToGlobal({0, 0}); }
    void move(int index, QPointF to)
    {
        // The second after the drag lets the card come to rest, so that its position and the marks
        // can be read at once.
        drag(onStage(card(index)), to, 4);
        advance(1s);
    }
    void onto(int index, int place) { move(index, onStage(holder(place))); }
    /// "goed", "fout" or "" for each shown holder.
    QStringList marks() const
    {
        // Goes by the number of cards in play, so hidden holders are left out and the list has
        // three, four or five entries.
        QStringList shown;
        for (int index = 0; index < tool->cardCount; ++index)
            shown.append(holder(index)->find("markGoed")->visible()   ? "goed"
                         : holder(index)->find("markFout")->visible() ? "fout"
                                                                      : "");
        return shown;
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    /// As a document opens it: the state comes before the tool is built.
    void openWith(int id, const QJsonObject& json)
    {
        // A tool is placed only to get the XML of a real object. Its state is swapped for the
        // given one, and the result is read as a new object after the first has been destroyed.
        const auto placed = placeTool(id);
        QString element = placed->saveXML();
        const QString before = escape(placed->tool()->saveState());
        // If the saved state were not found in the element, the replacement would change nothing
        // and the test would go on with a fresh exercise. A failure here leaves this function
        // only, not the test that called it.
        ASSERT_TRUE(element.contains(before));
        element.replace(before, escape(ToolAppBase::jsonObjectToXMLstring(json)));
        placed->destroy();
        host = onceReady(readTool(element));
        tool = host->tool().as<SerierenBaseClass>();
        settle();
    }

    Ref<StageObjectTool> host;
    // The same tool as the host holds, under its own type. Set it again whenever host is replaced,
    // as after reopen().
    Ref<SerierenBaseClass> tool;
};

TEST_F(PictureOrdering, CardsSettleBelowTheRowAndAreJudgedOnceItIsFull)
{
    open();
    const auto title = findByText("Put in order from big to small");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->getBounds(tool->appContent).center().x(), 425, 3);
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(holder(index)->x(), 105 + 160 * index);
        EXPECT_NEAR(card(index)->y(), 395, 6);
        EXPECT_LE(std::abs(card(index)->rotation()), 20);
        // The cards are shuffled, so a card may lie under any of the five columns, up to 4 beside
        // its middle.
        EXPECT_TRUE(std::ranges::any_of(std::array{105, 265, 425, 585, 745},
                                        [&](int x) { return std::abs(card(index)->x() - x) <= 4; }));
    }
    saveScreenshot("serieren-317-start");
    // The colour of an empty holder, kept to compare with once the marks are on.
    const Rgb emptyHolder = pixel(onStage(holder(2)));

    // Cards 0 and 1 change places, so the row will be wrong. With four of five holders filled
    // nothing is judged yet. The fifth card brings "fout" on all holders, even those whose own
    // card is right.
    for (const auto& [index, place] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {2, 2}, {3, 3}})
        onto(index, place);
    EXPECT_EQ(marks(), (QStringList{"", "", "", "", ""}));
    onto(4, 4);
    EXPECT_EQ(marks(), (QStringList{"fout", "fout", "fout", "fout", "fout"}));
    saveScreenshot("serieren-317-wrong");

    // A taken holder sends the card back below the holder that it came from.
    onto(0, 2);
    // Card 0 stood on holder 1, so it lands under that one and not under holder 2, where it was
    // dropped. The row is then no longer full, which takes the marks away.
    EXPECT_EQ(card(0)->position(), QPointF(holder(1)->x(), 360));
    EXPECT_EQ(card(0)->scaleX(), 1);
    EXPECT_EQ(marks(), (QStringList{"", "", "", "", ""}));
    // Beside the holders a card stays almost where it is dropped.
    move(1, tool->appContent->localToGlobal({120, 300}));
    EXPECT_LE(std::abs(card(1)->x() - 120), 2);
    EXPECT_LE(std::abs(card(1)->y() - 300), 2);
    // Holder 1 came free when card 0 left it, and holder 0 when card 1 was laid aside, so both
    // cards can now go to their own places.
    onto(0, 0);
    onto(1, 1);
    EXPECT_EQ(marks(), (QStringList{"goed", "goed", "goed", "goed", "goed"}));
    // A point 79 above the origin of the holder lies on its edge, where the glow is. It should be
    // clearly green.
    const Rgb glow = pixel(holder(2)->localToGlobal({0, -79}));
    const QColor shown = toQColor(glow);
    EXPECT_TRUE(shown.green() > 200 && shown.red() < 150 && shown.blue() < 150) << std::hex << glow;
    saveScreenshot("serieren-317-right");
    // A card held up shows its holder as it was: the mark is a glow round the edge only.
    press(onStage(card(2)));
    moveTo(onStage(card(2)) + QPointF(0, 120));
    advance(0.5s);
    saveScreenshot("serieren-317-lifted");
    EXPECT_EQ(pixel(onStage(holder(2))), emptyHolder);
    // The card goes back to its holder, so the test does not end with the pointer still down.
    release(onStage(holder(2)));
}

TEST_F(PictureOrdering, ACardLetGoPastAnEdgeComesToRestWholeInsideTheTool)
{
    // Dropped at the top of the tool it lay half under the board's bar, and past the sides half off the tool.
    open(316);
    const QRectF inside(0, 0, OrderingRules::CONTENT_WIDTH, OrderingRules::CONTENT_HEIGHT);
    // One point past each edge: top, left, right and bottom.
    for (const QPointF to : {QPointF(425, -20), QPointF(-80, 250), QPointF(930, 250), QPointF(425, 600)}) {
        // Makes one number out of both coordinates to tell the cases apart: 425 and -20 give
        // 424980.
        SCOPED_TRACE(to.x() * 1000 + to.y());
        move(0, tool->appContent->localToGlobal(to));
        const QRectF lies = card(0)->getBounds(tool->appContent);
        // The bounds cover the whole card as it is turned, not just its origin. One unit of slack
        // on each side allows for rounding.
        EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(lies)) << testing::PrintToString(lies);
    }
}

TEST_F(PictureOrdering, MenuChoicesStartNewExercises)
{
    open();
    click(findByText("Number of cards"));
    saveScreenshot("serieren-317-counts");
    click(findByText("3 cards"));
    advance(1s);
    EXPECT_EQ(tool->cardCount, 3);
    EXPECT_FALSE(holder(3)->visible() || card(4)->visible());
    // The shown holders keep their distance of 160 and are centred on 425 again, so three of them
    // stand at 265, 425 and 585.
    EXPECT_EQ((std::vector{holder(0)->x(), holder(2)->x()}), (std::vector<double>{265, 585}));
    click(findByText("Direction"));
    click(findByText("Small to big"));
    advance(1s);
    EXPECT_TRUE(findByText("Put in order from small to big"));
    EXPECT_EQ(state()["serieDirection"], -1);
    EXPECT_EQ(state()["currentCardCount"], 3);
    // While a card is held the marks stay as they were.
    press(onStage(card(0)));
    moveTo(onStage(holder(1)) + QPointF(30, 30));
    advance(1s);
    // A held card is enlarged to 1.15 and turned straight, whatever angle it lay at.
    EXPECT_EQ(card(0)->scaleX(), 1.15);
    EXPECT_EQ(card(0)->rotation(), 0);
    saveScreenshot("serieren-317-three-reversed");
    release(onStage(holder(1)) + QPointF(30, 30));
}

TEST_F(PictureOrdering, AStateWithFourCardsComesBackAsSaved)
{
    // The two lists describe the same thing from both sides: cardHolders names the card on each
    // holder, and onCardID the holder under each card, with -1 for none. Here card 1 is on holder
    // 0 and card 2 on holder 2. Both lists have five entries although four cards are in play.
    const auto saved = QJsonDocument::fromJson(R"({"version": 1, "serieDirection": 1,
        "currentReeksArray": ["veel_naar_weinig_cake1", "veel_naar_weinig_cake2", "veel_naar_weinig_cake4",
                              "veel_naar_weinig_cake6"],
        "cardHolders": [1, -1, 2, -1, -1],
        "cards": [{"xPos": 300, "yPos": 400, "rotation": -15, "onCardID": -1},
                  {"xPos": 0, "yPos": 0, "rotation": 10, "onCardID": 0},
                  {"xPos": 0, "yPos": 0, "rotation": 0, "onCardID": 2},
                  {"xPos": 640, "yPos": 380, "rotation": 12, "onCardID": -1},
                  {"xPos": 745, "yPos": 440, "rotation": 0, "onCardID": -1}],
        "serie": 1, "currentCardCount": 4})")
                           .object();
    openWith(455, saved);
    EXPECT_FALSE(holder(4)->visible() || card(4)->visible());
    // Four holders centred on 425 start at 425 - 1.5 * 160 = 185, and the third stands at 505. A
    // card on a holder takes its place from there, so its stored 0,0 is not used.
    EXPECT_EQ(card(1)->position(), QPointF(185, holder(0)->y()));
    EXPECT_EQ(card(2)->position(), QPointF(505, holder(2)->y()));
    EXPECT_EQ((std::tuple{card(0)->x(), card(0)->y(), card(0)->rotation()}), (std::tuple{300.0, 400.0, -15.0}));
    EXPECT_EQ(marks(), (QStringList{"", "", "", ""}));
    // The row now reads 1, 0, 2, 3: full, but with the first two changed round.
    onto(0, 1);
    onto(3, 3);
    EXPECT_EQ(marks(), (QStringList{"fout", "fout", "fout", "fout"}));
    saveScreenshot("serieren-455-restored");

    // A card let go below the tool comes to rest inside it, where the reopened lesson has it too.
    move(2, onStage(card(2)) + QPointF(0, 400));
    EXPECT_LE(card(2)->y(), OrderingRules::CONTENT_HEIGHT);
    const QJsonObject before = state();
    host = reopen(host);
    tool = host->tool().as<SerierenBaseClass>();
    // Card 2 was dragged off, so holder 2 is empty again. The other three cards are still where
    // they were put.
    EXPECT_EQ(state()["cardHolders"], QJsonDocument::fromJson("[1, 0, -1, 3, -1]").array());
    // Comparing the lists as text covers the position, angle and holder of all cards at once, and
    // shows the difference if one has moved.
    EXPECT_EQ(QJsonDocument(state()["cards"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              QJsonDocument(before["cards"].toArray()).toJson(QJsonDocument::Compact).toStdString());
    host->destroy();

    // A state that comes after the tool has laid out its own exercise replaces it whole.
    open(455);
    tool->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(saved)));
    EXPECT_EQ(state()["currentReeksArray"], saved["currentReeksArray"]);
    EXPECT_EQ(marks(), (QStringList{"", "", "", ""}));
    // Had the pictures of the first exercise been left in place, a card would have three children.
    // The fifth card is not in play and has its frame alone.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(card(index)->numChildren(), index < 4 ? 2 : 1) << "the frame and one picture";
    // Later states are not applied.
    QJsonObject other = saved;
    other["currentCardCount"] = 3;
    other["cardHolders"] = QJsonArray{-1, -1, -1, -1, -1};
    other["cards"] = QJsonDocument::fromJson(R"([{"onCardID": -1}, {"onCardID": -1}, {"onCardID": -1},
                                                {"onCardID": -1}, {"onCardID": -1}])")
                         .array();
    tool->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(other)));
    // The second state asked for three cards. Four means that the state loaded first still holds.
    EXPECT_EQ(state()["currentCardCount"], 4);
}

TEST_F(PictureOrdering, AStateThatDoesNotFitGivesAFreshExercise)
{
    // The first state has an unknown version and empty lists. The second has a known version and
    // lists of fitting length, so it is its content that must be refused.
    for (const char* json : {R"({"version": 2, "currentReeksArray": [], "cardHolders": [], "cards": [],
                                 "currentCardCount": 3})",
                             R"({"version": 1, "currentReeksArray": ["serieren_content", "groot_naar_pig",
                                 "groot_naar_cow"], "cardHolders": [-1, -1, -1, -1, -1], "currentCardCount": 3,
                                 "cards": [{}, {}, {}, {}, {}]})"}) {
        openWith(317, QJsonDocument::fromJson(json).object());
        advance(1s);
        // Both states ask for three cards, so five shows that a new exercise was laid out and no
        // part of the state used.
        EXPECT_EQ(tool->cardCount, 5);
        EXPECT_TRUE(card(4)->visible());
        EXPECT_EQ(state()["currentReeksArray"].toArray().size(), 5);
        host->destroy();
    }
}

TEST_F(PictureOrdering, EveryToolShowsItsOwnQuestionInGerman)
{
    // The locale has to be set before a tool is placed, because its title is made then.
    UserConfig::locale = "de_DE";
    for (const auto& [id, title] : std::vector<std::pair<int, QString>>{{317, "Lege von groß bis klein"},
                                                                        {319, "Lege von breit bis schmal"},
                                                                        {320, "Lege von voll bis leer"},
                                                                        {321, "Lege von hell bis dunkel"},
                                                                        {322, "Lege von lang bis kurz"},
                                                                        {455, "Lege von viel bis wenig"}}) {
        open(id);
        EXPECT_TRUE(findByText(title)) << id;
        saveScreenshot(QString("serieren-%1-de").arg(id));
        // Each tool is removed before the next is opened, so that a picture shows one tool and a
        // title cannot be found on an earlier one.
        host->destroy();
        advance(1s);
    }
}

} // namespace
} // namespace vistrel
