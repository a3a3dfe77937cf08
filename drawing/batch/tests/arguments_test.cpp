/*
 * Tests parseArguments with a small syntax of two words (IN required, OUT optional) and two
 * options. --flag takes no value, while --value takes the next argument and refuses the text
 * "bad". parse builds argv the way a batch command receives it, with the command word first. The
 * cases check that options and words may mix in any order, and that every misfit prints exactly
 * the usage line to stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/batch/batch_arguments.h"

namespace batch {
namespace {

struct Args {
    std::string in, out;
    bool flag = false;
    std::string value;
};

constexpr Option<Args> kOptions[] = {
    {"--flag", Value::None,
     [](Args& a, const char*) {
         a.flag = true;
         return true;
     }},
    {"--value", Value::Follows,
     [](Args& a, const char* text) {
         a.value = text;
         return a.value != "bad";
     }},
};
constexpr std::string Args::*kWords[] = {&Args::in, &Args::out};

std::optional<Args> parse(bool dashedWords, std::vector<std::string> words) {
    // The fields in order are usage, usageExit 7, options, words, required 1 (so OUT may be left
    // out) and dashedWords.
    const Syntax<Args> syntax{"usage: test IN [OUT]", 7, kOptions, kWords, 1, dashedWords};
    words.insert(words.begin(), "--test");
    std::vector<char*> argv;
    // The pointers point into `words`, which lives until parseArguments has returned.
    for (std::string& word : words) argv.push_back(word.data());
    return parseArguments(syntax, static_cast<int>(argv.size()), argv.data());
}

TEST(ParseArguments, OptionsAndWordsInAnyOrder) {
    const auto args = parse(false, {"--value", "v", "a", "--flag", "b"});
    ASSERT_TRUE(args);
    EXPECT_EQ(args->in, "a");
    EXPECT_EQ(args->out, "b");
    EXPECT_TRUE(args->flag);
    EXPECT_EQ(args->value, "v");

    const auto optional = parse(false, {"a"});
    ASSERT_TRUE(optional);
    EXPECT_EQ(optional->out, "");
    EXPECT_FALSE(optional->flag);
}

TEST(ParseArguments, MisfitsPrintTheUsage) {
    struct Case {
        const char* name;
        bool dashedWords;
        std::vector<std::string> words;
        bool fits;
    };
    // With dashedWords, an unknown dashed argument fills a free word slot. Once IN and OUT are
    // both taken, it is refused like any surplus word.
    const Case cases[] = {
        {"too few words", false, {"--flag"}, false},
        {"too many words", false, {"a", "b", "c"}, false},
        {"value missing at the end", false, {"a", "--value"}, false},
        {"value refused", false, {"a", "--value", "bad"}, false},
        // The word after an option that takes a value is its value, whatever it looks like.
        {"dashed value", false, {"a", "--value", "--flag"}, true},
        {"unknown option", false, {"a", "--other"}, false},
        {"unknown option as a word", true, {"a", "--other"}, true},
        {"unknown option beyond the words", true, {"a", "b", "--other"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(c.dashedWords, c.words).has_value(), c.fits);
        // A command line that fits prints nothing. Every misfit prints the usage once, whatever
        // its cause.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.fits ? "" : "usage: test IN [OUT]\n");
    }
}

}  // namespace
}  // namespace batch
