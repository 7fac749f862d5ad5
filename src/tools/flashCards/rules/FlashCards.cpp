/*
 * Turns the flash cards' state into JSON and back, and holds the deck's rules for words, times and
 * order. FlashCardsState::read refuses an object that lacks one of its two main parts and hands
 * the rest to FlashCardSettings::loadData and EditRecord::read. Numbers pass through bounded on
 * the way in, so an outlying value is pulled to its limit and one of another type falls back. The
 * rules build new values and leave their arguments as they were.
 */
#include "tools/flashCards/rules/FlashCards.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace vistrel::flashcards {
namespace {

// The most that the editor's fields can give: 99 seconds and 999 milliseconds.
constexpr int LONGEST_TIME = 99'999;
/// Beyond it a card's text would not fit on any card.
constexpr int LONGEST_TEXT = 2000;

// Clamped as a double before the cast, since a value such as 1e12 does not fit an int. Strings are
// converted as well; a missing key, null or boolean gives the fallback.
int bounded(const QJsonValue& value, int low, int high, int fallback)
{
    if (!value.isDouble() && !value.isString())
        return fallback;
    return int(std::clamp(toNumber(value), double(low), double(high)));
}

Rgb colour(const QJsonValue& value, Rgb fallback)
{
    return Rgb(bounded(value, 0, 0xFFFFFF, int(fallback)));
}

// An entry that is no object still makes a blank row, and a value that is no array makes an empty
// list.
std::vector<CardRow> readRows(const QJsonValue& rows)
{
    std::vector<CardRow> read;
    for (const auto& row : rows.toArray()) {
        if (int(read.size()) == rules::MAX_ROWS)
            break;
        const QJsonObject entry = row.toObject();
        read.push_back({.text = toText(entry["text"]).left(LONGEST_TEXT), .imageUrl = toText(entry["imageUrl"])});
    }
    return read;
}

QJsonArray writeRows(const std::vector<CardRow>& rows, bool withText)
{
    QJsonArray written;
    for (const CardRow& row : rows) {
        QJsonObject entry{{"imageUrl", row.imageUrl}};
        if (withText)
            entry.insert("text", row.text);
        written.append(entry);
    }
    return written;
}

} // namespace

// A card with neither text nor picture counts as Text.
FlashCard::Kind FlashCard::kind() const
{
    if (imageUrl.isEmpty())
        return Kind::Text;
    return text.isEmpty() ? Kind::Picture : Kind::TextWithPicture;
}

QJsonObject FlashCardSettings::saveData() const
{
    return {{"textColor", double(textColor)},
            {"cardColor", double(cardColor)},
            {"orderType", orderType},
            {"useTime", useTime},
            {"timeCardVisible", timeCardVisible},
            {"timeBetweenCards", timeBetweenCards},
            {"gotImage", gotImageInList}};
}

// Missing keys leave the present values standing, as these serve as the fallbacks. gotImage has no
// such fallback; the editor works it out again when it gathers the cards.
void FlashCardSettings::loadData(const QJsonObject& settings)
{
    textColor = colour(settings["textColor"], textColor);
    cardColor = colour(settings["cardColor"], cardColor);
    orderType = bounded(settings["orderType"], ORDER, ORDERRANDOM, orderType);
    if (settings.contains("useTime"))
        useTime = toBool(settings["useTime"]);
    timeCardVisible = bounded(settings["timeCardVisible"], 1, LONGEST_TIME, timeCardVisible);
    timeBetweenCards = bounded(settings["timeBetweenCards"], 0, LONGEST_TIME, timeBetweenCards);
    gotImageInList = toBool(settings["gotImage"]);
}

QJsonObject EditRecord::write() const
{
    return {{"inputType", inputType},
            {"inputCreateCombiView", QJsonObject{{"cards", writeRows(combiRows, true)}}},
            {"inputCreateImageOnlyView", QJsonObject{{"cards", writeRows(imageRows, false)}}},
            {"txtInput", txtInput},
            {"colorText", double(colorText)},
            {"colorCard", double(colorCard)},
            {"inputTimePerCardSec", timePerCardSec},
            {"inputTimePerCardMiliSec", timePerCardMiliSec},
            {"inputTimeBetweenCardSec", timeBetweenCardSec},
            {"inputTimeBetweenCardMiliSec", timeBetweenCardMiliSec}};
}

EditRecord EditRecord::read(const QJsonObject& editView)
{
    EditRecord record;
    // The limits lie one beyond the valid kinds, so that a stray number does not become the
    // nearest kind: 7 becomes 3, fails the next test and gives INPUTTEXT, where limits of 0 and 2
    // would give INPUTIMAGE.
    const int kind = bounded(editView["inputType"], -1, 3, INPUTTEXT);
    record.inputType = kind >= INPUTTEXT && kind <= INPUTIMAGE ? kind : INPUTTEXT;
    record.combiRows = readRows(editView["inputCreateCombiView"].toObject()["cards"]);
    record.imageRows = readRows(editView["inputCreateImageOnlyView"].toObject()["cards"]);
    for (CardRow& row : record.imageRows)
        row.text.clear();
    record.txtInput = toText(editView["txtInput"]);
    record.colorText = colour(editView["colorText"], record.colorText);
    record.colorCard = colour(editView["colorCard"], record.colorCard);
    // A missing key keeps the record's default, such as 2 seconds for a card, while a field saved
    // empty stays empty.
    const auto field = [&](const char* key, QString& into, int maxChars) {
        if (editView.contains(key))
            into = rules::timeField(toText(editView[key]), maxChars);
    };
    field("inputTimePerCardSec", record.timePerCardSec, 2);
    field("inputTimePerCardMiliSec", record.timePerCardMiliSec, 3);
    field("inputTimeBetweenCardSec", record.timeBetweenCardSec, 2);
    field("inputTimeBetweenCardMiliSec", record.timeBetweenCardMiliSec, 3);
    return record;
}

std::optional<FlashCardsState> FlashCardsState::read(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!object["settings"].isObject() || !object["editView"].isObject())
        return {};
    FlashCardsState state;
    state.mode = bounded(object["mode"], EDITCARDS, SHOWCARDS, EDITCARDS);
    state.settings.loadData(object["settings"].toObject());
    state.editView = EditRecord::read(object["editView"].toObject());
    return state;
}

QJsonObject FlashCardsState::write() const
{
    return {{"version", 1}, {"mode", mode}, {"settings", settings.saveData()}, {"editView", editView.write()}};
}

QStringList rules::cutWordList(const QString& text)
{
    // A carriage return with its line feed is tried first, so that the pair counts as one break.
    // The text "cat , dog" gives cat and dog without blanks, but a comma right before a break cuts
    // twice and leaves a blank card between.
    static const QRegularExpression separator(QStringLiteral(" *(?:(?:\r\n|\r|\n),?|,) *"));
    return text.split(separator);
}

QString rules::timeField(const QString& text, int maxChars)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= '0' && c <= '9' && digits.size() < maxChars)
            digits.append(c);
    }
    return digits;
}

int rules::timePerCard(const QString& seconds, const QString& milliseconds)
{
    const int time = timeBetweenCards(seconds, milliseconds);
    return time == 0 ? 1000 : time;
}

// The second field is a number of milliseconds, not a decimal part: 2 and 5 give 2005, not 2500.
// An empty field counts as 0.
int rules::timeBetweenCards(const QString& seconds, const QString& milliseconds)
{
    return timeField(seconds, 2).toInt() * 1000 + timeField(milliseconds, 3).toInt();
}

std::optional<QString> rules::description(const QString& usedWords, const std::vector<FlashCard>& deck)
{
    QStringList texts;
    for (const FlashCard& card : deck) {
        if (!card.text.isEmpty())
            texts.append(card.text);
    }
    if (texts.isEmpty())
        return {};
    return usedWords + ' ' + texts.join(", ");
}

// Draws from the cards not yet taken until none is left, so equal cards come out as often as they
// went in.
std::vector<FlashCard> rules::shuffled(const std::vector<FlashCard>& deck)
{
    std::vector<FlashCard> left = deck, order;
    while (!left.empty()) {
        const auto pick = left.begin() + Random::between(0, int(left.size()) - 1);
        order.push_back(*pick);
        left.erase(pick);
    }
    return order;
}

} // namespace vistrel::flashcards
