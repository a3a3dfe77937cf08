#pragma once
// The batch commands. Each gets argv from its own name on (argv[0] is "--save", ...).

namespace batch {

// --save IN OUT: load IN as Open does, save it as OUT as Save does.
int runSave(int argc, char** argv);
// --words IN: every word run, across runs first, then down runs.
int runWords(int argc, char** argv);
// --arrows IN: per clue square, the arrows the grid implies and those its text has; exit 0
// when none is missing, 1 when some are, 2 when IN is refused.
int runArrows(int argc, char** argv);
// --render IN OUT.png [options]: paint IN as its window would and write it as PNG.
int runRender(int argc, char** argv);
// --web IN NAME: the web applet's files for NAME (cut at its last '.'), the down list
// "kryds.tmp" in the working directory.
int runWeb(int argc, char** argv);
// --import-thesaurus FILE.dat [WORDBASE]: a thesaurus file into the word base.
int runImportThesaurus(int argc, char** argv);
// --import-wordlist FILE [WORDBASE]: a maker's word list ("WORD" or "WORD;SCORE" a line) into
// the word base.
int runImportWordList(int argc, char** argv);
// --synonyms WORD [WORDBASE]: the synonyms of WORD, one a line.
int runSynonyms(int argc, char** argv);
// --pattern PATTERN [WORDBASE] [--max N]: the words matching PATTERN ('?' one letter, '*' any
// letters), at most N (200), one a line; exit 0 found, 1 none, 2 refused.
int runPattern(int argc, char** argv);
// --export IN OUT [options]: the image-file export (TIFF, BMP) or a vector file (PDF, SVG).
int runExport(int argc, char** argv);
// --series INPATTERN OUTPATTERN [--from N] [--to N] [options of --export]: the numbered
// crossword files of INPATTERN to numbered TIFF or BMP files.
int runSeries(int argc, char** argv);
// --check IN: the clue lines that run past their square's right edge or bottom, one a line;
// exit 0 when all fit, 1 when some do not, 2 when IN is refused.
int runCheck(int argc, char** argv);
// --fit IN OUT [size options of --check]: the clue text of every square that runs out of it
// fitted (render/fitclue.h), the others unchanged; exit 0 when all fit, 1 when some squares
// were refused (saved unchanged, each named on standard error), 2 when IN is refused, the
// arguments are wrong or OUT was not written.
int runFit(int argc, char** argv);
// --print IN OUT.pdf [--landscape] [--paper A4|A3|Letter]: IN printed as the Print command
// prints it, to the PDF file OUT; exit 1 when the file could not be written.
int runPrint(int argc, char** argv);
// --thumbnail IN OUT.png SIZE: IN painted without the cursor, its larger side SIZE pixels
// (16..1024); exit 1 when the file could not be written, 2 when IN or the words are refused.
int runThumbnail(int argc, char** argv);
// --fill IN OUT [WORDBASE] [--seconds N] [--seed N] [--min-score N] [--names]
// [--abbreviations] [--exclude FILE]...: IN's free squares filled with words of the base,
// saved as OUT; exit 1 (OUT not written) when no fill was found in the time.
int runFill(int argc, char** argv);

}  // namespace batch
