#pragma once

#include "services/recognition/Ink.h"

#include <optional>
#include <string_view>

namespace vistrel::services {

/// Reads printed handwriting; lines are separated by line feeds. The language is a locale code.
std::optional<std::string> recognizeText(const std::vector<Stroke>& strokes, std::string_view language);

/// Reads one line of digits, x, y, signs, brackets and raised powers as MathML.
std::optional<std::string> recognizeFormula(const std::vector<Stroke>& strokes);

/// Runs Tesseract on ink that is at most some tens of pixels high. Gives the empty text when it reads nothing.
struct Reading {
    /// Tesseract's page segmentation modes.
    enum class Layout { Line = 7, Character = 10, RawLine = 13 };

    std::string read(const Ink& ink) const;

    Layout layout = Layout::Line;
    std::string_view model = "eng";
    /// Empty for any.
    std::string_view characters;
};

} // namespace vistrel::services
