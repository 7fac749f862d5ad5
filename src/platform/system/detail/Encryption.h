#pragma once

#include <QByteArray>

#include <optional>

// Authenticated encryption under this user's storage key. The key is made on first use and kept in the desktop's
// keyring or, where there is none, in a file that only the user can read.
namespace vistrel::detail {

/// None when no key can be kept.
std::optional<QByteArray> encrypt(const QByteArray& plain);
/// None when the key is gone or the bytes were changed.
std::optional<QByteArray> decrypt(const QByteArray& encrypted);

} // namespace vistrel::detail
