#pragma once
// What a crossword's file on disk was at one moment: whether it was there, its size, its
// modification time and a hash of its bytes. A recovery copy keeps the stamp of its original,
// so that saving the copy over an original changed since can be noticed and asked about.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct OriginStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // modification time, nanoseconds since 1970
    // FNV-1a (64 bits) of the bytes; none when they could not be read.
    std::optional<std::uint64_t> hash;

    bool operator==(const OriginStamp&) const = default;
};

// The file at `path` now. With `earlier` of the same file, its hash is taken over when size and
// time have not changed, so that a file is read only when it may have changed.
OriginStamp stampOf(const std::string& path, const OriginStamp* earlier = nullptr);

// Whether writing over a file stamped `now` would lose something that was not there when
// `then` was taken: the file came or holds other bytes (a file gone since loses nothing; a
// file only touched keeps its bytes). Without a hash on either side, size and time decide.
bool changedSince(const OriginStamp& then, const OriginStamp& now);

// The stamp as lines of a side file: "exists=0|1" and, for a file that was there, "size=N",
// "time=NS" and "hash=HEX" (left out when unknown), each ending in '\n'.
std::string stampLines(const OriginStamp& stamp);
// The stamp in the lines of `text` (other lines are skipped); none when they do not make a whole
// stamp (a side file of an older run, or a damaged one).
std::optional<OriginStamp> readStamp(std::string_view text);

}  // namespace shell
