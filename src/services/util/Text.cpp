#include "services/util/Text.h"

#include <charconv>
#include <sodium.h>

namespace vistrel::services {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    out += static_cast<char>((0xFF80 >> trailing) | (code >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
        out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

bool isSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

/// The length of the valid UTF-8 sequence at the start of the text, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= smallest[length] && code <= 0x10FFFF && !isSurrogate(code) ? length : 0;
}

/// Reads an escape of the prefix and so many hexadecimal digits from the start of the text.
std::optional<char32_t> takeEscape(std::string_view& text, std::string_view prefix, std::size_t digits)
{
    if (!text.starts_with(prefix) || text.size() < prefix.size() + digits)
        return {};
    unsigned code = 0;
    const char* first = text.data() + prefix.size();
    if (std::from_chars(first, first + digits, code, 16).ptr != first + digits)
        return {};
    text.remove_prefix(prefix.size() + digits);
    return code;
}

char32_t joinSurrogates(char32_t unit, std::string_view& text)
{
    if (!isSurrogate(unit))
        return unit;
    auto rest = text;
    const auto low = takeEscape(rest, "%u", 4);
    if (unit >= 0xDC00 || !low || *low < 0xDC00 || *low > 0xDFFF)
        return replacementCharacter;
    text = rest;
    return 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
}

} // namespace

std::string lowerCase(std::string_view utf8)
{
    std::string out(utf8);
    unsigned char previous = 0;
    for (char& character : out) {
        const auto byte = static_cast<unsigned char>(character);
        const bool latin1Capital = previous == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
        if ((byte >= 'A' && byte <= 'Z') || latin1Capital)
            character = static_cast<char>(byte + 0x20);
        previous = byte;
    }
    return out;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Sized once: a large text is then held twice while it is done, never more.
    std::size_t found = 0;
    for (auto at = from.empty() ? text.npos : text.find(from); at != text.npos; at = text.find(from, at + from.size()))
        ++found;
    std::string out;
    out.reserve(text.size() - found * from.size() + found * to.size());
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return out.append(text);
}

std::optional<std::int64_t> toInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto length = sequenceLength(bytes);
        if (length)
            out.append(bytes.substr(0, length));
        else
            appendUtf8(out, static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(length ? length : 1);
    }
    return out;
}

std::string percentDecode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        if (const auto plain = std::min(text.find('%'), text.size())) {
            bytes.append(text.substr(0, plain));
            text.remove_prefix(plain);
        } else if (const auto byte = takeEscape(text, "%", 2)) {
            bytes += static_cast<char>(*byte);
        } else if (const auto unit = takeEscape(text, "%u", 4)) {
            appendUtf8(bytes, joinSurrogates(*unit, text));
        } else {
            bytes += '%';
            text.remove_prefix(1);
        }
    }
    return toUtf8(bytes);
}

std::string percentEncode(std::string_view text)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~')
            out += static_cast<char>(byte);
        else
            out += {'%', digits[byte >> 4], digits[byte & 15]};
    }
    return out;
}

std::string escapeMarkup(std::string_view text)
{
    std::string out = replaceAll(text, "&", "&amp;");
    for (const auto& [from, to] : {std::pair{"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}})
        out = replaceAll(out, from, to);
    return out;
}

std::string base64Encode(std::string_view bytes)
{
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    bytes.resize(size);
    return bytes;
}

} // namespace vistrel::services
