// The saved state of picture reading, in its present form and in the older one, which a lesson that was saved in it
// keeps.

#include "core/interfaces/media/IMediaController.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "tools/pictolezen/PictoImagesModel.h"
#include "tools/pictolezen/PictolezenDocClass_528.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"

#include <QPainter>

namespace vistrel {

using pictolezen::PictoImage;

namespace {

// setLoadedData tells the two forms apart by their keys alone: a state counts as one of them when
// it has the whole list. Both lists share selectedFontSize and toolState, so the text and picture
// keys decide.
constexpr std::array NEW_FORM{"text", "imageData", "selectedFontSize", "toolState", "version"};
constexpr std::array OLD_FORM{"textData", "selectedWordData", "savedImageData", "selectedFontSize", "toolState"};
constexpr Duration IMAGE_MODE_DELAY = 10ms;

template <std::size_t N>
bool hasAll(const QJsonObject& state, const std::array<const char*, N>& keys)
{
    return std::ranges::all_of(keys, [&](const char* key) { return state.contains(key); });
}

// Anything outside 0 to 3 becomes type mode. The -1 that _activeMode starts with, and that
// saveState can write, is read back as 0.
int boundedMode(const QJsonValue& value)
{
    const int mode = toInt(value);
    return mode >= PictolezenDocClass_528::PICTOTYPEMODE && mode <= PictolezenDocClass_528::PICTOCHOOSEIMAGEMODE
               ? mode
               : PictolezenDocClass_528::PICTOTYPEMODE;
}

/// A bitmap as the older form keeps it: a PNG of 24 bits per pixel, on white where it was transparent.
QString opaquePngBase64(const BitmapData& picture)
{
    // RGB888 has no alpha and a new QImage holds undefined pixels, so the white fill has to come
    // before the drawing.
    QImage opaque(picture.image().size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture.image());
    return toBase64(Images::encodePng(opaque));
}

} // namespace

void PictolezenDocClass_528::setLoadedData(const Xml& state)
{
    const QJsonObject saved = XMLtoJsonObject(state);
    const bool newForm = hasAll(saved, NEW_FORM), oldForm = hasAll(saved, OLD_FORM);
    // A state that matches neither form, or both at once, is ignored and leaves the tool as it
    // was.
    if (newForm == oldForm)
        return;
    // The version is a fraction that has been through text, so it is compared with a small
    // tolerance instead of for equality. The older form is let through without this check.
    if (newForm && std::abs(toNumber(saved["version"]) - VERSION) > 1e-9)
        return;
    _loadedStateData = saved;
    // Has to rise before the form is applied: pictures still on their way for the previous state
    // compare their number with this one and drop out.
    ++_stateLoad;
    newForm ? applyNewForm(saved) : applyOldForm(saved);
}

void PictolezenDocClass_528::applyNewForm(const QJsonObject& state)
{
    _images->clear();
    _images->loadState(state["imageData"].toArray());
    _textField->setText(toText(state["text"]));
    // selectFontSize does nothing when the index is already selected, so the new text gets its
    // format here and does not depend on a change of size.
    applyTextFormat();
    // In this form the size is an index into FONT_SIZES, so 2 means 40. Anything out of range
    // falls back to the first size.
    const int size = toInt(state["selectedFontSize"]);
    selectFontSize(size >= 0 && size < int(FONT_SIZES.size()) ? size : 0);
    _loadedActiveMode = boundedMode(state["toolState"]);
    loadSavedMode(_loadedActiveMode);
}

void PictolezenDocClass_528::applyOldForm(const QJsonObject& state)
{
    // From here on saveState writes the older form again.
    _loadedDeprecatedSaveState = true;
    _textField->setText(toText(state["textData"]));
    applyTextFormat();
    _images->clear();

    const double size = toNumber(state["selectedFontSize"]);
    // The older form may hold a size in points or an index. 30 is found in FONT_SIZES and selects
    // index 1; 25 is not listed and is kept as it is; 2 is below 4 and selects index 2, which is
    // 40. Exactly 4, a negative number or more than 200 changes nothing.
    if (size > 4 && size <= 200) {
        const auto listed = std::ranges::find(FONT_SIZES, size);
        if (listed != FONT_SIZES.end()) {
            selectFontSize(int(listed - FONT_SIZES.begin()));
        } else {
            // No button of the group stands for this size, so it is set past the group, which
            // keeps its own selection. oldForm writes _fontSizeCurrent and so returns the same
            // number.
            _fontSizeCurrent = size;
            applyTextFormat();
        }
    } else if (size >= 0 && size < int(FONT_SIZES.size())) {
        selectFontSize(int(size));
    }
    _loadedActiveMode = boundedMode(state["toolState"]);
    // The text is shown at once, while the pictures are still loading; the saved mode follows when
    // the last one is in.
    showTypeMode();

    const QJsonArray words = state["selectedWordData"].toArray();
    const QJsonArray pictures = state["savedImageData"].toArray();
    const int expected = std::min(int(pictures.size()), PictoImagesModel::MOST_PICTURES);
    // Without pictures no arrival would ever start the saved mode, so it is loaded directly.
    if (expected == 0)
        return loadSavedMode(_loadedActiveMode);
    const auto media = toolBridge ? toolBridge->mediaController() : Ref<IMediaController>();
    for (int index = 0; index < expected; ++index) {
        const QJsonObject saved = pictures[index].toObject();
        // What cannot be read is kept as it came, and written back so.
        PictoImage entry{.word = toText(words.at(index)), .type = PictoImage::BITMAPDATA, .unread = saved};
        // Each callback keeps the number of the state it was started for, to compare on arrival.
        const int load = _stateLoad;
        // Every branch below reports here, with an empty picture when reading fails, because
        // oldPictureArrived counts entries and failures have to count too. An empty picture leaves
        // the saved object in unread, from where oldForm writes it back.
        const auto arrived = [this, entry, expected, load](const Ref<BitmapData>& picture) {
            if (load != _stateLoad)
                return;
            PictoImage read = entry;
            if (picture) {
                read.bitmap = picture;
                read.unread.reset();
            }
            oldPictureArrived(std::move(read), expected);
        };
        if (saved.contains("bitmapBase64")) {
            LoaderPool::getInstance()->decodeBitmap(
                fromBase64(toText(saved["bitmapBase64"])),
                {this, [arrived](const Ref<Bitmap>& bitmap) { arrived(bitmap->bitmapData()); }},
                {this, [arrived]() { arrived({}); }});
        } else if (saved.contains("imageKey") && media) {
            const auto request = make<GetImageModel>(document());
            request->imageKey = toText(saved["imageKey"]);
            request->width = request->height = 0;
            request->onComplete = {this, [arrived](const Ref<GetImageModel>& answer) {
                                       const auto media = toolBridge->mediaController();
                                       arrived(media ? media->getBitmapData(answer->imageKey, false) : nullptr);
                                   }};
            request->onError = {this, [arrived](const Ref<GetImageModel>&) { arrived({}); }};
            toolBridge->loadImage(request);
        } else {
            // Nothing to load, but the entry still has to be counted. It goes through the event
            // loop, so it arrives after this loop has ended.
            EventLoop::post({this, [arrived]() { arrived({}); }});
        }
    }
}

// Pictures may arrive in another order than they were saved; each entry carries its own word, so
// the pairs stay right. With three expected, the first two only refresh the colouring if type mode
// is active, and the third loads the saved mode.
void PictolezenDocClass_528::oldPictureArrived(PictoImage entry, int expected)
{
    if (!_images)
        return;
    _images->add(std::move(entry));
    if (_images->imageAmount() == expected)
        loadSavedMode(_loadedActiveMode);
    else if (_activeMode == PICTOTYPEMODE)
        showTypeMode();
}

void PictolezenDocClass_528::loadSavedMode(int mode)
{
    _typeButton->setChecked(false);
    switch (mode) {
    case PICTOTEXTMODE:
        changeMode(PICTOTEXTMODE);
        break;
    case PICTOIMAGEMODE:
        _imageButton->setChecked(true);
        // The button is checked at once, the mode itself changes a moment later.
        EventLoop::delayedCall(IMAGE_MODE_DELAY, {this, [this] { changeMode(PICTOIMAGEMODE); }});
        break;
    case PICTOCHOOSEIMAGEMODE:
        changeMode(PICTOCHOOSEIMAGEMODE);
        break;
    default:
        _typeButton->setChecked(true);
        if (tablet())
            hideSettings();
        showTypeMode();
        break;
    }
}

QString PictolezenDocClass_528::saveState()
{
    // Without a text field there is nothing to read from, so the state loaded last is handed back
    // unchanged.
    if (!_textField)
        return jsonObjectToXMLstring(_loadedStateData);
    if (_loadedDeprecatedSaveState)
        return jsonObjectToXMLstring(oldForm());
    return jsonObjectToXMLstring(QJsonObject{{"text", _textField->text()},
                                             {"imageData", _images->saveState()},
                                             {"selectedFontSize", _fontGroup ? _fontGroup->selectedId() : 0},
                                             {"toolState", _activeMode},
                                             {"version", VERSION}});
}

// Words and pictures are two parallel arrays that applyOldForm pairs by index, so each entry must
// add exactly one item to both, whichever branch it takes.
QJsonObject PictolezenDocClass_528::oldForm() const
{
    QJsonArray words, pictures;
    const auto media = toolBridge ? toolBridge->mediaController() : Ref<IMediaController>();
    for (const auto& entry : _images->entries()) {
        words.append(entry.word);
        if (entry.unread) {
            pictures.append(*entry.unread);
        } else if (entry.type == PictoImage::BITMAPDATA && entry.bitmap) {
            pictures.append(QJsonObject{{"bitmapBase64", opaquePngBase64(*entry.bitmap)}});
        } else {
            // The media controller is asked for its present key of the picture; without a
            // controller or an answer the entry's own key is written.
            const QString present = media ? media->getKey(entry.imageKey) : QString();
            pictures.append(QJsonObject{{"imageKey", present.isEmpty() ? entry.imageKey : present}});
        }
    }
    // The size is written in points here, not as an index, and toolState is the mode the state was
    // loaded with, not the active one.
    return {{"textData", _textField->text()},
            {"selectedFontSize", _fontSizeCurrent},
            {"toolState", _loadedActiveMode},
            {"selectedWordData", words},
            {"savedImageData", pictures}};
}

} // namespace vistrel
