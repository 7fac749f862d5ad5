#pragma once

#include "tools/ontleden/rules/ParsingVariant.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

/// The sign types of the two tools, their labels, their widths on the panel and the texts of their check boxes.
namespace vistrel::ontleden {

/// The fixed Dutch abbreviations of school grammar that the primary signs show, from type 2 on.
inline constexpr std::array<const char*, 27> PRIMARY_LABELS{
    "pv", "ow",   "nw",  "ww",   "lv",  "mv",   "vzv",  "bwb",  "bvb",  "re",    "lw",   "zn",  "bn", "vz",
    "ww", "bijw", "vnw", "pvnw", "hww", "bvnw", "avnw", "vvnw", "wvnw", "wevnw", "ovnw", "vgw", "zww"};
/// The texts of their check boxes, in the same order.
inline constexpr std::array<const char*, 27> PRIMARY_TITLE_KEYS{
    "pv", "ow",   "nwgez", "wwgez", "lv", "mv", "vzv", "bwb", "bvb", "rest", "LW", "ZN", "BN", "VZ",
    "WW", "Bijw", "VN",    "PVN",   "HW", "BV", "AV",  "VV",  "WV",  "WeV",  "OV", "VG", "ZW"};

inline constexpr int FIRST_SENTENCE_PART = 2, SENTENCE_PARTS = 10;
inline constexpr int FIRST_WORD_CLASS = 12, WORD_CLASSES = 17;
/// The secondary tool's signs with a check box: types 3 to 22.
inline constexpr int FIRST_CHOSEN_SECONDARY = 3, CHOSEN_SECONDARY = 20;

inline std::optional<QString> primaryLabel(int type)
{
    if (type < 2 || type > int(PRIMARY_LABELS.size()) + 1)
        return {};
    return QString::fromLatin1(PRIMARY_LABELS.at(type - 2));
}

inline std::pair<QString, QString> secondaryBrackets(int type)
{
    switch (type) {
    case 1:
        return {"(", ")"};
    case 3:
        return {"{", "}"};
    default:
        return {"[", "}"};
    }
}

/// The span of a sign on the panel.
inline int panelSpan(const ParsingVariant& variant, int type)
{
    if (variant.barType == 1)
        return type == 1 ? 20 : type < FIRST_WORD_CLASS ? 40 : 50;
    return type <= 10 ? 25 : 45;
}

} // namespace vistrel::ontleden
