// The English word base as the program uses it: look-up, next and previous entry; and the
// import of the whole English thesaurus that fills it at build time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "drawing/words/lexnode.h"
#include "drawing/words/thesaurusimport.h"

namespace {

// Zero-fills the record and copies at most sizeof r.word - 1 characters, so the last byte keeps
// the zero from memset; a longer word is cut to fit.
BASESTRUCT recordOf(const std::string& word) {
    BASESTRUCT r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.word, word.c_str(), sizeof r.word - 1);
    return r;
}

// Every 50th word of the base, shuffled: the words the look-ups ask for.
const std::vector<std::string>& sampleWords() {
    // Built once, on the first call: it steps through the open base from an empty record with
    // Base_Naste until that returns zero, and keeps the entries where i % 50 == 0 (the 1st, 51st,
    // 101st, ...). The fixed seed 7 gives the same order on every run.
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        BASESTRUCT r = recordOf("");
        for (long i = 0; Base_Naste(&r); ++i)
            if (i % 50 == 0) list.push_back(r.word);
        std::shuffle(list.begin(), list.end(), std::mt19937(7));
        return list;
    }();
    return words;
}

bool openEnglish(benchmark::State& state) {
    // The base must be open before sampleWords is first called, because that first call walks the
    // base. An empty sample is refused here, since browse takes i % words.size().
    if (open_base_file(WORDS_BENCH_BASE, 0) && !sampleWords().empty()) return true;
    state.SkipWithError("the English word base is missing or empty");
    return false;
}

// Each iteration starts from a fresh record of the next sample word and wraps around the list.
// Next and previous therefore time one step from a known word, and lookUpFirst times Base_Load of
// that word instead.
template <int (*Step)(BASESTRUCT*)>
void browse(benchmark::State& state, bool lookUpFirst) {
    if (!openEnglish(state)) return;
    const auto& words = sampleWords();
    size_t i = 0;
    for (auto _ : state) {
        BASESTRUCT r = recordOf(words[i++ % words.size()]);
        benchmark::DoNotOptimize(lookUpFirst ? Base_Load(&r) : Step(&r));
    }
    luk_base();
}

void BM_LookUp(benchmark::State& state) { browse<Base_Load>(state, true); }
void BM_Next(benchmark::State& state) { browse<Base_Naste>(state, false); }
void BM_Previous(benchmark::State& state) { browse<Base_Forrige>(state, false); }

// Each iteration removes the previous base file before opening the path again, so every import
// starts without the last one's words. The counters are set inside the loop, which with
// Iterations(1) means the single import.
void BM_ImportEnglishThesaurus(benchmark::State& state) {
    char folder[] = "/tmp/words-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string base = std::string(folder) + "/xwords.dat";
    for (auto _ : state) {
        std::filesystem::remove(base);
        open_base_file(base.c_str(), 1);
        words::ImportSummary summary;
        std::string error;
        if (!words::importThesaurusFile(WORDS_BENCH_THESAURUS, summary, &error))
            state.SkipWithError(error.c_str());
        luk_base();
        state.counters["words"] = static_cast<double>(summary.words);
        state.counters["synonyms"] = static_cast<double>(summary.synonyms);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_LookUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Next)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Previous)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportEnglishThesaurus)->Unit(benchmark::kSecond)->Iterations(1);
