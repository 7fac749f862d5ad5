#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "board/transformTool/TransformToolControl.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/pages/DocumentTab.h"
#include "board/view/toolbars/PresentMenuBar.h"
#include "board/view/touchtabletools/TTTRotatingButton.h"
#include "board/view/touchtabletools/TouchTableMenu.h"
#include "boardSupport/ProgramTest.h"
#include "core/config/Config.h"
#include "platform/display/InteractiveObject.h"
#include "platform/input/HitTester.h"
#include "platform/print/PrintJob.h"
#include "platform/system/LocalStore.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/PeriodicSystem/Element.h"
#include "tools/quiz/QuizDocClass_583.h"
#include "tools/quiz/_views/QuizModuleSelection.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QTemporaryDir>

#include <deque>
#include <iostream>
#include <random>
#include <set>

using namespace vistrel;

namespace {

/// A number from the environment, or the fallback.
long long fromEnvironment(const char* name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

/// A run of the random user: the variant, and the seed and length of the run. A user of the tools spends a good part
/// of the run on teaching tools: placing them, playing with them and handling them on the page.
struct Run {
    Variant variant;
    std::uint32_t seed = 12;
    long long actions = 2000;
    bool tools = false;

    friend std::ostream& operator<<(std::ostream& out, const Run& run)
    {
        return out << "variant " << int(run.variant) << " from seed " << run.seed << " for " << run.actions
                   << (run.tools ? " with the tools" : "");
    }
};

/// A user who, from a seed, does whatever comes to mind, with pointer, fingers and keys alone. The runs are those
/// below; VISTREL_RANDOM_SEED and VISTREL_RANDOM_ACTIONS choose another, VISTREL_RANDOM_VERBOSE prints each step.
class RandomUserTest : public ProgramTest, public testing::WithParamInterface<Run> {
protected:
    void SetUp() override
    {
        // The system's print dialog would wait for a person: what the tools print goes to a file.
        PrintJob::answerDialogWith(printed.filePath("printed.pdf"));
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        launch({.variant = GetParam().variant});
        signInAs("ann");
        clickText("Start");
        rest();
    }
    void TearDown() override
    {
        std::cout << "Seed " << seed << ", " << actions << " actions: " << tally.pageChanges << " page changes, "
                  << tally.tabChanges << " tab changes, " << tally.undos << " undos, " << tally.logouts << " logouts\n";
        if (GetParam().tools)
            std::cout << "Seed " << seed << ": " << tally.toolsPlaced << " tools placed (" << tally.placedIds.size()
                      << " kinds), " << tally.toolActions << " actions on tools (" << tally.playedIds.size()
                      << " kinds), " << tally.reopenings << " reopenings\n";
        if (HasFailure()) {
            std::cout << "Seed " << seed << ", the last steps:\n";
            for (const auto& step : steps)
                std::cout << "  " << step << "\n";
        }
    }

    int below(int bound) { return int(random() % std::uint32_t(bound)); }
    QPointF anywhere() { return {double(below(stage->stageWidth())), double(below(stage->stageHeight()))}; }
    QPointF near(QPointF point) { return {point.x() + below(301) - 150, point.y() + below(301) - 150}; }
    void note(std::string step)
    {
        if (verbose)
            std::cout << steps.size() << ": " << step << '\n' << std::flush;
        steps.push_back(std::move(step));
        if (steps.size() > 40 && !verbose)
            steps.pop_front();
    }
    static std::string text(QPointF point) { return QString("(%1, %2)").arg(point.x()).arg(point.y()).toStdString(); }

    bool boardShown() const { return app && app->visible() && app->stage(); }

    /// How often the user reached what the run is meant to stir, counted from what the board shows.
    struct Tally {
        Weak<Document> document;
        Weak<Page> page;
        long long pageChanges = 0;
        long long tabChanges = 0;
        long long undos = 0;
        long long logouts = 0;
        long long toolsPlaced = 0;
        long long toolActions = 0;
        long long reopenings = 0;
        std::set<int> placedIds;
        std::set<int> playedIds;
    } tally;
    void count()
    {
        if (!boardShown() || !app->myDocumentManager)
            return;
        // A switch between tabs or pages that are both still open; a closed or new one does not count.
        const Ref<Document> document = app->myDocumentManager->currentDocument();
        const Ref<Page> page = document && document->pageManager() ? document->pageManager()->currentPage() : nullptr;
        if (document != tally.document) {
            tally.tabChanges += tally.document && document;
            tally.document = document;
        } else if (page != tally.page) {
            tally.pageChanges += tally.page && page;
        }
        tally.page = page;
    }

    /// The objects that answer a press or a click, where a user would aim.
    std::vector<Ref<InteractiveObject>> targets() const
    {
        std::vector<Ref<InteractiveObject>> found;
        for (const auto& object : findAll<InteractiveObject>()) {
            if (object->mouseEnabled() &&
                (object->hasEventListener(MouseEvent::CLICK) || object->hasEventListener(MouseEvent::MOUSE_DOWN)))
                found.push_back(object);
        }
        return found;
    }

    /// Back to the board after a logout, as the user would.
    void signInAgain()
    {
        note("sign in again");
        rest();
        // After a touch the on-screen keyboard comes up beneath the address and may cover the password: the tab key
        // gets there.
        if (!findByText("Start")) {
            fillIn("E-mail address", "ann@school.test");
            key(Keyboard::TAB);
            type("ann-secret\n");
        }
        clickText("Start");
        rest();
    }

    void logOut()
    {
        note("log out");
        ++tally.logouts;
        const auto settings = findByName(Icons::ICONSETTINGS);
        if (!settings)
            return;
        click(settings);
        rest();
        if (pressIfShown("logoutUser"))
            pressIfShown("doorgaan");
    }

    /// Presses the text of the language key where it shows, and lets the program settle.
    bool pressIfShown(const char* key)
    {
        const auto found = findByText(Config::text(key));
        if (found) {
            click(found);
            rest();
        }
        return bool(found);
    }

    /// Among many buttons, those of the pages and tabs are seldom hit by chance: a user goes to them on purpose.
    void turnPageOrTab()
    {
        // Out of the editor or dialog first, which would cover the buttons.
        if (findByText("OK") || findByText("Continue") || findByText("Cancel")) {
            leave();
            advanceFrames();
        }
        Ref<DisplayObject> aim;
        switch (below(5)) {
        case 0:
        case 1:
            aim = findByName(Icons::ICONARROWNEXTPAGE);
            break;
        case 2:
            aim = findByName(Icons::ICONARROWPREVIOUSPAGE);
            break;
        case 3:
            aim = findByName("addDocument");
            break;
        default:
            if (const auto tabs = findAll<DocumentTab>(); !tabs.empty())
                aim = tabs.at(below(int(tabs.size())));
        }
        if (!aim)
            return note("no page or tab button in sight");
        note("turn to " + aim->name().toStdString() + " " + text(centerOf(aim)));
        click(aim);
    }

    /// What a user does to get out of a dialog, an editor or a flyout.
    void leave()
    {
        for (const QString way : {"OK", "Continue", "Cancel"}) {
            if (const auto button = findByText(way)) {
                note("leave by " + way.toStdString());
                return click(button);
            }
        }
        if (const auto close = findByName(Icons::ICONCLOSE)) {
            note("leave by closing");
            return click(close);
        }
        note("leave by escape");
        key(Keyboard::ESCAPE);
    }

    /// The tools on the page in sight, ready for the user.
    std::vector<Ref<StageObjectTool>> readyTools() const
    {
        auto tools = findAll<StageObjectTool>();
        std::erase_if(tools, [](const auto& host) { return !host->tool() || !host->tool()->ready(); });
        return tools;
    }

    /// A point inside the part of the object that can be seen.
    QPointF inside(const Ref<DisplayObject>& object)
    {
        const QRectF box =
            object->getBounds(stage).intersected(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
        if (box.isEmpty())
            return centerOf(object);
        return {box.x() + below(std::max(1, int(box.width()))), box.y() + below(std::max(1, int(box.height())))};
    }

    /// The next tool in the run's order, on the page in sight, as the tools window places it.
    void placeTool()
    {
        if (toolOrder.empty()) {
            toolOrder = TabletToolLoader::ids();
            std::shuffle(toolOrder.begin(), toolOrder.end(), random);
        }
        const int id = toolOrder.at(std::size_t(tally.toolsPlaced) % toolOrder.size());
        note("place tool " + std::to_string(id));
        ++tally.toolsPlaced;
        tally.placedIds.insert(id);
        app->currentDocument()->undoQueue()->addCommand(
            make<CommandToolAdd>(*app, app->currentPage(), id, true, false));
        advance(300ms);
    }

    /// The tools window from the menu; a later click may place one of its tools.
    void openToolsWindow()
    {
        // The button may wait in the flyout of the menu's group for adding.
        if (!findByName(Icons::ICONTOOLS)) {
            if (const auto group = findByName(Icons::ICONIMAGEVIDEO)) {
                click(group);
                rest();
            }
        }
        const auto button = findByName(Icons::ICONTOOLS);
        if (!button)
            return note("no tools button in sight");
        note("open the tools window");
        click(button);
        rest();
    }

    /// Presses, drags, types and opens the tool's own flyouts and settings.
    void playWith(const Ref<StageObjectTool>& host)
    {
        tally.playedIds.insert(host->id());
        const std::string which = "tool " + std::to_string(host->id()) + " ";
        auto own = targets();
        std::erase_if(own, [&](const auto& target) { return !host->contains(target); });
        const int kind = below(7);
        if (kind <= 1 && !own.empty()) {
            const auto& target = own.at(below(int(own.size())));
            note("click in " + which + target->name().toStdString() + " " + text(centerOf(target)));
            click(target);
        } else if (kind == 2) {
            const QPointF from = inside(host);
            const QPointF to = below(2) ? inside(host) : near(from);
            note("drag in " + which + text(from) + " " + text(to));
            drag(from, to, 1 + below(10));
        } else if (kind == 3) {
            const QPointF point = inside(host);
            note("hold in " + which + text(point));
            press(point);
            advance(Duration(200 + below(1500)));
            release(point);
        } else if (kind == 4) {
            static const QStringList words{"7", "Amsterdam", "3,5", "ÆØÅ", "12:30", "\n", "x\b"};
            const QPointF point = inside(host);
            const QString& word = words.at(below(int(words.size())));
            note("type in " + which + text(point) + " " + word.toStdString());
            click(point);
            type(word);
        } else if (kind == 5) {
            const QPointF point = inside(host);
            note("double-click in " + which + text(point));
            doubleClick(point);
        } else {
            const QPointF point = inside(host);
            note("click in " + which + text(point));
            click(point);
        }
    }

    /// Selects the tool and moves, scales, rotates, locks, copies, pastes, deletes or undoes it.
    void handle(const Ref<StageObjectTool>& host)
    {
        tally.playedIds.insert(host->id());
        const std::string which = "tool " + std::to_string(host->id()) + " ";
        key('V');
        const QPointF grip = inside(host);
        note("select " + which + text(grip));
        click(grip);
        advanceFrames();
        const int kind = below(9);
        if (kind <= 1) {
            const QPointF to = below(3) ? near(grip) : anywhere();
            note("move " + which + text(to));
            drag(grip, to, 1 + below(10));
        } else if (kind <= 3) {
            const auto controls = findAll<TransformToolControl>();
            if (controls.empty())
                return note("no frame round " + which);
            const auto& control = controls.at(below(int(controls.size())));
            const QPointF from = centerOf(control);
            if (below(2)) {
                note("press the frame's " + control->name().toStdString() + " " + text(from));
                click(from);
            } else {
                const QPointF to = near(from);
                note("drag the frame's " + control->name().toStdString() + " " + text(from) + " " + text(to));
                drag(from, to, 1 + below(10));
            }
        } else if (kind == 4) {
            note("copy and paste " + which);
            key('C', Qt::ControlModifier);
            key('V', Qt::ControlModifier);
        } else if (kind == 5) {
            note("duplicate " + which);
            key('D', Qt::ControlModifier);
        } else if (kind == 6) {
            note("delete " + which);
            key(Keyboard::DELETE);
        } else if (kind == 7) {
            note("undo");
            ++tally.undos;
            key('Z', Qt::ControlModifier);
        } else {
            note("redo");
            key('Y', Qt::ControlModifier);
        }
    }

    /// Writes the lesson as a save does, and reads it into its tab again as opening it does: it must come back as it
    /// was.
    void saveAndReopen()
    {
        note("save and reopen");
        ++tally.reopenings;
        calmDown();
        const QString saved = documentFile();
        app->currentDocument()->loadSaveDocumentXML()->renderFullScene(Xml::parse(saved), true);
        rest();
        EXPECT_TRUE(waitFor([&] { return !app->currentDocument()->isLoading(); }));
        EXPECT_EQ(documentText(), withoutTime(saved)) << "The lesson as it was reopened in its tab";
    }

    void actOnTools()
    {
        ++tally.toolActions;
        const auto tools = readyTools();
        const int roll = below(1000);
        if (roll < 90 || (tools.empty() && roll < 500)) {
            placeTool();
        } else if (roll < 120) {
            openToolsWindow();
        } else if (tools.empty() || (roll >= 900 && roll < 997)) {
            turnPageOrTab();
        } else if (roll < 640) {
            playWith(tools.at(below(int(tools.size()))));
        } else if (roll < 900) {
            handle(tools.at(below(int(tools.size()))));
        } else {
            saveAndReopen();
        }
        advanceFrames();
    }

    void act()
    {
        if (GetParam().tools && below(2) == 0)
            return actOnTools();
        static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys{
            {'Z', Qt::ControlModifier},
            {'Y', Qt::ControlModifier},
            {'Z', Qt::ControlModifier},
            {'C', Qt::ControlModifier},
            {'V', Qt::ControlModifier},
            {'D', Qt::ControlModifier},
            {'A', Qt::ControlModifier},
            {'G', Qt::ControlModifier},
            {'R', Qt::ControlModifier},
            {'K', Qt::ControlModifier},
            {'J', Qt::ControlModifier},
            {Keyboard::MINUS, Qt::ControlModifier},
            {Keyboard::EQUAL, Qt::ControlModifier},
            {Keyboard::UP, Qt::ControlModifier},
            {Keyboard::DOWN, Qt::ControlModifier | Qt::ShiftModifier},
            {'V', {}},
            {'S', {}},
            {'P', {}},
            {'M', {}},
            {'B', {}},
            {'E', {}},
            {'L', {}},
            {'U', {}},
            {'T', {}},
            {'O', {}},
            {'N', {}},
            {'F', {}},
            {Keyboard::SPACE, {}},
            {Keyboard::BACKSPACE, {}},
            {Keyboard::DELETE, {}},
            {Keyboard::ESCAPE, {}},
            {Keyboard::ENTER, {}},
            {Keyboard::TAB, {}},
            {Keyboard::LEFT, {}},
            {Keyboard::RIGHT, {}},
            {Keyboard::UP, {}},
            {Keyboard::DOWN, {}},
            {Keyboard::HOME, {}},
            {Keyboard::END, {}},
            {Keyboard::PAGE_DOWN, {}},
            {Keyboard::PAGE_UP, {}}};
        static const QStringList words{"a", "Monday", "3,5 + 1.25", "ÆØÅ äöü", "<b>&amp;</b>", "\n", "\"'", "12"};

        // Editors and dialogs fill the screen; a user does not stay in them for long.
        const int roll = findByText("OK") && below(6) == 0 ? 970 : below(1000);
        if (roll < 250) {
            // Named ones are the menus' own buttons, which open flyouts, pages, tabs and the file browser.
            auto all = targets();
            if (below(3) == 0)
                std::erase_if(all, [](const auto& target) { return target->name().isEmpty(); });
            if (all.empty())
                return;
            const auto target = all.at(below(int(all.size())));
            const InteractiveObject& aim = *target;
            note("click " + std::string(typeid(aim).name()) + " " + target->name().toStdString() + " " +
                 text(centerOf(target)));
            click(target);
        } else if (roll < 450) {
            const QPointF point = anywhere();
            const int kind = below(8);
            note((kind == 0 ? "double-click " : kind == 1 ? "hold " : "click ") + text(point));
            if (kind == 0) {
                doubleClick(point);
            } else if (kind == 1) {
                press(point);
                advance(1.5s);
                release(point);
            } else {
                click(point);
            }
        } else if (roll < 600) {
            const QPointF from = anywhere();
            const QPointF to = below(2) ? near(from) : anywhere();
            const int stepCount = 1 + below(12);
            note("drag " + text(from) + " " + text(to) + " in " + std::to_string(stepCount));
            drag(from, to, stepCount);
        } else if (roll < 680) {
            const int fingers = 1 + below(2);
            std::vector<QPointF> points;
            points.reserve(fingers);
            for (int finger = 0; finger < fingers; ++finger)
                points.push_back(anywhere());
            note("touch with " + std::to_string(fingers) + " at " + text(points.front()));
            for (int finger = 0; finger < fingers; ++finger)
                touchBegin(finger, points[finger]);
            for (int step = 0, moves = below(8); step < moves; ++step) {
                for (int finger = 0; finger < fingers; ++finger)
                    touchMove(finger, points[finger] = near(points[finger]));
                advanceFrames();
            }
            for (int finger = 0; finger < fingers; ++finger)
                touchEnd(finger, points[finger]);
        } else if (roll < 860) {
            const auto& [code, modifiers] = keys.at(below(int(keys.size())));
            note("key " + std::to_string(code) + " with " + std::to_string(int(modifiers)));
            tally.undos += code == 'Z' && modifiers == Qt::ControlModifier;
            key(code, modifiers);
        } else if (roll < 880) {
            turnPageOrTab();
        } else if (roll < 950) {
            const QString& word = words.at(below(int(words.size())));
            note("type " + word.toStdString());
            type(word);
        } else if (roll < 970) {
            const QPointF point = anywhere();
            const int lines = below(11) - 5;
            note("wheel " + std::to_string(lines) + " at " + text(point));
            wheel(point, lines);
        } else if (roll < 980) {
            leave();
        } else if (roll < 998) {
            const int milliseconds = below(3000);
            note("wait " + std::to_string(milliseconds) + " ms");
            advance(Duration(milliseconds));
            awaitReplies();
        } else {
            logOut();
        }
        advanceFrames();
    }

    /// Gets out of whatever the user left open: dialogs, flyouts, a text in hand.
    void calmDown()
    {
        for (int round = 0; round < 6; ++round) {
            key(Keyboard::ESCAPE);
            rest();
            closeTouchTableMenu();
            uncoverTheQuestion();
            // Cancel first, and later on, where a cancel only keeps the user in an editor (the quiz maker asks
            // whether to leave it), the way on. Only a button in sight: a press on one that lies under a window or a
            // menu goes to that instead.
            for (const QString& way :
                 round < 3 ? QStringList{"Cancel", "OK"} : QStringList{"Continue", "Cancel", "OK"}) {
                if (const auto button = findByText(way); button && inSight(button)) {
                    click(button);
                    rest();
                    break;
                }
            }
            // A window that a tool opened, such as the file browser, by its close or back button. On the tablet the
            // file browser and the tools window fill the screen, with a close button in the top right corner. A window
            // under another tool stays: a press on its close button would go to the tool over it.
            if (GetParam().tools) {
                if (const auto close = topmost({Icons::ICONCLOSE, "closeButton"})) {
                    pressOnThePage(close);
                } else if (const auto back = findByText("Back"); back && inSight(back)) {
                    pressOnThePage(back);
                }
            }
            // The first look at the classroom connection's wizard closes only from its last page.
            if (findByText(Config::text("gettingStartedTaviro"))) {
                for (int page = 0; page < 30 && !findByText(Config::text("ready")); ++page)
                    pressIfShown("next");
                pressIfShown("ready");
            }
            // A flyout holds back the keys, and escape leaves it open: a press beside it closes it, as for a user.
            if (ZdFlyoutArea::visibleItems() > 0) {
                click({stage->stageWidth() / 2.0, 3});
                rest();
            }
            // Presenting hides the menus, and only the bar's own close button brings them back.
            if (const auto bar = find<PresentMenuBar>()) {
                if (const auto close = bar->find(Icons::ICONCLOSE)) {
                    click(close);
                    rest();
                }
            }
        }
        if (!boardShown())
            signInAgain();
        saveScreenshot("random-user-calm");
    }

    /// The touch table's menu covers the whole board, dialogs and questions of the tools too: out of it first, by its
    /// lowest button on the right, which leads from a category's programs or the information back to the categories,
    /// and from there out of the menu.
    void closeTouchTableMenu()
    {
        for (int press = 0; press < 3; ++press) {
            const auto menu = find<TouchTableMenu>();
            if (!menu)
                return;
            Ref<ZdButton> back;
            for (const auto& button : findAll<ZdButton>()) {
                if (menu->contains(button) && (!back || centerOf(button).x() > centerOf(back).x()))
                    back = button;
            }
            if (back)
                click(back);
            rest();
        }
    }

    /// A tool's question on the page, such as the quiz's before it leaves its results, is answered as a teacher
    /// would: the board holds back its keys while a question is up, so the pointer is chosen from the menu, and a tool
    /// that still covers the question is moved aside.
    void uncoverTheQuestion()
    {
        for (const QString way : {"Continue", "Cancel", "OK"}) {
            const auto button = findByText(way);
            if (!button || !app->mainSystemHolder->contains(button))
                continue;
            if (inSight(button)) {
                if (app->myToolManager->getActiveTool() != ToolManager::TOOLARROW) {
                    app->myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
                    rest();
                }
                return;
            }
            const Ref<InteractiveObject> hit = HitTester::targetAt(*stage, centerOf(button));
            if (!hit)
                continue;
            for (const auto& cover : findAll<StageObjectTool>()) {
                if (!cover->contains(hit) || cover->contains(button))
                    continue;
                app->myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
                const auto layer = cover->parent();
                cover->setX(cover->x() + layer->globalToLocal(QPointF(stage->stageWidth(), 0)).x() -
                            layer->globalToLocal({0, 0}).x());
                rest();
                return;
            }
        }
    }

    /// Presses a button, on the page with the pointer: in the modes for writing and drawing a press on a tool starts a
    /// text or a line there.
    void pressOnThePage(const Ref<DisplayObject>& button)
    {
        if (app->mainSystemHolder->contains(button) && app->myToolManager->getActiveTool() != ToolManager::TOOLARROW) {
            key('V');
            rest();
        }
        click(button);
        rest();
    }

    /// Whether a press in the middle of the object reaches it, a part of it, or the button that it is the label of.
    bool inSight(const Ref<DisplayObject>& object) const
    {
        const Ref<InteractiveObject> hit = HitTester::targetAt(*stage, centerOf(object));
        if (!hit)
            return false;
        const auto container = hit.as<DisplayObjectContainer>();
        const auto parts = object.as<DisplayObjectContainer>();
        return hit == object || (container && container->contains(object)) || (parts && parts->contains(hit));
    }

    /// The one in front of the shown objects with any of these names, of those in sight.
    Ref<DisplayObject> topmost(std::initializer_list<QString> names) const
    {
        const auto shown = shownObjects();
        const auto found = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](const auto& object) {
            return std::ranges::find(names, object->name()) != names.end() && inSight(object);
        });
        return found == shown.rend() ? nullptr : *found;
    }

    /// A mark of its own, so that the lesson is never empty. A field that a tool left with the focus, such as the
    /// sentence of the parsing tools, would take the letter, and the drag would then open the field's full-screen
    /// editor over the menus: a press beside the page takes the focus out of it first, as for a user.
    void markThePage()
    {
        if (stage->focus().is<TextField>()) {
            click({stage->stageWidth() / 2.0, 3});
            rest();
        }
        key('P');
        drag({500, 300}, {700, 420});
        rest();
    }

    QString documentText() { return withoutTime(documentFile()); }

    QString documentFile()
    {
        QString collected;
        collected = app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString(
            {unowned, [&collected](const QString& text) { collected = text; }}, {});
        EXPECT_TRUE(waitFor([&] { return !collected.isEmpty(); }));
        return collected;
    }

    /// The clocks that run with the time of day, and the timers, write where their hands are: between the save and the
    /// reopening time goes on. Their states are left out of the comparison; everything else of them stays in.
    static QString withoutTime(const QString& document)
    {
        static const std::set<int> keepingTime{289, 301, 302, 303, 304, 305, 306, 307, 308, 364,
                                               367, 368, 369, 419, 420, 421, 476, 501, 507};
        static const QRegularExpression tool(
            R"re((<object objectType="externalApplication"[^>]* id="(\d+)"[^>]*>)(.*?)(</object>))re",
            QRegularExpression::DotMatchesEverythingOption);
        QString result;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : tool.globalMatch(document)) {
            if (!keepingTime.contains(match.captured(2).toInt()))
                continue;
            result += document.sliced(done, match.capturedStart() - done) + match.captured(1) + "(its time)" +
                      match.captured(4);
            done = match.capturedEnd();
        }
        return result + document.sliced(done);
    }

    const std::uint32_t seed = std::uint32_t(fromEnvironment("VISTREL_RANDOM_SEED", GetParam().seed));
    const long long actions = fromEnvironment("VISTREL_RANDOM_ACTIONS", GetParam().actions);
    const bool verbose = qEnvironmentVariableIsSet("VISTREL_RANDOM_VERBOSE");
    std::mt19937 random{seed};
    QTemporaryDir printed;
    std::deque<std::string> steps;
    /// The tools in the order in which this run places them, so that each gets its turn.
    std::vector<int> toolOrder;
};

TEST_P(RandomUserTest, NothingBreaksAndTheLessonReopensAsItWasSaved)
{
    for (long long done = 0; done < actions; ++done) {
        if (!boardShown())
            signInAgain();
        act();
        count();
        if (qEnvironmentVariableIsSet("VISTREL_RANDOM_SHOTS") && done % 100 == 0)
            saveScreenshot(QString("random-user-%1").arg(done));
        for (const QString& error : takeUncaughtErrors())
            FAIL() << "Uncaught error: " << error.toStdString();
    }
    note("save and reopen");
    calmDown();
    markThePage();
    saveAs("Random");
    const QString saved = documentText();
    if (verbose)
        std::cout << "Saved " << saved.size() << " characters, " << saved.count("<object") << " objects\n"
                  << std::flush;
    app->logoutUser();
    rest();
    signInAgain();
    ASSERT_NE(documentText(), saved);
    open("Random");
    EXPECT_EQ(documentText(), saved);
}

/// The way back to a calm board, from what the random user once left open.
class CalmDownTest : public RandomUserTest {
protected:
    /// Places the quiz maker and goes to leave it, so that it asks whether to.
    void askToLeaveTheQuizMaker()
    {
        app->currentDocument()->undoQueue()->addCommand(
            make<CommandToolAdd>(*app, app->currentPage(), QuizDocClass_583::ID, true, false));
        ASSERT_TRUE(waitFor([&] { return !readyTools().empty(); }));
        const auto quiz = readyTools().front()->tool().as<QuizDocClass_583>();
        click(quiz->moduleSelection()->tile(0).tile);
        rest();
        click(quiz->moduleSelection()->tile(2).tile);
        rest();
        ASSERT_TRUE(findByText("You are leaving the maker."));
    }
};

// The quiz maker asks before it is left, over its own tool alone, so the menu bar still answers: the touch table's menu
// then covers the whole board, the question too, which a user answers only once the menu is closed.
TEST_P(CalmDownTest, FromTheQuizMakersQuestionUnderTheTouchTableMenu)
{
    ASSERT_NO_FATAL_FAILURE(askToLeaveTheQuizMaker());
    click(findByName(Icons::ICONTOUCHTABLEINVERTED));
    rest();
    ASSERT_TRUE(find<TTTRotatingButton>());
    saveScreenshot("calm-question-under-table-menu");

    calmDown();
    EXPECT_FALSE(find<TouchTableMenu>());
    EXPECT_FALSE(findByText("You are leaving the maker."));
}

// A new block of the sentence parsing tool holds the focus in its sentence, and escape leaves it there: the letter
// that chooses the pencil for the last mark would go into the sentence, and the mark's drag, released over it, would
// open its full-screen editor over the file button.
TEST_P(CalmDownTest, TheLastMarkLeavesAFocusedSentenceAlone)
{
    app->currentDocument()->undoQueue()->addCommand(make<CommandToolAdd>(*app, app->currentPage(), 573, true, false));
    ASSERT_TRUE(waitFor([&] { return !readyTools().empty(); }));
    rest();
    // A press in the block beside its sentence gives the sentence the focus; a press on it would open its editor.
    const auto block = findByName("block1");
    ASSERT_TRUE(block);
    click(block->getBounds(stage).topLeft() + QPointF(10, 10));
    rest();
    const auto sentence = stage->focus().as<TextField>();
    ASSERT_TRUE(sentence);
    const QString typed = sentence->text();
    // The sentence under the end of the mark's drag.
    const auto host = readyTools().front();
    const QPointF shift = QPointF(700, 420) - centerOf(sentence);
    const double scale = host->getBounds(stage).width() / host->getBounds(host->parent()).width();
    host->setX(host->x() + shift.x() / scale);
    host->setY(host->y() + shift.y() / scale);
    rest();

    calmDown();
    markThePage();
    saveScreenshot("calm-last-mark-beside-a-sentence");
    EXPECT_EQ(sentence->text(), typed);
    EXPECT_FALSE(findByText("OK"));
    EXPECT_TRUE(findByName(Icons::ICONNEWFOLDER) && inSight(findByName(Icons::ICONNEWFOLDER)));
}

// The quiz's question before it leaves its results, under another tool: the board holds back its keys while it is up,
// so neither escape nor the letter of the pencil reaches the board, and in text mode the last mark would start a text.
TEST_P(CalmDownTest, AnswersAQuestionThatAnotherToolCovers)
{
    ASSERT_NO_FATAL_FAILURE(askToLeaveTheQuizMaker());
    const auto question = findByText("You are leaving the maker.");
    ASSERT_TRUE(question);
    // Text mode, as the menu chooses it: the key is held back now.
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
    app->currentDocument()->undoQueue()->addCommand(make<CommandToolAdd>(*app, app->currentPage(), 506, true, false));
    ASSERT_TRUE(waitFor([&] { return readyTools().size() == 2; }));
    const auto cover = readyTools().back();
    const auto layer = cover->parent();
    cover->setPosition(cover->position() + layer->globalToLocal(centerOf(question)) -
                       layer->globalToLocal(cover->getBounds(stage).center()));
    rest();
    // The question lies over the tool placed after its own, so the teacher sees why keys do nothing.
    ASSERT_TRUE(inSight(findByText("Continue")));
    ASSERT_TRUE(inSight(findByText("Cancel")));

    calmDown();
    markThePage();
    saveScreenshot("calm-question-under-another-tool");
    EXPECT_FALSE(findByText("You are leaving the maker."));
    EXPECT_EQ(app->myToolManager->getActiveTool(), QString(ToolManager::TOOLPOTLOOD));
    EXPECT_TRUE(findByName(Icons::ICONNEWFOLDER) && inSight(findByName(Icons::ICONNEWFOLDER)));
}

INSTANTIATE_TEST_SUITE_P(Desktop, CalmDownTest, testing::Values(Run{Variant::Desktop, 12, 0, true}));

/// On the tablet, where a press on the page in text mode starts a text and opens its editor over the whole screen.
class CalmDownOnTheTabletTest : public RandomUserTest {
protected:
    Ref<StageObjectTool> addTool(int id)
    {
        const std::size_t before = readyTools().size();
        app->currentDocument()->undoQueue()->addCommand(
            make<CommandToolAdd>(*app, app->currentPage(), id, true, false));
        EXPECT_TRUE(waitFor([&] { return readyTools().size() > before; }));
        return readyTools().back();
    }
};

// A tool's window that another tool covers is out of reach: a press on its close button would go to the tool over it,
// and in text mode open the editor of a new text, round after round, so that the save was never reached. Once in sight,
// it closes, with the pointer: in text mode a press on it, too, would start a text.
TEST_P(CalmDownOnTheTabletTest, LeavesAWindowThatAnotherToolCoversAndClosesItWithThePointer)
{
    addTool(579);
    click(findAll<Element>().front());
    rest();
    const auto close = topmost({"closeButton"});
    ASSERT_TRUE(close);
    const auto cover = addTool(505);
    const auto layer = cover->parent();
    cover->setPosition(cover->position() + layer->globalToLocal(centerOf(close)) -
                       layer->globalToLocal(cover->getBounds(stage).center()));
    rest();
    ASSERT_FALSE(inSight(close));
    key('T');

    const auto shown = [&] {
        const auto objects = shownObjects();
        return std::ranges::find(objects, close) != objects.end();
    };
    calmDown();
    EXPECT_FALSE(findByText("OK"));
    EXPECT_TRUE(shown());
    const auto files = findByName(Icons::ICONNEWFOLDER);
    ASSERT_TRUE(files);
    EXPECT_TRUE(inSight(files));

    cover->setX(cover->x() + stage->stageWidth());
    rest();
    ASSERT_TRUE(inSight(close));
    key('T');
    calmDown();
    EXPECT_FALSE(findByText("OK"));
    EXPECT_FALSE(shown());
}

INSTANTIATE_TEST_SUITE_P(Tablet, CalmDownOnTheTabletTest, testing::Values(Run{Variant::Tablet, 12, 0, true}));

INSTANTIATE_TEST_SUITE_P(All, RandomUserTest,
                         testing::Values(Run{Variant::Desktop}, Run{Variant::Tablet}, Run{Variant::Web}));
INSTANTIATE_TEST_SUITE_P(Tools, RandomUserTest,
                         testing::Values(Run{Variant::Desktop, 12, 600, true}, Run{Variant::Tablet, 1003, 600, true},
                                         Run{Variant::Web, 12, 600, true}));
// Runs that once found a fault. The first ends while presenting, where the menus are hidden; the second with a window
// over the whole of the tablet's screen: the file browser in the release build, the tools window under the sanitizers;
// the third with a bar chart that holds a value that is no number; the fourth leaves a text of two empty bullet lines;
// the fifth a sentence block of three lines typed without the editor; the sixth a percentage square's container dropped
// half over the top of its work area; the seventh in text mode with a tool's window under another tool; the eighth with
// a timeline event whose description begins on a new line; the ninth with a bead string tapped while its row slides
// home; the tenth with the quiz's question before it leaves its results under another tool, which holds back the
// board's keys.
INSTANTIATE_TEST_SUITE_P(Found, RandomUserTest,
                         testing::Values(Run{Variant::Tablet, 7001, 14500}, Run{Variant::Tablet, 1001, 2000, true},
                                         Run{Variant::Web, 3035, 1661, true}, Run{Variant::Web, 4007, 240, true},
                                         Run{Variant::Desktop, 4029, 3800, true},
                                         Run{Variant::Desktop, 4152, 2820, true},
                                         Run{Variant::Tablet, 4150, 1090, true}, Run{Variant::Web, 4127, 1562, true},
                                         Run{Variant::Web, 3041, 2220, true}, Run{Variant::Web, 6107, 4950, true}));

} // namespace
