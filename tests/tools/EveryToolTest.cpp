#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdCheckboxColor.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"

#include <QDir>

#include <random>
#include <set>

namespace vistrel {

/// Walks the registry, so a new tool is tested without a line being added here.
class EveryTool : public ToolTest {
protected:
    void playWith(const Ref<StageObjectTool>& host)
    {
        std::mt19937 chance(host->id());
        const QRectF area = host->getBounds(stage).adjusted(2, 2, -2, -2);
        const auto somewhere = [&] {
            std::uniform_real_distribution<> part;
            return area.topLeft() + QPointF{area.width() * part(chance), area.height() * part(chance)};
        };
        for (int move = 0; move < 12; ++move) {
            click(somewhere());
            const QPointF from = somewhere();
            drag(from, somewhere(), 2);
        }
    }

    /// Objects are freed at the next frame.
    void discard(Ref<StageObjectTool> host)
    {
        std::exchange(host, {})->destroy();
        app->currentDocument()->undoQueue()->clearUndoQueue();
        advance(2s);
    }
};

/// One language at a time, so that the languages are walked side by side.
class EveryToolInLocale : public EveryTool, public testing::WithParamInterface<const char*> {};

TEST_P(EveryToolInLocale, HasItsTexts)
{
    ASSERT_FALSE(TabletToolLoader::ids().empty());
    UserConfig::locale = GetParam();
    for (const int id : TabletToolLoader::ids()) {
        const auto host = placeTool(id);
        EXPECT_EQ(shownTexts().filter(LanguageObject::MISSING_MARKER).join(' '), "") << id << ' ' << GetParam();
        if (UserConfig::locale == "en_GB") {
            // As a teacher sees it a moment after placing it: cards dealt, pictures in, fade-ins done.
            (void)waitFor([] { return false; }, 2s);
            saveScreenshot(QString("tool-%1").arg(id));
        }
        host->destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLocale, EveryToolInLocale,
                         testing::Values("da_DK", "de_DE", "en_AU", "en_GB", "en_US", "nb_NO", "nl_BE", "nl_NL",
                                         "sv_SE"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(EveryTool, SurvivesPlayReopensAsItWasAndLeavesNothing)
{
    for (const int id : TabletToolLoader::ids()) {
        SCOPED_TRACE(id);
        auto host = placeTool(id);
        playWith(host);
        // A state may be tidied as it is read; from then on it must hold.
        host = reopen(host);
        const QString state = host->tool()->saveState();
        host = reopen(host);
        EXPECT_EQ(unescape(host->tool()->saveState()), unescape(state));

        const Weak<ToolAppBase> tool = host->tool();
        const Weak<StageObjectTool> placed = host;
        discard(std::exchange(host, {}));
        EXPECT_FALSE(tool || placed);
    }
}

TEST_F(EveryTool, StartsFromADamagedState)
{
    const QString start = R"(<object objectType="externalApplication" saveStateEnabled="true" scaleX="1" scaleY="1" )";
    for (const int id : TabletToolLoader::ids()) {
        for (const QString& state : {QString("<xml/>"), ToolAppBase::jsonObjectToXMLstring(QJsonObject())}) {
            SCOPED_TRACE(id);
            const auto host = onceReady(readTool(start + QString("id='%1'>").arg(id) + escape(state) + "</object>"));
            advance(1s);
            discard(host);
        }
    }
}

/// What a tool keeps of a sample: the JSON of its save state, or the state's text where it holds none.
QJsonValue keptState(const QString& state)
{
    const Xml envelope = Xml::parse(state);
    const QJsonValue json = parseJson(unescape(envelope.child("savedData").attribute("data")));
    return json.isUndefined() ? QJsonValue(state) : json;
}

TEST_F(EveryTool, SavesEverySampleStateBackAsItWasRead)
{
    const QStringList samples = QDir(VISTREL_TEST_DATA).entryList({"*.xml"}, QDir::Files);
    ASSERT_FALSE(samples.isEmpty());
    for (const QString& sample : samples) {
        SCOPED_TRACE(sample.toStdString());
        QFile file(QString(VISTREL_TEST_DATA) + "/" + sample);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString element = QString::fromUtf8(file.readAll());
        const QString stored = unescape(Xml::parse(element).text().trimmed());
        auto host = onceReady(readTool(element));
        advance(1s);
        EXPECT_EQ(keptState(host->tool()->saveState()), keptState(stored));
        host = reopen(host);
        EXPECT_EQ(keptState(host->tool()->saveState()), keptState(stored));
        discard(std::exchange(host, {}));
    }
}

/// A teacher's choice in a tool's own check boxes and radio buttons, also those of the flyouts that its menu opens, is
/// part of what the lesson keeps and shows again, and a change of it, in a tool placed as a start link places it too.
/// The choices of these tools only show or hide parts of the view, which their states leave out.
class EveryToolChoice : public EveryTool {
protected:
    static inline const std::set<int> unsavedChoices{
        402, 538,           // the region names of the simple Europe map; the map keeps no state
        414,                // the globe's turning by itself; the state keeps its angles
        431, 441, 516,      // which letters the tray offers; the state keeps the laid letters
        448,                // whether the points' labels show
        465, 466, 467,      // the odd-one-out quiz keeps no state
        478,                // the times-table game keeps no state
        535, 543, 544, 582, // the races keep no state
    };

    template <class Choice>
    void tryChoices(const Ref<StageObjectTool>& host, std::set<const void*>& tried, int& changes)
    {
        for (const auto& choice : findAll<Choice>()) {
            if (!tried.insert(choice.get()).second || !host->tool()->contains(choice))
                continue;
            const auto lesson = app->currentDocument();
            lesson->noteToolChanges();
            lesson->markSaved();
            const QString before = host->tool()->saveState();
            const bool was = choice->selected();
            click(choice);
            advance(600ms);
            if (choice->selected() == was)
                continue;
            ++changes;
            EXPECT_NE(host->tool()->saveState(), before) << "choice " << choice->name().toStdString();
            lesson->noteToolChanges();
            EXPECT_TRUE(lesson->hasUnsavedChanges()) << "unsaved " << choice->name().toStdString();
        }
    }

    /// Which of the choices in the tool are ticked, shown or not, in the order of the tool's display tree.
    template <class Choice>
    static void ticks(const Ref<DisplayObject>& object, std::vector<std::pair<QString, bool>>& ticked)
    {
        if (const auto choice = object.as<Choice>())
            ticked.emplace_back(choice->name(), choice->selected());
        if (const auto container = object.as<DisplayObjectContainer>())
            for (const auto& child : container->children())
                ticks<Choice>(child, ticked);
    }
    template <class Choice>
    static std::vector<std::pair<QString, bool>> ticks(const Ref<StageObjectTool>& host)
    {
        std::vector<std::pair<QString, bool>> ticked;
        ticks<Choice>(host->tool(), ticked);
        return ticked;
    }

    void tryAllChoices(const Ref<StageObjectTool>& host, std::set<const void*>& tried, int& changes)
    {
        tryChoices<ZdCheckbox>(host, tried, changes);
        tryChoices<ZdCheckboxColor>(host, tried, changes);
        tryChoices<ZdRadioButton>(host, tried, changes);
        tryChoices<ZdRadioButtonBlock>(host, tried, changes);
    }
};

TEST_F(EveryToolChoice, IsKeptByTheLesson)
{
    for (const int id : TabletToolLoader::ids()) {
        if (unsavedChoices.contains(id))
            continue;
        SCOPED_TRACE(id);
        const auto command = make<CommandToolAdd>(*app, app->currentPage(), id, false, false);
        app->currentDocument()->undoQueue()->addCommand(command);
        auto host = onceReady(command->reference().as<StageObjectTool>());
        advance(2s);
        std::set<const void*> tried;
        int changes = 0;
        tryAllChoices(host, tried, changes);
        std::vector<Ref<ZdButton>> menu;
        for (const auto& button : findAll<ZdButton>())
            if (host->tool()->contains(button) && !button->name().isEmpty())
                menu.push_back(button);
        for (const auto& button : menu) {
            if (!button->stage() || !button->visible())
                continue;
            click(button);
            advance(800ms);
            tryAllChoices(host, tried, changes);
            key(Qt::Key_Escape);
            advance(300ms);
        }
        if (changes > 0) {
            const QString state = host->tool()->saveState();
            const Xml element = Xml::parse(host->saveXML());
            EXPECT_EQ(element.attribute("saveStateEnabled"), "true");
            EXPECT_EQ(unescape(element.text().trimmed()), state);
            // Opened again, it shows them as they were chosen.
            const auto boxes = ticks<ZdCheckbox>(host);
            const auto radios = ticks<ZdRadioButton>(host);
            host = reopen(host);
            advance(2s);
            EXPECT_EQ(ticks<ZdCheckbox>(host), boxes);
            EXPECT_EQ(ticks<ZdRadioButton>(host), radios);
        }
        discard(std::exchange(host, {}));
    }
}

using EveryToolOnTablet = OnTablet<EveryTool>;

TEST_F(EveryToolOnTablet, StartsWithItsRowOfControlsOnThePage)
{
    for (const int id : TabletToolLoader::ids()) {
        const auto host = placeTool(id);
        if (const auto row = host->controlsOnStage())
            EXPECT_LE(row->bottom(), app->plainFoot() + 0.5) << id;
        discard(host);
    }
}

} // namespace vistrel
