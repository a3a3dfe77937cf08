// The word-base library when memory runs out: no exception crosses its C interface, the call
// fails, and the base goes on as before. Memory is made to run out by replacing operator new
// for this program (the library's allocations come here as well).
#include <cstdlib>
#include <new>

#include "drawing/words/tests/wordbasefixture.h"

namespace {
bool memoryRunsOut = false;
}

void* operator new(std::size_t size) {
    if (memoryRunsOut) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined, so the compiler does not pair the free with the new expression it sees.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace words {
namespace {
using testing::record;

class LexnodeMemory : public testing::WordBaseFixture {
protected:
    void TearDown() override {
        memoryRunsOut = false;
        WordBaseFixture::TearDown();
    }
};

TEST_F(LexnodeMemory, EveryEntryFailsInsteadOfThrowingAndTheBaseGoesOn) {
    const std::string path = file("xwords.dat");
    ASSERT_EQ(open_base_file(path.c_str(), 1), 1) << Base_Error();
    // Long words and synonyms need memory for their keys and packing.
    BASESTRUCT hund = record("HUNDEKOERERENS LANGE NAVN OG MERE TIL", {"VOVSE", "KOETER"});
    ASSERT_EQ(Base_Save(&hund), 1) << Base_Error();

    const struct {
        const char* name;
        int (*call)(BASESTRUCT*);
    } calls[] = {{"save", Base_Save},
                 {"load", Base_Load},
                 {"delete", Base_Delete},
                 {"next", Base_Naste},
                 {"previous", Base_Forrige}};
    for (const auto& c : calls) {
        BASESTRUCT r = record("KATTENS OGSAA SAERDELES LANGE NAVN HER", {"MIS"});
        memoryRunsOut = true;
        int result = -1;
        EXPECT_NO_THROW(result = c.call(&r)) << c.name;
        memoryRunsOut = false;
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(Base_ErrorCode(), LEXNODE_FAILED) << c.name;
        EXPECT_STREQ(Base_Error(), "out of memory") << c.name;
    }
    char status[LEXNODE_STATUS_SIZE] = "first line\n";
    memoryRunsOut = true;
    EXPECT_NO_THROW(Giv_Status(status));
    int opened = -1;
    EXPECT_NO_THROW(opened = open_base_file(path.c_str(), 1));
    memoryRunsOut = false;
    EXPECT_EQ(opened, 0);
    EXPECT_STREQ(status, "first line\n") << "the text is left whole";

    // A save that failed half way left no transaction open: later saves are kept.
    ASSERT_EQ(open_base_file(path.c_str(), 1), 1) << Base_Error();
    BASESTRUCT kat = record("KAT", {"MIS"});
    memoryRunsOut = true;
    EXPECT_EQ(Base_Save(&kat), 0);
    memoryRunsOut = false;
    ASSERT_EQ(Base_Save(&kat), 1) << Base_Error();
    luk_base();
    ASSERT_EQ(open_base_file(path.c_str(), 0), 1) << Base_Error();
    BASESTRUCT back = record("KAT");
    EXPECT_EQ(Base_Load(&back), 1);
    back = record("HUNDEKOERERENS LANGE NAVN OG MERE TIL");
    EXPECT_EQ(Base_Load(&back), 1);
    EXPECT_STREQ(back.synonyms[1].text, "KOETER");
}

}  // namespace
}  // namespace words
