/*
 * Builds a sixteen-key calculator with a separate clear key and a display that shrinks its text to
 * fit. Each click goes to _keys, which holds the calculation, and updateDisplay() then reads the
 * text back and writes it with the local dot and divide sign. The keys keep their internal symbols
 * throughout, so the local signs affect labels and display but not what _keys receives. A saved
 * state combines the data of _keys with the divide sign and the text on display, and is taken over
 * at most once.
 */
#include "tools/calculator/CalculatorDocClass_362.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <array>

namespace vistrel {

namespace {

constexpr QPointF WINDOW{25, 26};
// Left edges of the four key columns and, below, top edges of the four rows. Both are positions in
// _app, not in the display window, and are indexed in step with KEYS: "6" is row 1, column 2, so
// it lands at 157.1, 130.4.
constexpr std::array<double, 4> COLUMNS{14.3, 85.35, 157.1, 228.15};
constexpr std::array<double, 4> ROWS{87.8, 130.4, 173.75, 216.4};
constexpr double KEY_WIDTH = 60, KEY_HEIGHT = 32;

/// The sixteen keys row by row; the last column holds the operators.
constexpr std::array<std::array<const char*, 4>, 4> KEYS{{
    {"7", "8", "9", ":"},
    {"4", "5", "6", "x"},
    {"1", "2", "3", "-"},
    {"0", ".", "=", "+"},
}};

} // namespace

void registerCalculator()
{
    // The retired id makes the same calculator, from the data of its own folder.
    TabletToolLoader::add<CalculatorDocClass_362>(362);
}

CalculatorDocClass_362::CalculatorDocClass_362()
{
    _languageType = "xml";
    useMenuBar = false;
}

void CalculatorDocClass_362::appInit()
{
    // A missing or empty sign leaves _divideSign as it was, so the divide key does not end up with
    // a blank label.
    if (config.contains("divideSign") && !toText(config["divideSign"]).isEmpty())
        _divideSign = toText(config["divideSign"]);
    _dot = lang->get("dot");
    _keys.infinity = lang->get("infinity");

    _app->addChild(assetLibrary->instanceClip("calculator_background"));
    _window = _app->addChild(make<Sprite>());
    _window->setPosition(WINDOW);
    // The scroll rectangle clips the field to the window. showText() relies on this when a number
    // is too wide even at the smallest size.
    _window->setScrollRect(QRectF(0, 0, DISPLAY_WIDTH, DISPLAY_HEIGHT));
    _display = _window->addChild(make<TextField>(TextField::Options{
        .format = {.font = BaseStyles::defaultFont, .size = DISPLAY_SIZE, .color = BaseStyles::colorWhite},
        .width = DISPLAY_WIDTH,
        .height = DISPLAY_HEIGHT,
        .autoSize = AutoSize::Right,
        .mouseEnabled = false}));
    _display->setName("display");

    const auto clear = _app->addChild(make<ZdButton>(ZdButton::Options{.label = "C",
                                                                       .width = 50,
                                                                       .height = 30,
                                                                       .labelY = 0,
                                                                       .onClick = {this,
                                                                                   [this] {
                                                                                       _keys.clear();
                                                                                       updateDisplay();
                                                                                   }},
                                                                       .fontSize = 14}));
    clear->setStyleBackgroundObject({.out = assetLibrary->instanceClip("calculator_buttonBlackOut"),
                                     .over = assetLibrary->instanceClip("calculator_buttonBlackOver")});
    clear->setPosition(232.35, 66.2);
    clear->setName("key C");
    // Stored beside the other keys so that key("C") finds it and destroy() releases it.
    _buttons.emplace_back("C", clear);

    for (std::size_t row = 0; row < KEYS.size(); ++row) {
        for (std::size_t column = 0; column < KEYS.at(row).size(); ++column) {
            const QString key = KEYS.at(row).at(column);
            // The last column covers four operators; "=" sits in the third column and has to be
            // named separately.
            const bool isOperator = column == 3 || key == "=";
            // Only the label is translated. With a comma as _dot, the "." key reads "," but still
            // sends "." to onButtonClick().
            const QString label = key == ":" ? _divideSign : key == "." ? _dot : key;
            const auto button = _app->addChild(make<ZdButton>(
                ZdButton::Options{.label = label,
                                  .width = KEY_WIDTH,
                                  .height = KEY_HEIGHT,
                                  .labelY = 3,
                                  .onClick = {this, [this, key, isOperator] { onButtonClick(key, isOperator); }},
                                  .fontSize = 20}));
            const char* colour = isOperator ? "Orange" : "Yellow";
            button->setStyleBackgroundObject(
                {.out = assetLibrary->instanceClip(QString("calculator_button%1Out").arg(colour)),
                 .over = assetLibrary->instanceClip(QString("calculator_button%1Over").arg(colour))});
            button->setTextAll(TextFormat{.size = 20, .color = BaseStyles::colorBlack, .bold = true});
            button->setPosition(COLUMNS.at(column), ROWS.at(row));
            button->setName("key " + key);
            _buttons.emplace_back(key, button);
        }
    }
    updateDisplay();
}

// Looks a button up by its internal symbol, not its label: the divide key is ":" whatever sign it
// shows. An unknown symbol gives an empty reference.
Ref<ZdButton> CalculatorDocClass_362::key(const QString& key) const
{
    for (const auto& [text, button] : _buttons)
        if (text == key)
            return button;
    return {};
}

void CalculatorDocClass_362::onButtonClick(const QString& key, bool isOperator)
{
    _keys.press(key, isOperator);
    updateDisplay();
}

void CalculatorDocClass_362::updateDisplay()
{
    QString text = _keys.displayText();
    // Turns internal symbols into local ones: with "," and "÷", a text "7.5:2" would appear as
    // "7,5÷2".
    text.replace('.', _dot).replace(':', _divideSign);
    showText(text);
}

void CalculatorDocClass_362::showText(const QString& text)
{
    double size = DISPLAY_SIZE;
    _display->setText(text);
    // Starts again from the full size on each call, so a short text after a long one becomes large
    // again. The loop then takes off one unit at a time and measures anew, until the text fits
    // TEXT_ROOM or the size reaches SMALLEST_SIZE.
    _display->applyFormat({.size = size});
    while (_display->textWidth() > TEXT_ROOM && size > SMALLEST_SIZE) {
        size -= 1;
        _display->applyFormat({.size = size});
    }
    // The end of the number stays in the window; what does not fit is cut off on the left.
    _display->setX(DISPLAY_WIDTH - _display->width());
    // The field's height follows the font size found above, so centring has to come after the
    // loop.
    _display->setY((DISPLAY_HEIGHT - _display->height()) / 2);
}

QString CalculatorDocClass_362::saveState()
{
    QJsonObject state = _keys.save();
    state["divideSign"] = _divideSign;
    // Saved as displayed, with local signs already filled in.
    state["text"] = _display->text();
    return jsonObjectToXMLstring(state);
}

void CalculatorDocClass_362::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // Ignores a state without a version or with one newer than CalculatorKeys::VERSION, and any
    // state after the first accepted one. A refused state leaves _stateApplied unset, so a later
    // valid one can still be loaded.
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > CalculatorKeys::VERSION)
        return;
    _stateApplied = true;
    _keys.load(data);
    // The key keeps the sign that the configuration gave it.
    if (data.contains("divideSign"))
        _divideSign = toText(data["divideSign"]);
    // Goes straight to showText(), because the saved text needs no more sign replacement.
    if (data.contains("text"))
        showText(toText(data["text"]));
}

void CalculatorDocClass_362::destroy()
{
    destroyAndReset(_display, _window);
    // Taken by reference, so that the reset reaches the stored entries and not copies.
    for (auto& [text, button] : _buttons)
        destroyAndReset(button);
    _buttons.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
