#pragma once

#include <QString>

class TEncodage;
class TEntitesSgml;

// "&" first, then "<" and ">", and the double quote when asked, as references.
QString EncoderEntitesSgml(const QString &ATexte, bool AAvecGuillemets);
// The reverse, "&amp;" last.
QString DecoderEntitesSgml(const QString &ATexte, bool AAvecGuillemets);
// Every "&name;" reference of the table decoded (numeric ones included); with
// AGarderAscii, those of characters below 128 are kept as they are. Decoding never makes a
// new reference: "&amp;lt;" gives "&lt;". An "&" without a later ";" and an unknown name
// raise their messages.
QString DecoderEntites(const QString &ATexte, const TEntitesSgml &AEntites, bool AGarderAscii);
// Each character that AEncodage cannot hold replaced by its entity (named when the table
// has it, else numeric).
QString EncoderNonRepresentables(const QString &ATexte, const TEncodage *AEncodage,
                                 const TEntitesSgml &AEntites);
// Plain text to HTML: markup characters escaped (double quotes kept), then line breaks.
QString TexteEnHtml(const QString &ATexte);
// Every CR LF preceded by "<br>".
QString SautsDeLigneEnHtml(const QString &ATexte);
