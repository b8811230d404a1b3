/*
 * Declares what happens to a memo whose references are lost: a lost pupil deletes it, while a lost
 * author is replaced inside the record, with one text for success and one for failure.
 */
#include "verify/eleves/VerificateurMemoEleve.h"

#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/DeclarationsVerifications.h"

#include "school/suivi/MemoEleve.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurMemoEleve, RS_ModificationEffectuee, "Modification MemoEleve effectuée")
TAV_RESSOURCE(VerificateurMemoEleve, RS_ModificationImpossible, "Modification MemoEleve impossible")

void TVerificateurMemoEleve_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroEleve")});
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurPerdu>(
        QStringLiteral("NumeroIndividu"),
        TCorrecteurAuteurPerdu::Sur<TypeMemoEleve>([](TBaseXi &, TypeMemoEleve &AMemo) {
            // Kind and number change together: the number 0 left beside the old kind would still
            // describe an author of that kind.
            AMemo.GenreIndividu = GIA_Administratif;
            AMemo.NumeroIndividu = 0;
        }),
        TexteVerificateur(VerificateurMemoEleve_RS_ModificationEffectuee),
        TexteVerificateur(VerificateurMemoEleve_RS_ModificationImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurMemoEleve)
