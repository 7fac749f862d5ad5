/*
 * Draws one tab of the bar and passes its clicks to the two actions given at construction,
 * together with the document the tab then holds. Tabs are reused: setDocument drops the listener
 * on the old document, takes the new one and redraws. Later title changes arrive by event, while a
 * change of the active state shows only when setDocument runs again.
 */
#include "board/view/pages/DocumentTab.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "core/events/DocumentEvents.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = 25;
constexpr double TITLE_X = 5, TITLE_CLEARANCE = 10;
/// No more characters than this can fit, however narrow they are.
constexpr int LONGEST_TITLE = 120;

} // namespace

DocumentTab::DocumentTab(Vistrel& mainApp, Action onClick, Action onClose)
    : _onClick(std::move(onClick)),
      _onClose(std::move(onClose)),
      _title(addChild(
          make<TextField>({.format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left, .mouseEnabled = false}))),
      _close(addChild(iconButton(mainApp, Icons::ICONCLOSE, {this, [this] { _onClose(_document); }})))
{
    setMouseChildren(true);
    _close->setPosition(WIDTH - BUTTON_SIZE - 1, 1);
}

Ref<ZdButton> DocumentTab::iconButton(Vistrel& mainApp, const char* icon, const Callback<void()>& onClick)
{
    auto button =
        make<ZdButton>({.width = BUTTON_SIZE,
                        .height = BUTTON_SIZE,
                        .onClick = onClick,
                        .style = {.outColor = BaseStyles::colorBlue_15, .overColor = BaseStyles::colorBlue_15}});
    button->addIcon(mainApp.getIcon(icon, BaseStyles::defaultColorBlue),
                    {.checkedIcon = mainApp.getIcon(icon, BaseStyles::defaultColorYellow), .toggleOnMouseMove = true});
    return button;
}

void DocumentTab::setDocument(const Ref<Document>& document)
{
    // Without this, a tab that has passed to another document would still answer to title changes
    // of the old one.
    if (_document)
        _document->removeEventListeners(this);
    _document = document;
    setVisible(bool(document));
    // Drawing reads the document, so an empty tab stops here and just stays hidden.
    if (!document)
        return;
    document->addEventListener(DocumentEvent::TITLECHANGED, {this, &DocumentTab::showTitle});
    drawBack();
    showTitle();
}

void DocumentTab::setCloseButtonActive(bool shown)
{
    _close->setVisible(shown);
}

void DocumentTab::drawBack()
{
    const bool active = _document->active();
    const Rgb face = active ? BaseStyles::colorWhite : BaseStyles::colorBlue_25;
    Graphics& back = graphics();
    back.clear();
    back.beginFill(active ? BaseStyles::defaultColorBlue : BaseStyles::colorBlue_75);
    back.drawRect(0, 0, WIDTH, HEIGHT);
    back.endFill();
    back.beginFill(face);
    // The blue box beneath shows as a border one unit wide at the left and right. The active tab's
    // face also starts one unit lower, which leaves a blue line along its top.
    back.drawRect(QRectF(1, 0, WIDTH - 2, HEIGHT).adjusted(0, active ? 1 : 0, 0, 0));
    _close->setStyle({.outColor = face, .overColor = face});
}

void DocumentTab::showTitle()
{
    // Line breaks and runs of spaces become single spaces, and the cut keeps the number of rounds
    // below small for a very long title.
    QString text = _document->title().simplified().left(LONGEST_TITLE);
    _title->setText(text);
    // The close button stands at 242 - 25 - 1 = 216, so the title may reach 206 and be 201 wide.
    // Each round takes two more characters off the bare text and then adds the dots anew.
    while (TITLE_X + _title->width() > _close->x() - TITLE_CLEARANCE) {
        text.chop(2);
        _title->setText(text + "...");
    }
    _title->setPosition(TITLE_X, (HEIGHT - _title->height()) / 2);
}

void DocumentTab::doExternalUp(double x)
{
    // The x is in the tab's own unscaled units, so 216 and beyond means the close button, provided
    // it is shown.
    if (_close->visible() && x >= _close->x())
        _onClose(_document);
    else
        doUp();
}

} // namespace vistrel
