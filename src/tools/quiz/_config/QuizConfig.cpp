/*
 * Keeps the open quiz's picture as a media key and a bitmap, and serves texts and answer shapes to
 * the parts of the quiz. Whoever wants the picture leaves a callback in a waiting list, which is
 * answered at once or when the bridge has loaded the picture. The key and the bitmap change
 * together, and a key that is replaced is handed back to the media controller.
 */
#include "tools/quiz/_config/QuizConfig.h"

#include "core/interfaces/media/IMediaController.h"
#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"

namespace vistrel::quiz {

const char* const QuizConfig::shapeData = R"(<shapes>
  <shape id="square" constrain="true" centerAroundPivot="false" linesOnly="false">
    <Path data="M400 0 400 400 0 400 0 0 400 0"><stroke><SolidColorStroke color="#FF0000" weight="0.1"/></stroke></Path>
  </shape>
  <shape id="triangle" constrain="false" centerAroundPivot="false" linesOnly="false">
    <Path data="M0 399.95 200 -0.05 400 399.95 0 399.95"><stroke><SolidColorStroke color="#FF0000" weight="0.1"/></stroke></Path>
  </shape>
  <shape id="circle" constrain="true" centerAroundPivot="true" linesOnly="false">
    <Path data="M341.45 341.45Q282.9 399.95 200 399.95 117.05 399.95 58.5 341.45 0 282.9 0 199.95 0 117.05 58.5 58.5 117.05 -0.05 200 -0.05 282.9 -0.05 341.45 58.5 399.95 117.05 399.95 199.95 399.95 282.9 341.45 341.45"><stroke><SolidColorStroke color="#FF0000" weight="0.1"/></stroke></Path>
  </shape>
  <shape id="star" constrain="true" centerAroundPivot="true" linesOnly="false">
    <Path data="M249.95 141.45 400 145.3 280.95 236.55 323.65 380.4 200.05 295.35 76.35 380.4 119.05 236.55 0 145.3 150.05 141.45 200.05 0 249.95 141.45"><stroke><SolidColorStroke color="#FF0000"/></stroke></Path>
  </shape>
</shapes>)";

QuizConfig::QuizConfig() : _shapeFactory(Xml::parse(shapeData)) {}

Ref<Sprite> QuizConfig::shapeIcon(int option, Rgb color, double size) const
{
    return _shapeFactory.getShapeIcon(option, {.color = color, .width = size, .height = size, .padding = 0});
}

QString QuizConfig::text(const QString& key) const
{
    // A `lang` that is not set counts as a missing text, so this may be called before set-up and
    // after `destroy`.
    return lang && lang->hasProperty(key) ? lang->get(key) : QStringLiteral("/!\\") + key;
}

void QuizConfig::setQuizImageKey(const QString& key)
{
    // Setting the held key again must do nothing, or the picture would be disposed of and then
    // asked for again.
    if (key == _quizImageKey)
        return;
    const auto media = toolBridge ? toolBridge->mediaController() : nullptr;
    if (media && !_quizImageKey.isEmpty())
        media->disposeMedia(_quizImageKey);
    // The old bitmap goes first, so that it is never handed out under the new key when the media
    // controller has nothing for it yet.
    _quizImage.reset();
    _quizImageKey = key;
    if (media && !key.isEmpty())
        _quizImage = media->getBitmapData(key);
}

void QuizConfig::getQuizImageBitmapData(const ImageAnswer& answer)
{
    // The request joins the list even when it can be answered at once, so both ways end in
    // `answerPending`. That call also answers whoever was still waiting.
    _pending.push_back(answer);
    if (_quizImage || _quizImageKey.isEmpty() || !toolBridge)
        return answerPending();
    const auto request = make<GetImageModel>();
    request->imageKey = _quizImageKey;
    request->width = 0;
    request->height = 0;
    request->onComplete = {this, &QuizConfig::quizImageLoaded};
    request->onError = {this, [this](const Ref<GetImageModel>&) { answerPending(); }};
    toolBridge->loadImage(request);
}

void QuizConfig::quizImageLoaded(const Ref<GetImageModel>& record)
{
    const auto media = toolBridge ? toolBridge->mediaController() : nullptr;
    if (media && !record->imageKey.isEmpty()) {
        // The held key is let go only when the record brings a different one; disposing of the
        // same key would drop the picture just loaded.
        if (record->imageKey != _quizImageKey && !_quizImageKey.isEmpty())
            media->disposeMedia(_quizImageKey);
        _quizImageKey = record->imageKey;
        _quizImage = media->getBitmapData(_quizImageKey);
    }
    answerPending();
}

void QuizConfig::answerPending()
{
    // The newest request first; an answer may ask again, and that request waits for its own answer.
    auto pending = std::exchange(_pending, {});
    // The loop runs over the moved-out list because an answer may push to `_pending`, which would
    // invalidate iterators into it.
    for (auto at = pending.rbegin(); at != pending.rend(); ++at)
        (*at)(_quizImage);
}

void QuizConfig::destroy()
{
    // The picture is disposed of while the bridge is still held. Waiting requests are then dropped
    // without an answer.
    if (toolBridge && !_quizImageKey.isEmpty())
        if (const auto media = toolBridge->mediaController())
            media->disposeMedia(_quizImageKey);
    _quizImageKey.clear();
    _quizImage.reset();
    _pending.clear();
    lang.reset();
    assetLibrary.reset();
    toolBridge.reset();
    quizModel.reset();
    mainApp.reset();
    moduleManager.reset();
}

} // namespace vistrel::quiz
