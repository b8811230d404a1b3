/*
 * Checks and repairs the staff rows and the national staff rows. Each AjouterVerificateurs names,
 * field by field, what replaces a lost reference: a fixed number, or for two login fields a call
 * to the staff service. The national rows also get a check on blanks around the names, whose
 * correction renames the row through its service and deletes it if a further correction is asked
 * for. The tables at the end of the code declare reference correctors and no other check.
 */
#include "verify/professeurs/VerificateursPersonnels.h"

#include "verify/contrats/ServicesPersonnelVerifies.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/personnels/AutorisationPersonnel.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <exception>

TAV_RESSOURCE(VerificateursPersonnels, RS_ModificationEffectuee, "Modification article effectuée")
TAV_RESSOURCE(VerificateursPersonnels, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateursPersonnels, RS_NomAvecEspaces, "Le nom ou prénom du prof gep numéro ")
TAV_RESSOURCE(VerificateursPersonnels, RS_ContientEspaces, " contient des espaces")
TAV_RESSOURCE(VerificateursPersonnels, RS_CorrectionNom,
              "Correction nom et prénom du professeur gep numéro ")
TAV_RESSOURCE(VerificateursPersonnels, RS_Suppression, "Suppression du ProfesseurGEP numéro ")

namespace {

// A reference corrector that writes AValeur in the field.
void Modification(TVerificateurTable &AVerificateur, const char16_t *AChamp, uint32_t AValeur) {
    // The value is fixed when the corrector is created, so a default number looked up by the
    // caller is not read again at each correction.
    AVerificateur.DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), AValeur));
}

// For texts that end with a number, such as "Suppression du ProfesseurGEP numéro 8"; the resource
// itself must end with the space.
QString TexteNumero(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

} // namespace

// --- staff ---

void TVerificateurPersonnel::Initialiser() {
    // The table's own set-up runs before the correctors and checks are declared on it. The second
    // call is virtual, so a derived class that overrides it has its own declarations used.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurPersonnel::AjouterVerificateurs() {
    // The cast is not checked: this verifier must be attached to a TBaseViVur.
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    Modification(*this, u"NumeroCivilite", 0);
    Modification(*this, u"NumeroFonction", 0);
    // These two logins go to the service corrector, which recognises them by exactly these field
    // names. A field renamed here must be renamed in Corriger too, or it is no longer repaired.
    DeclarerCorrecteurReference(
        Creer<TCorrecteurAuthentifiantDePersonnel>(QStringLiteral("NumeroAuthentifiant")));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurAuthentifiantDePersonnel>(QStringLiteral("NumeroAuthentifiantENT")));
    for (const char16_t *champ :
         {u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantImportENT", u"NumeroCoordonnees"})
        Modification(*this, champ, 0);
    // Unlike the other numbers here, lost rights do not become 0: the row falls back on the
    // default profile, so the staff member keeps a profile.
    Modification(*this, u"NumeroAutorisation",
                 base.XiAutorisationPersonnel->NumeroProfilParDefaut());
    for (const char16_t *champ :
         {u"NumeroO365", u"NumeroCopieUtilisateur", u"NumeroFichierExternePhoto"})
        Modification(*this, champ, 0);
}

void TCorrecteurAuthentifiantDePersonnel::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    AErreur = nullptr;
    TypeGenreAuthentifiant genre;
    // One class serves both fields, and the name given at creation selects the kind. Any other
    // name returns with no error and no change.
    if (NomChamp() == u"NumeroAuthentifiantENT")
        genre = GAut_ENT;
    else if (NomChamp() == u"NumeroAuthentifiant")
        genre = GAut_Dizudo;
    else
        return;
    // A separate pointer receives the error of the service lookup, and it is handed to the caller
    // only when there is no service.
    TPtr<IErreur> absent;
    const TPtr<IServicePersonnel> service = ServiceDeCorrection<IServicePersonnel>(
        *BaseXi(), QStringLiteral("IServicePersonnel"), absent);
    if (!service) {
        AErreur = absent;
        return;
    }
    try {
        service->AffecterAuthentifiantInitialDeGenre(ANumero, genre);
        // AErreur is filled on success as well, with the text of the change made, so a value that
        // is not null does not mean failure here.
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateursPersonnels_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        // A standard exception from the service becomes a message for this row and does not reach
        // the caller; other exceptions still pass through.
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateursPersonnels_RS_ModificationImpossible), ANumero);
    }
}

// --- national staff rows ---

void TVerificateurProfesseurGEP::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurProfesseurGEP::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // A national row must belong to an establishment, so a lost one is replaced by the main one
    // instead of 0. Its number is read once, at declaration.
    Modification(*this, u"NumeroEtablissementBase",
                 base.XiEtablissementBase->NumeroEtablissementBasePrincipal());
    Modification(*this, u"NumeroGrade", 0);
    Modification(*this, u"NumeroFonctionProf", 0);
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNomPrenomSansTrimDeProfesseurGEP>());
}

void TVerificateurNomPrenomSansTrimDeProfesseurGEP::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeProfesseurGEP *p = BaseViVur()->XiProfesseurGEP->Get(ANumero);
    // One name with blanks is enough: "ABC " with a clean first name is reported, while a missing
    // row is not.
    if (p && (SansBlancsAutour(p->Nom) != p->Nom || SansBlancsAutour(p->Prenom) != p->Prenom))
        GenerationErreurStandard(AErreur,
                                 TexteNumero(VerificateursPersonnels_RS_NomAvecEspaces, ANumero) +
                                     TexteVerificateur(VerificateursPersonnels_RS_ContientEspaces),
                                 ANumero);
}

void TVerificateurNomPrenomSansTrimDeProfesseurGEP::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceProfesseurGEP> service = ServiceDeCorrection<IServiceProfesseurGEP>(
        base, QStringLiteral("IServiceProfesseurGEP"), AErreur);
    // Without the service nothing can be renamed or deleted, so the correction stops with the
    // lookup's error.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Renaming is tried only when the correction count is exactly 1. At another count the earlier
    // renaming did not settle the row, which is then deleted.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        service->Supprimer(ANumero, true);
        AErreur =
            GenerationErreurStandard(TexteNumero(VerificateursPersonnels_RS_Suppression, ANumero));
        return;
    }
    const TXiProfesseurGEP &geps = *base.XiProfesseurGEP;
    // The row is copied by value, so the first name compared after ModifierNom is still the one
    // read at the start.
    const TypeProfesseurGEP p = geps.GetExistant(ANumero);
    // Both names are trimmed even when only one has blanks, because the pair is looked up as a
    // whole within the row's establishment.
    const QString nom = SansBlancsAutour(p.Nom), prenom = SansBlancsAutour(p.Prenom);
    // If "ABC" and "Luc" are taken and "ABC_1" and "Luc_1" are free, the loop stops at k = 2 with
    // "_1". At k = 99 the pair tested ends in "_98"; if it is taken, "_99" is kept without a test.
    QString suffixe;
    // Without suffix, then "_1" to "_99"; the last is kept when every one is taken.
    for (int32_t k = 1; k <= 99 && geps.NumeroProfesseurGEPDeNomPrenom(
                                       p.NumeroEtablissementBase, nom + suffixe, prenom + suffixe);
         ++k)
        suffixe = QStringLiteral("_%1").arg(k);
    // Each name is written only when it changes, so a clean first name is left alone unless a
    // suffix was needed.
    if (nom + suffixe != p.Nom) service->ModifierNom(ANumero, nom + suffixe);
    if (prenom + suffixe != p.Prenom) service->ModifierPrenom(ANumero, prenom + suffixe);
    AErreur =
        GenerationErreurStandard(TexteNumero(VerificateursPersonnels_RS_CorrectionNom, ANumero));
    // Asks for a new test of the renamed row, which is what can lead to the second attempt above.
    AOptions.SetReverifier(true);
}

// --- reference-only tables ---

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPersonnelHistorique, TAV_ZERO("NumeroCivilite"),
                                  TAV_ZERO("NumeroFonction"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurProfesseurHistorique, TAV_ZERO("NumeroCivilite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPrecisionDroit, TAV_SUPPR("Pour.NumeroPour"),
                                  TAV_SUPPR("Sur.NumeroSur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationInspecteurDiscipline,
                                  TAV_SUPPR("NumeroInspecteur"), TAV_SUPPR("NumeroDiscipline"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationCoordinateurPoleDisciplinaire,
                                  TAV_SUPPR("NumeroPoleDisciplinaire"),
                                  TAV_SUPPR("NumeroCoordinateur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationJournalisationEchecCASDiscipline,
                                  TAV_SUPPR("NumeroJournalisationEchecCAS"),
                                  TAV_SUPPR("NumeroDiscipline"))
