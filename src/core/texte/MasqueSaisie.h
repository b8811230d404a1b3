#pragma once

#include <QString>

// The text of a value shown through an edit mask of the runtime's notation
// ("!99 99 99;0;_"): the mask's character positions (0 and 9 for digits; #, L, l, A, a,
// C, c for other characters) receive the value's characters in order, and its literal
// characters (any other character, or one escaped by a backslash) are written as they
// are. The value holds the position characters only, without the literals. A value
// shorter than the positions leaves the first positions empty when the mask holds "!",
// else the last ones; empty positions are dropped from the text, the literals around them
// kept. Of a longer value, the positions take the last characters with "!", else the
// first. What follows the first unescaped ";" (literal saving, blank character) does not
// change the text.
QString FormaterTexteMasque(const QString &AMasque, const QString &AValeur);
