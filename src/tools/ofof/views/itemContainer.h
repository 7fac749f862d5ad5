#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "tools/ofof/rules/OfOfSeries.h"

#include <QJsonObject>

namespace vistrel {

class dropContainer;

/// The item of the moment: its picture, which fades in when it arrives, and its word with the gap below.
class itemContainer final : public Sprite, public virtual IDestroyableComponent {
public:
    /// The folder of the tool's assets, ending in "assets/".
    explicit itemContainer(QString assetLocation);

    void newItem(const ofof::Item& item);
    /// Shows an item of a saved state. Its picture is loaded only when `pictureAllowed` says so.
    void loadObj(const QJsonObject& saved, const std::function<bool(const QString&)>& pictureAllowed);
    bool checkValue(const QString& text) const;
    const QString& getCorrectWord() const { return _item.word; }
    const QString& getWord() const { return _item.gapWord; }
    const ofof::Item& item() const { return _item; }
    void showWord();
    void imgFadeOut(Duration time);
    QJsonObject saveObj() const;

    Ref<dropContainer> gapWord() const { return _gapWord; }
    Ref<Sprite> pictureHolder() const { return _holder; }
    /// Whether a picture is shown.
    bool hasPicture() const { return bool(_picture); }

    void destroy() override;

private:
    void show(const ofof::Item& item, bool loadPicture);
    void pictureLoaded(const QString& url, const Ref<DisplayObject>& picture);

    QString _assetLocation;
    ofof::Item _item;
    QString _imgUrl;
    Ref<dropContainer> _gapWord;
    Ref<Sprite> _holder;
    Ref<DisplayObject> _picture;
};

} // namespace vistrel
