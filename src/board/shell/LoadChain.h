#pragma once

#include "platform/object/Callback.h"

#include <QJsonObject>

namespace vistrel {

class Xml;

/// Loads, one at a time, what the board needs for the signed-in user, into Config. It stops at the first failure.
class LoadChain final : public virtual Object {
public:
    struct Options {
        /// Runs between the plug-in configuration and the language, at the first start only. The shapes are loaded
        /// then too.
        Callback<void()> loadIcons;
        Callback<void()> onLoaded;
        Callback<void()> onError;
    };

    explicit LoadChain(const Options& options) : _options(options) {}
    void start();
    /// The host that the configuration names for the calls, when that is not the services' own: the chain then fails
    /// at once, since the calls carry the sign-in.
    const QString& otherServer() const { return _otherServer; }
    /// After a failure: the address, without the sign-in that its query carries, or the program's own file, that could
    /// not be loaded.
    const QString& failedAt() const { return _failedAt; }
    /// Nothing more is loaded or reported.
    void destroy() override { _options = {}; }

private:
    using JsonStep = bool (LoadChain::*)(const QJsonObject&);
    using XmlStep = void (LoadChain::*)(const Xml&);

    /// A step that gives false has failed as if its load had.
    void loadJson(const QString& url, JsonStep step, const char* errorMessage, const char* errorOrigin);
    void loadXml(const QString& url, XmlStep step);
    bool takeServerConfig(const QJsonObject& reply);
    bool takeDataConfig(const QJsonObject& reply);
    bool takePluginConfig(const QJsonObject& reply);
    void takeLanguage(const Xml& file);
    void takeShapes(const Xml& file);

    void fail(const QString& url);

    Options _options;
    QString _otherServer;
    QString _failedAt;
};

} // namespace vistrel
