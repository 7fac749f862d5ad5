#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/graphics/Color.h"
#include "widgets/draw/shapes/ShapeFactory.h"

#include <array>

namespace vistrel {
class AssetLibraryLoader;
class BitmapData;
class GetImageModel;
class IDocument;
class IToolsIntface;
class QuizDocClass_583;
class VistrelLoadSaveSettingsModel;
} // namespace vistrel

namespace vistrel::quiz {

class QuizModuleManager;

/// What every part of one quiz tool shares: the open quiz's header, the tool's texts, pictures and bridge, sizes and
/// colours, and the quiz's own event hub. Two quizzes on a page have two of these and two hubs.
class QuizConfig final : public virtual IDestroyableComponent {
public:
    using ImageAnswer = Callback<void(const Ref<BitmapData>&)>;

    static constexpr int width = 850;
    static constexpr int height = 500;
    static constexpr int pageHeight = 442;
    static constexpr std::array<Rgb, 4> shapeColor{0x6225B8, 0xFC41EE, 0x13BEFE, 0xFF8C0A};
    /// The four answer shapes, in option order, in a 400 by 400 box.
    static const char* const shapeData;

    QuizConfig();

    Ref<EventDispatcher> event() const { return _event; }
    /// The answer shape of an option, in that colour, fitted into a square of that size.
    Ref<Sprite> shapeIcon(int option, Rgb color, double size) const;
    /// A missing text reads as "/!\" and its key.
    QString text(const QString& key) const;

    // Filled by the tool when it is set up.
    Weak<QuizDocClass_583> mainApp;
    Weak<QuizModuleManager> moduleManager;
    Ref<LanguageObject> lang;
    Ref<AssetLibraryLoader> assetLibrary;
    Ref<IToolsIntface> toolBridge;
    Weak<IDocument> document;
    int userID = 0;
    /// Sent with calls to the server only; never written into a state, a file or the log.
    QString userKey;
    /// The server's base address, which ends in the user's locale.
    QString baseUrl;

    // The open quiz.
    int quizID = 0;
    int quizUserID = 0;
    QString quizTitle;
    QString quizDescription;
    int quizTime = 0;
    QString quizRemark;
    Ref<VistrelLoadSaveSettingsModel> quizModel;

    const QString& quizImageKey() const { return _quizImageKey; }
    /// Lets go of the picture of the key held before.
    void setQuizImageKey(const QString& key);
    bool hasQuizImage() const { return _quizImage || !_quizImageKey.isEmpty(); }
    /// Answers now or once the picture is in; with none when there is no picture or it failed.
    void getQuizImageBitmapData(const ImageAnswer& answer);
    /// Where the thumbnail of a picture of the media store is fetched.
    QString quizImageUrlThumb() const { return baseUrl + QStringLiteral("image/get?size=thumb&key="); }

    void destroy() override;

private:
    void quizImageLoaded(const Ref<GetImageModel>& record);
    void answerPending();

    Ref<EventDispatcher> _event = make<EventDispatcher>();
    ShapeFactory _shapeFactory;
    QString _quizImageKey;
    Ref<BitmapData> _quizImage;
    std::vector<ImageAnswer> _pending;
};

} // namespace vistrel::quiz
