#include "services/taviro/PupilName.h"

#include <algorithm>
#include <memory>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace vistrel::services::taviro {
namespace {

/// Characters that show nothing themselves but change how what stands around them is read.
bool isInvisible(UChar32 code)
{
    return code == 0x00AD || code == 0x034F || code == 0x061C || code == 0x115F || code == 0x1160 || code == 0x180E ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || code == 0x3164 || code == 0xFEFF || code == 0xFFA0 ||
           (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0000 && code <= 0xE0FFF);
}

/// Spaces, with those that show as one: the no-break spaces, and the blank of the braille patterns.
bool isSpace(UChar32 code)
{
    return u_isUWhiteSpace(code) || code == 0x00A0 || code == 0x2007 || code == 0x202F || code == 0x2800;
}

/// The code points of valid UTF-8; nothing for invalid bytes.
std::optional<std::u32string> decode(std::string_view text)
{
    std::u32string codes;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(text.size());) {
        UChar32 code = 0;
        // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the steps inside ICU's macro are ordered
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), index, static_cast<std::int32_t>(text.size()),
                code);
        if (code < 0)
            return std::nullopt;
        codes += static_cast<char32_t>(code);
    }
    return codes;
}

std::string encode(std::u32string_view codes)
{
    std::string text;
    for (const char32_t code : codes) {
        std::uint8_t bytes[4];
        std::int32_t length = 0;
        [[maybe_unused]] UBool failed = false;
        U8_APPEND(bytes, length, 4, static_cast<UChar32>(code), failed);
        text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
    return text;
}

} // namespace

std::optional<std::string> cleanPupilName(std::string_view given, std::size_t maxCharacters)
{
    const auto codes = decode(given);
    if (!codes)
        return std::nullopt;
    std::u32string kept;
    for (const char32_t code : *codes) {
        if (isInvisible(static_cast<UChar32>(code)))
            continue;
        if (u_iscntrl(static_cast<UChar32>(code)) && !isSpace(static_cast<UChar32>(code)))
            return std::nullopt;
        kept += code;
    }
    const auto first =
        std::ranges::find_if_not(kept, [](char32_t code) { return isSpace(static_cast<UChar32>(code)); });
    auto last = kept.end();
    while (last != first && isSpace(static_cast<UChar32>(*(last - 1))))
        --last;
    // Composed as one, so that a letter and its accent typed apart are the name typed at once ("Bo" and a combining
    // acute are "Bó").
    UErrorCode status = U_ZERO_ERROR;
    const auto* composed = icu::Normalizer2::getNFCInstance(status);
    std::u32string name(first, last);
    if (U_SUCCESS(status)) {
        const auto text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(name.data()),
                                                        static_cast<std::int32_t>(name.size()));
        const auto normal = composed->normalize(text, status);
        if (U_FAILURE(status))
            return std::nullopt;
        std::string bytes;
        normal.toUTF8String(bytes);
        name = decode(bytes).value_or(U"");
    }
    // Inner tabs and line ends are no part of a name, and a name shows at least one character that is no mark alone.
    const bool inner = std::ranges::any_of(name, [](char32_t code) { return code < 0x20 || code == 0x85; });
    const bool shows = std::ranges::any_of(name, [](char32_t code) {
        const auto kind = u_charType(static_cast<UChar32>(code));
        return u_isgraph(static_cast<UChar32>(code)) && !isSpace(static_cast<UChar32>(code)) &&
               !u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
               kind != U_NON_SPACING_MARK && kind != U_ENCLOSING_MARK;
    });
    if (name.empty() || name.size() > maxCharacters || inner || !shows)
        return std::nullopt;
    return encode(name);
}

namespace {

std::string skeletonOf(const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(uspoof_open(&status), uspoof_close);
    if (U_FAILURE(status))
        return text;
    std::string skeleton(text.size() * 4 + 16, '\0');
    const auto length = uspoof_getSkeletonUTF8(checker.get(), 0, text.data(), static_cast<std::int32_t>(text.size()),
                                               skeleton.data(), static_cast<std::int32_t>(skeleton.size()), &status);
    if (U_FAILURE(status))
        return text;
    skeleton.resize(static_cast<std::size_t>(length));
    return skeleton;
}

/// The name without its spaces, and with the letters of other widths and faces (full-width, mathematical bold,
/// ligatures) as the plain ones that they show.
std::u32string plainLetters(std::string_view name)
{
    std::u32string spaceless;
    for (const char32_t code : decode(name).value_or(U""))
        if (!isSpace(static_cast<UChar32>(code)))
            spaceless += code;
    UErrorCode status = U_ZERO_ERROR;
    const auto* compatible = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        return spaceless;
    const auto text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(spaceless.data()),
                                                    static_cast<std::int32_t>(spaceless.size()));
    const auto plain = compatible->normalize(text, status);
    if (U_FAILURE(status))
        return spaceless;
    std::string bytes;
    plain.toUTF8String(bytes);
    std::u32string codes;
    for (const char32_t code : decode(bytes).value_or(U""))
        if (!isSpace(static_cast<UChar32>(code)))
            codes += code;
    return codes;
}

} // namespace

std::string nameSkeleton(std::string_view name)
{
    // Reduced to its look before it is folded, since a capital's twin in another script folds to a letter that looks
    // like none of ours (a Greek capital B folds to a beta); then folded, and reduced again.
    const auto spaceless = plainLetters(name);
    std::u32string folded;
    for (const char32_t code : decode(skeletonOf(encode(spaceless))).value_or(U""))
        folded += static_cast<char32_t>(u_foldCase(static_cast<UChar32>(code), U_FOLD_CASE_DEFAULT));
    return skeletonOf(encode(folded));
}

NameLook::NameLook(std::string_view name) : skeleton(nameSkeleton(name))
{
    std::u32string folded;
    for (const char32_t code : plainLetters(name))
        folded += static_cast<char32_t>(u_foldCase(static_cast<UChar32>(code), U_FOLD_CASE_DEFAULT));
    this->folded = skeletonOf(encode(folded));
}

} // namespace vistrel::services::taviro
