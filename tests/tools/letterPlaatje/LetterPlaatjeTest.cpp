#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/util/text/LanguageObject.h"
#include "support/TestMedia.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"
#include "tools/letterPlaatje/LetterGroups.h"
#include "tools/letterPlaatje/LetterPlaatjeDocClass_518.h"
#include "tools/letterPlaatje/WordContainer.h"
#include "widgets/ui/info/ZdInfoBubble.h"
#include "widgets/ui/info/ZdInfoDialog.h"

namespace vistrel {
namespace {

using Tool = LetterPlaatjeDocClass_518;
using letterPlaatje::splitWord;

TEST(LetterGroups, TakeThreeCharactersBeforeTwoAndNeverRunPastTheWord)
{
    const QStringList dutch{"sch", "ch", "ie", "ei", "ee"};
    const std::vector<std::tuple<QString, QStringList, QStringList>> cases{
        {"schip", dutch, {"sch", "i", "p"}},
        {"licht", dutch, {"l", "i", "ch", "t"}},
        {"ei", dutch, {"ei"}},
        {"teen", dutch, {"t", "ee", "n"}},
        {"kie", {"ies", "ie"}, {"k", "ie"}},
        {"kies", {"ies"}, {"k", "ies"}},
        // Exact: a capital is another group.
        {"Schiff", dutch, {"S", "ch", "i", "f", "f"}},
        {"", dutch, {}},
    };
    for (const auto& [word, doubles, groups] : cases)
        EXPECT_EQ(splitWord(word, doubles), groups) << word.toStdString();
}

class LetterPlaatje : public ToolTest {
protected:
    void open(const QString& locale)
    {
        UserConfig::locale = locale;
        host = placeTool(518);
        tool = host->tool().as<Tool>();
        ASSERT_TRUE(tool->built() || tool->loadingWindow()->visible());
        ASSERT_TRUE(waitFor([&] { return tool->built(); }));
        EXPECT_FALSE(tool->loadingWindow()->visible());
    }
    /// The first card of that letter that lies in no box.
    Ref<SimpleDraggable> card(const QString& letter) const
    {
        for (const auto& each : tool->letters())
            if (each->objectSettings["value"].toString() == letter && !each->container)
                return each;
        throw std::runtime_error("no free card " + letter.toStdString());
    }
    Ref<SingleContainer> box(int index) const
    {
        return tool->wordRow(tool->activePage())->getContainers().at(std::size_t(index));
    }
    /// Drops the card where the point lies, and gives the sounds that the drop started.
    QStringList put(const Ref<DisplayObject>& card, QPointF to)
    {
        hushSounds();
        drag(centerOf(card), to);
        const QStringList started = sounding();
        advance(0.7s);
        return started;
    }
    QStringList put(const Ref<DisplayObject>& card, int index) { return put(card, centerOf(box(index))); }
    /// Presses the object, and gives the sounds that started after that long.
    QStringList heardAfter(const Ref<DisplayObject>& object, Duration time)
    {
        hushSounds();
        click(object);
        advance(time);
        return sounding();
    }
    bool glowing() const { return !tool->pictures()->filters().empty(); }

    /// The names of the sounds that have started and not yet ended, without their extension.
    static QStringList sounding()
    {
        QStringList names = soundingFiles();
        for (QString& name : names)
            name = name.section('.', 0, 0);
        return names;
    }

    Ref<StageObjectTool> host;
    Ref<Tool> tool;
};

TEST_F(LetterPlaatje, BoxesTakeOnlyTheirOwnLetterAndAWholeWordIsPraised)
{
    open("nl_NL");
    EXPECT_EQ(tool->pictures()->scaleX(), 2);
    EXPECT_TRUE(tool->picture(0)->visible());
    EXPECT_FALSE(tool->picture(1)->visible());
    advance(1010ms);
    EXPECT_TRUE(sounding().contains("woord_bank"));

    // The tray: 21 letters and 13 groups in rows 55 apart, glided in once with a little wiggle.
    ASSERT_EQ(tool->letters().size(), 34U);
    const auto first = tool->letters().front();
    EXPECT_EQ(first->scaleX(), 0.75);
    EXPECT_NEAR(first->x(), 40, 16);
    for (const auto& each : tool->letters()) {
        EXPECT_NEAR(std::remainder(each->y() - 325, 55), 0, 1.5);
        EXPECT_LT(each->x(), 790);
    }
    EXPECT_NEAR(tool->letters().back()->y(), 435, 1.5);
    EXPECT_NEAR(card("sch")->getChildAt(0)->width(), 66, 1);

    ASSERT_EQ(tool->wordRow(0)->getContainers().size(), 4U);
    const auto b = card("b");
    EXPECT_EQ(put(b, 0), QStringList({"b", "tick"}));
    EXPECT_EQ(b->container, box(0));
    EXPECT_EQ(b->scaleX(), 1.45);
    EXPECT_NEAR(b->x(), tool->globalToLocal(box(0)->localToGlobal({})).x(), 0.5);
    // A full box or a box of another letter: the card goes back to its place in the tray.
    for (const auto& [letter, target] : std::vector<std::pair<QString, int>>{{"n", 0}, {"a", 2}}) {
        const auto refused = card(letter);
        EXPECT_EQ(put(refused, target), QStringList({letter, "foutOrganNew"}));
        EXPECT_EQ(refused->position(), tool->trayPlace(refused));
        EXPECT_EQ(refused->scaleX(), 0.75);
    }
    // Released between the boxes: back without a sound.
    const auto between = (box(1)->getBounds(stage).topRight() + box(2)->getBounds(stage).bottomLeft()) / 2;
    EXPECT_EQ(put(card("a"), between), QStringList{"a"});

    put(card("a"), 1);
    put(card("n"), 2);
    const auto k = card("k");
    put(k, 3);
    EXPECT_TRUE(glowing());
    EXPECT_FALSE(tool->wordRow(0)->filters().empty());
    EXPECT_TRUE(tool->checkMark()->visible());
    EXPECT_NEAR(tool->checkMark()->scaleX(), 0.7, 1e-9);
    advance(0.2s);
    EXPECT_TRUE(sounding().contains("woord_bank"));
    saveScreenshot("letterPlaatje-518-bank");

    // Lifted out of the whole word, the glow goes at once and the check mark stays.
    hushSounds();
    press(centerOf(k));
    EXPECT_FALSE(glowing());
    EXPECT_TRUE(sounding().contains("k"));
    moveTo(centerOf(k) + QPointF(0, 150));
    release(centerOf(k) + QPointF(0, 150));
    advance(0.6s);
    EXPECT_FALSE(box(3)->isFull());
    EXPECT_FALSE(k->container);
    EXPECT_EQ(k->position(), tool->trayPlace(k));
    EXPECT_TRUE(tool->checkMark()->visible());

    // A tap on a card in its box takes it straight back, and the word is whole again.
    put(k, 3);
    advance(1s);
    EXPECT_EQ(heardAfter(k, 10ms), QStringList({"k", "tick"}));
    EXPECT_TRUE(box(3)->isFull());
    EXPECT_TRUE(glowing());
    advance(0.8s);
    EXPECT_TRUE(sounding().contains("woord_bank"));
}

TEST_F(LetterPlaatje, PagesGoRoundAndStartAfreshAndEverythingSpeaks)
{
    open("de_DE");
    // Each arrow's chevron stands whole in the middle of its button.
    const QImage shot = screenshot();
    for (const char* name : {"previous", "next"}) {
        const QRect button = findByName(name)->getBounds(stage).toAlignedRect().adjusted(3, 3, -3, -3);
        int left = button.right(), right = button.left();
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x)
                if (qGray(shot.pixel(x, y)) > 240) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR((left + right) / 2.0, button.center().x(), 2) << name;
        EXPECT_GT(button.right() - right, 4) << name;
    }
    put(card("B"), 0);
    click(findByName("previous"));
    EXPECT_EQ(tool->activePage(), 30);
    EXPECT_TRUE(tool->picture(30)->visible());
    EXPECT_TRUE(tool->wordRow(30)->visible());
    EXPECT_FALSE(tool->wordRow(0)->visible());
    for (const auto& each : tool->letters())
        EXPECT_FALSE(each->container || each->leftcontainer);
    // Laid out again exactly, without motion.
    EXPECT_EQ(tool->letters().front()->position(), QPointF(40, 325));
    advance(1010ms);
    EXPECT_TRUE(sounding().contains("woord_zeep"));
    click(findByName("next"));
    EXPECT_EQ(tool->activePage(), 0);

    // Page "Ei": the picture says the word, the box its letter group, from names of their own. Paged on quickly,
    // only the word of the picture shown is said.
    hushSounds();
    for (int page = 0; page < 5; ++page)
        click(findByName("next"));
    advance(1010ms);
    EXPECT_EQ(sounding().filter("woord_"), QStringList{"woord_ei"});
    ASSERT_EQ(tool->wordRow(5)->getContainers().size(), 1U);
    EXPECT_EQ(heardAfter(tool->pictures(), 10ms), QStringList{"woord_ei"});
    EXPECT_EQ(heardAfter(box(0), 10ms), QStringList{"Ei"});
    put(card("Ei"), 0);
    EXPECT_TRUE(tool->checkMark()->visible());
    saveScreenshot("letterPlaatje-518-ei-de");

    click(findByName("opnieuw"));
    EXPECT_FALSE(tool->checkMark()->visible());
    EXPECT_FALSE(box(0)->isFull());
    EXPECT_FALSE(glowing());

    // Help shows both bubbles for 8 s and fades them in 1.5 s; pressed while they show, it hides them at once.
    click(findByName("informatieButton"));
    EXPECT_TRUE(tool->bubble(0)->visible() && tool->bubble(1)->visible());
    // The second one stands beside the boxes of the page shown.
    const QRectF row = tool->wordRow(5)->getBounds(stage);
    EXPECT_NEAR(tool->bubble(1)->getBounds(stage).left() - row.right(), 10, 10);
    saveScreenshot("letterPlaatje-518-help-de");
    EXPECT_EQ(heardAfter(tool->bubble(1)->getChildAt(1), 10ms), QStringList{"klikopblauwevakjes"});
    advance(8.5s);
    EXPECT_TRUE(tool->bubble(0)->visible());
    EXPECT_LT(tool->bubble(0)->alpha(), 1);
    advance(1.1s);
    EXPECT_FALSE(tool->bubble(0)->visible() || tool->bubble(1)->visible());
    click(findByName("informatieButton"));
    click(findByName("informatieButton"));
    EXPECT_FALSE(tool->bubble(0)->visible() || tool->bubble(1)->visible());
}

TEST_F(LetterPlaatje, WordsAndLettersNeverTakeTheNameOfAnotherSound)
{
    // A word and a letter card whose ids are those of the tool's own sounds; their files are not there.
    changeLanguage(518, [](LanguageObject& texts) {
        texts.set("woordIDS", texts.get("woordIDS").replace("woord_bank", "wrong"));
        texts.set("letterIDS", texts.get("letterIDS").replace(",k,", ",tick,"));
    });
    open("nl_NL");
    EXPECT_EQ(heardAfter(tool->pictures(), 10ms), QStringList());
    const auto k = card("k");
    EXPECT_EQ(put(k, 3), QStringList{"tick"});
    EXPECT_EQ(put(card("b"), 3), QStringList({"b", "foutOrganNew"}));
}

TEST_F(LetterPlaatje, ClosedWhileItsSoundsLoadItBuildsNothing)
{
    host = placeTool(518);
    tool = host->tool().as<Tool>();
    ASSERT_FALSE(tool->built());
    host->destroy();
    advance(3s);
    EXPECT_FALSE(tool->built());
}

} // namespace
} // namespace vistrel
