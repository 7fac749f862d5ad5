/*
 * Builds a column of texts about one file at fixed heights, with rows that move up when an
 * optional one is left out. What belongs to a file sits in _texts and is rebuilt each time, while
 * the heading and list of core objectives are made once and only refilled. showAll() starts with
 * showTitle(), which empties the column, and then adds the rest.
 */
#include "plugins/vistrelLoadSave/view/info/FileDetails.h"

#include "plugins/vistrelLoadSave/view/common/RatingControls.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "plugins/vistrelLoadSave/view/objectives/CoreObjectiveViews.h"

namespace vistrel {

namespace {

constexpr double DESCRIPTION_TOP = 30;
constexpr double DESCRIPTION_HEIGHT = 180;
constexpr double ROWS_TOP = DESCRIPTION_TOP + DESCRIPTION_HEIGHT + 4;
constexpr double ROW_PITCH = 20;
constexpr double VALUE_COLUMN = 160;
// Leaves room for the five rows that addRows() can produce at most, so the objectives stay at 314
// however many rows a file has.
constexpr double OBJECTIVES_TOP = ROWS_TOP + 5 * ROW_PITCH;

} // namespace

FileDetails::FileDetails(const Ref<DataController>& data, double width) : _data(data), _width(width)
{
    // Without core objectives _chips stays null, which is why its uses are guarded.
    if (!data->hasCoreObjectives())
        return;
    addChild(kit::label(kit::text("labelCoreObjectives"), {0, OBJECTIVES_TOP}));
    _chips = addChild(make<SmallCoreObjectiveList>(10));
    _chips->setPosition(TextField::GUTTER, OBJECTIVES_TOP + ROW_PITCH + 4);
}

void FileDetails::showTitle(const Ref<FileModel>& file)
{
    _texts->removeChildren();
    // Emptied here as well, so that a title shown alone does not keep the objectives of the file
    // before it.
    if (_chips)
        _chips->update({});
    if (!file)
        return;
    if (!file->type.icon.isEmpty())
        _texts->addChild(kit::fittedIcon(file->type.icon, BaseStyles::colorBlue, {0, 1, 22, 22}));
    const auto title =
        _texts->addChild(kit::label({}, {kit::BUTTON, 0}, BaseStyles::uiTextFormat().with({.size = 16})));
    kit::setShortened(*title, file->name, {_width - kit::ROW, DESCRIPTION_TOP});
}

void FileDetails::showAll(const Ref<FileModel>& file)
{
    constexpr int MORE_THAN_FITS = 3000;
    // Unlike showTitle(), this needs a file, because its fields are read below.
    showTitle(file);
    const auto description = _texts->addChild(kit::paragraph({}, _width));
    description->setY(DESCRIPTION_TOP);
    // setShortened() lays the text out again for every few characters it removes, so a very long
    // description is cut beforehand to limit the number of passes.
    kit::setShortened(*description, file->description.left(MORE_THAN_FITS), {_width, DESCRIPTION_HEIGHT});
    addRows(*file);
    if (_chips)
        _chips->update(file->coreObjectives);
}

void FileDetails::addRows(const FileModel& file)
{
    const auto stars = _texts->addChild(make<RatingBar>());
    stars->setVisibleBackground(false);
    stars->setPercent(file.globalRating);
    stars->setPosition(VALUE_COLUMN + 8, ROWS_TOP + 1);

    double top = ROWS_TOP;
    const auto addRow = [&](const QString& name, const QString& value) {
        _texts->addChild(kit::label(name, {0, top}));
        kit::setShortened(*_texts->addChild(kit::label({}, {VALUE_COLUMN, top}, BaseStyles::uiTextFormatRegular())),
                          value, {_width - VALUE_COLUMN, ROW_PITCH});
        top += ROW_PITCH;
    };
    // The value is empty because the stars stand in its place. They are fixed at ROWS_TOP, so this
    // has to remain the first row.
    addRow(kit::text("labelRating"), {});
    const bool isExternal = file.externalContentId != 0;
    if (isExternal)
        addRow(kit::text("labelExternalOwner"), _data->getExternalContentTitle(file.externalContentId));
    // The owner is left out only for external content whose first location key contains EXTERNAL.
    // External content without a location still gets the row.
    if (!isExternal || file.location.empty() || !file.location.front().key.contains(SpecialFolderTypes::EXTERNAL))
        addRow(kit::text("labelOwner"), file.owner);
    addRow(kit::text("labelLastEdited") + ':', file.date);
    if (kit::Bridge::useAgeSlider())
        addRow(kit::text("labelAgeSlider"), ageText(kit::text("ageString"), file.minAge, file.maxAge));
}

QString FileDetails::ageText(QString pattern, int minAge, int maxAge)
{
    // Equal ages give a single number, so 8 and 8 become "8". With the pattern "$min-$max", 4 and
    // 20 become "4-17+", since 20 is the value of the slider's last step.
    if (minAge == maxAge)
        return QString::number(minAge);
    return pattern.replace("$min", QString::number(minAge))
        .replace("$max", maxAge > 16 ? "17+" : QString::number(maxAge));
}

void FileDetails::destroy()
{
    destroyAndReset(_chips);
    removeChildren();
}

} // namespace vistrel
