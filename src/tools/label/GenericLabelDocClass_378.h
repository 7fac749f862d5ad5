#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QString>

namespace vistrel {

class TextField;

/// A small round button on the page that shows or hides a one-line label above it. The button is an icon of the
/// library or a disc in two colours, as the tool's configuration says, so several tools share this class.
class GenericLabelDocClass_378 final : public ToolAppBase {
public:
    GenericLabelDocClass_378();

    QRectF getFixedBounds() const override;
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const Ref<Sprite>& button() const { return _button; }
    const Ref<TextField>& label() const { return _label; }

    static constexpr QPointF BUTTON_CENTRE{295, 52};

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    Ref<Sprite> makeButton() const;
    void buttonPressed(MouseEvent& event);
    void labelReleased(MouseEvent& event);
    void editorConfirmed();
    bool showsPlaceholder() const;
    /// What the label holds: the text as typed while the label shows it on its one line, else what the label shows.
    QString keptText() const;
    void setLabelText(const QString& text);
    void placeLabel();
    bool labelBelow() const;
    void framePassed(Event& event);

    Ref<Sprite> _button;
    Ref<TextField> _label;
    /// The text as the teacher typed it or the lesson held it, line breaks and all, while the label shows it.
    QString _text;
};

} // namespace vistrel
