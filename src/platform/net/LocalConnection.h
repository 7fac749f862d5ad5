#pragma once

#include "platform/object/Callback.h"

#include <QStringList>

#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace vistrel {

/// Takes calls from this user's other programs on this machine, for as long as something owns it.
///
/// A sender connects to the Unix socket "vistrel-" + name in the user's runtime folder and writes a line for each call:
/// a JSON array of the operation's name and its arguments. It keeps running until the receiver has hung up in turn,
/// or the receiver cannot tell which program it is.
class LocalConnection final : public virtual Object {
public:
    using OnCall = Callback<void(const QString& operation, const QStringList& arguments)>;

    struct Options {
        QString name;
        /// Calls of one sender come in the order in which they were made.
        OnCall onCall;
        /// The executable files of the programs that may call. Without a list, all of this user's may.
        std::optional<QStringList> trustedPrograms;
    };

    /// Empty when the name cannot be had, as a rule because another program holds it.
    static Ref<LocalConnection> listen(const Options& options);
    /// Makes one call and waits until it is on its way. False when nothing listens under the name.
    static bool send(const QString& name, const QString& operation, const QStringList& arguments = {});
    static QString socketPath(const QString& name);

    explicit LocalConnection(const Options& options);
    ~LocalConnection() override;
    /// Gives the name up.
    void destroy() override;

private:
    void accept(QLocalSocket& sender);
    bool isTrusted(const QLocalSocket& sender) const;
    void readCalls(QLocalSocket& sender, QByteArray& line);

    Options _options;
    std::unique_ptr<QLockFile> _claim;
    std::unique_ptr<QLocalServer> _server;
};

} // namespace vistrel
