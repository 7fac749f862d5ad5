#include "services/util/Secrets.h"

#include <mutex>
#include <sodium.h>
#include <stdexcept>
#include <vector>

namespace vistrel::services {
namespace {

constexpr unsigned long long argonPasses = 2;
constexpr std::size_t argonMemory = std::size_t{19} * 1024 * 1024;

/// One hash at a time, so that a flood of logins cannot use up the memory.
std::mutex argonMutex;

void requireSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot start");
}

std::string toHex(const std::vector<unsigned char>& bytes)
{
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

} // namespace

std::string randomKey(std::size_t bytes)
{
    requireSodium();
    std::vector<unsigned char> key(bytes);
    randombytes_buf(key.data(), key.size());
    return toHex(key);
}

std::string digest(std::string_view bytes)
{
    requireSodium();
    std::vector<unsigned char> hash(crypto_generichash_BYTES);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return toHex(hash);
}

std::string hashPassword(std::string_view password)
{
    requireSodium();
    const std::lock_guard lock(argonMutex);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), argonPasses, argonMemory) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password)
{
    if (hash.empty()) {
        hashPassword(password);
        return false;
    }
    requireSodium();
    const std::lock_guard lock(argonMutex);
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace vistrel::services
