/*
 * Holds a grid's solution words for a ten-row review page. The constructor copies the across runs
 * and then the down runs once, countRelations fills each word's relation count, and top_ picks the
 * first word shown. The row accessors and mark setters map row r from 0 to 9 onto word top_ + r
 * and ignore rows past the list. writeCollected appends the words carrying each collect mark to
 * that list's file.
 */
#include "drawing/words/wordreview.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace words {

int countRelations(const BASESTRUCT& record) {
    int n = 0;
    while (n < LEXNODE_SYNONYMS && record.synonyms[n].text[0] != '\0') ++n;
    return n;
}

WordReview::WordReview(const document::Samling& grid) {
    const int across = grid.CountAcross();
    // One spare cleared record behind the last word, as the lists are filled in one block.
    words_.resize(static_cast<std::size_t>(across + grid.CountDown() + 1));
    grid.ListAcross(words_.data());
    grid.ListDown(words_.data() + across);
    // The spare record is removed again, so count() is exactly the number of runs.
    words_.pop_back();
}

void WordReview::countRelations(const std::function<int(const char*)>& relationsOf) {
    for (document::GridWord& w : words_) w.relations = relationsOf(w.letters);
}

// Because scrollMaximum() is count(), top_ may equal count(), which shows ten empty rows.
void WordReview::scrollTo(int position) { top_ = std::clamp(position, 0, scrollMaximum()); }

document::GridWord* WordReview::wordInRow(int r) {
    const int index = top_ + r;
    if (r < 0 || r >= kRows || index >= count()) return nullptr;
    return &words_[static_cast<std::size_t>(index)];
}

ReviewRow WordReview::row(int r) const {
    ReviewRow shown;
    const int index = top_ + r;
    if (r < 0 || r >= kRows || index >= count()) return shown;
    const document::GridWord& w = words_[static_cast<std::size_t>(index)];
    shown.visible = true;
    shown.selected = w.selected != 0;
    shown.word = std::string(w.letters, strnlen(w.letters, sizeof w.letters));
    shown.relations = w.relations == 0 ? " - " : std::to_string(w.relations);
    shown.collect1 = w.collect1 != 0;
    shown.collect2 = w.collect2 != 0;
    shown.position = std::to_string(w.column) + "," + std::to_string(w.row);
    return shown;
}

void WordReview::setSelected(int r, bool on) {
    if (document::GridWord* w = wordInRow(r)) w->selected = on ? 1 : 0;
}

void WordReview::setCollect1(int r, bool on) {
    if (document::GridWord* w = wordInRow(r)) w->collect1 = on ? 1 : 0;
}

void WordReview::setCollect2(int r, bool on) {
    if (document::GridWord* w = wordInRow(r)) w->collect2 = on ? 1 : 0;
}

std::string WordReview::footer() const {
    char text[64];
    // Example: with top 20 and 25 words the footer reads "Words 21 to 25 of 25"; with no words it
    // reads "Words 1 to 0 of 0".
    std::snprintf(text, sizeof text, "Words %d to %d of %d", top_ + 1,
                  std::min(top_ + kRows, count()), count());
    return text;
}

namespace {

// Appends the words whose mark `marked` picks; false when the file cannot be opened.
template <typename Marked>
bool appendMarked(const std::string& name, const std::vector<document::GridWord>& words,
                  Marked marked) {
    // A list with no marked word is never opened, so no empty file is created for it.
    if (std::none_of(words.begin(), words.end(), marked)) return true;
    std::FILE* file = std::fopen(name.c_str(), "ab");
    if (file == nullptr) return false;
    bool ok = true;
    // Each word is written as its stored letters, bounded by strnlen, followed by CR LF; a failed
    // write does not stop the remaining words.
    for (const document::GridWord& w : words)
        if (marked(w))
            ok = std::fprintf(file, "%.*s\r\n",
                              static_cast<int>(strnlen(w.letters, sizeof w.letters)),
                              w.letters) >= 0 &&
                 ok;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

std::vector<std::string> WordReview::writeCollected(const CollectFileNames& names) const {
    std::vector<std::string> failed;
    // The second list is written even when the first fails; a name is returned when its file could
    // not be opened, written or closed.
    if (!appendMarked(names.list1, words_,
                      [](const document::GridWord& w) { return w.collect1 != 0; }))
        failed.push_back(names.list1);
    if (!appendMarked(names.list2, words_,
                      [](const document::GridWord& w) { return w.collect2 != 0; }))
        failed.push_back(names.list2);
    return failed;
}

}  // namespace words
