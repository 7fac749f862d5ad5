/*
 * Shows a place-value chart whose column counts the arrows change, and registers the three number
 * tools with the loader. appInit reads the titles from the language, and the title lists then
 * bound both counts. A press or a loaded state sets the counts, and generateColumn() clears both
 * panels and builds them anew. It works in two passes: createPanel() draws the columns and finds
 * the smallest title size needed, then the titles are set again at that size.
 */
#include "tools/getallen/GetalpositieDocClass_372.h"
#include "tools/getallen/GetallenlijnDocClass_371.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/getallen/PlaceColumns.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <algorithm>

namespace vistrel {

namespace {

constexpr double COLUMN_HEIGHT = 464, HEADER = 40, LINE = 3, BUTTON = 27, BUTTON_Y = 480, TITLE_Y = 5;
constexpr double TITLE_SIZE = 16, SMALLEST_TITLE = 8;
constexpr int START_COLUMNS = 3, LEFT = 0, RIGHT = 1;

constexpr QChar SOFT_HYPHEN = u'\u00AD';

/// The ways to set a title: on one line, then on two, broken at a blank or at a soft hyphen of a long compound, the
/// most even break first, then on as many lines as it has breaks.
QStringList layouts(const QString& title)
{
    QString plain = title;
    plain.remove(SOFT_HYPHEN);
    QStringList ways{plain};
    std::vector<std::pair<qsizetype, QString>> breaks;
    for (qsizetype at = 0; at < title.size(); ++at) {
        if (title.at(at) != ' ' && title.at(at) != SOFT_HYPHEN)
            continue;
        // A soft hyphen becomes a real one at the break, while a blank disappears: "tien", soft
        // hyphen, "duizend" gives "tien-" over "duizend", ranked by its longer line, 7.
        QString first = title.left(at) + (title.at(at) == SOFT_HYPHEN ? "-" : "");
        QString second = title.mid(at + 1);
        first.remove(SOFT_HYPHEN);
        second.remove(SOFT_HYPHEN);
        breaks.emplace_back(std::max(first.size(), second.size()), first + '\n' + second);
    }
    // Stable, so that of two equally even breaks the one further left is tried first.
    std::stable_sort(breaks.begin(), breaks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [longest, text] : breaks)
        ways.append(text);
    // Last, every part on a line of its own.
    if (breaks.size() > 1) {
        // With a single break this would only repeat the two-line way above.
        QString parts = title;
        parts.replace(' ', '\n').replace(SOFT_HYPHEN, "-\n");
        ways.append(parts);
    }
    return ways;
}

/// Sets the title as large as its header allows, up to `largest`, so that narrow columns keep their whole names.
/// Gives the size it took.
double fitTitle(TextField& label, const QString& title, double width, double largest)
{
    const double room = width - 2 * LINE - 2 * TextField::GUTTER;
    const double high = HEADER - 2 * LINE;
    const QStringList ways = layouts(title);
    // Size counts before layout: every way is tried at 16 before any at 15, so a broken title at
    // 16 wins over one line at 15. When nothing fits, the label keeps the last way at the smallest
    // size.
    for (double size = largest; size >= SMALLEST_TITLE; --size) {
        for (const QString& text : ways) {
            label.setText(text);
            label.applyFormat({.size = size});
            if (label.textWidth() <= room && label.textHeight() <= high)
                return size;
        }
    }
    return SMALLEST_TITLE;
}

/// A title of the usual size stands where it always did; smaller or broken ones are centred in the header.
void placeTitle(TextField& label)
{
    const bool usual = label.numLines() == 1 && label.defaultTextFormat().size == TITLE_SIZE;
    label.setY(usual ? TITLE_Y : (HEADER - label.textHeight()) / 2 - TextField::GUTTER);
}

} // namespace

void registerGetallen()
{
    TabletToolLoader::add<GetallenlijnDocClass_371>(371);
    TabletToolLoader::add<GetalpositieDocClass_372>(372);
    TabletToolLoader::add<GetalpositieKommaDocClass_373>(373);
}

GetalpositieDocClass_372::GetalpositieDocClass_372()
{
    _languageType = "xml";
    useMenuBar = false;
}

double GetalpositieDocClass_372::boundary() const
{
    return _commaValues ? PlaceColumns::BOUNDARY_WITH_DECIMALS : PlaceColumns::BOUNDARY_WHOLE;
}

void GetalpositieDocClass_372::appInit()
{
    const QString left = lang->get("text1");
    const QString right = lang->get("text2");
    _arrayTitleLeft = PlaceColumns::titles(left);
    _arrayTitleRight = PlaceColumns::titles(right);
    // Tested on the text, since an empty one still gives a list of one empty title.
    _commaValues = !right.isEmpty();
    const bool decimals = _commaValues;
    // On the left side the outer end is the left one, so the previous arrow adds and the next
    // arrow removes; on the right side it is the other way round. Without decimals the left pair
    // moves right, to stay near the boundary at 800.
    _prevButton1 = button("getalspositie_icon_previous", decimals ? 380 : 735, "leftAdd", LEFT, 1);
    _nextButton1 = button("getalspositie_icon_next", decimals ? 420 : 775, "leftRemove", LEFT, -1);
    _prevButton2 = button("getalspositie_icon_previous", 460, "rightRemove", RIGHT, -1);
    _nextButton2 = button("getalspositie_icon_next", 500, "rightAdd", RIGHT, 1);
    _prevButton1->setVisible(!left.isEmpty());
    _nextButton1->setVisible(!left.isEmpty());
    _prevButton2->setVisible(decimals);
    _nextButton2->setVisible(decimals);
    _leftPanel = _app->addChild(make<Sprite>());
    _rightPanel = _app->addChild(make<Sprite>());
    // Columns in the right panel count their x from the boundary, those in the left panel from the
    // chart's left edge.
    _rightPanel->setX(PlaceColumns::BOUNDARY_WITH_DECIMALS);
    _currentColLeft = std::min<int>(START_COLUMNS, int(_arrayTitleLeft.size()));
    _currentColRight = decimals ? std::min<int>(START_COLUMNS, int(_arrayTitleRight.size())) : 0;
    generateColumn();
}

Ref<ZdButton> GetalpositieDocClass_372::button(const char* icon, double x, const char* name, int side, int delta)
{
    const auto made = _app->addChild(
        make<ZdButton>(ZdButton::Options{.width = BUTTON,
                                         .height = BUTTON,
                                         .icon = assetLibrary->instanceClip(icon),
                                         .onClick = {this, [this, side, delta] { change(side, delta); }}}));
    made->setPosition(x, BUTTON_Y);
    made->setName(name);
    return made;
}

void GetalpositieDocClass_372::change(int side, int delta)
{
    // bounded() stops either count at 0 and at the number of titles, so that generateColumn() can
    // index the lists by it.
    if (side == LEFT)
        _currentColLeft = PlaceColumns::bounded(_currentColLeft + delta, int(_arrayTitleLeft.size()));
    else if (_commaValues)
        _currentColRight = PlaceColumns::bounded(_currentColRight + delta, int(_arrayTitleRight.size()));
    generateColumn();
    updateButtons();
}

void GetalpositieDocClass_372::updateButtons()
{
    _nextButton1->setButtonEnabled(_currentColLeft > 0);
    _prevButton1->setButtonEnabled(_currentColLeft < _arrayTitleLeft.size());
    _nextButton2->setButtonEnabled(_currentColRight < _arrayTitleRight.size());
    _prevButton2->setButtonEnabled(_currentColRight > 0);
}

void GetalpositieDocClass_372::generateColumn()
{
    // The left count sets the width on both sides: with decimals, 3 left columns take the full
    // 112, 5 take 460 / 5 = 92, and the right columns follow.
    const double width = PlaceColumns::columnWidth(boundary(), _currentColLeft);
    _titleSize = TITLE_SIZE;
    _titles.clear();
    for (const auto& panel : {_leftPanel, _rightPanel}) {
        panel->graphics().clear();
        while (panel->numChildren() > 0)
            panel->removeChildAt(0)->destroy();
    }
    // Column 0 touches the boundary and later ones go outward: at 800 with a width of 112 they
    // start at 688, 576 and 464.
    for (int k = 0; k < _currentColLeft; ++k)
        createPanel(_leftPanel, _arrayTitleLeft.at(k), boundary() - width - k * width, width);
    if (_commaValues) {
        for (int k = 0; k < _currentColRight; ++k)
            createPanel(_rightPanel, _arrayTitleRight.at(k), k * width, width);
    }
    // All titles of the chart take the size of the one that needs the smallest.
    for (const auto& [label, title] : _titles) {
        // Fitted again from the shared size, because a label may still stand at a larger one, and
        // a title broken in two at 16 may go back to one line at 12.
        fitTitle(*label, title, width, _titleSize);
        placeTitle(*label);
    }
}

void GetalpositieDocClass_372::createPanel(const Ref<Sprite>& panel, const QString& title, double x, double width)
{
    // An empty title still counts as a column but draws nothing, as when the language has no left
    // titles.
    if (title.isEmpty())
        return;
    Graphics& graphics = panel->graphics();
    graphics.lineStyle(LINE, BaseStyles::colorBlue);
    graphics.drawRect(x, 0, width, COLUMN_HEIGHT);
    graphics.moveTo(x, HEADER);
    graphics.lineTo(x + width, HEADER);
    const auto label = panel->addChild(make<TextField>(
        TextField::Options{.format = {.size = TITLE_SIZE, .color = BaseStyles::colorBlue, .align = TextAlign::Center},
                           .width = width,
                           .height = HEADER,
                           .multiline = true,
                           .mouseEnabled = false}));
    label->setX(x);
    _titles.emplace_back(label, title);
    _titleSize = std::min(_titleSize, fitTitle(*label, title, width, TITLE_SIZE));
}

QString GetalpositieDocClass_372::saveState()
{
    // Starts from the loaded state, so that keys this chart does not use survive a save.
    QJsonObject state = _loaded;
    state["currentColLeft"] = _currentColLeft;
    state["currentColRight"] = _currentColRight;
    return jsonObjectToXMLstring(state);
}

void GetalpositieDocClass_372::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (!data.contains("currentColLeft") && !data.contains("currentColRight"))
        return;
    _loaded = data;
    // Needs the titles and panels from appInit: the count is cut to the titles there are, so a
    // saved 9 with 7 titles comes back as 7.
    _currentColLeft = PlaceColumns::bounded(toNumber(data["currentColLeft"]), int(_arrayTitleLeft.size()));
    _currentColRight =
        _commaValues ? PlaceColumns::bounded(toNumber(data["currentColRight"]), int(_arrayTitleRight.size())) : 0;
    generateColumn();
}

void GetalpositieDocClass_372::destroy()
{
    destroyAndReset(_prevButton1, _nextButton1, _prevButton2, _nextButton2, _leftPanel, _rightPanel);
    _arrayTitleLeft.clear();
    _arrayTitleRight.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
