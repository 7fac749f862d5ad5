#pragma once

#include "core/interfaces/notifications/INotification.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class TextField;
class ZdButton;
class ZdProgressBarSimple;

/// The panel of one notification: an icon, a title, a text and a close button. A text longer than a line wraps, and
/// the panel grows to hold it.
class Notification : public Sprite, public virtual INotification {
public:
    /// With a text of one line.
    static constexpr double HEIGHT = 50;
    using Report = Callback<void(const Ref<Notification>&)>;

    Notification(const NotificationOptions& options, NotificationStyle style, const Ref<IIconsIntFace>& icons);

    /// `onRemoved` is called once, when the panel has collapsed; `onChanged` after every change.
    void setCallbacks(Report onRemoved, Report onChanged);
    /// Whether it is to be seen while that document is the current one.
    bool belongsTo(const Ref<IDocument>& document) const;
    /// The centre has listed it: the auto-hide that it was made with starts now.
    void placed();
    void setWidth(double width) override;
    /// The height that its text needs, at least HEIGHT.
    double fullHeight() const { return _height; }
    /// Less than fullHeight() while it collapses.
    double shownHeight() const { return _shownHeight; }

    Ref<IDocument> document() const override { return _document; }
    bool isGlobalNotification() const override { return _global; }
    int priority() const override { return _priority; }
    QString title() const override { return _content.title; }
    QString text() const override { return _content.text; }
    NotificationStyle style() const override { return _content.style; }
    bool forceOpen() const override { return _content.forceOpen; }
    bool closeEnabled() const override { return _content.closeEnabled; }
    /// Whether closing it cancels what it tells of, so that it is closed only by itself.
    bool closingCancels() const { return bool(_onClose); }
    void setCloseEnabled(bool enabled) override;

    void changeTo(const NotificationChange& change) override;
    void remove() override;
    bool removed() const override { return _removed; }
    void destroy() override;

protected:
    static constexpr double TEXT_X = 40;
    Ref<TextField> textLine() const { return _textLine; }
    /// Fits the panel to its text, after a change of the text, its width or whether it is shown.
    void fitHeight();

private:
    void showContent();
    void startAutoHide();
    void setShownHeight(double height);
    void collapsed();
    void closedByUser();

    Weak<IDocument> _document;
    Weak<IIconsIntFace> _icons;
    bool _global;
    int _priority;
    NotificationChange _content;
    Report _onRemoved;
    Report _onChanged;
    Callback<void()> _onClose;
    Ref<TextField> _titleLine;
    Ref<TextField> _textLine;
    Ref<ZdButton> _closeButton;
    Ref<Sprite> _icon;
    double _width = 0;
    double _height = HEIGHT;
    double _shownHeight = HEIGHT;
    bool _awaitsPlacement = true;
    bool _collapsing = false;
    bool _removed = false;
};

/// A notification with a progress bar in the place of its text.
class NotificationProgress final : public Notification, public INotificationProgress {
public:
    NotificationProgress(const NotificationOptions& options, const Ref<IIconsIntFace>& icons);

    void setProgress(double progress) override;
    void setProgressVisible(bool visible);
    void changeTo(const NotificationChange& change) override;
    void destroy() override;

private:
    void askProgress() { setProgress(_progressFunction()); }

    Callback<double()> _progressFunction;
    Ref<ZdProgressBarSimple> _bar;
};

} // namespace vistrel
