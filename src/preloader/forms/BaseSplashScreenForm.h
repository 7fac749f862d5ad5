#pragma once

#include "core/loaders/PostLoader.h"
#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel::preloader {

/// What the start screen's forms share: a title over a subtitle, the Enter key, and being switched.
class BaseSplashScreenForm : public Sprite {
public:
    double getWidth() const { return _width; }
    /// Whether the news and the sign-on buttons stand beside it.
    virtual bool showNews() const { return true; }

    virtual void activate() { _active = true; }
    virtual void deactivate() { _active = false; }
    /// Back to its first state. The holder calls this whenever the form is left.
    virtual void reset() {}
    /// Reads every text again and lays the form out.
    virtual void updateLang() = 0;
    /// A refused login, or an empty object when there was no reply.
    virtual void processResult(const QJsonObject& reply) {}
    /// Before fields are hidden or go: a field of this form gives up the focus, and the keyboard's icon goes with it.
    void releaseFocus();

protected:
    BaseSplashScreenForm(const Ref<PreloaderSharedConfig>& shared, double width);

    virtual void processEnter() {}
    QString text(const QString& key) const { return _shared->text(key); }
    /// The subtitle is markup, and red for an error.
    void setHeading(const QString& title, const QString& subTitle, bool isError = false);
    /// Where the controls begin.
    double belowHeading() const;
    Ref<ZdButton> addButton(double width, Callback<void()> onClick);
    Ref<TextField> addParagraph(double width)
    {
        return addChild(PreloaderStyle::paragraph(BaseStyles::uiTextFormat(), width));
    }
    /// Posts to one of the forms' own calls. What is no reply arrives as none, and only the latest post is answered.
    void post(const QString& callPath, const QJsonObject& fields,
              const Callback<void(const std::optional<QJsonObject>&)>& onDone);

    Ref<PreloaderSharedConfig> _shared;
    Ref<TextField> _title;
    Ref<TextField> _subTitle;

private:
    void keyReleased(KeyboardEvent& event);

    double _width;
    bool _active = false;
    Ref<PostLoader> _sender;
};

} // namespace vistrel::preloader
