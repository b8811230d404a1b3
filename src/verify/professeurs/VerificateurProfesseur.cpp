/*
 * Checks the teachers table and repairs it, either by giving a lost reference a replacement value
 * or by running four checks on each row. Registration comes first: Initialiser declares the
 * reference correctors, then adds the row checks. Each check has a test that only reads and
 * reports, and a correction that writes through a service, never directly to the tables.
 * Corrections steer the run through the options: NombreCorrections equal to 1 allows a repair,
 * other values lead to a harsher or final outcome, and the flags ask for a new test or a stop.
 */
#include "verify/professeurs/VerificateurProfesseur.h"

#include "verify/contrats/ServiceProfesseur.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <exception>

// Several texts are fragments joined around a number, so their leading and trailing spaces matter:
// for teacher 42, RS_Professeur and RS_ExisteSansEspace give "Le professeur numéro 42 existe déjà
// sans espace".
TAV_RESSOURCE(VerificateurProfesseur, RS_ModificationEffectuee, "Modification article effectuée")
TAV_RESSOURCE(VerificateurProfesseur, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateurProfesseur, RS_Professeur, "Le professeur numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_ExisteSansEspace, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurProfesseur, RS_NomAvecEspaces, "Le nom ou prénom du professeur numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_ContientEspaces, " contient des espaces")
TAV_RESSOURCE(VerificateurProfesseur, RS_CorrectionNom,
              "Correction nom et prénom du professeur numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_Suppression, "Suppression du Professeur numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_NumeroIndividu,
              "NumeroIndividu non vide et non connu dans la table des professeurs STS numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_CorrectionNumeroIndividu,
              "Correction NumeroIndividu pour  numéro ")
TAV_RESSOURCE(VerificateurProfesseur, RS_Historique,
              "Erreur doublon sur le nom Professeur historique/Professeur")
TAV_RESSOURCE(VerificateurProfesseur, RS_Correspondances,
              " est en correspondance avec plusieurs professeurs STS pour un même établissement")
TAV_RESSOURCE(VerificateurProfesseur, RS_SuppressionCorrespondances,
              "Suppression des correspondances superflues du professeur ")
TAV_RESSOURCE(VerificateurProfesseur, RS_EchecCorrespondance,
              "Echec à la correction de la correspondance du professeur ")
TAV_RESSOURCE(VerificateurProfesseur, RS_VoirPourquoi, " Voir pourquoi")

namespace {

const QString KServiceProfesseur = QStringLiteral("IServiceProfesseur");

QString TexteProfesseur(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

// Gets the service for a row check. When there is none, the stop flag is already set and AErreur
// has been passed to the lookup, so the caller only has to return.
TPtr<IServiceProfesseur> ServiceProfesseur(TVerificationArticleVuz &ACheck, TPtr<IErreur> &AErreur,
                                           TOptionsVerificationArticle &AOptions) {
    TPtr<IServiceProfesseur> s =
        ServiceDeCorrection<IServiceProfesseur>(*ACheck.BaseViVur(), KServiceProfesseur, AErreur);
    if (!s) AOptions.SetArret(true);
    return s;
}

} // namespace

// Declares, field by field, what replaces a reference that can't be kept. Most fields fall back to
// 0; status, preferred subject and authorisation take a number supplied by their own table
// instead.
void TVerificateurProfesseur_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // The replacement is passed by value, so the numbers looked up below are read once, at
    // declaration, and not again when a correction runs.
    const auto modification = [this](const char16_t *AChamp, uint32_t AValeur) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), AValeur));
    };
    modification(u"NumeroCivilite", 0);
    modification(u"NumeroStatut", base.XiStatut->NumeroDeOrigineCreation(OCST_Pre_Definitif));
    modification(u"NumeroSallePreferentielle", 0);
    modification(u"NumeroVilleNaissance", 0);
    modification(u"NumeroInspecteur", 0);
    modification(u"NumeroMatierePref", base.XiMatiere->NumeroMatiereVide());
    modification(u"NumeroAutorisation",
                 base.XiAutorisationProfesseur->NumeroDeOrigineCreation(OCAPr_Pre_Profil1));
    // The constraints and the three authentifiants below have corrector types of their own, as no
    // fixed number is given for them here.
    DeclarerCorrecteurReference(Creer<TCorrecteurContraintesDeProfesseur>());
    modification(u"NumeroCoordonnees", 0);
    modification(u"NumeroO365", 0);
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantDeProfesseur>());
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantENTDeProfesseur>());
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantVelmarDeProfesseur>());
    for (const char16_t *champ :
         {u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantIManuel", u"NumeroAuthentifiantImportENT",
          u"NumeroGrade", u"NumeroModaliteAffectation", u"NumeroModaliteService",
          u"NumeroFonctionProf", u"NumeroNatureSupport", u"NumeroDisciplineRecrut",
          u"NumeroFichierExternePhoto"})
        modification(champ, 0);
}

void TVerificateurProfesseur::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// The qualified base call registers the reference correctors; without it only the row checks would
// be added.
void TVerificateurProfesseur::AjouterVerificateurs() {
    TVerificateurProfesseur_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurClesUniquesSansTrimDeProfesseur>(),
             NouvelleVerificationArticle<TVerificateurNumeroIndividuDeProfesseur>(),
             NouvelleVerificationArticle<TVerificateurUniciteFonctionnelleDeProfesseur>(),
             NouvelleVerificationArticle<TVerificateurCorrespondanceUniqueDeProfesseur>(),
         })
        AjouterVerificationArticle(v);
}

// Runs the correspondence check alone on the teachers table, without the other three. The check is
// created for this call, so the rows it collects are not mixed with those of the instance
// registered in AjouterVerificateurs.
void TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(TBaseViVur &ABase,
                                                                        TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurProfesseur>(
        &ABase, ABase.XiProfesseur,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurCorrespondanceUniqueDeProfesseur>().get())},
        AResultat);
}

// --- own reference correctors ---

void TCorrecteurInitialDeProfesseur::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    // Receives the lookup's error, which is handed to the caller only when the service is missing.
    TPtr<IErreur> absent;
    const TPtr<IServiceProfesseur> service =
        ServiceDeCorrection<IServiceProfesseur>(*BaseXi(), KServiceProfesseur, absent);
    if (!service) {
        AErreur = absent;
        return;
    }
    // A standard exception from the service ends here and becomes the "impossible" text, so one
    // failed row does not throw out of the correction. AErreur is filled on success too: it
    // carries the report of what was done and does not by itself mean failure.
    try {
        if (FAuthentifiant)
            service->AffecterAuthentifiantInitialDeGenre(ANumero, FGenre);
        else
            service->AffecterContraintesInitiales(ANumero);
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurProfesseur_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurProfesseur_RS_ModificationImpossible), ANumero);
    }
}

// --- key without blanks ---

void TVerificateurClesUniquesSansTrimDeProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiProfesseur &profs = *BaseViVur()->XiProfesseur;
    const TypeProfesseur *p = profs.Get(ANumero);
    // A number without a row is not an error for this check.
    if (!p) return;
    // One differing part is enough to report the row: "Durand " with "Paul" fails on the name
    // alone.
    const QString nom = SansBlancsAutour(p->Nom), prenom = SansBlancsAutour(p->Prenom);
    if (nom == p->Nom && prenom == p->Prenom) return;
    // Both cases are errors; only the wording changes, depending on whether the trimmed pair
    // already belongs to a teacher.
    const QString texte = profs.NumeroDeNomEtPrenom(nom, prenom) != 0
                              ? TexteProfesseur(VerificateurProfesseur_RS_Professeur, ANumero) +
                                    TexteVerificateur(VerificateurProfesseur_RS_ExisteSansEspace)
                              : TexteProfesseur(VerificateurProfesseur_RS_NomAvecEspaces, ANumero) +
                                    TexteVerificateur(VerificateurProfesseur_RS_ContientEspaces);
    GenerationErreurStandard(AErreur, texte, ANumero);
}

// The first correction trims the names and keeps the teacher; at any other count the teacher is
// deleted.
void TVerificateurClesUniquesSansTrimDeProfesseur::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceProfesseur> service = ServiceProfesseur(*this, AErreur, AOptions);
    if (!service) return;
    if (AOptions.NombreCorrections != 1) {
        // Set before the deletion, so the stop stands even if Supprimer throws.
        AOptions.SetArret(true);
        service->Supprimer(ANumero);
        AErreur = GenerationErreurStandard(
            TexteProfesseur(VerificateurProfesseur_RS_Suppression, ANumero));
        return;
    }
    const TXiProfesseur &profs = *BaseViVur()->XiProfesseur;
    // Works on a copy: the new names reach the table only through ModifierSurModele, once both are
    // settled.
    TypeProfesseur r = profs.GetExistant(ANumero);
    r.Nom = SansBlancsAutour(r.Nom);
    r.Prenom = SansBlancsAutour(r.Prenom);
    QString suffixe;
    // The first pass tries the trimmed pair with an empty suffix, so a free pair is kept as it is.
    // If "Durand"/"Paul" is taken, the body sets "_1" and the condition then tries
    // "Durand_1"/"Paul_1", and so on. The same suffix goes on both parts, because the pair is
    // looked up as a whole.
    for (int32_t k = 1; profs.NumeroDeNomEtPrenom(r.Nom + suffixe, r.Prenom + suffixe) != 0; ++k) {
        suffixe = QStringLiteral("_%1").arg(k);
        // Every candidate up to "_99" taken: "_100", and the service's own rule decides.
        if (k == 100) break;
    }
    r.Nom += suffixe;
    r.Prenom += suffixe;
    service->ModifierSurModele(ANumero, r, false);
    AErreur =
        GenerationErreurStandard(TexteProfesseur(VerificateurProfesseur_RS_CorrectionNom, ANumero));
    // Asks for the row to be tested again now that its names have changed.
    AOptions.SetReverifier(true);
}

// --- national number ---

void TVerificateurNumeroIndividuDeProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeProfesseur *p = base.XiProfesseur->Get(ANumero);
    // An empty number is valid; the correction below relies on this, since it clears the field.
    if (!p || p->NumeroIndividu.isEmpty()) return;
    // One match in any base establishment, under any of the three kinds, is enough to accept the
    // number. With two establishments, up to six lookups are made before the error; with none,
    // every non-empty number is reported.
    for (const uint32_t e : base.XiEtablissementBase->TousLesNumeros())
        for (const TypeRessourceProfesseur genre : {RP_Epp, RP_Local, RP_Suppleant})
            if (base.XiProfesseurGEP->NumeroProfesseurGEPDeIndividu(e, genre, p->NumeroIndividu))
                return;
    GenerationErreurStandard(
        AErreur, TexteProfesseur(VerificateurProfesseur_RS_NumeroIndividu, ANumero), ANumero);
}

void TVerificateurNumeroIndividuDeProfesseur::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Clearing the field is the only repair, so at any other count the check stops with no message
    // and leaves the row as it is.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        return;
    }
    const TPtr<IServiceProfesseur> service = ServiceProfesseur(*this, AErreur, AOptions);
    if (!service) return;
    TypeProfesseur r = BaseViVur()->XiProfesseur->GetExistant(ANumero);
    // Only the national number is dropped; the rest of the row goes back as it was read. The test
    // then passes through its empty-number exit.
    r.NumeroIndividu.clear();
    service->ModifierSurModele(ANumero, r, false);
    AErreur = GenerationErreurStandard(
        TexteProfesseur(VerificateurProfesseur_RS_CorrectionNumeroIndividu, ANumero));
    AOptions.SetReverifier(true);
}

// --- historical twin ---

void TVerificateurUniciteFonctionnelleDeProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeProfesseur *p = base.XiProfesseur->Get(ANumero);
    // The names are compared as stored, without trimming, so outer blanks count in this lookup.
    if (p && base.XiProfesseurHistorique->NumeroDeNomPrenom(p->Nom, p->Prenom) != 0)
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurProfesseur_RS_Historique),
                                 ANumero);
}

// There is no automatic repair for this one: the correction only stops, with no message, and both
// the teacher and the historical row stay.
void TVerificateurUniciteFonctionnelleDeProfesseur::Corriger(
    TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
}

// --- national rows ---

void TVerificateurCorrespondanceUniqueDeProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The collected rows outlive the test because Corriger reads them. Emptying them first keeps
    // the rows of a previously tested teacher from counting against this one.
    FCorrespondances.Vider();
    TBaseViVur &base = *BaseViVur();
    for (const uint32_t g :
         base.XiRelationProfesseurProfesseurGEP->ProfesseursGEPDuProfesseur(ANumero)) {
        const TypeProfesseurGEP *gep = base.XiProfesseurGEP->Get(g);
        // A link whose national row no longer exists has no establishment to compare, so it is
        // left out of the count.
        if (!gep) continue;
        // Rows are kept with their establishment, as the limit is one per establishment. With rows
        // 12 and 15 in establishment 1 and row 20 in establishment 2, only the first two conflict.
        FCorrespondances.Ajouter(g, gep->NumeroEtablissementBase);
    }
    if (FCorrespondances.EnFaute())
        GenerationErreurStandard(AErreur,
                                 TexteProfesseur(VerificateurProfesseur_RS_Professeur, ANumero) +
                                     TexteVerificateur(VerificateurProfesseur_RS_Correspondances),
                                 ANumero);
}

// Must follow Tester on the same object and for the same teacher: the surplus rows come from what
// that test collected and are not searched again here.
void TVerificateurCorrespondanceUniqueDeProfesseur::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // If the fault is still there after the first correction, nothing more is deleted; the failure
    // is reported and the run stops.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        AErreur = GenerationErreurStandard(
            TexteProfesseur(VerificateurProfesseur_RS_EchecCorrespondance, ANumero) +
            TexteVerificateur(VerificateurProfesseur_RS_VoirPourquoi));
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceRelationProfesseurProfesseurGEP> service =
        ServiceDeCorrection<IServiceRelationProfesseurProfesseurGEP>(
            base, QStringLiteral("IServiceRelationProfesseurProfesseurGEP"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // The surplus is given as national row numbers, while the service deletes links, so each is
    // turned into the number of its link with this teacher. The national rows themselves are not
    // deleted.
    TCardinalDynArray relations;
    for (const uint32_t g : FCorrespondances.Superflues())
        relations.append(base.XiRelationProfesseurProfesseurGEP->NumeroRelation(ANumero, g));
    service->SupprimerTableau(relations, OOT_ContinuerSiErreur);
    AErreur = GenerationErreurStandard(
        TexteProfesseur(VerificateurProfesseur_RS_SuppressionCorrespondances, ANumero));
    // The new test collects the links afresh, so any surplus link that remains is found again.
    AOptions.SetReverifier(true);
}
