#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/library/SimpleButton.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/info/ZdInfoViewer.h"
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"
#include "widgets/ui/links/ZdBaseButton.h"
#include "widgets/ui/windows/ZdSlideout.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QPainterPath>
#include <cstdint>
#include <map>
#include <set>

namespace vistrel {
namespace {

/// Where a walk puts the tool: its scale, and the edge of the page that it stands against.
struct Placement {
    enum class Edge : std::uint8_t { Left, Right, Top, Bottom };
    bool largest;
    Edge edge;
};

constexpr double SMALLEST = 0.5, LARGEST = 2;
/// What a measure may be off by before it counts: anti-aliasing and rounding of layouts.
constexpr double SLACK = 1;

QRectF onStage(const DisplayObject& object, const QRectF& local)
{
    return QPolygonF({object.localToGlobal(local.topLeft()), object.localToGlobal(local.topRight()),
                      object.localToGlobal(local.bottomRight()), object.localToGlobal(local.bottomLeft())})
        .boundingRect();
}

bool within(const QRectF& inner, const QRectF& outer, double slack = SLACK)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

QString describe(const QRectF& rect)
{
    return QString("(%1,%2 %3×%4)")
        .arg(rect.x(), 0, 'f', 0)
        .arg(rect.y(), 0, 'f', 0)
        .arg(rect.width(), 0, 'f', 0)
        .arg(rect.height(), 0, 'f', 0);
}

template <class T>
Ref<T> ancestor(const Ref<DisplayObject>& object)
{
    for (Ref<DisplayObject> up = object->parent(); up; up = up->parent()) {
        if (const auto found = up.as<T>())
            return found;
    }
    return {};
}

bool isInside(const Ref<DisplayObject>& object, const Ref<DisplayObject>& container)
{
    for (Ref<DisplayObject> up = object; up; up = up->parent()) {
        if (up == container)
            return true;
    }
    return false;
}

/// What of the field's text is drawn, on the stage: its characters, blanks left out.
std::optional<QRectF> ink(const TextField& field)
{
    std::optional<QRectF> drawn;
    const QString text = field.text();
    for (int index = 0; index < std::min<int>(int(text.size()), 2000); ++index) {
        if (text[index].isSpace())
            continue;
        if (const auto box = field.getCharBoundaries(index)) {
            const QRectF shown = onStage(field, *box);
            drawn = drawn ? drawn->united(shown) : shown;
        }
    }
    return drawn;
}

/// The letters of the field's text as they lie on the stage, turned with it: each character's box without the room
/// above the capitals and below the letters, where the lines of a paragraph meet.
QPainterPath letterShapes(const TextField& field)
{
    QPainterPath shapes;
    shapes.setFillRule(Qt::WindingFill);
    const QString text = field.text();
    for (int index = 0; index < std::min<int>(int(text.size()), 2000); ++index) {
        if (text[index].isSpace())
            continue;
        if (const auto box = field.getCharBoundaries(index)) {
            const QRectF band = box->adjusted(0, box->height() * 0.2, 0, -box->height() * 0.2);
            shapes.addPolygon(
                QPolygonF({field.localToGlobal(band.topLeft()), field.localToGlobal(band.topRight()),
                           field.localToGlobal(band.bottomRight()), field.localToGlobal(band.bottomLeft())}));
            shapes.closeSubpath();
        }
    }
    return shapes;
}

/// Whether the field is drawn turned on the stage, so that the upright boxes round its characters take in more.
bool turned(const TextField& field)
{
    const QTransform toStage = field.concatenatedMatrix();
    return std::abs(toStage.m12()) > 1e-6 || std::abs(toStage.m21()) > 1e-6;
}

/// The part of the stage that masks and scroll rectangles above the object leave open; none if nothing cuts it.
std::optional<QRectF> clipOf(const Ref<DisplayObject>& object)
{
    std::optional<QRectF> open;
    for (Ref<DisplayObject> up = object; up; up = up->parent()) {
        std::optional<QRectF> cut;
        if (const auto mask = up->mask())
            cut = mask->parent() ? mask->getBounds(mask->stage())
                  : up->parent() ? onStage(*up->parent(), mask->matrix().mapRect(mask->getBounds(mask)))
                                 : std::optional<QRectF>();
        else if (const auto scroll = up->scrollRect())
            cut = onStage(*up, QRectF(scroll->topLeft(), scroll->size()));
        if (cut)
            open = open ? open->intersected(*cut) : *cut;
    }
    return open;
}

/// One text as the walk sees it.
struct ShownText {
    Ref<TextField> field;
    QRectF drawn;
    /// Whether a mask or scroll rectangle cuts it: a list's rows are meant to be cut at its ends.
    bool cut = false;
    /// The view it belongs to: a flyout, an alert or the tool; texts of different views may lie over each other.
    const void* view = nullptr;
};

/// Faults that the walk finds and that are still open, by tool and by what the fault says. Each one that is mended
/// leaves this list; a fault that is not in it fails the walk.
const std::multimap<int, QString> STILL_OPEN = {};

bool stillOpen(int id, const QString& fault)
{
    const auto [from, to] = STILL_OPEN.equal_range(id);
    return std::any_of(from, to, [&](const auto& known) { return fault.contains(known.second); });
}

/// Opens what every button of every tool opens, in two languages, at two sizes and against each edge of the page,
/// and holds each view to the rules of the house: on the page, every label whole in its box, no text over another.
class EveryView : public ToolTest {
protected:
    /// The page as it shows between the bars.
    QRectF page() const
    {
        const double top = Config::topBarMenuSize;
        const QRectF between(0, top, stage->stageWidth(), stage->stageHeight() - top - app->getMenuBarHeight());
        return between.intersected(onStage(*app->mainSystemHolder, app->myZoomPan->currentSectorRectangle()));
    }

    /// Scales the tool and moves it against the edge.
    void place(const Ref<StageObjectTool>& host, const Placement& placement)
    {
        host->setScale(1);
        const QRectF natural = host->getBounds(stage);
        double scale = SMALLEST;
        if (placement.largest && !natural.isEmpty())
            scale = std::min(LARGEST, std::min(page().width() / natural.width(), page().height() / natural.height()));
        host->setScale(std::max(scale, 0.05));
        const QRectF now = host->getBounds(stage);
        QPointF to = page().center() - QPointF(now.width(), now.height()) / 2;
        switch (placement.edge) {
        case Placement::Edge::Left:
            to.setX(page().left() - now.width() * beyond);
            break;
        case Placement::Edge::Right:
            to.setX(page().right() - now.width() * (1 - beyond));
            break;
        case Placement::Edge::Top:
            to.setY(page().top() - now.height() * beyond);
            break;
        case Placement::Edge::Bottom:
            to.setY(page().bottom() - now.height() * (1 - beyond));
            break;
        }
        const auto parent = host->parent();
        host->setPosition(host->position() + parent->globalToLocal(to) - parent->globalToLocal(now.topLeft()));
        advance(500ms);
    }

    /// The tool's buttons that a teacher can reach, outermost only.
    std::vector<Weak<DisplayObject>> buttonsOf(const Ref<StageObjectTool>& host) const
    {
        std::vector<Weak<DisplayObject>> buttons;
        for (const auto& object : shownObjects()) {
            if (!isInside(object, host) || !pressable(object))
                continue;
            if (std::ranges::any_of(
                    buttons, [&](const auto& outer) { return outer && isInside(object, Ref<DisplayObject>(outer)); }))
                continue;
            buttons.emplace_back(object);
        }
        return buttons;
    }

    static bool pressable(const Ref<DisplayObject>& object)
    {
        if (const auto button = object.as<ZdButton>())
            return button->buttonEnabled();
        if (const auto button = object.as<SimpleButton>())
            return button->enabled();
        return bool(object.as<ZdBaseButton>());
    }

    /// Whether a press at the middle of the object reaches it.
    bool reachable(const Ref<DisplayObject>& object) const
    {
        const QRectF bounds = object->getBounds(stage);
        if (bounds.isEmpty() || !page().contains(bounds.center()))
            return false;
        const auto under = stage->getObjectsUnderPoint(bounds.center());
        return !under.empty() && isInside(under.back(), object);
    }

    /// Whether the middle of the button lies on the page under another part of its own tool.
    bool coveredByItsTool(const Ref<DisplayObject>& button, const Ref<StageObjectTool>& host) const
    {
        const QPointF middle = button->getBounds(stage).center();
        const auto under = stage->getObjectsUnderPoint(middle);
        return page().contains(middle) && !under.empty() && isInside(under.back(), host) &&
               !isInside(under.back(), button);
    }

    /// Turns the wheel over the list that has scrolled the button out of sight, as a teacher does, until its middle
    /// shows; it stops where a turn moves nothing.
    void scrollIntoView(const Ref<DisplayObject>& button)
    {
        for (int turns = 0; turns < 40; ++turns) {
            const auto clip = clipOf(button);
            const QPointF middle = button->getBounds(stage).center();
            if (!clip || clip->contains(middle) || !page().contains(clip->center()) || middle.x() < clip->left() ||
                middle.x() > clip->right())
                return;
            wheel(clip->center(), middle.y() > clip->bottom() ? -1 : 1);
            advance(300ms);
            if (button->getBounds(stage).center() == middle)
                return;
        }
    }

    /// A window of the bars, such as the media browser that a tool asks for a picture or a sound: it stands over its
    /// button in the menu bar wherever the tool lies, as when the teacher opens it there.
    bool ofTheBars(const Ref<DisplayObject>& object) const
    {
        return object.as<ZdFlyoutArea>() && object->parent() == stage &&
               app->menubar->getBounds(stage).contains(object->localToGlobal({}));
    }

    static bool isView(const Ref<DisplayObject>& object)
    {
        // A closed panel shows nothing outside its own area.
        if (const auto panel = object.as<ZdSlideout>())
            return panel->isOpen();
        return object.as<ZdFlyoutArea>() || object.as<ZdWindowPanel>() || object.as<ZdInfoDialog>() ||
               object.as<ZdLoadSaveToolfileDialog>() || object.as<ZdInfoViewer>();
    }

    /// The open views: flyouts, windows, dialogs and alerts.
    std::set<const void*> openViews() const
    {
        std::set<const void*> views;
        for (const auto& object : shownObjects()) {
            if (isView(object))
                views.insert(object.get());
        }
        if (ZdAlert::alertVisible())
            views.insert(&alertView);
        return views;
    }

    /// The outermost view that holds the object; none for what lies on the page itself.
    const void* viewOf(const Ref<DisplayObject>& object) const
    {
        if (ZdAlert::holds(object))
            return &alertView;
        const void* view = nullptr;
        for (Ref<DisplayObject> up = object->parent(); up; up = up->parent()) {
            if (isView(up))
                view = up.get();
        }
        return view;
    }

    std::vector<ShownText> textsOf(const Ref<StageObjectTool>& host) const
    {
        std::vector<ShownText> texts;
        for (const auto& field : findAll<TextField>()) {
            if (field->length() == 0)
                continue;
            const void* view = viewOf(field);
            if (!view && !isInside(field, host))
                continue;
            auto drawn = ink(*field);
            if (!drawn)
                continue;
            const auto clip = clipOf(field);
            if (clip) {
                if (!clip->intersects(*drawn))
                    continue;
                if (!within(*drawn, *clip))
                    drawn = drawn->intersected(*clip);
            }
            texts.push_back({field, *drawn, clip && !within(*ink(*field), *clip), view ? view : host.get()});
        }
        return texts;
    }

    /// What of a view shows on the stage: a chooser closed inside it takes no room, nor what a list scrolls out of it.
    QRectF shownBounds(const Ref<DisplayObject>& view) const
    {
        QRectF shown;
        for (const auto& object : shownObjects()) {
            // The innermost shown objects: a parent's bounds would take its hidden children in.
            const auto container = object.as<DisplayObjectContainer>();
            if (!isInside(object, view) || (container && container->numChildren() > 0))
                continue;
            const QRectF bounds = object->getBounds(stage);
            const auto clip = clipOf(object);
            shown |= clip ? bounds.intersected(*clip) : bounds;
        }
        return shown;
    }

    /// Every fault in what shows now, one line each.
    QStringList faults(const Ref<StageObjectTool>& host) const
    {
        QStringList found;
        const QRectF toolBounds = host->getBounds(stage);
        // A window of the bars may stand over them, within the screen.
        const QRectF screen({}, QSizeF(stage->stageWidth(), stage->stageHeight()));
        std::set<const void*> barWindows;
        for (const auto& object : shownObjects()) {
            if (!isView(object))
                continue;
            if (ofTheBars(object))
                barWindows.insert(object.get());
            // A box's frame and shadow may reach a pixel or two past the tool that it stands on.
            const QRectF box = shownBounds(object);
            const QRectF room = barWindows.contains(object.get()) ? screen : page();
            if (!within(box, room, 2.5))
                found << QString(object.as<ZdFlyoutArea>() ? "a flyout " : "a window ") + describe(box) +
                             " leaves the page " + describe(room);
        }
        const auto texts = textsOf(host);
        for (const auto& text : texts) {
            const TextField& field = *text.field;
            const QString quoted = '"' + field.text().left(40) + '"';
            // A line's box reaches above its capitals.
            const QRectF glyphs = text.drawn.adjusted(0, text.drawn.height() * 0.15, 0, 0);
            // Of a tool dragged over the edge, its own texts go with it; what it opens may not.
            if (!within(glyphs, barWindows.contains(text.view) ? screen : page()) &&
                (text.view != host.get() || beyond == 0))
                found << quoted + " " + describe(text.drawn) + " leaves the page";
            if (text.view == host.get() && host->tool()->useFixedBounds() && !within(glyphs, toolBounds))
                found << quoted + " " + describe(text.drawn) + " sticks out of the tool " + describe(toolBounds);
            if (field.text().contains("/!\\"))
                found << quoted + " is a text that the language file lacks";
            if (text.cut || field.type() == TextFieldType::Input)
                continue;
            // The text starts past the gutter and is cut at the box, measured unscaled.
            const QSizeF box = text.field->getBounds(text.field).size();
            if (field.autoSize() == AutoSize::None && !field.wordWrap() &&
                field.textWidth() + TextField::GUTTER > box.width() + SLACK)
                found << quoted + QString(" needs %1 of its field's %2").arg(field.textWidth()).arg(box.width());
            if (field.textHeight() + TextField::GUTTER > box.height() + SLACK && field.maxScrollV() > 1)
                found << quoted + QString(" is cut: %1 lines do not fit").arg(field.maxScrollV() - 1);
            if (const auto button = ancestor<ZdButton>(text.field)) {
                const QRectF face = onStage(*button, {0, 0, button->buttonWidth(), button->buttonHeight()});
                if (!within(text.drawn, face))
                    found << quoted + " " + describe(text.drawn) + " spills out of its button " + describe(face);
                if (button->text() != button->getButtonText() && !button->text().isEmpty())
                    found << '"' + button->text() + "\" is shortened to \"" + button->getButtonText() + '"';
            }
        }
        for (size_t a = 0; a < texts.size(); ++a) {
            for (size_t b = a + 1; b < texts.size(); ++b) {
                if (texts[a].view != texts[b].view || isInside(texts[a].field, texts[b].field) ||
                    isInside(texts[b].field, texts[a].field))
                    continue;
                // A character's box is as high as its line, with room above the capitals and below the letters:
                // lines that stand close overlap there, but their letters do not.
                const auto letters = [](const QRectF& box) {
                    return box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.2);
                };
                QRectF both = letters(texts[a].drawn).intersected(letters(texts[b].drawn));
                // Turned texts, such as the value printed twice on a tilted banknote, meet only where their letters
                // do, not where the upright boxes round them do.
                if (both.width() > 2 && both.height() > 2 && (turned(*texts[a].field) || turned(*texts[b].field))) {
                    const auto shown = [](const ShownText& text) {
                        QPainterPath drawn;
                        drawn.addRect(text.drawn);
                        return letterShapes(*text.field).intersected(drawn);
                    };
                    both = shown(texts[a]).intersected(shown(texts[b])).boundingRect();
                }
                // A copy under a text is its shadow or outline.
                const bool copy = texts[a].field->text() == texts[b].field->text() &&
                                  both.width() > std::min(texts[a].drawn.width(), texts[b].drawn.width()) / 2;
                if (both.width() <= 2 || both.height() <= 2 || copy || layered(*texts[a].field, *texts[b].field) ||
                    hidden(texts[a].field, texts[b].field, both.center()))
                    continue;
                found << '"' + texts[a].field->text().left(30) + "\" and \"" + texts[b].field->text().left(30) +
                             "\" lie over each other at " + describe(both);
            }
        }
        return found;
    }

    /// Texts in one box are drawn over each other on purpose: a shadow, an outline, lit segments over unlit ones.
    static bool layered(const TextField& one, const TextField& other)
    {
        const QRectF a = onStage(one, one.getBounds(&one)), b = onStage(other, other.getBounds(&other));
        return std::abs(a.left() - b.left()) <= SLACK && std::abs(a.top() - b.top()) <= SLACK &&
               std::abs(a.width() - b.width()) <= SLACK && std::abs(a.height() - b.height()) <= SLACK;
    }

    /// Whether something other than text lies between the two at that point, as a card over the cards of a pile.
    bool hidden(const Ref<TextField>& one, const Ref<TextField>& other, QPointF point) const
    {
        const auto under = stage->getObjectsUnderPoint(point);
        const auto first =
            std::ranges::find_if(under, [&](const auto& object) { return object == one || object == other; });
        if (first == under.end())
            return false;
        for (auto between = std::next(first); between != under.end(); ++between) {
            if (*between == one || *between == other)
                return false;
            if (!between->template as<TextField>())
                return true;
        }
        return false;
    }

    /// Closes the views that a press opened: flyouts, and alerts by their last button, which is the one that
    /// changes nothing.
    void closeViews()
    {
        for (int tries = 0; ZdAlert::alertVisible() && tries < 4; ++tries) {
            auto buttons = findAll<ZdButton>();
            std::erase_if(buttons, [](const auto& button) { return !ZdAlert::holds(button); });
            if (buttons.empty())
                break;
            click(buttons.back());
            advance(300ms);
        }
        ZdFlyoutArea::hideAll();
        // A tool's information window stays open over its tool, and its bar, until it is closed.
        for (const auto& viewer : findAll<ZdInfoViewer>())
            if (viewer->windowOpen())
                viewer->closeWindow(false);
        advance(300ms);
    }

    static QString viewName(const Ref<DisplayObject>& button, int index)
    {
        QString label;
        if (const auto zd = button.as<ZdButton>())
            label = zd->text();
        if (label.isEmpty())
            label = button->name();
        label = label.toLower().replace(QRegularExpression("[^a-z0-9]+"), "-");
        label.remove(QRegularExpression("^-+|-+$"));
        return label.isEmpty() || label.size() > 30 ? QString("button%1").arg(index) : label;
    }

    /// Walks one tool in one placement. Faults are gathered by what they say, so that each is told once.
    void walk(int id, const Placement& placement, bool screenshots, std::map<QString, QStringList>& found)
    {
        auto host = placeTool(id);
        place(host, placement);
        const QString where = QString("%1 %2 %3 %4")
                                  .arg(id)
                                  .arg(UserConfig::locale)
                                  .arg(placement.largest ? "largest" : "smallest")
                                  .arg(std::array{"left", "right", "top", "bottom"}[int(placement.edge)]);
        for (const QString& fault : faults(host))
            if (!stillOpen(id, fault))
                found[QString::number(id) + ": " + fault] << where;
        auto buttons = buttonsOf(host);
        // A press may change the tool's view and take the buttons after it away, as a card type that lays the cards
        // out anew, or leave a list open over them: a fresh tool in the same place then shows them again, in the same
        // order.
        bool pressed = false;
        const auto afresh = [&] {
            if (host->stage())
                host->destroy();
            host = placeTool(id);
            place(host, placement);
            buttons = buttonsOf(host);
            pressed = false;
        };
        std::set<QString> named;
        for (size_t index = 0; index < buttons.size(); ++index) {
            const auto standing = [&] { return buttons[index] && Ref<DisplayObject>(buttons[index])->stage(); };
            if (!standing())
                afresh();
            if (index >= buttons.size() || !standing())
                continue;
            Ref<DisplayObject> button(buttons[index]);
            scrollIntoView(button);
            if (!reachable(button) && pressed && coveredByItsTool(button, host)) {
                afresh();
                if (index >= buttons.size() || !standing())
                    continue;
                button = Ref<DisplayObject>(buttons[index]);
                scrollIntoView(button);
            }
            if (!reachable(button))
                continue;
            const auto before = openViews();
            const QString name = viewName(button, int(index));
            click(button);
            pressed = true;
            advance(700ms);
            if (!host->tool() || !host->stage()) {
                afresh();
                continue;
            }
            const auto after = openViews();
            if (std::ranges::includes(before, after))
                continue;
            for (const QString& fault : faults(host))
                if (!stillOpen(id, fault))
                    found[QString::number(id) + " after \"" + name + "\": " + fault] << where;
            if (screenshots && named.insert(name).second)
                saveScreenshot(QString("tool-%1-%2%3").arg(id).arg(name, screenshotSuffix));
            closeViews();
        }
        host->destroy();
        app->currentDocument()->undoQueue()->clearUndoQueue();
        advance(300ms);
        takeUncaughtErrors();
    }

    static inline const char alertView = 0;
    /// How much of each tool the walk drags past the edge of the page.
    double beyond = 0;
    /// Tells apart the screenshots of walks in other languages or on other stages.
    QString screenshotSuffix;
};

/// The tools are walked in three shares side by side: every third tool of the registry in each.
class EveryViewShare : public EveryView, public testing::WithParamInterface<int> {};

TEST_P(EveryViewShare, LiesOnThePageWithEveryLabelWholeAndNoTextOverAnother)
{
    // The whole walk takes about seven minutes under the sanitizers, so by default each tool is walked in two
    // placements. VISTREL_EVERY_VIEW=1 walks every placement; a list of ids, such as VISTREL_EVERY_VIEW=508,519,
    // walks only those tools. VISTREL_EVERY_VIEW_LOCALES=en_GB,nl_NL walks those languages in place of English and
    // German, the first with screenshots, and VISTREL_EVERY_VIEW_STAGE=1280x800 sets the size of the stage.
    const bool whole = qEnvironmentVariableIsSet("VISTREL_EVERY_VIEW");
    const QString only = qEnvironmentVariable("VISTREL_EVERY_VIEW");
    QStringList locales = qEnvironmentVariable("VISTREL_EVERY_VIEW_LOCALES").split(',', Qt::SkipEmptyParts);
    if (locales.isEmpty())
        locales = {"en_GB", "de_DE"};
    if (const QStringList size = qEnvironmentVariable("VISTREL_EVERY_VIEW_STAGE").split('x'); size.size() == 2) {
        resize({size[0].toInt(), size[1].toInt()});
        advance(1s);
        screenshotSuffix = '-' + size.join('x');
    }
    if (locales.first() != "en_GB")
        screenshotSuffix += '-' + locales.first();
    std::vector<Placement> placements = {{false, Placement::Edge::Right}, {true, Placement::Edge::Bottom}};
    // VISTREL_EVERY_VIEW_BEYOND=1 drags each tool a third of the way past its edge of the page, as a teacher does
    // who pulls it aside.
    beyond = qEnvironmentVariableIsSet("VISTREL_EVERY_VIEW_BEYOND") ? 1.0 / 3 : 0;
    if (whole) {
        placements.clear();
        for (const bool largest : {false, true})
            for (const auto edge :
                 {Placement::Edge::Left, Placement::Edge::Right, Placement::Edge::Top, Placement::Edge::Bottom})
                placements.push_back({largest, edge});
    }
    std::map<QString, QStringList> found;
    const std::vector<int> ids = TabletToolLoader::ids();
    for (size_t at = 0; at < ids.size(); ++at) {
        const int id = ids[at];
        if (int(at % 3) != GetParam() || (whole && only != "1" && !only.split(',').contains(QString::number(id))))
            continue;
        for (const QString& locale : locales) {
            UserConfig::locale = locale;
            for (size_t index = 0; index < placements.size(); ++index)
                walk(id, placements[index], index == 0 && locale == locales.first(), found);
        }
    }
    QStringList report;
    for (const auto& [fault, where] : found)
        report << fault + "  [" + where.first() +
                      (where.size() > 1 ? QString(" and %1 more]").arg(where.size() - 1) : "]");
    EXPECT_EQ(report.join('\n'), "");
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryViewShare, testing::Values(0, 1, 2));

} // namespace
} // namespace vistrel
