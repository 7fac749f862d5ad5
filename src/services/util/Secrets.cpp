#include "services/util/Secrets.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <semaphore>
#include <sodium.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vistrel::services {
namespace {

constexpr unsigned long long argonPasses = 2;
constexpr std::size_t argonMemory = std::size_t{19} * 1024 * 1024;

/// A few hashes at a time, so that a flood of logins cannot use up the memory, while one login does not wait for
/// all the others.
constexpr std::ptrdiff_t maxHashing = 8;
std::counting_semaphore<maxHashing> hashing(
    std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::thread::hardware_concurrency()) / 2, 2, maxHashing));

/// How long a sign-in's hash takes here, its wait for a place included, in microseconds: a running average.
std::atomic<std::int64_t> hashingTime = 50'000;

/// Holds a place of the pool for as long as it lives, and times the work done in it.
class HashingPlace {
public:
    HashingPlace() { hashing.acquire(); }
    HashingPlace(const HashingPlace&) = delete;
    HashingPlace& operator=(const HashingPlace&) = delete;
    ~HashingPlace()
    {
        hashing.release();
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _start).count();
        hashingTime = (hashingTime * 7 + took) / 8;
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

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
    const HashingPlace place;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), argonPasses, argonMemory) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password)
{
    // An unknown account takes as long as a known one, so that the time tells nothing; it waits rather than hashes,
    // so that a flood of made-up addresses takes no place from real sign-ins.
    if (hash.empty()) {
        std::this_thread::sleep_for(std::chrono::microseconds(hashingTime.load()));
        return false;
    }
    requireSodium();
    const HashingPlace place;
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace vistrel::services
