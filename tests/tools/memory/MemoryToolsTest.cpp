#include "tools/memory/MemoryTools.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/memory/view/memoryBase.h"
#include "widgets/anim/FlipCard.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <set>

namespace vistrel {
namespace {

class Memory : public ToolTest {
protected:
    Ref<MemoryDocClass_479> start(int id)
    {
        host = placeTool(id);
        return host->tool().as<MemoryDocClass_479>();
    }
    static std::pair<int, int> mismatch(const memoryBase& board)
    {
        const auto& deal = board.deal();
        for (int card = 1; card < int(deal.size()); ++card)
            if (deal[std::size_t(card)].index != deal[0].index)
                return {0, card};
        return {};
    }
    static std::set<QString> clips(const memoryBase& board)
    {
        std::set<QString> used;
        for (const MemoryItem& card : board.deal())
            used.insert(card.clip);
        return used;
    }

    Ref<StageObjectTool> host;
};

TEST_F(Memory, TeamsTakeTurnsAndACardStillTurningDownIsNoPick)
{
    const auto tool = start(479);
    const memoryBase& board = *tool->board();
    advance(2s);
    ASSERT_EQ(board.cards().size(), 16U);
    EXPECT_EQ(board.cards()[0]->width(), 103);
    EXPECT_EQ(clips(board).size(), 8U);
    for (std::size_t team = 0; team < 4; ++team)
        EXPECT_EQ(board.teams()[team]->visible(), team < 2);
    EXPECT_EQ(board.teams()[0]->find<MovieClip>("display")->currentFrame(), 2);
    EXPECT_EQ(board.teams()[1]->find<MovieClip>("display")->currentFrame(), 1);
    saveScreenshot("memory-479-start");

    const auto [first, second] = mismatch(board);
    click(board.cards()[std::size_t(first)]);
    click(board.cards()[std::size_t(first)]);
    advance(0.6s);
    EXPECT_EQ(board.game().firstClicked(), first);
    EXPECT_FALSE(board.game().secondClicked());
    click(board.cards()[std::size_t(second)]);
    advance(1.5s);
    EXPECT_EQ(board.game().activeTeam(), 1);
    // The second card is still turning face down: the next team cannot take it yet.
    click(board.cards()[std::size_t(second)]);
    EXPECT_FALSE(board.game().firstClicked());
    advance(0.6s);
    click(board.cards()[std::size_t(second)]);
    EXPECT_EQ(board.game().firstClicked(), second);
    advance(0.6s);
    EXPECT_EQ(board.cards()[std::size_t(second)]->currentSide(), FlipCard::Side::Back);

    // A found pair scores 10 and keeps the turn.
    const auto& deal = board.deal();
    int partner = 0;
    while (partner == second || deal[std::size_t(partner)].index != deal[std::size_t(second)].index)
        ++partner;
    click(board.cards()[std::size_t(partner)]);
    advance(1.5s);
    EXPECT_EQ(board.game().teamScores()[1], 10);
    EXPECT_EQ(board.game().activeTeam(), 1);
    EXPECT_EQ(board.teams()[1]->find<TextField>("aantalGoed")->text(), "10");
    saveScreenshot("memory-479-pair-found");
}

TEST_F(Memory, ChoicesSetTheBoardAndAReopenedToolStartsAfresh)
{
    UserConfig::locale = "de_DE";
    auto tool = start(479);
    tool->flyout(0)->open();
    tool->flyout(1)->toggleVisibility(true);
    EXPECT_FALSE(tool->flyout(0)->visible());
    tool->choose(0, 2);
    tool->choose(2, 2);
    tool->choose(1, 2);
    advance(2s);
    const memoryBase& board = *tool->board();
    ASSERT_EQ(board.cards().size(), 64U);
    EXPECT_EQ(clips(board).size(), 32U);
    std::set<QString> words;
    for (const MemoryItem& card : board.deal()) {
        EXPECT_EQ(card.type, cardType::WOORD);
        words.insert(card.text);
    }
    EXPECT_TRUE(words.contains("Axt"));
    EXPECT_TRUE(board.teams()[3]->visible());
    // The four teams stand inside the tool, those on the right as far in as those on the left.
    const double origin = tool->localToGlobal({0, 0}).x();
    const double scale = tool->localToGlobal({1, 0}).x() - origin;
    const double left = board.teams()[0]->getBounds(stage).left() - origin;
    EXPECT_GT(left, 0);
    for (std::size_t team = 0; team < 4; ++team) {
        const QRectF bounds = board.teams()[team]->getBounds(stage);
        const double margin = team % 2 == 0 ? bounds.left() - origin : origin + 850 * scale - bounds.right();
        EXPECT_NEAR(margin, left, 0.5) << team;
    }
    saveScreenshot("memory-479-words-de");

    host = reopen(host);
    tool = host->tool().as<MemoryDocClass_479>();
    EXPECT_EQ(tool->board()->cards().size(), 16U);
    EXPECT_EQ(tool->board()->maxTeams(), 2);
}

TEST_F(Memory, WordsOnTheSmallerCardsOfALargerBoardAreSetLargerAsFarAsTheyFit)
{
    UserConfig::locale = "nl_NL";
    auto tool = start(479);
    tool->choose(2, 2);
    // The height of a word's type as the room sees it on the board of 4 x 4: the larger boards come as near as fits.
    double nominal = 0;
    for (const int board : {0, 2}) {
        tool->choose(0, board);
        advance(2s);
        for (const auto& card : tool->board()->cards()) {
            const auto word = card->find<TextField>("deTekst");
            ASSERT_TRUE(word);
            const double scale = word->localToGlobal({0, 1}).y() - word->localToGlobal({0, 0}).y();
            const double room = word->width() - 2 * TextField::GUTTER;
            EXPECT_LE(word->textWidth(), room) << word->text().toStdString();
            EXPECT_TRUE(word->getBounds(card).intersects(card->getBounds(card)));
            const double size = word->getTextFormat().size.value_or(0) * scale;
            // Set as large as on the small board, or else as wide as the card lets it.
            if (board == 0)
                nominal = std::max(nominal, size);
            else
                EXPECT_TRUE(size >= nominal - 0.5 || word->textWidth() > 0.85 * room) << word->text().toStdString();
        }
    }
    for (const auto& card : tool->board()->cards())
        card->backVisible();
    saveScreenshot("memory-479-words-eight-by-eight");
}

TEST_F(Memory, TheEasterGameOffersPicturesUpToSixBySix)
{
    const auto tool = start(485);
    // The bar lies under the tool from edge to edge, with the first button 5 in from the left.
    const QRectF bar = findByName("mainMenu")->getBounds(stage);
    const QPointF origin = tool->localToGlobal({0, 0});
    const double scale = tool->localToGlobal({1, 0}).x() - origin.x();
    EXPECT_NEAR(bar.left(), origin.x(), 0.5);
    EXPECT_NEAR(bar.right(), origin.x() + 850 * scale, 0.5);
    EXPECT_NEAR(tool->menuButton(0)->getBounds(stage).left(), origin.x() + 5 * scale, 0.5);
    EXPECT_FALSE(tool->menuButton(3));
    EXPECT_FALSE(tool->flyout(2));
    tool->choose(0, 1);
    advance(2s);
    EXPECT_EQ(clips(*tool->board()).size(), 18U);
    EXPECT_TRUE(std::ranges::all_of(clips(*tool->board()),
                                    [](const QString& clip) { return clip.startsWith("memoryPasen_mmcP"); }));
    saveScreenshot("memory-485-six");

    // One team finds every pair of a 4 by 4 game: the cards fade and the teams stand ranked with their medals.
    tool->choose(0, 0);
    advance(2s);
    const memoryBase& board = *tool->board();
    std::vector<bool> taken(board.deal().size());
    for (std::size_t card = 0; card < taken.size(); ++card) {
        if (taken[card])
            continue;
        std::size_t partner = card + 1;
        while (board.deal()[partner].index != board.deal()[card].index)
            ++partner;
        taken[card] = taken[partner] = true;
        click(board.cards()[card]);
        advance(0.6s);
        click(board.cards()[partner]);
        advance(1.5s);
    }
    EXPECT_EQ(board.game().teamScores()[0], 80);
    advance(3s);
    EXPECT_EQ(board.cards()[0]->alpha(), 0);
    const auto winner = board.teams()[0]->find<MovieClip>("medals");
    EXPECT_TRUE(winner->visible());
    EXPECT_EQ(winner->currentFrame(), 1);
    EXPECT_EQ(board.teams()[1]->find<MovieClip>("medals")->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(board.teams()[0]->scaleX(), 1.1);
    saveScreenshot("memory-485-ranking");

    // A restart puts the teams back and shows no ranking.
    tool->board()->restartGame();
    EXPECT_FALSE(winner->visible());
    EXPECT_EQ(board.game().teamScores()[0], 0);
}

TEST_F(Memory, ItsMenuRowDraggedToThePagesFootStaysWholeAboveTheBar)
{
    const auto tool = start(479);
    const double barTop = stage->stageHeight() - app->getMenuBarHeight();
    const auto row = [&] {
        const QRectF strip = tool->menuStrip().value_or(QRectF());
        return QRectF(tool->localToGlobal(strip.topLeft()), tool->localToGlobal(strip.bottomRight()));
    };
    ASSERT_FALSE(row().isEmpty());
    const double x = row().left() + row().width() * 0.75;
    // Held by the row's empty end and let go low over the bar: it comes to rest on the bar, whole.
    dragRowDownOverTheBar(row);
    saveScreenshot("memory-479-at-the-foot");
    EXPECT_LE(row().bottom(), barTop + 0.5);
    EXPECT_GT(row().bottom(), barTop - 3) << "it goes down as far as it can";
    // And is taken back up by it.
    drag({x, row().center().y()}, {x, 300});
    EXPECT_NEAR(row().center().y(), 300, 1);
}

} // namespace
} // namespace vistrel
