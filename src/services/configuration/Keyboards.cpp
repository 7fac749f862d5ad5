/*
 * Builds one XML text with all keyboard layouts, on a grid of 14 columns and 4 rows. Each layout
 * has an ABC page of its own, while the pages of signs and the fixed keys are made once and
 * appended to every layout. The characters of a page fill columns 1 to 11 in the first two rows
 * and 2 to 11 in the third; the fixed keys take the cells around them, so a longer row would
 * overlap them.
 */
#include "services/configuration/Keyboards.h"

#include "services/util/Text.h"

#include <algorithm>
#include <array>

namespace vistrel::services {
namespace {

// The distance from the start of one key to the next. A key ends one gap earlier, so a single
// column is 54 - 4 = 50 wide and a double one 2 * 54 - 4 = 104.
constexpr int pitch = 54;
constexpr int gap = 4;

/// Each row lists the capitals or signs of its keys.
using Rows = std::array<std::string, 3>;

// The code and title are written into the XML as they stand, so they must hold no markup
// characters; the rows are escaped later.
struct Layout {
    std::string code;
    std::string title;
    Rows rows;
};

std::string key(int column, int row, int columns, const std::string& attributes)
{
    return "<key rect='" + std::to_string(column * pitch) + "," + std::to_string(row * pitch) + "," +
           std::to_string(columns * pitch - gap) + "," + std::to_string(pitch - gap) + "' " + attributes + "/>";
}

// The characters are split at spaces, so a space cannot be one of them; that is why the space bar
// is made with key() directly. Escaping is needed because the rows hold signs such as ' and &,
// which would break the quoted attribute.
std::string keys(const std::string& characters, int column, int row)
{
    std::string xml;
    for (const auto& character : split(characters, ' '))
        xml += key(column++, row, 1,
                   "char='" + escapeMarkup(character) + "' lChar='" + escapeMarkup(lowerCase(character)) + "'");
    return xml;
}

std::string page(const std::string& id, const Rows& rows)
{
    return "<page id='" + id + "' width='" + std::to_string(14 * pitch - gap) + "' height='" +
           std::to_string(4 * pitch - gap) + "' fixedKeysVisible='true' isDefault='" +
           (id == "ABC" ? "true" : "false") + "'><normalKeys>" + keys(rows[0], 1, 0) + keys(rows[1], 1, 1) +
           keys(rows[2], 2, 2) + "</normalKeys></page>";
}

} // namespace

std::string keyboardLayouts(const Locale& locale)
{
    const auto qwerty = [](const std::string& top, const std::string& middle) {
        return Rows{"Q W E R T Y U I O P " + top, "A S D F G H J K L " + middle, "Z X C V B N M , . -"};
    };
    std::vector<Layout> layouts = {
        {"gb", "English (UK)", qwerty("£", "' ?")},
        {"us", "English (US)", qwerty("$", "' ?")},
        {"nl", "Nederlands", qwerty("Ë", "' ?")},
        {"dk", "Dansk", qwerty("Å", "Æ Ø")},
        {"no", "Norsk", qwerty("Å", "Ø Æ")},
        {"se", "Svenska", qwerty("Å", "Ö Ä")},
        {"be", "België", {"A Z E R T Y U I O P É", "Q S D F G H J K L M Ë", "W X C V B N ' , . -"}},
        {"de", "Deutsch", {"Q W E R T Z U I O P Ü", "A S D F G H J K L Ö Ä", "Y X C V B N M , . ß"}}};
    // Moves the locale's layout to the front and keeps the order of the others: for "de" the list
    // begins de, gb, us. A code that matches none changes nothing, so gb stays first.
    std::ranges::stable_partition(layouts, [&](const Layout& layout) { return layout.code == locale.keyboard; });
    // This text begins inside an open pages element and closes both it and the layout, so it fits
    // only right after the ABC page in the loop below. The data of a PAGE key has to be the id of
    // one of these pages.
    const auto shared = page("123NUM", {"1 2 3 4 5 6 7 8 9 0 %", "+ - × ÷ = / : ( ) < >", "€ $ £ @ & \" ' , . _"}) +
                        page("MORE", {"À Á Â Ä Å Æ Ç È É Ê Ë", "Í Ï Ñ Ó Ô Ö Ø Ú Û Ü ß", "; # * \\ [ ] { } ² °"}) +
                        "</pages><fixedKeys>" + key(0, 0, 1, "id='TAB' icon='keyboardTabIcon'") +
                        key(12, 0, 2, "id='BACKSPACE' icon='keyboardBackspaceIcon'") +
                        key(0, 1, 1, "id='CAPS' char='Caps'") + key(12, 1, 2, "id='ENTER' char='Enter'") +
                        key(0, 2, 2, "id='SHIFT' char='Shift'") + keys("! ?", 12, 2) +
                        key(0, 3, 2, "id='PAGE' char='123' data='123NUM'") + key(2, 3, 10, "id='SPACE' char=' '") +
                        key(12, 3, 2, "id='PAGE' char='àéö' data='MORE'") + "</fixedKeys></layout>";
    std::string options, bodies;
    for (const auto& layout : layouts) {
        options += "<option code='" + layout.code + "' text='" + layout.title + "'/>";
        bodies += "<layout code='" + layout.code + "'><pages>" + page("ABC", layout.rows) + shared;
    }
    return "<keyboards><countrySelect>" + options + "</countrySelect>" + bodies + "</keyboards>";
}

} // namespace vistrel::services
