/*
 * Records a file's existence, size, modification time and byte hash, compares two such records,
 * and writes and reads them as key=value lines. stampOf reuses an earlier hash while size and time
 * are unchanged, so an untouched file is not read again. stampLines and readStamp carry a stamp
 * through a side file and back.
 */
#include "drawing/shell/originstamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>

#include "platform/fileio.h"

namespace shell {

namespace {

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // FNV-1a: each byte is XORed in and then multiplied, with the product wrapping modulo 2^64.
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

template <typename Number>
bool readNumber(std::string_view text, Number& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be a number, so "12x" and "" both fail. For unsigned types from_chars
    // also refuses any sign.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

OriginStamp stampOf(const std::string& path, const OriginStamp* earlier) {
    OriginStamp stamp;
    struct stat st {};
    // A missing path, or one that is not a regular file (a directory, for example), gives a stamp
    // that does not exist.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.exists = true;
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // Seconds and nanoseconds become one count: 1 s and 5 ns give 1000000005.
    stamp.modifiedNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // The earlier hash is reused only when it was known; otherwise the bytes are read.
    if (earlier && earlier->exists && earlier->size == stamp.size &&
        earlier->modifiedNs == stamp.modifiedNs && earlier->hash) {
        stamp.hash = earlier->hash;
    } else if (const auto bytes = platform::readWholeFile(path)) {
        // Written meanwhile: the bytes read are what counts, and their size.
        stamp.size = bytes->size();
        stamp.hash = fnv1a(*bytes);
    }
    return stamp;
}

bool changedSince(const OriginStamp& then, const OriginStamp& now) {
    // The rules apply in this order: a file gone now gives false; a file that was absent then, or
    // a size that differs, gives true; two known hashes decide next; and only after that does the
    // time decide.
    if (!now.exists) return false;
    if (!then.exists || then.size != now.size) return true;
    if (then.hash && now.hash) return *then.hash != *now.hash;
    return then.modifiedNs != now.modifiedNs;
}

std::string stampLines(const OriginStamp& stamp) {
    if (!stamp.exists) return "exists=0\n";
    std::string lines = "exists=1\nsize=" + std::to_string(stamp.size) +
                        "\ntime=" + std::to_string(stamp.modifiedNs) + "\n";
    if (stamp.hash) {
        char hex[17];
        // Always 16 zero-padded hex digits, which is the length readStamp demands.
        std::snprintf(hex, sizeof hex, "%016" PRIx64, *stamp.hash);
        lines += std::string("hash=") + hex + "\n";
    }
    return lines;
}

std::optional<OriginStamp> readStamp(std::string_view text) {
    OriginStamp stamp;
    bool exists = false, size = false, time = false, valid = true;
    while (!text.empty()) {
        // When there is no final newline, find returns npos and the last line runs to the end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = line.find('=');
        // Lines without '=' and unknown keys are skipped. Any known key with a bad value makes the
        // whole text invalid.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "exists") {
            exists = value == "0" || value == "1";
            stamp.exists = value == "1";
            valid = valid && exists;
        } else if (key == "size") {
            size = readNumber(value, stamp.size);
            valid = valid && size;
        } else if (key == "time") {
            time = readNumber(value, stamp.modifiedNs);
            valid = valid && time;
        } else if (key == "hash") {
            std::uint64_t hash = 0;
            // The hash is accepted only as exactly 16 hex digits.
            valid = valid && value.size() == 16 && readNumber(value, hash, 16);
            stamp.hash = hash;
        }
    }
    if (!valid || !exists) return std::nullopt;
    // A stamp of a missing file is the default one; any size, time or hash lines are dropped.
    if (!stamp.exists) return OriginStamp{};
    // An existing file needs both size and time, while the hash may be absent.
    if (!size || !time) return std::nullopt;
    return stamp;
}

}  // namespace shell
