#pragma once

#include "board/view/notifications/INotificationView.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class TextField;
class Tween;
class ZdBaseTextButton;
class ZdButton;
class ZdThrowScroll;

/// Stacks the notifications under a header that counts them and folds the list away. It fades in with the first
/// notification and out after the last.
class NotificationCentre final : public Sprite, public INotificationView, public IContainsLanguage {
public:
    explicit NotificationCentre(const Ref<IIconsIntFace>& icons, const QString& title = "# Notifications");

    /// The first "#" stands for the number of notifications shown.
    void setTitle(const QString& title);
    bool opened() const { return _opened; }
    /// While a window of the given place on the stage is open, the folded header moves beside it where the stage has
    /// room, so that it covers no title, and stays below the document tabs; none puts it back.
    void keepClearOf(const std::optional<QRectF>& window);
    /// From top to bottom; those that are held back are not among them.
    const std::vector<Ref<Notification>>& shownItems() const { return _shown; }
    Ref<ZdButton> closeButton() const { return _closeButton; }

    void addItem(const Ref<Notification>& notification) override;
    void removeItem(const Ref<Notification>& notification) override;
    void repopulate(const std::vector<Ref<Notification>>& notifications, const Ref<IDocument>& document) override;
    void open() override;
    void close() override;
    void update() override;
    void resetLanguage() override;
    void destroy() override;

private:
    bool holdsBack(const Ref<Notification>& notification) const;
    bool scrolls() const;
    void forget(const Ref<Notification>& notification);
    void clearClosable();
    void setOpened(bool opened);
    double openness() const { return _openness; }
    void setOpenness(double openness);
    void showTitle();
    void fadedOut();
    void nextFrame();
    void drawFrame();
    /// The header's button and the frame's width at that openness, before scaling.
    double buttonX(double openness) const;
    double frameWidth(double openness) const;

    QString _title;
    /// Where the header stood before it made way for a window.
    std::optional<QPointF> _home;
    /// Where it stands beside the window, when it is folded.
    double _moved = 0;
    std::vector<Ref<Notification>> _shown;
    std::vector<Ref<Notification>> _heldBack;
    Ref<TextField> _titleField;
    Ref<ZdButton> _openButton;
    Ref<ZdButton> _closeButton;
    Ref<ZdBaseTextButton> _clearButton;
    Ref<Sprite> _list = make<Sprite>();
    Ref<ZdThrowScroll> _scroll;
    Ref<Sprite> _scrollColumn;
    double _listHeight = 0;
    /// From 0, folded, to 1.
    double _openness = 0;
    bool _opened = false;
    /// Whether any notification shown can be deleted by the link.
    bool _canClear = false;
    bool _fadedIn = false;
    Ref<Tween> _fade;
};

} // namespace vistrel
