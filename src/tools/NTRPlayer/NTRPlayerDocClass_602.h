#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class Bitmap;
class ZdButton;
class ZdLabelSizeColor;
class ZdThrowScroll;

/// The card of one programme of the school television: programme and episode as its heading, the logo, the episode's
/// picture, what it is about, its date and play time, and a button that opens its page in the browser. The school-TV
/// tab of the media window places it with the search result as its state; only then are date and play time asked.
class NTRPlayerDocClass_602 final : public ToolAppBase {
public:
    NTRPlayerDocClass_602();

    /// The data service's address of an item's further data.
    static QString itemAddress(const QString& base, const QString& id);

    QString saveState() override;
    void destroy() override;

    QString heading() const;
    QString descriptionText() const;
    /// Empty while hidden.
    QString dateText() const;
    QString playTimeText() const;
    const Ref<ZdButton>& websiteButton() const { return _website; }
    const Ref<Bitmap>& picture() const { return _picture; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void apply(const QJsonObject& state);
    void furtherData(const QJsonValue& reply);
    void pictureLoaded(const Ref<Bitmap>& picture);
    void setDescription(const QString& text);
    void alignDateAndPlayTime();
    void openWebsite();

    QString _itemId, _url, _program, _episode, _thumb, _description, _duration, _dateValue;
    Ref<ZdLabelSizeColor> _heading, _descriptionHeading, _descriptionLabel, _date, _playTime;
    Ref<Bitmap> _logo, _picture;
    Ref<ZdButton> _website;
    Ref<ZdThrowScroll> _descriptionScroll;
};

} // namespace vistrel
