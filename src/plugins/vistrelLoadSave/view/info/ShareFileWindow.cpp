/*
 * Lets the user mail a file to others or copy its link. The owner supplies the link through
 * setKey(), receives addresses and message through onSend, and reports the outcome with
 * mailEnded(). Send is enabled by a quick check on length at each edit, while the real check of
 * the addresses waits until it is pressed. The constructor makes both main buttons first, because
 * the form and the link row place them and measure them.
 */
#include "plugins/vistrelLoadSave/view/info/ShareFileWindow.h"

#include "core/util/display/DestroyUtil.h"
#include "core/util/text/StringUtils.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/Desktop.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 811;
constexpr double PANEL_HEIGHT = 311;
constexpr double INSET = 15;
constexpr double RIGHT = WIDTH - INSET;
constexpr int SHORTEST_TEXT = 3;

} // namespace

ShareFileWindow::ShareFileWindow(const Options& options) : _options(options)
{
    kit::drawBox(*this, {0, 0, WIDTH, PANEL_HEIGHT});
    _send = addChild(kit::button(kit::text("send"), {}, {this, &ShareFileWindow::send}));
    _copy = addChild(kit::button(kit::text("copy"), {}, {this, &ShareFileWindow::copyLink}, _send->width()));
    // Gives both buttons the larger of the two widths. If Send needs 60 and Copy 80, Copy stays at
    // 80 and Send grows to it; if Send needs 90, Copy has already been made 90 wide.
    _send->setButtonWidth(_copy->width());
    addMailForm();
    addLinkRow();
    kit::lineUpFromRight({WIDTH, PANEL_HEIGHT + kit::MARGIN},
                         {addChild(kit::button(kit::mainText("close"), {}, options.onClose))});
    // Comes last, as it touches fields, buttons and a warning that the calls above create.
    reset();
}

double ShareFileWindow::height() const
{
    // A fixed height for the panel and the row with the close button, so warnings that appear or
    // vanish do not alter it.
    return PANEL_HEIGHT + kit::ROW;
}

void ShareFileWindow::addMailForm()
{
    addChild(kit::label(kit::text("labelTo"), {INSET, 14}));
    _addresses = addChild(make<ZdInputField>(QString(), kit::text("shareMailExample"), WIDTH - 62));
    _addresses->setUseDelayedChangeCall(false);
    _addresses->setOnChange({this, &ShareFileWindow::checkAddresses});
    kit::lineUp({INSET, 38}, {_addresses, addChild(makeIconButton(*kit::icons(), Icons::ICONPLUS,
                                                                  {this, &ShareFileWindow::addAddress}))});

    const auto messageLabel = addChild(kit::label(kit::text("labelMessage"), {INSET, 78}));
    _message = addChild(make<ZdInputFieldScrollable>({.width = RIGHT - INSET - kit::BUTTON,
                                                      .height = 88,
                                                      .tempText = kit::text("inputMessage"),
                                                      .onTextChange = {this,
                                                                       [this] {
                                                                           // _messageWarning is made further down, so the
                                                                           // message must not change before addMailForm() has
                                                                           // finished.
                                                                           _messageWarning->setVisible(false);
                                                                           checkAddresses();
                                                                       }},
                                                      .showBorder = true}));
    _message->setOnTabletEditor(_options.onTabletEditor);
    _message->setPosition(INSET, 102);
    kit::lineUpFromRight({RIGHT, 197}, {_send});

    _addressWarning = addChild(make<ZdSimpleMessage>({kit::text("invalidMail"), ZdSimpleMessage::Arrow::Down}));
    // Uses the y that lineUp() gave the field, so the warning can only be placed after that call.
    // It sits directly above the field, with its arrow pointing down at it.
    _addressWarning->setPosition(centredOnPixel(_addressWarning->width(), WIDTH),
                                 _addresses->y() - _addressWarning->height());
    _messageWarning = addChild(make<ZdSimpleMessage>({kit::text("invalidMessage"), ZdSimpleMessage::Arrow::Down}));
    _messageWarning->setPosition(messageLabel->width() + 2 * INSET, _message->y() - _messageWarning->height());
}

void ShareFileWindow::addLinkRow()
{
    graphics().fillRect({INSET, 234, RIGHT - INSET, 1}, BaseStyles::colorBlue);
    addChild(kit::label(kit::text("labelLink"), {INSET, 245}));
    // Takes what Copy leaves of the row. With Copy 80 wide the field is 696 wide, and laying both
    // out from the right edge at 796 makes it begin exactly at INSET.
    _link = addChild(make<ZdInputField>(QString(), QString(), RIGHT - INSET - _copy->width() - kit::MARGIN));
    // The user cannot edit the link, but a click selects all of it.
    _link->setEnabled(false);
    _link->addEventListener(MouseEvent::CLICK,
                            {this, [this] { _link->textField()->setSelection(0, int(_link->text().size())); }});
    kit::lineUpFromRight({RIGHT, 269}, {_copy, _link});
}

void ShareFileWindow::reset()
{
    _addresses->setText({});
    _message->txtInput()->setText({});
    _messageWarning->setVisible(false);
    // An empty link disables Copy until the owner passes a real one.
    setKey({});
    checkAddresses();
}

void ShareFileWindow::setKey(const QString& link)
{
    _link->setText(link);
    _copy->setButtonEnabled(!link.isEmpty());
}

void ShareFileWindow::checkAddresses()
{
    _addressWarning->setVisible(false);
    // Looks at length alone, as an address is seldom valid while it is being typed. Any edit also
    // hides the warning about the previous attempt.
    _send->setButtonEnabled(_addresses->text().size() >= SHORTEST_TEXT);
}

void ShareFileWindow::addAddress()
{
    const auto field = _addresses->textField();
    // Adds the separator that send() splits on and puts the cursor behind it. The window has to be
    // on a stage, which is used here without a check.
    _addresses->setText(_addresses->text() + ", ");
    checkAddresses();
    stage()->setFocus(field);
    field->setSelection(field->length(), field->length());
}

void ShareFileWindow::send()
{
    // Spaces round the commas are dropped, so "x , y" is passed on as "x,y".
    QStringList addresses = _addresses->text().split(',');
    for (QString& address : addresses)
        address = address.trimmed();
    // One invalid address holds back the whole mail, and the message is looked at only once all
    // addresses pass.
    if (!std::ranges::all_of(addresses, &StringUtils::isValidMail))
        return _addressWarning->setVisible(true);
    const QString message = _message->txtInput()->text();
    if (message.size() < SHORTEST_TEXT)
        return _messageWarning->setVisible(true);
    // Prevents a second press while the mail is under way. Send comes back when checkAddresses()
    // runs again, as it does in mailEnded().
    _send->setButtonEnabled(false);
    _options.onSend(addresses.join(','), message);
}

void ShareFileWindow::mailEnded(bool sent)
{
    // Needed after success and failure alike to bring Send back. The fields keep their text, so a
    // failed mail can be sent again without retyping.
    checkAddresses();
    notify(sent ? "mailSend" : "mailError", sent);
}

void ShareFileWindow::copyLink()
{
    Desktop::setClipboardText(_link->text());
    notify("labelLinkCopied", true);
}

void ShareFileWindow::notify(const QString& titleKey, bool good)
{
    ZdAlert::show({.stage = this,
                   .title = kit::text(titleKey),
                   .timeVisible = good ? 2s : 5s,
                   .titleIcon = good ? kit::icon(Icons::ICONCHECK, BaseStyles::colorGreen)
                                     : kit::icon(Icons::ICONCHECKDECLINE, BaseStyles::colorRed)});
}

void ShareFileWindow::destroy()
{
    // Releases the owner's callbacks, and whatever they captured, before the children are
    // destroyed.
    _options = {};
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
