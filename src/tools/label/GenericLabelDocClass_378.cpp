#include "tools/label/GenericLabelDocClass_378.h"

#include "core/config/Config.h"
#include "core/models/TextEditorOptions.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/label/LabelState.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

constexpr double BUTTON_SIDE = 36;
constexpr double RIM_RADIUS = 18;
constexpr double GRADIENT_RADIUS = 16;
constexpr double LABEL_FONT_SIZE = 21;
constexpr double LABEL_BOTTOM_GAP = 4;
constexpr QRectF BOUNDS_BEFORE_SETUP{275, 0, 40, 70};
constexpr double SHOWN_HEIGHT = 70;
constexpr double PAGE_MARGIN = 8;

Rgb configColour(const QJsonValue& value, Rgb fallback)
{
    const double number = value.isDouble() ? value.toDouble() : parseNumber(toText(value));
    return std::isfinite(number) && !toText(value).isEmpty() ? toUint(number) & 0xFFFFFF : fallback;
}

// The label is one line: the words on either side of a line break, typed in the panel or read from a lesson, stand
// on it apart by one blank, and none of them is lost. A break before the first word or after the last adds nothing.
// Only the label shows the text so: the tool keeps, edits and saves it as it was typed.
QString oneLine(QString text)
{
    // Any vertical white space: line feed, return, form feed, the line and paragraph separators.
    static const QRegularExpression ends(QStringLiteral("^\\v+|\\v+$"));
    static const QRegularExpression breaks(QStringLiteral("\\v+"));
    text.remove(ends);
    text.replace(breaks, QStringLiteral(" "));
    return text;
}

} // namespace

void registerLabel()
{
    for (const int id : {378, 405, 411, 412, 489})
        TabletToolLoader::add<GenericLabelDocClass_378>(id);
}

GenericLabelDocClass_378::GenericLabelDocClass_378()
{
    _languageType = QStringLiteral("xml");
    useMenuBar = false;
    setMouseEnabled(false);
}

void GenericLabelDocClass_378::appInit()
{
    _button = _app->addChild(makeButton());
    _button->setName("labelButton");
    _button->setPosition(BUTTON_CENTRE);
    _button->setButtonMode(true);

    _label = _app->addChild(make<TextField>());
    _label->setName("labelText");
    _label->setType(TextFieldType::Input);
    _label->setMultiline(false);
    _label->setBorder(true);
    _label->setBackground(true);
    _label->setAutoSize(AutoSize::Center);
    _label->setDefaultTextFormat(BaseStyles::uiTextFormatRegular().with({.size = LABEL_FONT_SIZE, .color = 0x000000}));
    setLabelText({});
    _label->setVisible(false);
    onLoaded();
}

Ref<Sprite> GenericLabelDocClass_378::makeButton() const
{
    auto button = make<Sprite>();
    if (const QString icon = toText(config["icon"]); !icon.isEmpty() && assetLibrary->hasDefinition(icon)) {
        const auto picture = button->addChild(assetLibrary->instanceSprite(icon));
        picture->setWidth(BUTTON_SIDE);
        picture->setHeight(BUTTON_SIDE);
        const QRectF box = picture->getBounds(button);
        picture->setPosition(picture->position() - box.center());
        return button;
    }
    Graphics& graphics = button->graphics();
    graphics.beginFill(0xFFFFFF);
    graphics.drawCircle(0, 0, RIM_RADIUS);
    graphics.endFill();
    graphics.beginGradientFill({.type = Gradient::Type::Radial,
                                .stops = {{configColour(config["color1"], 0xFFFFFF), 1, 0},
                                          {configColour(config["color2"], 0x2266AF), 1, 255}},
                                .box = {-GRADIENT_RADIUS, -GRADIENT_RADIUS, 2 * GRADIENT_RADIUS, 2 * GRADIENT_RADIUS}});
    graphics.drawCircle(0, 0, GRADIENT_RADIUS);
    graphics.endFill();
    return button;
}

QRectF GenericLabelDocClass_378::getFixedBounds() const
{
    if (!_label)
        return BOUNDS_BEFORE_SETUP;
    const QRectF button(BUTTON_CENTRE.x() - BUTTON_SIDE / 2, BUTTON_CENTRE.y() - BUTTON_SIDE / 2, BUTTON_SIDE,
                        BUTTON_SIDE);
    if (!_label->visible())
        return button;
    // A label moved aside at the page's edge may leave the button's edge out of its own width.
    const double left = std::min(_label->x(), button.left());
    const double width = std::max(_label->x() + _label->width(), button.right()) - left;
    if (labelBelow())
        return {left, button.top(), width, std::max(SHOWN_HEIGHT, _label->y() + _label->height() - button.top())};
    return {left, 0, width, SHOWN_HEIGHT};
}

void GenericLabelDocClass_378::setLabelText(const QString& text)
{
    const QString line = oneLine(text);
    _text = text;
    _label->setText(line.isEmpty() ? lang->get("label") : line);
    placeLabel();
}

void GenericLabelDocClass_378::placeLabel()
{
    // Above the button, unless that is above the top of the window, as for a label dragged to the top of the page:
    // then below it, where the teacher can read it.
    const double above = BUTTON_CENTRE.y() - RIM_RADIUS - LABEL_BOTTOM_GAP - _label->height();
    const bool offTop = stage() && _app->localToGlobal({0, above}).y() < Config::topBarMenuSize;
    _label->setY(offTop ? BUTTON_CENTRE.y() + RIM_RADIUS + LABEL_BOTTOM_GAP : above);

    // As long as its text and centred over the button, but no wider than the page, and moved aside near the page's
    // edge, so that a long text neither runs off the page nor takes the button with it when the label is dragged.
    const auto page = stage() ? ZdFlyoutArea::pageOnStage() : std::nullopt;
    if (!page) {
        _label->setAutoSize(AutoSize::Center);
        _label->setX(BUTTON_CENTRE.x() - _label->width() / 2);
        return;
    }
    const double left = _app->globalToLocal(page->topLeft()).x() + PAGE_MARGIN;
    const double right = _app->globalToLocal(page->topRight()).x() - PAGE_MARGIN;
    const double widest = std::max(BUTTON_SIDE, right - left);
    if (_label->textWidth() + 2 * TextField::GUTTER > widest) {
        _label->setAutoSize(AutoSize::None);
        if (_label->width() != widest)
            _label->setWidth(widest);
    } else {
        _label->setAutoSize(AutoSize::Center);
    }
    const double centred = BUTTON_CENTRE.x() - _label->width() / 2;
    _label->setX(std::max(left, std::min(centred, right - _label->width())));
}

bool GenericLabelDocClass_378::labelBelow() const
{
    return _label->y() > BUTTON_CENTRE.y();
}

void GenericLabelDocClass_378::framePassed(Event& /*event*/)
{
    // The page moves the label with the button, however it is moved: it is placed again where it has come to stand.
    if (_label->visible())
        placeLabel();
}

bool GenericLabelDocClass_378::showsPlaceholder() const
{
    return _label->text() == lang->get("label");
}

QString GenericLabelDocClass_378::keptText() const
{
    const QString shown = _label->text();
    return shown == oneLine(_text) ? _text : shown;
}

void GenericLabelDocClass_378::buttonPressed(MouseEvent& /*event*/)
{
    _label->setVisible(!_label->visible());
    placeLabel();
}

void GenericLabelDocClass_378::labelReleased(MouseEvent& /*event*/)
{
    // The panel edits the text as it was typed, its line breaks included, not the line that the label shows.
    _label->setText(showsPlaceholder() ? QString() : keptText());
    toolBridge->showTextEditorTablet(
        {.textField = _label, .callback = {this, &GenericLabelDocClass_378::editorConfirmed}});
}

void GenericLabelDocClass_378::editorConfirmed()
{
    setLabelText(_label->text());
}

void GenericLabelDocClass_378::setLoadedData(const Xml& state)
{
    const auto label = LabelState::read(state);
    if (!label)
        return;
    setLabelText(label->text);
    _label->setVisible(label->visible);
}

QString GenericLabelDocClass_378::saveState()
{
    // The placeholder is saved as it shows, so that the label reads the same wherever the lesson is opened; also while
    // the teacher types a new text and has not yet typed a letter, as an empty label reads as the placeholder.
    const QString text = keptText();
    return LabelState::stateText({.text = text.isEmpty() ? lang->get("label") : text, .visible = _label->visible()});
}

void GenericLabelDocClass_378::activateListeners(bool state)
{
    if (!_button)
        return;
    _button->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &GenericLabelDocClass_378::buttonPressed});
    _label->setEventListener(state, MouseEvent::MOUSE_UP, {this, &GenericLabelDocClass_378::labelReleased});
    setEventListener(state, Event::ENTER_FRAME, {this, &GenericLabelDocClass_378::framePassed});
}

void GenericLabelDocClass_378::destroy()
{
    activateListeners(false);
    if (_button) {
        _button->removeFromParent();
        _label->removeFromParent();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
