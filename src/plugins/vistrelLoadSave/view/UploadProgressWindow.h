#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

class MovieClip;
class TextField;
class ZdButton;

/// The modal window of everything that changes the store. It shows where something goes, then how that ended, and waits
/// for the user to go on. It starts hidden.
class UploadProgressWindow final : public Sprite {
public:
    enum class Mode { SaveFile, AsyncSave, MoveFile, CopyFile, RemoveFile, RestoreFile };

    static constexpr QSizeF SIZE{560, 250};

    UploadProgressWindow();

    /// Blocks the browser at once, and shows after the delay.
    void showDialog(Mode mode, Duration delay = {});
    /// Ends the running operation. A success before the window has shown passes unseen.
    void playFinishAnimation(bool success) { finish(success, nullptr); }
    /// Ends a save, failed on a full disk where `diskFull`. The callback, at the user's continue, hides the window.
    void showResult(bool success, const Callback<void()>& onAcknowledged, bool diskFull = false);
    /// The content of a save is being collected or, with `complete`, is ready for the callback to upload.
    void showAsync(bool complete, const Callback<void()>& onContinue = {});
    /// Goes on as the user's continue would, when the window waits for it. Tells whether it waited.
    bool continueIfWaiting();

    double width() const override { return SIZE.width(); }
    double height() const override { return SIZE.height(); }
    void destroy() override;

private:
    /// With the text of the failure, where it is not the operation's usual one.
    void finish(bool success, const char* failure);
    void showRunning();
    void stopMotion();
    void setTitle(const QString& title);
    void proceed();

    Ref<TextField> _title;
    Ref<Sprite> _from = addChild(make<Sprite>());
    Ref<Sprite> _to = addChild(make<Sprite>());
    Ref<Sprite> _filling;
    Ref<MovieClip> _animation;
    Ref<ZdButton> _continue;
    Callback<void()> _onContinue;
    Mode _mode = Mode::SaveFile;
};

} // namespace vistrel
