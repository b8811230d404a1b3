/*
 * Declares how lost references are repaired in the tables of published news, events and menus, and
 * adds a check on the food of a menu relation. Most tables need just a list of fields with their
 * correction. News items and events also get a corrector that replaces a lost author, and the menu
 * relation adds TVerificateurAlimentInternetRepas after its references.
 */
#include "verify/communication/VerificateursInternet.h"

#include "verify/tables/CorrecteurAuteurPerdu.h"

#include "school/agenda/InternetEvenement.h"
#include "school/base/BaseViVur.h"
#include "school/communication/InternetActualite.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursInternet, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateursInternet, RS_SansAliment, "RelationRepasAliment sans aliment")

namespace {

// Builds the author corrector for a record type T, which must have the fields NumeroIndividu and
// GenreIndividu. The last two arguments are the texts for a modification made and for one that
// could not be.
template <class T> TPtr<ICorrecteurArticle> CorrecteurAuteurConnecte() {
    return Creer<TCorrecteurAuteurPerdu>(
        QStringLiteral("NumeroIndividu"),
        TCorrecteurAuteurPerdu::Sur<T>([](TBaseXi &ABase, T &ARecord) {
            // The query sits inside the lambda, so it runs when a row is corrected, not when the
            // verifier is declared; moving it out would freeze the author at declaration time.
            ARecord.NumeroIndividu =
                static_cast<TBaseViVur &>(ABase).RequetesPersonnel->PersonnelConnecte();
            // Number and genre are set together: the lost author may have been of another genre,
            // and the new number would then be looked up among the wrong people.
            ARecord.GenreIndividu = GIA_Personnel;
        }),
        TexteModificationEffectuee(),
        TexteVerificateur(VerificateursInternet_RS_ModificationImpossible));
}

} // namespace

void TVerificateurInternetActualite_Base::AjouterVerificateurs() {
    // The author is left out of this list because the corrector declared next handles
    // NumeroIndividu. Listing it here too would give the field two competing corrections.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroCategorie")});
    DeclarerCorrecteurReference(CorrecteurAuteurConnecte<TypeInternetActualite>());
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInternetActualite)

void TVerificateurInternetEvenement_Base::AjouterVerificateurs() {
    // The author corrector comes first here, whereas news items declare it last.
    DeclarerCorrecteurReference(CorrecteurAuteurConnecte<TypeInternetEvenement>());
    // The two references differ in their correction: the agenda resource is marked TAV_SUPPR, the
    // family TAV_ZERO.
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
    // This is the _Base version; the derived class below calls it, then adds its own check.
    DeclarerCorrecteursReferences(
        *this, {TAV_SUPPR("NumeroInternetRepas"), TAV_SUPPR("NumeroInternetAliment")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInternetRelationRepasAliment)

void TVerificateurInternetRelationRepasAliment::AjouterVerificateurs() {
    // The override replaces the base method, so without this call the two references above would
    // no longer be declared.
    TVerificateurInternetRelationRepasAliment_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurAlimentInternetRepas>());
}

// Reports a relation whose food is 0 or no longer exists. A relation row that is itself missing
// passes, since there is nothing left to correct.
void TVerificateurAlimentInternetRepas::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeInternetRelationRepasAliment *r = base.XiInternetRelationRepasAliment->Get(ANumero);
    // The test for 0 comes first, so no lookup is made for it: food 0 fails at once, while food 12
    // fails only if XiInternetAliment has no row 12.
    if (r && (r->NumeroInternetAliment == 0 ||
              !base.XiInternetAliment->Existe(r->NumeroInternetAliment)))
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateursInternet_RS_SansAliment),
                                 ANumero);
}
