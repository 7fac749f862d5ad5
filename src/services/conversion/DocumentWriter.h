#pragma once

#include "services/conversion/Geometry.h"
#include "services/media/Pictures.h"

#include <optional>
#include <pugixml.hpp>

namespace vistrel::services {

/// Builds a Vistrel document out of pictures, ink and text. Objects go on the page that was added last.
class DocumentWriter {
public:
    struct Pen {
        double width = 1;
        std::optional<unsigned> line;
        std::optional<unsigned> fill;
        double opacity = 1;
    };

    explicit DocumentWriter(PixelSize canvas);

    /// The largest placing of a page of this size that the canvas holds, centred.
    Matrix fit(double width, double height) const;

    void addPage();
    /// Repeats a picture over the whole page.
    void setBackground(const std::string& key, double scale);
    /// The matrix places the picture's pixels.
    void addPicture(const std::string& key, const Matrix& place, bool locked);
    void addStroke(const std::vector<Point>& points, const Pen& pen);
    /// Takes the rich text of a text field.
    void addText(const std::string& html, const Matrix& place, double width);

    std::string text() const;

private:
    pugi::xml_node addObject(const char* type, const Matrix& place, const char* xName = "x", const char* yName = "y");

    PixelSize _canvas;
    pugi::xml_document _document;
    pugi::xml_node _pages;
};

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

/// Adds the attributes to the element and returns it.
pugi::xml_node withAttributes(pugi::xml_node element, Attributes attributes);
std::string xmlText(const pugi::xml_document& document);

} // namespace vistrel::services
