#pragma once

#include <QString>

// The plain text of an HTML fragment on one line: block and line-break tags, and the text's
// own line breaks and tabs, become blanks; other tags are dropped; character references and
// the entities of the XML table are decoded. Never raises on malformed markup: an unclosed
// tag ends the text, and an unknown or unterminated reference stays as written. Blanks are
// kept as they come (callers trim).
QString TexteDeHtmlSurUneLigne(const QString &AHtml);
