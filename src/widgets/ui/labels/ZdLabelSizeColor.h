#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <QJsonObject>

namespace vistrel {

/// The label of most views: any size and colour, fitted to its text, and deaf to the pointer.
/// `make<ZdLabelSizeColor>("Score", 18, 0xFFFFFF)` or `make<ZdLabelSizeColor>({.text = help, .multiline = true})`.
class ZdLabelSizeColor : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double DEFAULT_SIZE = 24;
    static constexpr Rgb DEFAULT_COLOR = 0x2266AF;

    struct Options {
        QString text;
        double size = DEFAULT_SIZE;
        Rgb color = DEFAULT_COLOR;
        double width = 200;
        /// Empty for the house font.
        QString font;
        bool bold = true;
        AutoSize autoSize = AutoSize::Left;
        /// Keeps the width, wraps, and grows in height.
        bool multiline = false;
        bool html = false;
        TextAlign align = TextAlign::Left;
    };

    explicit ZdLabelSizeColor(const Options& options);
    explicit ZdLabelSizeColor(const QString& text = {}, double size = DEFAULT_SIZE, Rgb color = DEFAULT_COLOR)
        : ZdLabelSizeColor(Options{.text = text, .size = size, .color = color})
    {}

    /// Markup for an HTML label.
    QString text() const { return _html ? _field->htmlText() : _field->text(); }
    void setText(const QString& text);
    void setSize(double fontSize);
    void setLabelColor(Rgb color);
    /// Holds until the next change of size or colour, which goes back to the label's own style.
    void setTextFormat(const TextFormat& format);
    void setTextWidth(double width) { _field->setWidth(width); }
    /// Makes the label at least that wide.
    void setWindowWidth(double width, bool centerText);
    Ref<TextField> labelTextField() const { return _field; }

    /// Place, text and look, for the saved state of a tool.
    QJsonObject saveData() const;
    void loadData(const QJsonObject& record);
    void destroy() override { removeChildren(); }

private:
    TextFormat _style;
    bool _html;
    QString _text;
    Ref<TextField> _field;
};

} // namespace vistrel
