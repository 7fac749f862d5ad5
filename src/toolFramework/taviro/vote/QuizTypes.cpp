/*
 * Keeps one shared set of vote tables, filled on the first call that needs them. The getters go
 * through fill(), which builds the fixed parts once and leaves the translated texts to
 * updateValues(). A later updateValues() rewrites only those texts, so the kinds, letters and
 * colour values stay as they were. Some getters return references into the tables, whose contents
 * therefore change under their holders.
 */
#include "toolFramework/taviro/vote/QuizTypes.h"

#include "core/config/Config.h"

namespace vistrel {

namespace {

struct Tables {
    bool filled = false;
    QStringList types;
    std::map<QString, QStringList> labels;
    QStringList menu;
    std::vector<QuizColor> colors;
};

Tables& tables()
{
    static Tables instance;
    return instance;
}

// These come first in the list of kinds, so their indexes 0 to 3 must match the first four menu
// keys and FIXED_TYPES.
constexpr std::pair<const char*, std::pair<const char*, const char*>> TWO_ANSWERS[] = {
    {"jaNee", {"VoteJa", "VoteNee"}},
    {"waarNietWaar", {"VoteWaar", "VoteNietWaar"}},
    {"eensOneens", {"VoteEens", "VoteOnees"}},
    {"goedFout", {"VoteGoed", "VoteFout"}},
};
constexpr const char* LETTER_TYPES[] = {"AB", "ABC", "ABCD", "ABCDE", "ABCDEF"};
constexpr const char* MENU_KEYS[] = {"VoteJaNee",    "VoteWaarNietWaar",   "VoteEenOneens",
                                     "VoteGoedFout", "VoteMultipleChoice", "VoteColor"};
constexpr Rgb INACTIVE_LINE = 0x2266AF;
constexpr std::pair<Rgb, const char*> COLORS[] = {
    {0x00B1BE, "colorBlue"}, {0x83DC00, "colorGreen"},  {0xFFAA00, "colorOrange"},
    {0xCF0000, "colorRed"},  {0x6225B8, "colorPurple"}, {0xFC41EE, "colorPink"},
};

} // namespace

void QuizTypes::fill()
{
    Tables& all = tables();
    if (all.filled)
        return;
    // Must be set before updateValues() runs, which would otherwise call fill() again without end.
    all.filled = true;
    for (const auto& [key, answers] : TWO_ANSWERS)
        all.types << key;
    for (const char* letters : LETTER_TYPES) {
        all.types << letters;
        QStringList split;
        // One label for each letter: "ABC" gives "A", "B", "C".
        for (const QChar letter : QString(letters))
            split << letter;
        all.labels[letters] = split;
    }
    // Pushed in the order of COLORS, because updateValues() finds each title by the same index.
    for (const auto& [color, key] : COLORS)
        all.colors.push_back({.color = color, .lineColorInActive = INACTIVE_LINE});
    updateValues();
}

void QuizTypes::updateValues()
{
    Tables& all = tables();
    if (!all.filled) {
        // fill() ends by calling this method again with the flag set, so the texts are already
        // read on return.
        fill();
        return;
    }
    // Without this, each change of language would append six more entries.
    all.menu.clear();
    for (const char* key : MENU_KEYS)
        all.menu << Config::text(key);
    // The records stay, so that holders of the list see the new names.
    for (std::size_t i = 0; i < all.colors.size(); ++i)
        all.colors[i].title = Config::text(COLORS[i].second);
    for (const auto& [key, answers] : TWO_ANSWERS)
        all.labels[key] = {Config::text(answers.first), Config::text(answers.second)};
}

const QStringList& QuizTypes::quizTypes()
{
    fill();
    return tables().types;
}

QStringList QuizTypes::labels(const QString& key)
{
    fill();
    // A lookup with find() adds no empty entry for an unknown key.
    const auto found = tables().labels.find(key);
    return found == tables().labels.end() ? QStringList() : found->second;
}

QStringList QuizTypes::labelsAt(int index)
{
    const QStringList& types = quizTypes();
    return index >= 0 && index < types.size() ? labels(types.at(index)) : QStringList();
}

const QStringList& QuizTypes::menuTexts()
{
    fill();
    return tables().menu;
}

const std::vector<QuizColor>& QuizTypes::colors()
{
    fill();
    return tables().colors;
}

QString QuizTypes::rgbText(Rgb color)
{
    constexpr int RED = 16, GREEN = 8, BYTE = 0xFF;
    // For example, 0xFFAA00 gives "255,170,0".
    return QString("%1,%2,%3").arg((color >> RED) & BYTE).arg((color >> GREEN) & BYTE).arg(color & BYTE);
}

} // namespace vistrel
