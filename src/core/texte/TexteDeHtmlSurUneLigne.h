#pragma once

#include <QString>

// The plain text of an HTML fragment on one line: block and line-break tags, and the text's
// own line breaks and tabs, become blanks; other tags and comments are dropped; character
// references, "&nbsp;" and the entities of the XML table are decoded. A "<" not followed by
// a letter, "/", "!" or "?" is text. Never raises on malformed markup: an unclosed tag or
// comment ends the text, and an unknown or unterminated reference stays as written. Blanks
// are kept as they come (callers trim).
QString TexteDeHtmlSurUneLigne(const QString &AHtml);
