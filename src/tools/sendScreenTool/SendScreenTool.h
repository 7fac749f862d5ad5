#pragma once

#include "toolFramework/ToolAppBase.h"

#include <optional>

namespace vistrel {

class ISendScreenResultsInbox;
class MouseEvent;
class ZdButtonRightText;

/// Keeps the screens that pupils sent back on a page: a button that opens them in an inbox over the whole program,
/// where the teacher looks at them and sorts them, and closes it again. It saves and reads the inbox's results, and
/// reads those of the older format too.
class SendScreenTool final : public ToolAppBase {
public:
    static constexpr int ID = 566;
    static constexpr QRectF BUTTON{100, 100, 203, 27};
    static constexpr double DATED_WIDTH = 250;
    /// The smallest size the button writes a long title and date in.
    /// The widest that a results button grows for its title, group and date.
    static constexpr double MAX_WIDTH = 480;
    /// The greatest y of the button that a document may ask for.
    static constexpr int MAX_BUTTON_OFFSET = 400;
    /// The most of a document's group code that the button shows; a group's code is some ten characters.
    static constexpr qsizetype MAX_GROUP_SHOWN = 32;

    SendScreenTool();

    QString saveState() override;
    QRectF getFixedBounds() const override;
    void destroy() override;

    /// Over the stage, or back on the page.
    void open();
    void close();
    bool isOpen() const;
    Ref<ISendScreenResultsInbox> inbox() const { return _inbox; }
    Ref<ZdButtonRightText> button() const { return _button; }
    Ref<Sprite> cover() const { return _cover; }
    int version() const { return _version; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void applyOldState(const QJsonObject& data);
    void applyState(const Xml& state);
    void buildWithoutLayout();
    void coverPressed(MouseEvent& event);
    void centre();
    void fitButton();

    int _version = 1;
    int _buttonOffset = 0;
    QString _date;
    /// The group the results came from, shown after the title, where the state names one.
    std::optional<QString> _group;
    Ref<ISendScreenResultsInbox> _inbox;
    Ref<ZdButtonRightText> _button;
    Ref<Sprite> _cover = make<Sprite>();
};

} // namespace vistrel
