/*
 * Refuses a place name that is blank once trimmed; the trimmed copy serves the test alone.
 */
#include "services/lieux/NomLieu.h"

#include "services/socle/ResultatBase.h"

// On an all-blank text debut reaches fin, the second loop does not run and the result is empty.
QString SansBlancsAuxBords(const QString &ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ') --fin;
    return ATexte.mid(debut, fin - debut);
}

void VerifierNomLieu(const QString &ANom, const QString &AMessage, const QString &ATitre) {
    if (SansBlancsAuxBords(ANom).isEmpty()) throw EExceptionValeurObligatoire(AMessage, ATitre);
}
