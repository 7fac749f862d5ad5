#pragma once

#include "core/interfaces/controls/IZdDropDown.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace vistrel {

/// The closed face of a drop-down: a read-only field with a picture on either side, yellow under the pointer. It
/// calls back on release and opens nothing itself.
class ZdInputFieldSelect : public Sprite,
                           public virtual IZdDropDown,
                           public virtual IActivateListeners,
                           public virtual IDestroyableComponent {
public:
    struct Options {
        QString text;
        TextAlign align = TextAlign::Left;
        double width = 100;
        double height = 25;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
        /// Without one the field does not answer the pointer.
        Callback<void()> onClick;
        bool addListeners = true;
        /// In place of the input style.
        std::optional<TextFormat> style;
        /// Puts the right picture on a coloured tab.
        bool drawIconBackground = false;
    };

    explicit ZdInputFieldSelect(const Options& options);

    /// As the face shows it, shortened where it is too long.
    QString text() const { return _field->text(); }
    void setText(const QString& text) override;
    QString value() const { return text(); }
    void setValue(const QString& text) { setText(text); }
    Ref<TextField> textField() const { return _field; }
    /// Shows with the next text that is set.
    void setFontType(const QString& face) { _field->setDefaultTextFormat({.font = face}); }
    /// The left pictures that setIconIndex() chooses from; an index outside them shows none.
    void setLeftImageArray(std::vector<Ref<DisplayObject>> images) { _leftImages = std::move(images); }
    void setIconIndex(int index) override;
    void updateDisplayState();

    void activateListeners(bool state) override;
    void addEventsListeners() { activateListeners(true); }
    void removeEventsListeners() { activateListeners(false); }
    void destroy() override;

private:
    void showLeftImage(const Ref<DisplayObject>& image);
    double rightAreaWidth() const;
    void draw(Rgb color);
    void showOn();
    void showOut();
    void onPress(MouseEvent& event);
    void onRelease();

    QString _label;
    QSizeF _size;
    bool _hasTab;
    Callback<void()> _onClick;
    Ref<TextField> _field;
    Ref<DisplayObject> _leftImage;
    Ref<DisplayObject> _rightImage;
    std::vector<Ref<DisplayObject>> _leftImages;
};

} // namespace vistrel
