#include "drawing/words/reviewcommand.h"

#include "drawing/words/symbase.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace words {

std::string collectFileFailedText(const std::string& name) {
    return "The file\n" + platform::utf8ToCp1252(name) +
           "\ncould not be opened. Its words were not collected.";
}

void runWordReview(const document::Samling& grid, SymBase* base, const CollectFileNames& names,
                   const RunReviewDialog& runDialog) {
    WordReview review(grid);
    if (base != nullptr) {
        // A base that cannot be read has been reported once; the other words are not tried,
        // so one damaged file gives one box, not one per word.
        bool readable = true;
        review.countRelations([base, &readable](const char* word) {
            readable = readable && base->LookUpWord(word);
            return readable ? countRelations(base->record()) : 0;
        });
    }
    if (!runDialog(review)) return;
    for (const std::string& failed : review.writeCollected(names))
        platform::showMessage(collectFileFailedText(failed), "Words in this crossword",
                              platform::Icon::Exclamation);
}

}  // namespace words
