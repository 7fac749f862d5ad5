/*
 * Checks the calculator on two levels: CalculatorKeys alone, fed with characters and asked for its
 * display text, and the whole of tool 362, worked by clicks on its keys. The first level settles
 * the arithmetic, the repeated equals and the rounding; the second adds the signs of the language,
 * the shrinking text, the configuration and saved states. Keys have the same characters on both
 * levels, such as ":" for divide, whatever sign the tool shows for them.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/calculator/CalculatorDocClass_362.h"
#include "tools/calculator/CalculatorKeys.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

/// Presses the keys of a line such as "2+3=x4=", each character a key, and gives every display on the way.
std::vector<QString> pressAll(CalculatorKeys& keys, const QString& line)
{
    std::vector<QString> shown;
    for (const QChar key : line) {
        // Clearing has a method of its own; other characters go to press with a flag for
        // operators. Equals counts as an operator here, digits and the point do not.
        if (key == 'C')
            keys.clear();
        else
            keys.press(key, QString(":x-+=").contains(key));
        shown.push_back(keys.displayText());
    }
    return shown;
}

TEST(CalculatorKeys, WorksFromLeftToRightAndRepeatsTheLastOperation)
{
    // Each row runs on fresh keys and compares only the last display. Equals pressed again repeats
    // the last operator and number on the result: "2+3==" goes from 5 to 5 + 3 = 8. With no second
    // number the first is used twice, so "5+=" gives 10. Long results such as 0.33333333 stand
    // without their sum.
    const struct {
        const char* keys;
        const char* shown;
    } rows[] = {
        {"2+3=", "2 + 3 = 5"},
        {"2+3==", "5 + 3 = 8"},
        {"2+3==7", "7"},
        {"2+3=x4=", "5 x 4 = 20"},
        {"2+3x", "5 x"},
        {"2+3x4", "5 x 4"},
        {"2+x", "2 x"},
        {"5+=", "5 + 5 = 10"},
        {"1:3=", "0.33333333"},
        {"2:3=", "0.66666667"},
        {"1:0=", "Infinity"},
        {"1:0=+", "Infinity +"},
        {"0:0=", "0 : 0 = NaN"},
        {".5", ".5"},
        {".5+1=", ".5 + 1 = 1.5"},
        {"0.5.", "0.5"},
        {"99999999x99999999=", "9999999800000000"},
        {"99999999x99999999999999=", "9.9999999e+21"},
        {"2+3=C", "0"},
        // Without an operator, equals leaves the display as it is.
        {"=", "0"},
        {"5=", "5"},
        {"5=7", "7"},
        {"5=+2=", "5 + 2 = 7"},
    };
    for (const auto& row : rows) {
        CalculatorKeys keys;
        EXPECT_EQ(pressAll(keys, row.keys).back(), row.shown) << row.keys;
    }
    // Results are rounded to eight significant digits, halves upwards: 123456785 becomes 12345679
    // with a zero behind it. This also hides the binary remainder of 0.1 + 0.2.
    EXPECT_EQ(CalculatorKeys::resultText(0.1 + 0.2), "0.3");
    EXPECT_EQ(CalculatorKeys::resultText(-2.5e-7), "-2.5e-7");
    EXPECT_EQ(CalculatorKeys::resultText(123456785), "123456790");
}

TEST(CalculatorKeys, SavesEveryFieldAndTakesThemBack)
{
    CalculatorKeys keys;
    // Stops in the middle of a sum, with 36 as the result so far and + 4 not yet worked out.
    // Equals on the copy gives 40 only if the pending operator and both numbers were restored.
    pressAll(keys, "12x3=+4");
    CalculatorKeys copy;
    copy.load(keys.save());
    EXPECT_EQ(copy.save(), keys.save());
    EXPECT_EQ(pressAll(copy, "=").back(), "36 + 4 = 40");
}

class Calculator : public ToolTest {
protected:
    static Ref<CalculatorDocClass_362> calculator(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<CalculatorDocClass_362>();
    }
    // Goes through the keys on screen, looked up by their character, so C can be part of a line as
    // well.
    void type(const Ref<StageObjectTool>& host, const QString& keys)
    {
        for (const QChar key : keys)
            click(calculator(host)->key(key));
    }
    static QString shown(const Ref<StageObjectTool>& host) { return calculator(host)->display()->text(); }
};

TEST_F(Calculator, ShowsTheSumInTheLocalesSignsAndShrinksALongEntry)
{
    auto host = placeTool(362);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 306, 270));
    EXPECT_EQ(shown(host), "0");
    type(host, "2+3=");
    EXPECT_EQ(shown(host), "2 + 3 = 5");
    type(host, "1:3=");
    EXPECT_EQ(shown(host), "0.33333333");
    EXPECT_EQ(calculator(host)->key(":")->text(), "÷");
    type(host, "8:");
    EXPECT_EQ(shown(host), "8 ÷");
    saveScreenshot("calculator-en");

    // The display is cut off at the left of its window once the smallest size is reached.
    type(host, "C");
    const auto display = calculator(host)->display();
    EXPECT_EQ(display->defaultTextFormat().size, 30);
    // Fourteen digits are too wide at size 30, so the size falls just far enough for the text to
    // fit in its room.
    type(host, "12345678901234");
    EXPECT_LT(*display->defaultTextFormat().size, 30);
    EXPECT_GT(*display->defaultTextFormat().size, 11);
    EXPECT_LE(display->textWidth(), CalculatorDocClass_362::TEXT_ROOM);
    // The new digits join the fourteen already there. At size 11 the shrinking stops and the right
    // edge is held, so x turns negative and the newest digits stay in view.
    type(host, "12345678901234567890123456789012345678901234567890");
    EXPECT_EQ(display->defaultTextFormat().size, 11);
    EXPECT_NEAR(display->x() + display->width(), CalculatorDocClass_362::DISPLAY_WIDTH, 0.01);
    EXPECT_LT(display->x(), 0);
    saveScreenshot("calculator-en-long");

    type(host, "C1:0=");
    EXPECT_EQ(shown(host), "Infinity");
    host = reopen(host);
    EXPECT_EQ(shown(host), "Infinity");
    // Typed after the reopening, this shows that the value behind the text came back too.
    type(host, "+");
    EXPECT_EQ(shown(host), "Infinity +");
    host->destroy();

    UserConfig::locale = "de_DE";
    host = placeTool(362);
    // The second point is ignored, and the remaining one is shown as a comma.
    type(host, "0..5");
    EXPECT_EQ(shown(host), "0,5");
    EXPECT_EQ(calculator(host)->key(".")->text(), ",");
    type(host, ":2=");
    EXPECT_EQ(shown(host), "0,5 : 2 = 0,25");
    saveScreenshot("calculator-de");
    type(host, "C1:0=");
    EXPECT_EQ(shown(host), "Unendlich");
    host->destroy();
}

TEST_F(Calculator, TakesItsDivideSignFromTheConfigurationAndOpensUnderTheRetiredId)
{
    changeConfig(362, [](QJsonObject& config) { config["divideSign"] = "/"; });
    auto host = placeTool(362);
    EXPECT_EQ(calculator(host)->key(":")->text(), "/");
    type(host, "9:");
    EXPECT_EQ(shown(host), "9 /");
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    // The state holds the text with the sign as shown, and the sign itself beside it.
    EXPECT_EQ(saved["text"], "9 /");
    EXPECT_EQ(saved["divideSign"], "/");
    host->destroy();

    host = placeTool(299);
    EXPECT_TRUE(calculator(host));
    type(host, "6x7=");
    EXPECT_EQ(shown(host), "6 x 7 = 42");
    host = reopen(host);
    EXPECT_EQ(host->id(), 299);
    EXPECT_EQ(shown(host), "6 x 7 = 42");
    // Equals after the reopening repeats x 7 on 42, so the last operation is saved along with the
    // display.
    type(host, "=");
    EXPECT_EQ(shown(host), "42 x 7 = 294");
    host->destroy();

    // Neither state has the fields of a calculation, and one lacks a version as well. Both are
    // passed over as a whole: the 77 is not shown.
    for (const QJsonObject& ignored : {QJsonObject{{"version", 2}, {"text", "77"}}, QJsonObject{{"text", "77"}}}) {
        host = onceReady(readTool(362, ignored));
        EXPECT_EQ(shown(host), "0");
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
