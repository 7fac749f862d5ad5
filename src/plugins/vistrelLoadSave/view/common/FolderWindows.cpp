/*
 * Asks for a folder name in a flyout, and offers the actions on a folder as a column of buttons.
 * In the rename window checkName() sets the state of OK, and the Enter key obeys that same state,
 * so both ways into save() follow one rule for the length. Opening greys out the rest of the
 * browser, and the close callback undoes this.
 */
#include "plugins/vistrelLoadSave/view/common/FolderWindows.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

FolderRenameWindow::FolderRenameWindow(const Options& options)
    : ZdFlyoutArea({.titleBar = true, .title = options.title, .closeButton = options.closeButton}), _options(options)
{
    constexpr double WIDTH = 300;
    const auto form = make<Sprite>();
    _name = form->addChild(make<ZdInputField>(QString(), QString(), WIDTH));
    _name->setMaxChars(kit::LONGEST_NAME);
    _name->setShowCharCount(true);
    // Enter relies on the state of OK, so that state has to follow the text at each change and not
    // after a delay.
    _name->setUseDelayedChangeCall(false);
    _name->setOnChange({this, &FolderRenameWindow::checkName});
    // Enter confirms the name as OK does, and only when OK may be pressed.
    _name->addEventListener(KeyboardEvent::KEY_UP, {this, &FolderRenameWindow::keyReleased}, {.capture = true});
    _ok = form->addChild(kit::button(kit::mainText("ok"), {}, {this, &FolderRenameWindow::save}, 100));
    const auto cancel = form->addChild(kit::button(kit::mainText("afbreken"), {}, {this, &ZdFlyoutArea::close}, 100));
    kit::lineUpFromRight({WIDTH, kit::ROW}, {_ok, cancel});
    replaceContentArea(form);
    setArrowVisible(false);
}

void FolderRenameWindow::ask(const QString& name)
{
    _name->setText(name);
    // Sets OK for the name just filled in: with the default empty name the window opens with OK
    // disabled.
    checkName();
    raise();
    open();
    kit::disableAllBut(back());
    if (stage())
        stage()->setFocus(_name->textField());
    // With the whole name selected, typing replaces it.
    _name->textField()->setSelection(0, int(name.size()));
}

void FolderRenameWindow::checkName()
{
    _ok->setButtonEnabled(_name->text().size() >= kit::SHORTEST_NAME);
}

void FolderRenameWindow::keyReleased(KeyboardEvent& event)
{
    constexpr int NUMPAD_ENTER = 108;
    if (visibleStatus() && _ok->buttonEnabled() && (event.keyCode == Keyboard::ENTER || event.keyCode == NUMPAD_ENTER))
        save();
}

void FolderRenameWindow::save()
{
    // The text is read after closing, so closing must leave the field as it is.
    close();
    _options.onSave(_name->text());
}

void FolderRenameWindow::onCloseCallback()
{
    // When the window beneath is gone or was never given, the whole browser becomes usable again.
    _options.beneath ? kit::disableAllBut(_options.beneath) : kit::enableAll();
}

FolderSettingsWindow::FolderSettingsWindow(const Options& options)
{
    for (const auto& [key, action] :
         {std::pair{"hernoemen", options.onRename}, std::pair{"kopieren", options.onCopy},
          std::pair{"verplaatsen", options.onMove}, std::pair{"verwijderen", options.onDelete}}) {
        // The count is taken before the button is added, so the buttons land at 0, 1, 2 and 3
        // times ROW.
        const double y = numChildren() * kit::ROW;
        addChild(make<ZdButton>({.label = kit::mainText(key), .width = 170, .onClick = action}))->setY(y);
    }
}

void FolderSettingsWindow::setCloudMode(bool cloud)
{
    // Starts at 1 to pass over the rename button, which is child 0. This depends on the order in
    // which the constructor adds them.
    for (int index = 1; index < numChildren(); ++index)
        getChildAt(index).as<ZdButton>()->setButtonEnabled(!cloud);
}

} // namespace vistrel
