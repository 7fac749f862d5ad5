/*
 * Builds the panel of search options and keeps the search controller in line with its type boxes
 * and age slider. Each change of a type box ends in reportTypes() and each change of ages in
 * reportAges(), and these write the whole current state rather than a difference. The two boxes
 * for folders and user names are not written from here; their owner reads them through the
 * accessors when a search starts.
 */
#include "plugins/vistrelLoadSave/view/search/SearchBarAdvancedView.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

namespace vistrel {

/// A check box with the icon and title of a kind of file, which takes the pointer as a whole.
class FileTypeRow final : public ZdCheckbox {
public:
    // The base gets an empty title, because icon and title are drawn on _face, which can be tinted
    // and dimmed apart from the box. The white fill makes the row one closed area for the pointer.
    FileTypeRow(const FileTypeModel& type, const Callback<void()>& onChange) : ZdCheckbox({}, onChange), id(type.id)
    {
        graphics().fillRect({0, -2, 200, 25}, BaseStyles::colorWhite);
        if (!type.icon.isEmpty())
            _face->addChild(kit::fittedIcon(type.icon, BaseStyles::colorBlue, {28, 1, 19, 19}));
        // Without an icon the title moves left into its place, from 52 to 25.
        _face->addChild(kit::label(type.title, {type.icon.isEmpty() ? 25.0 : 52.0, 1}));
    }

    void setEnabled(bool enabled)
    {
        setCheckEnabled(enabled);
        _face->setAlpha(enabled ? 1 : 0.4);
    }

    // A disabled row gets no highlight under the pointer.
    void doOver() override { _face->setTint(checkEnabled() ? std::optional(BaseStyles::colorYellow) : std::nullopt); }
    void doOut() override { _face->setTint({}); }
    bool prevent() const override { return false; }

    const int id;

private:
    Ref<Sprite> _face = addChild(make<Sprite>());
};

namespace {

constexpr double INSET = 10;
// One unit inside the inset, which leaves room for the border that addTypeList() draws around the
// list.
constexpr QRectF LIST(INSET + 1, 33, 213, 287);

} // namespace

SearchBarAdvancedView::SearchBarAdvancedView(const Ref<DataController>& data, const Callback<void()>& onSearch)
    : _search(data->searchController())
{
    kit::drawBox(*this, {{}, SIZE}, BaseStyles::colorBlue_15);
    setTabChildren(false);
    addChild(kit::label(kit::text("labelTypeFile"), {INSET, INSET}));
    addTypeList(data->fileTypes());
    _allFolders = addChild(make<ZdCheckbox>(kit::text("labelSearchInAllFolders")));
    _allFolders->setPosition(270, LIST.top());
    _userName = addChild(make<ZdCheckbox>(kit::text("labelSearchForUsername")));
    _userName->setPosition(270, LIST.top() + kit::ROW);

    const auto ageLabel = addChild(kit::label(kit::text("labelAge"), {INSET, 338}));
    const double left = std::ceil(ageLabel->width()) + 2 * INSET;
    // Takes the width that the label leaves, so the label has to be made first.
    _ages = addChild(kit::ageSlider(SIZE.width() - left - INSET, {this, &SearchBarAdvancedView::reportAges}));
    _ages->setPosition(left, 343);
    // Where ages are not used, label and slider are only hidden. The slider must still exist,
    // because clearAges() and reportAges() work through it and then report the full range.
    ageLabel->setVisible(kit::Bridge::useAgeSlider());
    _ages->setVisible(kit::Bridge::useAgeSlider());
    kit::lineUpFromRight({SIZE.width() - INSET, SIZE.height() - INSET - kit::BUTTON},
                         {addChild(kit::button(kit::text("search"), Icons::ICONSEARCH, onSearch))});
    // Comes last, as both calls need the rows and the slider. They also give the controller its
    // first values: all types and all ages.
    selectTypeItemsByID({});
    clearAges();
}

// Defined here, where FileTypeRow is complete; the header only declares it.
SearchBarAdvancedView::~SearchBarAdvancedView() = default;

void SearchBarAdvancedView::addTypeList(const std::vector<FileTypeModel>& types)
{
    constexpr double PITCH = 35;
    const auto rows = make<Sprite>();
    // The number of rows already there sets the position: the first row is at 8, the second at 43.
    // The row for all types is made the same way and therefore takes the first place.
    const auto addRow = [&](const FileTypeModel& type, const Callback<void()>& onChange) {
        auto row = make<FileTypeRow>(type, onChange);
        row->setPosition(8, 8 + rows->numChildren() * PITCH);
        return rows->addChild(row);
    };
    // This row is kept out of _types, so its id never gets into the search. Its callback copies
    // its own state to the rows, then reports once.
    _selectAll = addRow({.title = kit::mainText("selectAll")}, {this, [this] {
                                                                    for (const auto& row : _types)
                                                                        row->setSelected(_selectAll->selected());
                                                                    reportTypes();
                                                                }});
    for (const FileTypeModel& type : types)
        _types.push_back(addRow(type, {this, &SearchBarAdvancedView::reportTypes}));
    // Drawn when all rows are in, so that the background covers the full height, the row for all
    // types included.
    rows->graphics().fillRect({0, 0, LIST.width(), rows->numChildren() * PITCH}, BaseStyles::colorWhite);

    const auto scroll =
        addChild(make<ZdThrowScroll>({.content = rows, .bounds = {{}, LIST.size()}, .useScrollBar = true}));
    scroll->setPosition(LIST.topLeft());
    scroll->activateListeners(true);
    kit::drawBox(*this, scroll->getBounds(this).adjusted(-1, -1, 1, 1));
}

// With {4} only row 4 is checked and all rows are locked, the one for all types too. With {4, 6}
// both are checked and all rows can be changed. An empty list checks everything and locks nothing.
void SearchBarAdvancedView::selectTypeItemsByID(const std::vector<int>& ids)
{
    _selectAll->setEnabled(ids.size() != 1);
    for (const auto& row : _types) {
        row->setSelected(ids.empty() || std::ranges::count(ids, row->id) > 0);
        row->setEnabled(ids.size() != 1);
    }
    reportTypes();
}

// With types 1, 2 and 5, of which 1 and 5 are checked, the controller gets "1,5" and the box for
// all types goes off. Once 2 is checked as well, that box comes on by itself.
void SearchBarAdvancedView::reportTypes()
{
    QStringList ids;
    for (const auto& row : _types) {
        if (row->selected())
            ids << QString::number(row->id);
    }
    _selectAll->setSelected(ids.size() == std::ssize(_types));
    _search->searchTypes = ids.join(',');
}

void SearchBarAdvancedView::clearAges()
{
    _ages->setRange(kit::YOUNGEST, kit::OLDEST);
    // Reported explicitly, so the controller is up to date whether or not setRange() calls back.
    reportAges();
}

void SearchBarAdvancedView::reportAges()
{
    _search->setAge(int(_ages->minValue().value), int(_ages->maxValue().value));
}

void SearchBarAdvancedView::destroy()
{
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
