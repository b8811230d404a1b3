#include "verify/eleves/VerificateurMemoEleve.h"

#include "verify/tables/DeclarationsVerifications.h"

#include "school/base/BaseViVur.h"
#include "school/suivi/MemoEleve.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurMemoEleve, RS_ModificationEffectuee, "Modification MemoEleve effectuée")
TAV_RESSOURCE(VerificateurMemoEleve, RS_ModificationImpossible, "Modification MemoEleve impossible")

void TCorrecteurAuteurMemoEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    TXiMemoEleve &memos = *static_cast<TBaseViVur *>(BaseXi())->XiMemoEleve;
    try {
        const TypeMemoEleve *lu = memos.Get(ANumero);
        if (!lu) throw EExceptionArticleInexistant(&memos, ANumero);
        TypeMemoEleve copie = *lu;
        copie.GenreIndividu = GIA_Administratif;
        copie.NumeroIndividu = 0;
        ModifierArticleVerification(memos, ANumero, &copie);
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurMemoEleve_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurMemoEleve_RS_ModificationImpossible), ANumero);
    }
}

void TVerificateurMemoEleve_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroEleve")});
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurMemoEleve>());
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurMemoEleve)
