#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"
#include "tools/verliefdeGetallen/VerliefdeGetallenDocClass_517.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <set>

namespace vistrel {
namespace {

using Tool = VerliefdeGetallenDocClass_517;

class VerliefdeGetallen : public ToolTest {
protected:
    void open()
    {
        host = placeTool(517);
        tool = host->tool().as<Tool>();
        advance(0.7s);
    }
    /// The first tile of that value that lies in no place.
    Ref<SimpleDraggable> freeTile(int value) const
    {
        for (const auto& tile : tool->tiles()) {
            if (tile->objectSettings["value"].toInt() == value && !tile->container)
                return tile;
        }
        return {};
    }
    /// Drops the tile on a place, and gives the sounds that the drop started.
    QStringList put(const Ref<DisplayObject>& tile, int place)
    {
        hush();
        drag(centerOf(tile), centerOf(tool->places().at(std::size_t(place))));
        const QStringList started = sounding();
        advance(0.4s);
        return started;
    }
    int heart(int row) const { return Tool::heartFrame(tool->hearts().at(std::size_t(row))); }

    /// The names of the sounds that have started and not yet ended.
    static QStringList sounding()
    {
        QStringList names;
        for (const auto& channel : SoundChannel::active())
            names.append(channel->sound()->url().section('/', -1).section('.', 0, 0));
        return names;
    }
    /// Sounds play in real time: each check starts from silence.
    static void hush()
    {
        for (const auto& channel : SoundChannel::active())
            channel->stop();
    }

    Ref<StageObjectTool> host;
    Ref<Tool> tool;
};

TEST_F(VerliefdeGetallen, HeartsJudgeEachPairAndFullPlacesSendTilesBack)
{
    open();
    std::set<std::pair<double, double>> homes;
    for (const auto& tile : tool->tiles()) {
        EXPECT_EQ(tile->alpha(), 1);
        homes.insert({tile->x(), tile->y()});
    }
    const auto expected = PairsToTen::homePlaces();
    EXPECT_EQ(homes, (std::set<std::pair<double, double>>({{expected.at(0).x(), expected.at(0).y()},
                                                           {expected.at(1).x(), expected.at(1).y()},
                                                           {expected.at(2).x(), expected.at(2).y()},
                                                           {expected.at(3).x(), expected.at(3).y()},
                                                           {expected.at(4).x(), expected.at(4).y()},
                                                           {expected.at(5).x(), expected.at(5).y()},
                                                           {expected.at(6).x(), expected.at(6).y()},
                                                           {expected.at(7).x(), expected.at(7).y()},
                                                           {expected.at(8).x(), expected.at(8).y()},
                                                           {expected.at(9).x(), expected.at(9).y()}})));

    EXPECT_EQ(put(freeTile(3), 0), QStringList{"verliefdeGetallen_tick"});
    const auto six = freeTile(6);
    EXPECT_EQ(put(six, 1), QStringList{"verliefdeGetallen_tick"});
    EXPECT_EQ(heart(0), 3);
    EXPECT_EQ(heart(1), 1);

    // On a full place: a buzz, and back where it came from.
    const auto eight = freeTile(8);
    const QPointF home = eight->position();
    EXPECT_EQ(put(eight, 0), QStringList{"verliefdeGetallen_soundFout"});
    EXPECT_EQ(eight->position(), home);
    put(six, 0);
    EXPECT_EQ(six->position(), tool->places().at(1)->position());
    EXPECT_EQ(heart(0), 3);

    // Out of a place and off all of them, a tile stays where it was let go.
    const QPointF away = tool->localToGlobal({260, 470});
    drag(centerOf(six), away);
    advance(0.4s);
    EXPECT_EQ(heart(0), 1);
    EXPECT_FALSE(six->container);
    EXPECT_FALSE(six->leftcontainer);
    EXPECT_NEAR(centerOf(six).x(), away.x(), 1);
    saveScreenshot("verliefdeGetallen-pairs");

    // Let go off the page, where the board's bars would hide it, a tile goes back: from a place into that place,
    // from elsewhere to where it was picked up.
    put(six, 1);
    for (const QPointF off : {tool->localToGlobal({-2000, -300}), tool->localToGlobal({1300, 3000})}) {
        drag(centerOf(six), off);
        advance(0.4s);
        EXPECT_TRUE(six->container == tool->places().at(1)) << off.x();
        EXPECT_EQ(six->position(), tool->places().at(1)->position()) << off.x();
    }
    const auto nine = freeTile(9);
    const QPointF picked = nine->position();
    drag(centerOf(nine), tool->localToGlobal({3000, 300}));
    advance(0.4s);
    EXPECT_EQ(nine->position(), picked);
}

TEST_F(VerliefdeGetallen, FivePairsOfTenApplaudUntilAgainAndSilentlyWhenMuted)
{
    UserConfig::locale = "de_DE";
    open();
    const std::vector<std::pair<int, int>> pairs{{1, 9}, {8, 2}, {3, 7}, {6, 4}, {5, 5}};
    QStringList last;
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        put(freeTile(pairs.at(row).first), int(2 * row));
        last = put(freeTile(pairs.at(row).second), int(2 * row + 1));
        EXPECT_EQ(heart(int(row)), 2);
    }
    EXPECT_EQ(last, (QStringList{"verliefdeGetallen_soundApplause", "verliefdeGetallen_tick"}));
    const auto& banner = tool->banner();
    EXPECT_TRUE(banner->visible());
    advance(3.6s);
    EXPECT_NEAR(banner->y(), 150, 10);
    saveScreenshot("verliefdeGetallen-allesGoed-de");
    click(centerOf(tool->resetButton()));
    EXPECT_FALSE(banner->visible());
    advance(0.7s);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(heart(row), 1);

    // A solved pair taken apart and the other four right: no show, until it is whole again.
    click(centerOf(tool->muteToggle()));
    EXPECT_FALSE(tool->sounds()->enabled());
    put(freeTile(1), 0);
    const auto nine = freeTile(9);
    put(nine, 1);
    EXPECT_EQ(heart(0), 2);
    drag(centerOf(nine), tool->localToGlobal({260, 470}));
    EXPECT_EQ(heart(0), 1);
    for (std::size_t row = 1; row < pairs.size(); ++row) {
        put(freeTile(pairs.at(row).first), int(2 * row));
        put(freeTile(pairs.at(row).second), int(2 * row + 1));
    }
    EXPECT_FALSE(banner->visible());
    EXPECT_TRUE(put(nine, 1).isEmpty());
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(heart(0), 2);
    advance(8.5s);
    EXPECT_FALSE(banner->visible());
}

} // namespace
} // namespace vistrel
