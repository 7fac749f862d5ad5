/*
 * Finds where emoji begin and end in UTF-16 text. `oneEmojiEnd` does the reading: it takes one
 * base character and then what attaches to it, and answers with the index it was given if there is
 * no emoji. `emojiEnd` repeats it over a whole row, while `pictureEnd` stops after one picture,
 * joining two flag letters. `insideFlag` answers for a caret position instead and has to look
 * backwards.
 */
#include "platform/text/detail/Emoji.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vistrel::text {

namespace {

constexpr char32_t TEXT_SELECTOR = 0xFE0E, PICTURE_SELECTOR = 0xFE0F, JOINER = 0x200D, KEYCAP = 0x20E3;
constexpr char32_t FIRST_FLAG_LETTER = 0x1F1E6, LAST_FLAG_LETTER = 0x1F1FF;
constexpr char32_t FIRST_TAG = 0xE0020, LAST_TAG = 0xE007F, FIRST_SKIN_TONE = 0x1F3FB, LAST_SKIN_TONE = 0x1F3FF;

/// The characters that show as pictures by default, in ascending ranges, as of Unicode 15.
constexpr std::array<std::pair<char32_t, char32_t>, 81> PICTURES{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3},
    {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C},
    {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
}};

bool isPicture(char32_t c)
{
    // Finds the first range that starts after `c`; only the one before it can hold `c`. For 0x23EB
    // that is {0x23E9, 0x23EC}, a hit, while 0x23ED lands on the same range and exceeds its end.
    // The search relies on the ascending order of the table.
    const auto range = std::ranges::upper_bound(PICTURES, c, {}, &std::pair<char32_t, char32_t>::first);
    return range != PICTURES.begin() && c <= std::prev(range)->second;
}

/// The character at `index` and its length in UTF-16 units; nothing past the end.
std::pair<char32_t, int> at(const QString& text, int index)
{
    if (index >= text.size())
        return {0, 0};
    const QChar unit = text.at(index);
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text.at(index + 1)), 2};
    // A surrogate without its partner counts as a character of one unit, so a scan still moves on.
    return {unit.unicode(), 1};
}

/// The end of the single emoji at `index`, or `index`.
int oneEmojiEnd(const QString& text, int index)
{
    const auto [first, length] = at(text, index);
    const char32_t selector = at(text, index + length).first;
    // The digit 1 is no picture by itself, but with the picture selector and the keycap after it
    // the three units count as one emoji, ending at `index + 3`.
    if (length == 0 || selector == TEXT_SELECTOR || (!isPicture(first) && selector != PICTURE_SELECTOR))
        return index;
    int end = index + length;
    for (auto [c, size] = at(text, end); size > 0; std::tie(c, size) = at(text, end)) {
        if (c == JOINER) {
            // The joiner takes the next character along, whatever it is; at the end of the text
            // that has length 0 and only the joiner is added.
            end += size + at(text, end + size).second;
        } else if (c == PICTURE_SELECTOR || c == KEYCAP || (c >= FIRST_TAG && c <= LAST_TAG) ||
                   (c >= FIRST_SKIN_TONE && c <= LAST_SKIN_TONE)) {
            end += size;
        } else {
            break;
        }
    }
    return end;
}

bool isFlagLetter(const QString& text, int index)
{
    const char32_t c = at(text, index).first;
    return c >= FIRST_FLAG_LETTER && c <= LAST_FLAG_LETTER;
}

} // namespace

int emojiEnd(const QString& text, int index)
{
    int end = index;
    // Stops as soon as a step makes no progress, which is how `oneEmojiEnd` reports that there is
    // none.
    for (int next = oneEmojiEnd(text, end); next > end; next = oneEmojiEnd(text, end))
        end = next;
    return end;
}

int pictureEnd(const QString& text, int index)
{
    const int end = oneEmojiEnd(text, index);
    // The first letter must be bare, just its 2 units, to pair with the next. A flag gives `index
    // + 4`; of three letters in a row the third stays alone.
    return end == index + 2 && isFlagLetter(text, index) && isFlagLetter(text, end) ? oneEmojiEnd(text, end) : end;
}

bool insideFlag(const QString& text, int index)
{
    if (index <= 0 || index >= text.size())
        return false;
    // Letters of flags pair up from the first of a row of them.
    int before = 0;
    // Steps back one surrogate pair at a time. With letters at 0, 2, 4 and 6, index 2 has one
    // before it, an odd number, and lies inside a flag; index 4 has two and lies between flags.
    while (index - 2 * (before + 1) >= 0 && isFlagLetter(text, index - 2 * (before + 1)))
        ++before;
    return before % 2 == 1 && isFlagLetter(text, index);
}

} // namespace vistrel::text
