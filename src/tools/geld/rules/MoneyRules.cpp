/*
 * Turns wallet configuration, typed amounts and saved trays into checked values, and writes trays
 * back out. Amounts become whole cents in toCents and stay so until they are written as text.
 * readPieces sorts saved objects by the wallet that readMoney built: known ones become pieces, the
 * rest go to `kept`, which writeState accepts so that a later save can include them.
 */
#include "tools/geld/rules/MoneyRules.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

namespace vistrel::MoneyRules {

namespace {

const QString SYMBOL_PREFIX = QStringLiteral("geld_wisselen_vistrel_assets_");
/// A bank note of the largest currency here is 2500; a price beyond this is no price a pupil counts.
constexpr double MAX_AMOUNT = 1e7;
/// Far more than a counter holds; a document with more is not one that a class made.
constexpr std::size_t MAX_PIECES = 1000;

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

std::vector<Entry> readMoney(const QJsonObject& config)
{
    std::vector<Entry> money;
    for (const QJsonValue value : config["money"].toArray()) {
        const QJsonObject item = value.toObject();
        Entry entry{.name = toText(item["name"]), .cents = toCents(toNumber(item["value"]))};
        const QString type = toText(item["type"]);
        // An unknown type still makes an entry, of kind Other. A value of 0.004 rounds to 0 cents
        // and drops out below.
        entry.kind = type == "coin" ? Kind::Coin : type == "bill" ? Kind::Bill : Kind::Other;
        if (!entry.name.isEmpty() && entry.cents > 0)
            money.push_back(entry);
    }
    return money;
}

// The result points into `money`, so it holds only while that vector is neither changed nor
// destroyed. With duplicate names the first entry wins.
const Entry* findEntry(const std::vector<Entry>& money, const QString& symbol)
{
    for (const Entry& entry : money)
        if (symbolName(entry) == symbol)
            return &entry;
    return nullptr;
}

QString symbolName(const Entry& entry)
{
    return SYMBOL_PREFIX + entry.name;
}

Cents toCents(double value)
{
    // NaN and infinity become 0 first, as llround has no defined result for them. Rounding
    // matters: 0.29 * 100 falls just under 29, and truncation would lose a cent.
    return Cents(std::llround(std::clamp(finiteOr(value, 0), -MAX_AMOUNT, MAX_AMOUNT) * 100));
}

QString amountText(Cents cents, bool english)
{
    // The sign is written apart because -5 / 100 is 0 and would drop it: -5 cents gives -0,05.
    const Cents whole = std::abs(cents);
    return QString("%1%2%3%4")
        .arg(cents < 0 ? "-" : "")
        .arg(whole / 100)
        .arg(english ? '.' : ',')
        .arg(int(whole % 100), 2, 10, QChar('0'));
}

std::optional<Cents> readAmount(QString text)
{
    text = text.trimmed().replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Too large an amount is refused here, where toCents would clamp it. 1.234,50 has two points
    // by now and does not parse.
    if (!ok || !std::isfinite(value) || std::abs(value) > MAX_AMOUNT)
        return {};
    return toCents(value);
}

Range readRange(const QJsonValue& value, Range fallback)
{
    const QJsonObject range = value.toObject();
    if (!range.contains("start") || !range.contains("end"))
        return fallback;
    const double start = toNumber(range["start"]);
    const double end = toNumber(range["end"]);
    // Negated as a whole so that a NaN bound, which makes a comparison false, also gets the
    // fallback.
    if (!(start >= 0 && end > start && end <= MAX_AMOUNT))
        return fallback;
    return {start, end};
}

Cents drawPrice(Range range, bool whole)
{
    constexpr int STEPS = 20;
    constexpr Cents STEP = 5;
    // With 5 to 50, a draw of 0.5 gives 27.5, floored to 27; a second draw of 0.5 adds 10 steps of
    // 5, making 2750 cents.
    Cents price = toCents(std::floor(Random::next() * (range.end - range.start) + range.start));
    if (!whole)
        price += Cents(std::floor(Random::next() * STEPS)) * STEP;
    return price;
}

QString writeState(const std::optional<std::vector<std::pair<QString, QString>>>& settings,
                   const std::vector<Piece>& pieces, const std::vector<Entry>& money, const Xml& kept)
{
    const Xml root = Xml::create("xml");
    if (settings) {
        const Xml element = root.append("options").append("settings");
        for (const auto& [name, value] : *settings)
            element.setAttribute(name.toUtf8().constData(), value);
    }
    const Xml map = root.append("map");
    // The count runs on from kept objects to pieces: two kept and three pieces get 1, 2 and then
    // 3, 4, 5.
    int order = 0;
    if (kept)
        for (const Xml& piece : kept.children())
            // Only its place in the map is written anew; nothing reads it back.
            map.append(piece).setAttribute("order", ++order);
    for (const Piece& piece : pieces) {
        const Entry* entry = findEntry(money, piece.symbolName);
        map.append("object")
            .setAttribute("symbolName", piece.symbolName)
            .setAttribute("symbolValue", numberText(entry ? double(entry->cents) / 100 : 0))
            .setAttribute("x", piece.x)
            .setAttribute("y", piece.y)
            .setAttribute("width", piece.width)
            .setAttribute("height", piece.height)
            .setAttribute("rotation", piece.rotation)
            .setAttribute("currentFrame", piece.frame)
            .setAttribute("order", ++order);
    }
    return root.toString();
}

std::vector<Piece> readPieces(const Xml& state, const std::vector<Entry>& money, QStringList* skipped, Xml* kept)
{
    std::vector<Piece> pieces;
    std::size_t keeping = 0;
    if (kept)
        *kept = Xml::create("map");
    for (const Xml& object : state.child("map").children()) {
        const QString name = object.attribute("symbolName");
        // Known pieces past the limit take this branch too, so they are named and kept like
        // unknown ones.
        if (!findEntry(money, name) || pieces.size() >= MAX_PIECES) {
            if (skipped)
                skipped->append(name);
            if (kept && keeping < MAX_PIECES) {
                kept->append(object);
                ++keeping;
            }
            continue;
        }
        const auto coordinate = [&](const char* attribute) {
            return std::clamp(finiteOr(object.number(attribute), 0), -MAX_AMOUNT, MAX_AMOUNT);
        };
        pieces.push_back({.symbolName = name,
                          .x = coordinate("x"),
                          .y = coordinate("y"),
                          .width = coordinate("width"),
                          .height = coordinate("height"),
                          .rotation = std::fmod(coordinate("rotation"), 360),
                          .frame = std::max(1, object.integer("currentFrame", 1))});
    }
    return pieces;
}

Xml readSettings(const Xml& state)
{
    const auto settings = state.child("options").children();
    return settings.empty() ? Xml() : settings.front();
}

Receipt readReceipt(const QString& priceLines)
{
    Receipt receipt;
    for (const QString& line : priceLines.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts)) {
        // The last blank-separated field is the amount. A line where it does not parse adds
        // neither money nor a purchase.
        const QString amount = line.section(' ', -1);
        if (const auto cents = readAmount(amount)) {
            receipt.total += *cents;
            ++receipt.purchases;
        }
    }
    return receipt;
}

int wrapPage(int page, int count)
{
    if (count <= 0)
        return 1;
    // A C++ remainder can be negative, hence the added count. Of 11 pages, page 0 gives -1, then
    // 10, then page 11; page 12 gives 1.
    return ((page - 1) % count + count) % count + 1;
}

} // namespace vistrel::MoneyRules
