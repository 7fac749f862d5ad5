#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace vistrel {

/// What the labels of a fixed size share: one text between an optional icon on either side. The icons' vertical
/// places are left to the caller.
class BoxedLabel : public Sprite, public virtual IDestroyableComponent {
public:
    QString text() const { return _field->text(); }
    /// Shows the text until the next layout.
    virtual void setText(const QString& text) { _field->setText(text); }
    /// Shows the text and keeps it.
    void setLabelText(const QString& text);
    void setColor(Rgb color) { _field->setTextColor(color); }
    double labelWidth() const { return _size.width(); }
    void setLabelWidth(double width);
    /// Lets the field fit itself to the text.
    void enableAutoSize();
    void updateDisplayState();
    Ref<TextField> textField() const { return _field; }
    void destroy() override;

protected:
    struct Box {
        QString text;
        TextFormat format;
        QSizeF size;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
        bool wrapping = false;
    };

    explicit BoxedLabel(const Box& box);

private:
    QString _labelText;
    QSizeF _size;
    Ref<TextField> _field;
    Ref<DisplayObject> _leftImage;
    Ref<DisplayObject> _rightImage;
};

/// A boxed label that keeps every text it is given.
class HeadingLabel : public BoxedLabel {
public:
    void setText(const QString& text) override { setLabelText(text); }
    bool multiline() const { return textField()->multiline(); }
    void setMultiline(bool on) { textField()->setMultiline(on); }
    void setBackground(bool on) { textField()->setBackground(on); }

protected:
    using BoxedLabel::BoxedLabel;
};

} // namespace vistrel
