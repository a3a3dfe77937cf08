#pragma once
// The words after a batch command's name, read against the command's own table: its options
// (each a name, whether a value follows it, and what it sets) and the words that are not
// options, in order. Every command reads its words through parseArguments, so a misfit always
// ends in the command's usage line on standard error and its usage exit code.
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace batch {

enum class Value { None, Follows };

template <class Args>
struct Option {
    std::string_view name;
    Value value;
    // Sets the option on `args`; `text` is the word after the name (nullptr for options
    // without a value). False when the value is refused.
    bool (*set)(Args& args, const char* text);
};

template <class Args>
struct Syntax {
    const char* usage;  // the usage line, printed when the words do not fit
    int usageExit;      // the command's exit code then
    std::span<const Option<Args>> options;
    // The words that are not options fill these fields in order; the first `required` of
    // them must be given.
    std::span<std::string Args::*const> words;
    std::size_t required;
    // Whether such a word may start with "--" (an option the command does not know).
    bool dashedWords;
};

// The options of `first` and then those of `second`, for a command that adds its own to
// shared ones.
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> join(const std::array<T, N>& first, const std::array<T, M>& second) {
    std::array<T, N + M> joined{};
    for (std::size_t i = 0; i < N; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < M; ++i) joined[N + i] = second[i];
    return joined;
}

// The arguments argv[1..argc) give for `syntax`, or nothing (after printing the usage) when
// they do not fit: an unknown option where no dashed word is allowed, a missing or refused
// value, too few or too many words.
template <class Args>
std::optional<Args> parseArguments(const Syntax<Args>& syntax, int argc, char** argv) {
    Args args;
    std::size_t words = 0;
    const auto fits = [&] {
        for (int i = 1; i < argc; ++i) {
            const std::string_view word = argv[i];
            const Option<Args>* option = nullptr;
            for (const Option<Args>& candidate : syntax.options)
                if (candidate.name == word) option = &candidate;
            if (option) {
                const char* text = nullptr;
                if (option->value == Value::Follows) {
                    if (i + 1 >= argc) return false;
                    text = argv[++i];
                }
                if (!option->set(args, text)) return false;
            } else if (words < syntax.words.size() &&
                       (syntax.dashedWords || !word.starts_with("--"))) {
                args.*syntax.words[words++] = word;
            } else {
                return false;
            }
        }
        return words >= syntax.required;
    };
    if (fits()) return args;
    std::fprintf(stderr, "%s\n", syntax.usage);
    return std::nullopt;
}

}  // namespace batch
