#pragma once

#include "board/stageObjects/StageObjectExtended.h"
#include "platform/text/TextFormat.h"

namespace vistrel {

class MouseEvent;
class TextField;

/// A block of rich text, edited in place with the text tool.
class StageObjectText final : public StageObjectExtended, public IReplicateable {
public:
    /// With `render` it puts itself on the layer, in the text editor's format; without, it waits for loadXML().
    StageObjectText(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, double x = 0, double y = 0,
                    bool render = false);

    /// Empty once destroyed.
    Ref<TextField> textRef() const { return _field; }
    /// Replaces the content by one plain line, and makes the field as wide as that.
    void setText(const QString& text, Rgb color = 0, const QString& font = {}, double fontSize = 12);
    /// The box of the inked pixels, in the field's coordinates.
    QRectF getRealTextWidth() const;

    /// Starts editing, if the text tool is active.
    void focusIn();
    /// Ends editing. A text that is left empty destroys itself.
    void focusOut();
    bool editing() const { return _editing; }
    /// What is typed so far in the open text, where the lesson does not hold it yet; empty otherwise.
    QString typedSoFar() const;

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void destroy() override;

private:
    Ref<DisplayObject> content() const override;
    QRectF contentBox() const override;
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    QString convertOldestForm(const QString& html, const Xml& element);
    void showAsEditable(bool editable);
    void pressed(MouseEvent& event);
    int caretIndexAt(QPointF point) const;
    /// The text as it would be were its edit confirmed now; empty while it is not open in the editor.
    Ref<TextField> typedField() const;

    Ref<TextField> _field;
    /// The text as it was read, set or last edited.
    QString _html;
    bool _editing = false;
};

} // namespace vistrel
