/*
 * Lays out the save form once and fills it anew for each record. update() keeps the record and
 * copies its values into the controls; nothing flows back until save(), which checks both texts,
 * writes the controls' values into that same record and hands it to the data controller. The
 * objectives' controls exist only if the service has objectives, and _picker tells the other
 * methods whether they do.
 */
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/view/common/FilePreview.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "plugins/vistrelLoadSave/view/objectives/CoreObjectivesEditView.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

namespace vistrel {

namespace {

constexpr double INSET = 10;
constexpr QSizeF PREVIEW(480, 270);
constexpr double FORM_TOP = 32;
// With the values above this is 32 + 270 + 3 = 305, just under the picture.
constexpr double OBJECTIVES_TOP = FORM_TOP + PREVIEW.height() + 3;
/// The room under the form's box, for its two buttons.
constexpr double FOOT = 42;
constexpr int LONGEST_DESCRIPTION = 400;

// The range proposed for a record without ages: EDUP runs from the youngest step to 12, EDUV from
// 12 to the oldest, EDUH has both ends at the oldest, and other groups get the full range.
std::pair<int, int> defaultAges(const QString& targetGroup)
{
    constexpr int SECONDARY_SCHOOL = 12;
    if (targetGroup == "EDUP")
        return {kit::YOUNGEST, SECONDARY_SCHOOL};
    return {targetGroup == "EDUV"   ? SECONDARY_SCHOOL
            : targetGroup == "EDUH" ? kit::OLDEST
                                    : kit::YOUNGEST,
            kit::OLDEST};
}

} // namespace

FileInfoEditView::FileInfoEditView(VistrelLoadSaveDocClass& browser, QSizeF size) : _browser(&browser)
{
    const QRectF box(0, 0, size.width(), size.height() - FOOT);
    graphics().fillRect({0, 0, size.width(), size.height() - INSET}, 0, 0);
    kit::drawBox(*this, box);
    addChild(kit::label(kit::text("labelFileInfo"), {INSET - TextField::GUTTER, 8}));
    _preview = addChild(make<FilePreview>(PREVIEW, browser.pluginBridge()->soundController()));
    _preview->setPosition(size.width() - INSET - PREVIEW.width(), FORM_TOP);
    // Leaves 20 between field and picture: in a form 1000 wide the picture starts at 510, and a
    // field from 10 with width 480 ends at 490.
    const double width = _preview->x() - 3 * INSET;
    _title = addField("tempTitle", "invalidTitle", kit::LONGEST_NAME, {INSET, FORM_TOP, width, kit::BUTTON});
    // After the press that gave the focus, which puts the caret where it fell.
    _title.input->setOnFocusCallback({this, [this] {
                                          // The exchange clears the flag as it reads it, so later
                                          // focus leaves the caret alone.
                                          if (std::exchange(_titleProposed, false))
                                              EventLoop::post({this, &FileInfoEditView::selectTitle});
                                      }});
    // One row lower and one row shorter than the picture, so both end at the same height.
    _description = addField("tempDescription", "invalidDescription", LONGEST_DESCRIPTION,
                            {INSET, FORM_TOP + kit::ROW, width, PREVIEW.height() - kit::ROW});

    const auto ageLabel = addChild(kit::label(kit::text("labelAge"), {INSET - TextField::GUTTER, box.bottom() - 36}));
    const double left = std::ceil(ageLabel->width()) + 2 * INSET;
    _ages = addChild(kit::ageSlider(size.width() - left - INSET));
    _ages->setPosition(left, box.bottom() - 31);
    // The slider is hidden rather than left out, because update() and save() use it for every
    // target group.
    ageLabel->setVisible(kit::Bridge::useAgeSlider());
    _ages->setVisible(kit::Bridge::useAgeSlider());

    _save = addChild(kit::button(kit::text("save"), Icons::ICONSAVE, {this, &FileInfoEditView::save}, 100));
    const auto back = kit::button(kit::mainText("backButton"), Icons::ICONARROWBACK,
                                  {&browser, &VistrelLoadSaveDocClass::closeEditFileInfo}, 100);
    kit::lineUpFromRight({size.width(), box.bottom() + kit::MARGIN}, {_save, addChild(back)});
    if (browser.dataController()->hasCoreObjectives())
        addObjectives(size);
}

FileInfoEditView::Field FileInfoEditView::addField(const QString& placeholderKey, const QString& warningKey,
                                                   int maxChars, const QRectF& box)
{
    const auto input = addChild(make<ZdInputField>(QString(), kit::text(placeholderKey), box.width()));
    // The box's height decides the kind of field: the title's is exactly a button high and stays
    // on one line, the description's is taller.
    if (box.height() > kit::BUTTON)
        input->setMultiline(true, true, box.height());
    input->setPosition(box.topLeft());
    input->setMaxChars(maxChars);
    input->setShowCharCount(true);
    input->setShowMandatory(true);
    input->setUseDelayedChangeCall(false);
    const auto warning = addChild(make<ZdSimpleMessage>({kit::text(warningKey)}));
    warning->setPosition(box.right() + INSET, box.top());
    // The callback is bound to the balloon itself, which is why it can work with a bare pointer.
    // Any edit hides the warning until the next save checks again.
    input->setOnChange({warning, [balloon = warning.get()] { balloon->setVisible(false); }});
    return {input, warning};
}

void FileInfoEditView::addObjectives(QSizeF size)
{
    addChild(kit::label(kit::text("labelCoreObjectives"), {INSET - TextField::GUTTER, OBJECTIVES_TOP}));
    // Tells the list how many whole chips of one row's width fit across the form.
    _chips = addChild(make<SmallCoreObjectiveList>(int((size.width() - 2 * INSET) / kit::ROW)));
    _chips->setPosition(INSET, OBJECTIVES_TOP + 20);
    // Made before the picker and the button, as both get callbacks bound to this flyout.
    _pickerFlyout =
        make<ZdFlyoutArea>({.titleBar = true, .title = kit::text("btnAddCoreObjective"), .closeButton = true});
    _picker = make<CoreObjectivesEditView>(_browser->dataController(),
                                           Callback<void()>{this, &FileInfoEditView::objectivesChanged},
                                           Callback<void()>{_pickerFlyout, &ZdFlyoutArea::close});
    _addObjective =
        addChild(kit::button(kit::text("btnAddCoreObjective"), Icons::ICONPLUS, {_pickerFlyout, &ZdFlyoutArea::open}));
    addChild(_pickerFlyout)->replaceContentArea(_picker);
    _pickerFlyout->setArrowVisible(false);
    // While the flyout is open, the rest of the browser is disabled; closing it must lift that
    // again.
    _pickerFlyout->onOpenCallFunction({this, [this] { kit::disableAllBut(_pickerFlyout->back()); }});
    _pickerFlyout->onCloseCallFunction(&kit::enableAll);
    kit::centre(*_pickerFlyout, size - QSizeF(0, INSET));
}

void FileInfoEditView::objectivesChanged()
{
    _chips->update(_picker->getSelectedItems());
    // Sits where the chips would start while nothing is chosen, and one row lower once there are
    // chips.
    _addObjective->setPosition(INSET, _chips->y() + (_picker->selectedIDs().empty() ? 0 : kit::ROW));
}

void FileInfoEditView::update(const Ref<FileDataModel>& record, const Ref<BitmapData>& picture, const QString& icon)
{
    _record = record;
    _title.input->setText(record->title());
    // An empty title is no proposal, so there is nothing to select at the first focus.
    _titleProposed = !record->title().isEmpty();
    // A field that already has the focus will not report gaining it, so its text is selected here.
    if (const auto stage = _title.input->stage(); stage && stage->focus() == _title.input->textField())
        selectTitle();
    _description.input->setText(record->description);
    _title.warning->setVisible(false);
    _description.warning->setVisible(false);

    const auto [youngest, oldest] = defaultAges(kit::Bridge::getTargetgroup());
    // The group's default comes first and stays if the record's minimum age is 0, which counts as
    // no ages given.
    _ages->setRange(youngest, oldest);
    // A stored file may carry ages that the slider has no step for, such as 1 or 25: they are held at its ends.
    if (record->minAge > 0)
        _ages->setRange(kit::ageStep(record->minAge), kit::ageStep(record->maxAge));
    if (_picker) {
        // A flyout left open for the previous record is closed before its selection is replaced.
        _pickerFlyout->close();
        _picker->setSelectedIDs(record->coreSubjectIDs);
    }

    // Cleared first, so that a record without any picture does not show the last one. The record's
    // own thumbnail goes before the given picture, and that before the icon.
    _preview->clear();
    if (!record->thumbnail.isNull())
        _preview->updatePreview(make<BitmapData>(record->thumbnail));
    else if (picture)
        _preview->updatePreview(picture);
    else if (!icon.isEmpty())
        _preview->showIcon(icon);
    // Undoes the disabling in save(), so each filling of the form allows one save.
    _save->setButtonEnabled(true);
}

void FileInfoEditView::selectTitle()
{
    _titleProposed = false;
    const auto field = _title.input->textField();
    field->setSelection(0, int(field->text().length()));
}

void FileInfoEditView::enableTitle(bool editable)
{
    _title.input->setEnabled(editable);
    _title.input->setAlpha(editable ? 1 : 0.5);
}

void FileInfoEditView::save()
{
    // Both fields are checked before the return below, so two short texts show two warnings at
    // once. The balloons' visibility is itself the result of the check.
    for (const Field* field : {&_title, &_description})
        field->warning->setVisible(field->input->text().size() < kit::SHORTEST_NAME);
    if (!_record || _title.warning->visible() || _description.warning->visible())
        return;
    // Disabled before the record is sent, so that a second press cannot save it twice.
    _save->setButtonEnabled(false);
    _record->setTitle(_title.input->text());
    _record->description = _description.input->text();
    // Read even when the slider is hidden, in which case the range that update() set is stored.
    _record->minAge = int(_ages->minValue().value);
    _record->maxAge = int(_ages->maxValue().value);
    if (_picker)
        _record->coreSubjectIDs = _picker->selectedIDs();
    _browser->dataController()->saveFile(_record);
}

void FileInfoEditView::destroy()
{
    // Only the reference is dropped; the record itself may still be in use by whoever passed it
    // in.
    _record.reset();
    // The picker is content of the flyout and no direct child of this view, so it is destroyed
    // separately, before the children.
    destroyAndReset(_picker);
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
