/*
 * Seals bytes with libsodium's secretbox into one array: the nonce, then the authentication tag
 * and the ciphertext. The key is looked up again on each call. encrypt() makes one if there is
 * none; decrypt() does not, since a new key could not open what an old one sealed.
 */
#include "platform/system/detail/Encryption.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <libsecret/secret.h>
#include <sodium.h>

namespace vistrel::detail {

namespace {

constexpr qsizetype KEY_BYTES = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_BYTES = crypto_secretbox_NONCEBYTES;
// What sealing adds: a nonce of 24 bytes and a tag of 16, so 100 plain bytes become 140.
constexpr qsizetype OVERHEAD = NONCE_BYTES + crypto_secretbox_MACBYTES;

/// Each storage folder has a key of its own.
constexpr auto FOLDER_ATTRIBUTE = "folder";
const SecretSchema KEYRING_ENTRY{
    "vistrel.StorageKey", SECRET_SCHEMA_NONE, {{FOLDER_ATTRIBUTE, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

const unsigned char* input(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* output(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// Without this test the keyring's library would try to start a session bus.
bool hasDesktopSession()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

QByteArray keyFromKeyring()
{
    if (!hasDesktopSession())
        return {};
    // The result is null when there is no entry or the keyring fails. That reads as an empty key,
    // which existingKey() turns down by its size. The text belongs to libsecret's allocator and
    // must go back through secret_password_free().
    gchar* text = secret_password_lookup_sync(&KEYRING_ENTRY, nullptr, nullptr, FOLDER_ATTRIBUTE,
                                              qUtf8Printable(Paths::storageFolder()), nullptr);
    const QByteArray key = QByteArray::fromHex(text);
    secret_password_free(text);
    return key;
}

bool keepInKeyring(const QByteArray& key)
{
    // Stored as hex because the keyring takes null-terminated text, and raw key bytes may contain
    // a null.
    return hasDesktopSession() &&
           secret_password_store_sync(&KEYRING_ENTRY, SECRET_COLLECTION_DEFAULT, "Vistrel", key.toHex().constData(),
                                      nullptr, nullptr, FOLDER_ATTRIBUTE, qUtf8Printable(Paths::storageFolder()),
                                      nullptr);
}

QString keyFile()
{
    return Paths::storageFolder() + "/storage.key";
}

/// The file goes first: it exists only if the keyring could not be had when the key was made.
std::optional<QByteArray> existingKey()
{
    QByteArray key = Files::read(keyFile()).value_or(QByteArray());
    if (key.size() != KEY_BYTES)
        key = keyFromKeyring();
    return key.size() == KEY_BYTES ? std::optional(key) : std::nullopt;
}

std::optional<QByteArray> newKey()
{
    const QByteArray key = randomBytes(KEY_BYTES);
    // The file is written only if the keyring refuses. A key that neither could keep is dropped,
    // because data sealed with it could not be opened later.
    const bool kept = keepInKeyring(key) || Files::write(keyFile(), key, Files::Access::OwnerOnly);
    return kept ? std::optional(key) : std::nullopt;
}

} // namespace

std::optional<QByteArray> encrypt(const QByteArray& plain)
{
    if (sodium_init() < 0)
        return {};
    std::optional<QByteArray> key = existingKey();
    if (!key)
        key = newKey();
    if (!key)
        return {};
    // Each message needs a nonce of its own under the same key; at 24 random bytes a repeat is out
    // of reach. It is no secret and travels in front of the box.
    const QByteArray nonce = randomBytes(NONCE_BYTES);
    QByteArray box(plain.size() + crypto_secretbox_MACBYTES, 0);
    crypto_secretbox_easy(output(box), input(plain), plain.size(), input(nonce), input(*key));
    return nonce + box;
}

std::optional<QByteArray> decrypt(const QByteArray& encrypted)
{
    // Shorter input cannot hold a nonce and a tag, and would give the plain text a negative size
    // below. Exactly 40 bytes is a sealed empty message.
    if (encrypted.size() < OVERHEAD || sodium_init() < 0)
        return {};
    const std::optional<QByteArray> key = existingKey();
    QByteArray plain(encrypted.size() - OVERHEAD, 0);
    if (!key || crypto_secretbox_open_easy(output(plain), input(encrypted) + NONCE_BYTES,
                                           encrypted.size() - NONCE_BYTES, input(encrypted), input(*key)) != 0)
        return {};
    return plain;
}

} // namespace vistrel::detail
