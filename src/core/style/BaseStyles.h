#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"
#include "platform/text/TextFormat.h"

#include <array>

namespace vistrel {

class Graphics;
class StyleSheet;
class TextField;

/// The colours of a button. An unset member leaves that colour as it is.
struct ButtonStyle {
    std::optional<Rgb> outColor;
    std::optional<Rgb> outTextColor;
    std::optional<Rgb> overColor;
    std::optional<Rgb> overTextColor;
    std::optional<Rgb> disabledColor;
    std::optional<Rgb> disabledTextColor;
};

/// The settings of a tool menu's grid of picture buttons.
struct GridPreset {
    enum class Type { ImageOnly, MovieclipOnly };

    int itemColumnCount = 6;
    double itemWidth = 50;
    double itemHeight = 50;
    double itemPadding = 5;
    double betweenPadding = 2;
    TextFormat itemTextFormat;
    Rgb itemTextColor = 0x2266AF;
    Rgb itemTextOverColor = 0xFFFFFF;
    Type type = Type::ImageOnly;
};

/// The house look: every colour, corner, face and text format that views share.
namespace BaseStyles {

inline constexpr Rgb colorWhite = 0xFFFFFF;
inline constexpr Rgb colorBlack = 0x000000;
inline constexpr Rgb colorGreen = 0x009600;
inline constexpr Rgb colorGreen_10 = 0xE5F4E5;
inline constexpr Rgb colorRed = 0xB40000;
inline constexpr Rgb colorRed_10 = 0xF7E5E5;
inline constexpr Rgb colorBlueDark = 0x004067;
inline constexpr Rgb colorBlue = 0x2266AF;
inline constexpr Rgb colorBlue_75 = 0x598CC3;
inline constexpr Rgb colorBlue_50 = 0x90B2D7;
inline constexpr Rgb colorBlue_25 = 0xC8D9EB;
inline constexpr Rgb colorBlue_15 = 0xDEE8F3;
inline constexpr Rgb colorBlue_7 = 0xEFF4F9;
inline constexpr Rgb colorYellow = 0xFCC300;
inline constexpr Rgb colorYellowLight = 0xFDCF33;
/// The warmer accent of headings, hovered links, list items and bar icons.
inline constexpr Rgb colorAmber = 0xFCBD2D;
inline constexpr Rgb colorLink = 0x359EEF;
inline constexpr Rgb colorGrey = 0x666666;
inline constexpr Rgb colorProgessBarBackground = 0x6F9CCB;
inline constexpr Rgb colorCorrect = 0x00C800;
inline constexpr Rgb colorTextInactive = 0x656565;
inline constexpr Rgb notificationErrorIconColor = 0xFF0000;
inline constexpr Rgb notificationProgressBarColorText = 0xDEA200;

inline constexpr Rgb defaultColorBlue = colorBlue;
inline constexpr Rgb defaultColorYellow = colorYellow;
inline constexpr Rgb colorActiveGreen = colorGreen;
inline constexpr Rgb colorBlueMenuTools = colorBlue_15;
inline constexpr Rgb defaultButtonBackgroundColor = defaultColorBlue;
inline constexpr Rgb defaultButtonTextColor = colorWhite;
inline constexpr Rgb defaultButtonBackgroundColorOver = defaultColorYellow;
inline constexpr Rgb defaultButtonBackgroundColorDisabled = colorBlue_50;
inline constexpr Rgb defaultButtonTextColorDisabled = colorBlue_7;
inline constexpr Rgb subButtonBackground = colorBlue_15;
inline constexpr Rgb backgroundColorBlue1 = colorBlue_15;
inline constexpr Rgb colorWrong = colorRed;
inline constexpr Rgb colorTextInput = colorGrey;
inline constexpr Rgb dividerColorFlyout = defaultColorBlue;

/// Sizes of a corner's ellipse.
inline constexpr double cornerStyle1 = 1, cornerStyle2 = 2, cornerStyle3 = 3, cornerStyle4 = 4;

inline const QString defaultFont = QStringLiteral("Ubuntu_Medium");
inline const QString defaultFontRegular = QStringLiteral("Ubuntu");
inline const QString defaultFontItalic = QStringLiteral("Ubuntu_Italic");
inline constexpr int fontSize12 = 12, fontSize14 = 14, fontSize16 = 16, fontSize17 = 17, fontSize18 = 18,
                     fontSize19 = 19, fontSize20 = 20, fontSize21 = 21, fontSize22 = 22, fontSize23 = 23,
                     fontSize24 = 24, fontSize25 = 25, fontSize30 = 30;

inline constexpr double lineThickWidth = 1.95;
inline constexpr Rgb lineThickColor = 0x225677;
inline constexpr double lineThinWidth = 1.3;
inline constexpr Rgb lineThinColor = 0x888888;

/// Six rows of ten. Tools save a colour by its place in here, so the order must never change.
inline constexpr std::array<Rgb, 60> colorPickerArray{
    0xFFD2CF, 0xFFD2FA, 0xE0D2FF, 0xE4EFFF, 0xD2EFFF, 0xD4FEEA, 0xD5FDD1, 0xE5FCB8, 0xFFF7CF, 0xFFE1D2,
    0xFE9189, 0xFE94EE, 0x9B8FFF, 0xB8D7FF, 0x82D9FF, 0x92FBBA, 0xA6ED8B, 0xD0F87C, 0xFFF28F, 0xFCAA7E,
    0xFF3700, 0xFD41EF, 0x8C37FF, 0x64A1EC, 0x13BFFF, 0x41FABB, 0x35DB00, 0xB9F800, 0xFFE800, 0xFE6500,
    0xAE1E00, 0xAD29AF, 0x6225B9, 0x227CBF, 0x008EC4, 0x23B382, 0x1C9700, 0x85C700, 0xFFC846, 0xC55800,
    0x640900, 0x621362, 0x3D1068, 0x03256A, 0x03516A, 0x0E634E, 0x0F5C00, 0x4A6800, 0x7F6000, 0x803600,
    0xFFFFFF, 0xE5E5E5, 0xCCCCCC, 0xAFAFAF, 0x8F8F8F, 0x707070, 0x505050, 0x333333, 0x1F1F1F, 0x000000,
};
/// The colours that charts take in turn.
inline constexpr std::array<Rgb, 10> eenhedenRainbowColors{0xFF5B00, 0xFFC300, 0x9AE900, 0x00A40C, 0x37DDDF,
                                                           0x0076DA, 0x6D11E5, 0xAD5DF5, 0xFF5EC3, 0xE50000};
inline constexpr std::array<Rgb, 10> eenhedenColors{0x518EFC, 0xAE33FF, 0xFF3333, 0xFEA852, 0x39FF33,
                                                    0x33FFFD, 0x5D33FF, 0xFF33FF, 0xFF7949, 0xD0EF5E};

inline constexpr ButtonStyle subButtonStyle{.outColor = 0xDDE8F2,
                                            .outTextColor = colorWhite,
                                            .overColor = colorWhite,
                                            .overTextColor = colorWhite,
                                            .disabledColor = 0x888888,
                                            .disabledTextColor = 0x444444};
inline constexpr ButtonStyle invertedButtonStyle{.outColor = colorAmber,
                                                 .outTextColor = colorBlack,
                                                 .overColor = 0xEBF2FA,
                                                 .overTextColor = colorBlack,
                                                 .disabledColor = 0x888888,
                                                 .disabledTextColor = 0x444444};

// For a variant: `uiTextFormat().with({.size = 14})`.
TextFormat myImageGridFont();
TextFormat myButtonGridFont();
TextFormat toolTitleTextFormat();
TextFormat h1TextFormat();
TextFormat h2TextFormat();
TextFormat uiTextFormat();
TextFormat uiTextFormatRegular();
TextFormat uitWhiteTextForButton();

GridPreset getGridTypeImage50();
GridPreset getGridTypeMC50();

/// These lines keep their width when the drawing is scaled.
void setThickLineStyle(Graphics& graphics);
void setThinLineStyle(Graphics& graphics);

struct NormalText {
    Rgb color = colorGrey;
    double width = 320;
    double size = fontSize12;
    /// Empty for the default face.
    QString font;
    bool bold = true;
    TextAlign align = TextAlign::Left;
};
/// A wrapping field, a little higher than its text.
Ref<TextField> createNormalText(const QString& text, const NormalText& look = {});
/// An empty wrapping field for markup, with the house style sheet.
Ref<TextField> getKelvarnHtmlContainer(double width, double height);
/// Adds the house rules for paragraphs, headings and links.
StyleSheet& setHtmlCssStyle(StyleSheet& styleSheet);

} // namespace BaseStyles

} // namespace vistrel
