#include "verify/communication/VerificateursInternet.h"

#include "school/agenda/InternetEvenement.h"
#include "school/base/BaseViVur.h"
#include "school/communication/InternetActualite.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/CustomXi.h"

TAV_RESSOURCE(VerificateursInternet, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateursInternet, RS_SansAliment, "RelationRepasAliment sans aliment")

namespace {

// The row's copy with the staff member as author, written straight to the table.
template <class T, class X> void Reaffecter(X &ATable, uint32_t ANumero, uint32_t APersonnel) {
    const T *lu = ATable.Get(ANumero);
    if (!lu) throw EExceptionArticleInexistant(&ATable, ANumero);
    T copie = *lu;
    copie.NumeroIndividu = APersonnel;
    copie.GenreIndividu = GIA_Personnel;
    ModifierArticleVerification(ATable, ANumero, &copie);
}

} // namespace

void TCorrecteurAuteurInternet::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    try {
        const uint32_t personnel = base.RequetesPersonnel->PersonnelConnecte();
        if (Table() == base.XiInternetActualite)
            Reaffecter<TypeInternetActualite>(*base.XiInternetActualite, ANumero, personnel);
        else
            Reaffecter<TypeInternetEvenement>(*base.XiInternetEvenement, ANumero, personnel);
        AErreur = ErreurCorrecteur(TexteModificationEffectuee(), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateursInternet_RS_ModificationImpossible), ANumero);
    }
}

void TVerificateurInternetActualite_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroCategorie")});
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurInternet>());
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInternetActualite)

void TVerificateurInternetEvenement_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurInternet>());
    DeclarerCorrecteursReferences(*this,
                                  {TAV_SUPPR("NumeroRessourceAgenda"), TAV_ZERO("NumeroFamille")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInternetEvenement)

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteChoix,
                                  TAV_SUPPR("NumeroInternetActualiteContenu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteContenu,
                                  TAV_SUPPR("NumeroActualite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteReponse,
                                  TAV_SUPPR("NumeroInternetActualiteContenu"),
                                  TAV_SUPPR("NumeroInternetRelationActualitePublicIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetEvenementDestinataireEntite,
                                  TAV_SUPPR("NumeroEvenement"), TAV_SUPPR("NumeroEntite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetEvenementDestinataireIndividu,
                                  TAV_SUPPR("NumeroEvenement"), TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualiteDocJointEtablissement,
                                  TAV_SUPPR("NumeroDocJointEtablissement"),
                                  TAV_SUPPR("NumeroInternetActualiteContenu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualitePublicEntite,
                                  TAV_SUPPR("NumeroInternetActualite"), TAV_SUPPR("NumeroEntite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualitePublicIndividu,
                                  TAV_SUPPR("NumeroInternetActualite"), TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationEvenementDocJointEtablissement,
                                  TAV_SUPPR("NumeroDocJointEtablissement"),
                                  TAV_SUPPR("NumeroInternetEvenement"))

void TVerificateurInternetRelationRepasAliment_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(
        *this, {TAV_SUPPR("NumeroInternetRepas"), TAV_SUPPR("NumeroInternetAliment")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInternetRelationRepasAliment)

void TVerificateurInternetRelationRepasAliment::AjouterVerificateurs() {
    TVerificateurInternetRelationRepasAliment_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurAlimentInternetRepas>());
}

void TVerificateurAlimentInternetRepas::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeInternetRelationRepasAliment *r = base.XiInternetRelationRepasAliment->Get(ANumero);
    if (r && (r->NumeroInternetAliment == 0 ||
              !base.XiInternetAliment->Existe(r->NumeroInternetAliment)))
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateursInternet_RS_SansAliment),
                                 ANumero);
}
