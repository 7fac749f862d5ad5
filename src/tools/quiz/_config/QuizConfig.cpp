#include "tools/quiz/_config/QuizConfig.h"

#include "core/interfaces/media/IMediaController.h"
#include "platform/graphics/BitmapData.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"

namespace vistrel::quiz {

QuizConfig::QuizConfig() = default;

QString QuizConfig::text(const QString& key) const
{
    return lang && lang->hasProperty(key) ? lang->get(key) : QStringLiteral("/!\\") + key;
}

void QuizConfig::setQuizImageKey(const QString& key)
{
    if (key == _quizImageKey)
        return;
    const auto media = toolBridge ? toolBridge->mediaController() : nullptr;
    if (media && !_quizImageKey.isEmpty())
        media->disposeMedia(_quizImageKey);
    _quizImage.reset();
    _quizImageKey = key;
    if (media && !key.isEmpty())
        _quizImage = media->getBitmapData(key);
}

void QuizConfig::getQuizImageBitmapData(const ImageAnswer& answer)
{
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
    for (auto at = pending.rbegin(); at != pending.rend(); ++at)
        (*at)(_quizImage);
}

void QuizConfig::destroy()
{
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
