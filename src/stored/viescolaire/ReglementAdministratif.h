#pragma once

#include "data/verification/ErreursVerification.h"

#include "core/socle/Exceptions.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

// What the converters of older bases' absence and lateness reasons share: the row operation
// of the reasons service's settlement of an array (ModifierReglementAdministratifTableau,
// settled, not propagated, going on after a refusal). Each predefined reason of AOrigines that
// is receivable becomes administratively settled; a refusal keeps the reason as it was read
// and is reported under the converter's name.
template <class X, class O>
void ReglerMotifsRecevables(X &AMotifs, std::initializer_list<O> AOrigines, const QString &ANom,
                            TPtr<IErreur> &AErreurs) {
    for (const O origine : AOrigines) {
        const uint32_t n = AMotifs.NumeroDeOrigineCreation(origine);
        if (!n) continue;
        auto motif = *AMotifs.GetArticleExistant(n);
        if (!motif.Recevable || motif.RegleAdministrativement) continue;
        motif.RegleAdministrativement = true;
        try {
            AMotifs.Modifier(n, motif);
        } catch (const Exception &e) {
            AjouterErreurFille(NouvelleErreur(e.Message()), AErreurs, ANom);
        }
    }
}
