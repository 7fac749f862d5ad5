#pragma once

#include "tools/interactiveI/editableContentBlock/EditableContentBlock.h"

namespace vistrel {

class Bitmap;
class SoundObject;
class TextField;
class ZdYoutubeLoader;

/// A paragraph of plain text, written in the text editor flyout.
class TextContentBlock final : public EditableContentBlock {
public:
    TextContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets);

    QString type() const override { return QStringLiteral("text"); }
    QString text() const;
    QJsonObject saveState() const override { return _state; }
    void setSaveState(const QJsonObject& state) override;
    const Ref<TextField>& field() const { return _field; }

protected:
    void resizeContent(double width) override;

private:
    Ref<TextField> _field;
    /// The editor's whole state, kept as it came.
    QJsonObject _state;
};

/// A picture from the media browser: a photo ("image") or a drawing ("illustration").
class ImageContentBlock final : public EditableContentBlock {
public:
    ImageContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets, QString kind);

    QString type() const override { return _kind; }
    void openEditMode() override;
    QJsonObject saveState() const override;
    void setSaveState(const QJsonObject& state) override;
    const QString& imageKey() const { return _imageKey; }
    void destroy() override;

protected:
    void resizeContent(double width) override;
    bool hasContent() const override { return !_imageKey.isEmpty(); }
    void editAgain() override { openEditMode(); }

private:
    void showPicture(const QString& key);
    void fit();

    QString _kind;
    QString _imageKey;
    Ref<Bitmap> _picture;
    Ref<Sprite> _placeholder;
    double _contentWidth = 0;
};

/// A film from the media browser's video sites, played in the card.
class VideoContentBlock final : public EditableContentBlock {
public:
    VideoContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets);

    QString type() const override { return QStringLiteral("video"); }
    void openEditMode() override;
    QJsonObject saveState() const override { return {{"videoKey", _videoKey}}; }
    void setSaveState(const QJsonObject& state) override;
    void shush() override;
    const Ref<ZdYoutubeLoader>& player() const { return _player; }
    void destroy() override;

protected:
    void resizeContent(double width) override;
    bool hasContent() const override { return !_videoKey.isEmpty(); }
    void editAgain() override { openEditMode(); }

private:
    void showVideo();

    QString _videoKey;
    Ref<ZdYoutubeLoader> _player;
    Ref<Sprite> _placeholder;
    double _contentWidth = 0;
};

/// A link to a page of this document or to a web address, followed on a press.
class LinkContentBlock final : public EditableContentBlock {
public:
    LinkContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets);

    QString type() const override { return QStringLiteral("link"); }
    void openEditMode() override;
    QJsonObject saveState() const override { return {{"link", _link}}; }
    void setSaveState(const QJsonObject& state) override;
    const QString& link() const { return _link; }
    /// Follows the link when it is one that a card may follow.
    void follow();
    const Ref<TextField>& label() const { return _label; }

protected:
    void resizeContent(double width) override;
    bool hasContent() const override { return !_link.isEmpty(); }
    void editAgain() override { openEditMode(); }

private:
    void showLink();

    QString _link;
    Ref<TextField> _label;
    bool _asked = false;
};

/// A sound from the media browser, with a button that plays and stops it.
class SoundContentBlock final : public EditableContentBlock {
public:
    SoundContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets);

    QString type() const override { return QStringLiteral("sound"); }
    void openEditMode() override;
    QJsonObject saveState() const override { return {{"audioKey", _audioKey}, {"title", _title}}; }
    void setSaveState(const QJsonObject& state) override;
    void shush() override;
    bool playing() const;
    void togglePlay();
    const Ref<ZdButton>& playButton() const { return _playButton; }
    void destroy() override;

protected:
    void resizeContent(double width) override;
    bool hasContent() const override { return !_audioKey.isEmpty(); }
    void editAgain() override { openEditMode(); }

private:
    void showSound();
    void soundChanged();

    QString _audioKey;
    QString _title;
    Ref<ZdButton> _playButton;
    Ref<TextField> _label;
    Ref<SoundObject> _sound;
};

namespace ContentBlockKinds {

/// A new block of the kind that a saved `type` names; empty for an unknown one.
Ref<EditableContentBlock> create(const QString& type, const Weak<AddFlyOut>& addFlyOut, double width,
                                 const Ref<ZdAssetPack>& assets);

/// The sound group of the tool that owns the block.
QString soundGroup(const ZdAssetPack& assets);

/// Whether a card may follow the link: a page of this document or a web address.
bool isFollowable(const QString& link);

} // namespace ContentBlockKinds

} // namespace vistrel
