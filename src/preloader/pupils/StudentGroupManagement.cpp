/*
 * Lists the schools in a flyout under a button and runs a dialog that adds one by its code.
 * Opening the flyout rebuilds its rows from the shared studentGroups, and the last row leads to
 * the dialog, which is laid over the whole stage. OK or Enter starts an asynchronous lookup; its
 * reply either passes a key to the controller and closes the dialog or turns the title into an
 * error. _veil also tells whether the dialog is open: _dialog, _dialogTitle and _code are to be
 * used only while it is set.
 */
#include "preloader/pupils/StudentGroupManagement.h"

#include "core/loaders/LoaderPool.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/system/Desktop.h"
#include "preloader/StudentGroupController.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"

namespace vistrel::preloader {

using namespace BaseStyles;

namespace {

constexpr QRectF DIALOG(0, 0, 300, 190);

} // namespace

StudentGroupManagement::StudentGroupManagement(const Ref<PreloaderSharedConfig>& shared) : _shared(shared)
{
    const auto toggle = [this] {
        // Rebuilt before the toggle, so the flyout never opens on rows from an earlier state of
        // the list.
        updateSchools();
        _flyout->toggleVisibility();
    };
    _button =
        addChild(make<ZdButton>({.width = 27, .icon = PreloaderStyle::icon("School"), .onClick = {this, toggle}}));
    _button->setName("schools");
    _button->setPosition(625, 46);
    _flyout = addChild(make<ZdFlyoutArea>({.content = _rows,
                                           .direction = ZdFlyoutArea::Direction::Bottom,
                                           .divider = false,
                                           .closeOnClickOutside = true}));
    _flyout->setStyle(colorBlue_7, colorBlue, 1, cornerStyle2);
    _flyout->getRectangleFrom(_button);
}

void StudentGroupManagement::updateSchools()
{
    DestroyUtil::destroyChildren(*_rows);
    double y = 0;
    // Reads y by reference, so a row lands at the height the loop has reached. y moves on only
    // after the bin button has been placed beside the label.
    const auto addRow = [&](const ZdButton::Options& options, const Ref<Sprite>& icon) {
        const auto row = _rows->addChild(make<ZdButton>(options));
        row->addIcon(icon, {.autoPositioning = false, .minIconWidth = 27});
        row->setY(y);
    };
    for (const StudentGroupModel& school : _shared->studentGroups) {
        addRow({.label = school.title,
                .width = 182,
                .align = TextAlign::Left,
                .style = {colorBlue_7, colorBlue},
                .addListeners = false,
                .multiLine = false},
               PreloaderStyle::icon("School", colorBlue));
        // The key is copied into the handler, because school refers to an element of the very list
        // that removing a key may change.
        const auto remove = [this, key = school.schoolKey] {
            _flyout->close();
            _shared->studentGroupController->removeSchoolKey(key, true);
        };
        // Label 182, gap 5 and bin 27 add up to 214, the width of the row for adding a school.
        _rows->addChild(make<ZdButton>({.width = 27, .icon = PreloaderStyle::icon("Trash"), .onClick = {this, remove}}))
            ->setPosition(187, y);
        y += 32;
    }
    // Stands below the last school, at y 96 after three of them, or alone at 0 when there are
    // none.
    addRow({.label = _shared->text("addSchool"),
            .width = 214,
            .align = TextAlign::Left,
            .onClick = {this, &StudentGroupManagement::openDialog},
            .multiLine = false},
           PreloaderStyle::icon("Plus"));
    _flyout->recalcDimensions();
    _flyout->updateDisplayState();
}

void StudentGroupManagement::openDialog()
{
    _flyout->close();
    // The veil hangs on the stage rather than on this sprite, so that it can cover the whole
    // window. Everything in the dialog lies below it and goes away with it.
    _veil = stage()->addChild(make<Sprite>());
    _dialog = _veil->addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(_dialog->graphics(), DIALOG);
    _dialogTitle = _dialog->addChild(PreloaderStyle::paragraph({.font = defaultFont, .align = TextAlign::Center}, 280));
    showDialogTitle("enterSchoolCode", colorBlue);
    _code = _dialog->addChild(make<ZdInputField>(QString(), _shared->text("schoolCode"), 240));
    _code->setPosition(30, 75);
    _dialog
        ->addChild(make<ZdButton>({.label = _shared->text("btnCancel"),
                                   .width = 110,
                                   .onClick = {this, &StudentGroupManagement::closeDialog}}))
        ->setPosition(30, 118);
    _dialog
        ->addChild(make<ZdButton>(
            {.label = _shared->text("btnOK"), .width = 110, .onClick = {this, &StudentGroupManagement::lookUp}}))
        ->setPosition(160, 118);
    const auto link = _dialog->addChild(make<ZdTextLinkSimple>(
        {.text = _shared->text("schoolCodeInfo"),
         .onClick = {this, [this] { Desktop::openWebAddress(_shared->text("schoolCodeInfoLink")); }}}));
    link->setPosition((DIALOG.width() - link->width()) / 2, 155);
    // Enter sends the code, and goes no further: the form behind the dialog is not to sign anyone in. The keyboard's
    // Enter counts at its release, the on-screen keyboard's at its only press.
    const auto sendOn = [this](std::vector<int> codes) {
        return Callback<void(KeyboardEvent&)>(this, [this, codes = std::move(codes)](KeyboardEvent& event) {
            if (std::ranges::find(codes, event.keyCode) == codes.end())
                return;
            event.stopPropagation();
            lookUp();
        });
    };
    // No code is in both lists, so one stroke of a key starts one lookup.
    constexpr int LINE_FEED = 10, NUMPAD_ENTER = 108;
    _veil->addEventListener(KeyboardEvent::KEY_UP, sendOn({Keyboard::ENTER, NUMPAD_ENTER}));
    _veil->addEventListener(KeyboardEvent::KEY_DOWN, sendOn({LINE_FEED}));
    // Registered on the stage, which outlives the dialog, so closeDialog() has to take it off
    // again.
    stage()->addEventListener(Event::RESIZE, {this, &StudentGroupManagement::placeDialog});
    // RESIZE reports only later changes; the first placing has to be asked for.
    placeDialog();
    stage()->setFocus(_code->textField());
}

void StudentGroupManagement::showDialogTitle(const QString& key, Rgb color)
{
    _dialogTitle->setText(_shared->text(key));
    // The first pass always runs, as it also sets the colour. After that the size drops by one
    // while the text is over 70 high, and 10 is the smallest tried. A title that first fits at 16
    // takes five passes, 20 to 16.
    for (double size = 20; size == 20 || (size >= 10 && _dialogTitle->height() > 70); --size)
        _dialogTitle->applyFormat({.size = size, .color = color});
    // Centres the title in the 75 points above the code field: one 25 high goes to y 25.
    _dialogTitle->setPosition(10, (75 - _dialogTitle->height()) / 2);
}

void StudentGroupManagement::placeDialog()
{
    const QRectF whole(0, 0, stage()->stageWidth(), stage()->stageHeight());
    // Cleared first, or the half-transparent fills would add up and darken with each resize.
    _veil->graphics().clear();
    _veil->graphics().fillRect(whole, colorBlue, 0.5);
    // As a child of the stage the dialog does not inherit the form's scale, so it is copied here.
    _dialog->setScale(parent()->scaleX());
    // On a stage of 1000 by 800 at scale 2, the centre (500, 400) less (150, 95) doubled gives
    // (200, 210).
    _dialog->setPosition((whole.center() - DIALOG.center() * _dialog->scaleX()).toPoint());
}

void StudentGroupManagement::closeDialog()
{
    if (!_veil)
        return;
    // Without this a resize would call placeDialog() with no veil to draw on.
    stage()->removeEventListeners(this);
    _veil->removeFromParent();
    // The member is emptied before the tree is destroyed, so code that tests _veil sees the dialog
    // as closed from here on.
    DestroyUtil::deepDestroyContainer(std::exchange(_veil, {}));
}

void StudentGroupManagement::lookUp()
{
    // Encoded so that a typed "&" or "#" stays part of the id instead of ending it.
    LoaderPool::getInstance()->loadData(_shared->address("/vistrel/getSchool?id=" + encodeURIComponent(_code->text())),
                                        LoaderPool::JSON, {this, &StudentGroupManagement::answered});
}

// Success needs both the flag and a result object. A failed reply may come after the dialog was
// cancelled; the title and field are gone by then, so it is dropped.
void StudentGroupManagement::answered(const QJsonValue& reply)
{
    if (toBool(reply["success"]) && reply["result"].isObject()) {
        // Set before the key is added, so that anything the controller sets off during that call
        // already finds it.
        _moveToStudentTab = true;
        _shared->studentGroupController->addSchoolKeys(toText(reply["result"]["key"]), true);
        closeDialog();
    } else if (_veil) {
        showDialogTitle("errorEnterSchoolcode", colorWrong);
        _code->showError(true);
    }
}

} // namespace vistrel::preloader
