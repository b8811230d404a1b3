/*
 * Proposes successive names for a copy from an origin name, a suffix and an attempt counter that
 * Init resets.
 */
#include "users/services/NomCopie.h"

void TNomCopie::Init(const QString &ANom, const QString &ARepertoire, const QString &AExtension,
                     int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool ASansChaineCopie) {
    FNomOrigine = ANom;
    FNomRepertoire = ARepertoire;
    FNomExtension = AExtension;
    FEssai = 0;
    FTailleMaxi = ATailleMaxi;
    FNombreMaxEssai = ANombreMaxEssai;
    FChaineCopie = ASansChaineCopie ? QString() : QStringLiteral(" - Copie");
}

QString TNomCopie::ProchainNomDestination() {
    // Counted even when the proposal is empty, so a caller looping until EssaisEpuises still ends.
    ++FEssai;
    if (FNomOrigine.isEmpty() || FNomOrigine.size() + 4 > FTailleMaxi) return QString();
    QString r = FNomOrigine + FChaineCopie;
    // Given enough room, "Bail" yields "Bail - Copie" then "Bail - Copie (2)"; without the suffix
    // text it yields "Bail (1)" then "Bail (2)".
    if (FChaineCopie.isEmpty() || FEssai > 1) r += QStringLiteral(" (%1)").arg(FEssai);
    if (r.size() > FTailleMaxi) r.truncate(FTailleMaxi);
    // Blanks and control characters at either end go.
    qsizetype debut = 0, fin = r.size();
    while (debut < fin && r[debut] <= u' ') ++debut;
    while (fin > debut && r[fin - 1] <= u' ') --fin;
    return r.mid(debut, fin - debut);
}
