/*
 * Turns a list of field names and actions into reference correctors registered on a verifier, one
 * per entry.
 */
#include "verify/tables/PaireVerificateurReferences.h"

#include "data/verification/CorrecteurArticle.h"

#include <QString>

void DeclarerCorrecteursReferences(TVerificateurTable &AVerificateur,
                                   std::initializer_list<TReferenceCorrigee> AReferences) {
    for (const TReferenceCorrigee &r : AReferences) {
        const QString champ = QString::fromUtf16(r.Champ);
        // Any value other than Suppression takes the else branch, which keeps the row and writes 0
        // in the field.
        if (r.Correction == TCorrectionReference::Suppression)
            AVerificateur.DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(champ));
        else
            AVerificateur.DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0u));
    }
}
