// The engine's option parser state beyond the exported QIVoptind, QIVoptarg
// and QIVopterr (see qivengine.h).
//
// Every letter of the engine's option strings takes a value. "-nPRN" gives n
// with the value "PRN"; "-n PRN" gives n with "PRN" and consumes both words;
// "-title ABC" gives t with QIVoptarg "itle" and the following word "ABC"
// remembered in pcQivOptLongVal (not consumed: the caller sets iQivOptSkip
// after using it). A word that does not start with "-" is an operand; at the
// end QIVoptind is the last operand's index, or argc when there was none.
#pragma once

// The word after a long option (null when none); cleared on every call.
extern char* pcQivOptLongVal;
// Set by the caller to skip the next word (a long option's value).
extern int iQivOptSkip;
