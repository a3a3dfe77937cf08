#include "drawing/words/reviewcommand.h"

#include "drawing/words/symbase.h"
#include "platform/messages.h"

namespace words {

std::string collectFileFailedText(const std::string& name) {
    return "The file\n" + name + "\ncould not be opened. Its words were not collected.";
}

void runWordReview(const document::Samling& grid, SymBase* base, const CollectFileNames& names,
                   const RunReviewDialog& runDialog) {
    WordReview review(grid);
    if (base != nullptr)
        review.countRelations([base](const char* word) {
            base->LookUpWord(word);
            return countRelations(base->record());
        });
    if (!runDialog(review)) return;
    for (const std::string& failed : review.writeCollected(names))
        platform::showMessage(collectFileFailedText(failed), "Words in this crossword",
                              platform::Icon::Exclamation);
}

}  // namespace words
