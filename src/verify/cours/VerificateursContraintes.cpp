/*
 * Checks the working constraints of classes and teachers, the routes between sites and the courses
 * that disturb a session. AjouterVerificateurs calls its base before adding a table's own checks;
 * a Tester then clears AErreur, reads the row by number and generates an error if a rule is
 * broken. The constraint checks share the templates of the unnamed namespace, so the class and
 * teacher versions differ by table and, for references, by text. A reference check carries its
 * count from Tester to Corriger in FReferences, so Tester must run first on the same row.
 */
#include "verify/cours/VerificateursContraintes.h"

#include "school/base/BaseViVur.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/TrajetSite.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>

// The texts are fetched through TexteVerificateur when a fault is found. RS_CoursGenant holds two
// %d, filled in order by the row number and then the course number, so a rewording has to keep
// both and their order.
TAV_RESSOURCE(VerificateursContraintes, RS_TropReferenceClasse,
              "Article est trop référencé !!! Il faut penser à mettre dans le "
              "ModifierContraintesClasse des tables référencantes pour empêcher le "
              "multiréférencement")
TAV_RESSOURCE(VerificateursContraintes, RS_NonReferenceClasse, "Article n'est pas référencé !!!")
TAV_RESSOURCE(VerificateursContraintes, RS_TropReferenceProfesseur, "Article est trop referencé!!!")
TAV_RESSOURCE(VerificateursContraintes, RS_NonReferenceProfesseur, "Article n'est pas reference!!!")
TAV_RESSOURCE(VerificateursContraintes, RS_MaxMatins, "valeur MaxMatinsTravailles incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_MaxApresMidis,
              "valeur MaxApresMidisTravailles incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_JoursLibres, "valeur JoursLibresGarantis incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_DemiJoursLibres,
              "valeur DemiJoursLibresGarantis incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_AuPlusTot,
              "valeur JoursEcourtesAuPlusTotGarantis incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_AuPlusTard,
              "valeur JoursEcourtesAuPlusTardGarantis incorrect")
TAV_RESSOURCE(VerificateursContraintes, RS_SitesIdentiques, "NumeroSiteA et NumeroSiteB identiques")
TAV_RESSOURCE(VerificateursContraintes, RS_CoursGenant,
              "Statut Cours incorrect ou priorité enregistrée incorrecte pour le "
              "CoursGenantSession %d (cours=%d)")

namespace {

// "Every" for the worked mornings and afternoons.
constexpr uint32_t KTous = 8;

// The bounds of the day counts: the last day of the cycle, counted from 0, and the last
// half-day.
struct TBornes {
    uint32_t DernierJour, DernierDemiJour;
};
TBornes Bornes(const TBaseViVur &ABase) {
    // The bounds are read afresh at each call, so a change of the grid's days applies to the next
    // row tested or corrected.
    const uint32_t jours = ABase.ParametresGrille->GetJoursOuvresParCycle();
    // The counts are unsigned, so a cycle of 0 days gives 0 and 0 instead of wrapping round to a
    // huge bound. With 5 days the bounds are 4 and 9; with 6 days, 5 and 11.
    return {jours > 0 ? jours - 1 : 0, jours > 0 ? 2 * jours - 1 : 0};
}

// Each failing bound replaces the text of the one before; the last is reported.
template <class T> QString TexteDepassement(const T &A, const TBornes &AB) {
    // An empty text means that no bound is passed, and TesterDepassement relies on that to stay
    // silent. A row with both too many mornings and too many late starts gives just the later
    // text, as the tests below run in order.
    QString texte;
    const auto tester = [&](bool AFaute, const TChaineRessource &AChaine) {
        if (AFaute) texte = TexteVerificateur(AChaine);
    };
    // KTous is above the bound of a short cycle, so it must be let through before the comparison.
    // In a 5-day cycle 8 passes, 4 passes and 6 is reported, since 6 > 4.
    tester(A.MaxMatinsTravailles != KTous && A.MaxMatinsTravailles > AB.DernierJour,
           VerificateursContraintes_RS_MaxMatins);
    tester(A.MaxApresMidisTravailles != KTous && A.MaxApresMidisTravailles > AB.DernierJour,
           VerificateursContraintes_RS_MaxApresMidis);
    // The free-day fields exist in just some of the constraint types. The test is made at compile
    // time on JoursLibresGarantis alone, so a type that has this field must also have
    // DemiJoursLibresGarantis or the template won't compile.
    if constexpr (requires { A.JoursLibresGarantis; }) {
        tester(A.JoursLibresGarantis > AB.DernierJour, VerificateursContraintes_RS_JoursLibres);
        // Half-days have their own bound, twice as fine: in a 5-day cycle 9 free half-days pass
        // and 10 are reported.
        tester(A.DemiJoursLibresGarantis > AB.DernierDemiJour,
               VerificateursContraintes_RS_DemiJoursLibres);
    }
    tester(A.JoursEcourtesAuPlusTotGarantis > AB.DernierJour,
           VerificateursContraintes_RS_AuPlusTot);
    tester(A.JoursEcourtesAuPlusTardGarantis > AB.DernierJour,
           VerificateursContraintes_RS_AuPlusTard);
    return texte;
}

// Mirrors TexteDepassement field by field, with the same bounds and the same exception for KTous,
// so a clamped row passes the next test. A field added to one has to be added to the other, or its
// error would come back after each correction.
template <class T> void Borner(T &A, const TBornes &AB) {
    const auto borner = [](uint32_t &AValeur, uint32_t ABorne) {
        AValeur = std::min(AValeur, ABorne);
    };
    // Without this guard an 8 in a 5-day cycle would become 4, turning "every morning" into a real
    // limit.
    if (A.MaxMatinsTravailles != KTous) borner(A.MaxMatinsTravailles, AB.DernierJour);
    if (A.MaxApresMidisTravailles != KTous) borner(A.MaxApresMidisTravailles, AB.DernierJour);
    if constexpr (requires { A.JoursLibresGarantis; }) {
        // In a 5-day cycle 7 guaranteed free days become 4, and 12 free half-days become 9;
        // smaller values are kept as they are.
        borner(A.JoursLibresGarantis, AB.DernierJour);
        borner(A.DemiJoursLibresGarantis, AB.DernierDemiJour);
    }
    borner(A.JoursEcourtesAuPlusTotGarantis, AB.DernierJour);
    borner(A.JoursEcourtesAuPlusTardGarantis, AB.DernierJour);
}

// Clearing AErreur before the lookup keeps an earlier error from passing for one of this row. A
// number without a row ends the test without an error.
template <class X>
void TesterDepassement(TVerificationArticleVuz &ACheck, X &ATable, TPtr<IErreur> &AErreur,
                       uint32_t ANumero) {
    AErreur = nullptr;
    const auto *r = ATable.Get(ANumero);
    if (!r) return;
    const QString texte = TexteDepassement(*r, Bornes(*ACheck.BaseViVur()));
    if (!texte.isEmpty()) ACheck.GenerationErreurStandard(AErreur, texte, ANumero);
}

// Clamps all the fields at once, although the test reports a single text, so one correction is
// enough for a row with several excessive counts.
template <class X>
void CorrigerDepassement(const TBaseViVur &ABase, X &ATable, uint32_t ANumero,
                         TOptionsVerificationArticle &AOptions) {
    const auto *r = ATable.Get(ANumero);
    if (!r) {
        // Nothing was changed when the row is gone, so the stop flag is lowered here and raised
        // just after a real modification.
        AOptions.SetArret(false);
        return;
    }
    // The table hands out a pointer to a const row. The values are changed in a copy, which then
    // goes back through ModifierArticleVerification.
    auto copie = *r;
    Borner(copie, Bornes(ABase));
    ModifierArticleVerification(ATable, ANumero, &copie);
    AOptions.SetArret(true);
}

// Exactly one reference is the valid state: 0 and 2 or more each get their own text. The count
// goes out through AReferences because CorrigerReferences chooses its action from it and doesn't
// count again.
template <class X>
void TesterReferences(TVerificationArticleVuz &ACheck, X &ATable, TPtr<IErreur> &AErreur,
                      uint32_t ANumero, int32_t &AReferences, const TChaineRessource &ATrop,
                      const TChaineRessource &AAucune) {
    AErreur = nullptr;
    // This return comes before the count, so AReferences keeps its former value for a number
    // without a row.
    if (!ATable.Existe(ANumero)) return;
    AReferences = NombreReferencements(ATable, ANumero);
    if (AReferences > 1)
        ACheck.GenerationErreurStandard(AErreur, TexteVerificateur(ATrop), ANumero);
    else if (AReferences == 0)
        ACheck.GenerationErreurStandard(AErreur, TexteVerificateur(AAucune), ANumero);
}

// A count of 0 deletes the row, as no owner can miss it. With 2 or more the row stays untouched,
// because deleting it would leave its owners pointing at nothing.
template <class X>
void CorrigerReferences(X &ATable, uint32_t ANumero, int32_t AReferences,
                        TOptionsVerificationArticle &AOptions) {
    if (AReferences == 0) {
        SupprimerArticleVerification(ATable, ANumero);
        AOptions.SetArret(true);
    } else {
        AOptions.SetArret(false);
    }
}

} // namespace

// No reference column is listed for the two constraint tables, unlike the tables further down.
// Their own rule looks the other way, at who refers to the row.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurContraintesClasse)
TAV_INITIALISER_VERIFICATEUR(TVerificateurContraintesClasse)
void TVerificateurContraintesClasse::AjouterVerificateurs() {
    TVerificateurContraintesClasse_Base::AjouterVerificateurs();
    // The reference check is added before the bounds check. Both cope with a number whose row has
    // gone, so a deletion by the first doesn't upset the second.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurUnSeulReferencementDeContraintesClasse>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDepassementContraintesClasse>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurContraintesProfesseur)
TAV_INITIALISER_VERIFICATEUR(TVerificateurContraintesProfesseur)
void TVerificateurContraintesProfesseur::AjouterVerificateurs() {
    TVerificateurContraintesProfesseur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurUnSeulReferencementDeContraintesProfesseur>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDepassementContraintesProfesseur>());
}

void TVerificateurUnSeulReferencementDeContraintesClasse::Tester(TPtr<IErreur> &AErreur,
                                                                 uint32_t ANumero,
                                                                 TOptionsVerificationArticle &) {
    // FReferences is passed by reference and filled here; Corriger reads it next.
    TesterReferences(*this, *BaseViVur()->XiContraintesClasse, AErreur, ANumero, FReferences,
                     VerificateursContraintes_RS_TropReferenceClasse,
                     VerificateursContraintes_RS_NonReferenceClasse);
}
void TVerificateurUnSeulReferencementDeContraintesClasse::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerReferences(*BaseViVur()->XiContraintesClasse, ANumero, FReferences, AOptions);
}

void TVerificateurUnSeulReferencementDeContraintesProfesseur::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    TesterReferences(*this, *BaseViVur()->XiContraintesProfesseur, AErreur, ANumero, FReferences,
                     VerificateursContraintes_RS_TropReferenceProfesseur,
                     VerificateursContraintes_RS_NonReferenceProfesseur);
}
void TVerificateurUnSeulReferencementDeContraintesProfesseur::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerReferences(*BaseViVur()->XiContraintesProfesseur, ANumero, FReferences, AOptions);
}

void TVerificateurDepassementContraintesClasse::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    TesterDepassement(*this, *BaseViVur()->XiContraintesClasse, AErreur, ANumero);
}
void TVerificateurDepassementContraintesClasse::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerDepassement(*BaseViVur(), *BaseViVur()->XiContraintesClasse, ANumero, AOptions);
}

void TVerificateurDepassementContraintesProfesseur::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    TesterDepassement(*this, *BaseViVur()->XiContraintesProfesseur, AErreur, ANumero);
}
void TVerificateurDepassementContraintesProfesseur::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerDepassement(*BaseViVur(), *BaseViVur()->XiContraintesProfesseur, ANumero, AOptions);
}

// These three tables have reference columns to verify and no row check of their own, so no
// AjouterVerificateurs is written out for them.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDateDeJourCycle, TAV_SUPPR("NumeroJourDeCycle"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDatesSession, TAV_SUPPR("NumeroSession"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDatesStage, TAV_SUPPR("NumeroNatureStage"))

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurTrajetSite, TAV_SUPPR("NumeroSiteA"),
                                       TAV_SUPPR("NumeroSiteB"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurTrajetSite)
void TVerificateurTrajetSite::AjouterVerificateurs() {
    TVerificateurTrajetSite_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurSiteAEtBDeTrajetSite>());
}

void TVerificateurSiteAEtBDeTrajetSite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeTrajetSite *t = BaseViVur()->XiTrajetSite->Get(ANumero);
    // A route from site 3 to site 3 is reported, one from 3 to 4 is not. The test compares the two
    // numbers without looking the sites up.
    if (t && t->NumeroSiteA == t->NumeroSiteB)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursContraintes_RS_SitesIdentiques), ANumero);
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoursGenantSession, TAV_SUPPR("NumeroSession"),
                                       TAV_SUPPR("NumeroCours"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCoursGenantSession)
void TVerificateurCoursGenantSession::AjouterVerificateurs() {
    TVerificateurCoursGenantSession_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurParenteCoursDeCoursGenantSession>());
}

void TVerificateurParenteCoursDeCoursGenantSession::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeCoursGenantSession *g = base.XiCoursGenantSession->Get(ANumero);
    if (!g) return;
    const TypeCours *c = base.XiCours->Get(g->NumeroCours);
    // A missing course gives no error here; NumeroCours is already among the reference columns
    // declared for this table.
    if (!c) return;
    // Any one of the three conditions is enough: a class council, a father course, or a mandatory
    // priority on the row itself. The first two depend on the course, so a change of its status or
    // parentage can make an untouched row faulty.
    if (c->StatutCours == ConseilDeClasse || c->Parente == CoursPere ||
        g->Priorite == pcgObligatoire)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateursContraintes_RS_CoursGenant),
                                        ANumero, g->NumeroCours),
                                 ANumero);
}
