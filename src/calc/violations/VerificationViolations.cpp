/*
 * Checks that the recorded violations agree with the timetable. Each placed course is evaluated
 * again and compared with its records, then the relations and the violations are checked row by
 * row for broken links, and on request everything is rebuilt and compared with what was there
 * before. Each anomaly goes through SignalerIncoherence, which lowers the shared result flag and
 * adds a line to the list, so the check carries on after a first anomaly. When the management is
 * inactive, the check stops once it has verified that both tables are empty.
 */
#include "calc/violations/GestionViolationsDeBase.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/NotifieurTraitementLong.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/DiagnosticsJeuDeContraintes.h"
#include "calc/violations/OutilsViolations.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/requetes/RequetesCours.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace OutilsViolations;

namespace {

// What the check leaves out of the evaluation: the soft and the substitute-only refusals.
const TypeDiagnostics &DiagnosticsInactifsVerification() {
    static const TypeDiagnostics d{DiagVoeuCours,
                                   DiagVoeuRessource,
                                   DiagRecreation,
                                   DiagIndisponibiliteSoupleClasse,
                                   DiagIndisponibiliteSoupleProf,
                                   DiagIndisponibiliteSoupleSalle,
                                   DiagIndisponibiliteSoupleCours,
                                   DiagSitesIncompatiblesNbTransitionsJour,
                                   DiagDemiPensionMaximaDepasses,
                                   DiagOccupePermanence,
                                   DiagOccupePermanenceVerrouillee,
                                   DiagProblemeSurSalle,
                                   DiagAbsenceRessource,
                                   DiagRemplacementHorsTrou,
                                   DiagRemplacementHorsJourneePresence,
                                   DiagRemplacementHorsDemiJourneePresence,
                                   DiagRemplacementHorsPriorite1,
                                   DiagRemplacementHorsPriorite2,
                                   DiagJourFerie,
                                   DiagPresenceConseil,
                                   DiagChangementCycleGAEV,
                                   DiagSitesIncompatiblesNbTransitionsHebdo,
                                   DiagRemplacementHorsMemeSitePresence,
                                   DiagConseilOccupeOO,
                                   DiagConseilOccupeOOVerrou,
                                   DiagConseilOccupeOF,
                                   DiagConseilOccupeFO,
                                   DiagConseilOccupeFF,
                                   DiagIndisponibiliteSouplePersonnel,
                                   DiagDemiPensionPasDeServiceSeul,
                                   DiagIndisponibiliteSoupleMateriel};
    return d;
}

} // namespace

// A course counts as badly placed when its evaluation finds at least one of these kinds. No kind
// is both here and in the list left out of the evaluation; one that is in neither can be found
// without a record being required.
const TypeDiagnostics &DiagnosticsAssouplissablesVerification() {
    static const TypeDiagnostics d{DiagMaximumHoraireRessourceJourneeAB,
                                   DiagMaximumHoraireRessourceMatinAB,
                                   DiagMaximumHoraireRessourceSoirAB,
                                   DiagMaximumHoraireRessourceMatinOuSoirAB,
                                   DiagMaximumHoraireRessourceJourneeQ,
                                   DiagMaximumHoraireRessourceMatinQ,
                                   DiagMaximumHoraireRessourceSoirQ,
                                   DiagMaximumHoraireRessourceMatinOuSoirQ,
                                   DiagPlageHoraireGarantie,
                                   DiagDemiJourneeTravaillee,
                                   DiagSuccessionMatiere,
                                   DiagMatieresIncompatiblesJournee,
                                   DiagMatieresIncompatiblesMatin,
                                   DiagMatieresIncompatiblesSoir,
                                   DiagMatieresIncompatiblesMatinOuSoir,
                                   DiagMatieresIncompatiblesDeuxJours,
                                   DiagMaximumHoraireMatiereJourneeAB,
                                   DiagMaximumHoraireMatiereMatinAB,
                                   DiagMaximumHoraireMatiereSoirAB,
                                   DiagMaximumHoraireMatiereMatinOuSoirAB,
                                   DiagMaximumHoraireMatiereJourneeQ,
                                   DiagMaximumHoraireMatiereMatinQ,
                                   DiagMaximumHoraireMatiereSoirQ,
                                   DiagMaximumHoraireMatiereMatinOuSoirQ,
                                   DiagPoidsPedagogiquesJournee,
                                   DiagPoidsPedagogiquesMatin,
                                   DiagPoidsPedagogiquesSoir,
                                   DiagPoidsPedagogiquesMatinOuSoir,
                                   DiagSitesIncompatiblesHeureTransition,
                                   DiagSitesIncompatiblesDureeTrajet,
                                   DiagDemiPensionPasDeService,
                                   DiagJoursEcourtesGarantis,
                                   DiagMatieresEcartDj};
    return d;
}

// ANumero is whatever the caller counts or designates: a course, a violation, a resource or a
// number of rows. Three refused writes give a line starting with "!!! 3 : ". ATexte is appended
// after formatting, so a percent sign in it is never read as a format.
void TGestionViolationsDeBase::SignalerIncoherence(uint32_t ANumero, const QString &ATexte) {
    FVerificationOk = false;
    const QString ligne = QString::asprintf("!!! %u : ", ANumero) + ATexte;
    FIncoherences.append(ligne);
    TracerAnomalie(u"Vérificateur de violations"_s, ligne);
}

// Gives the first recorded kind that touches ADomaine, or DiagAucun. The relations the course
// holds itself are searched first, then those where it is the slave accomplice.
TypeDiagnostic TGestionViolationsDeBase::DiagnosticViolationDuCours(uint32_t ACours,
                                                                    TypeDomaine ADomaine) const {
    const auto chercher = [&](const TCardinalDynArray &ARelations) -> TypeDiagnostic {
        for (uint32_t l : ARelations) {
            const TypeRelationViolationCours &r = FTableRelationViolationCours->GetExistant(l);
            if (r.FContribution.FDomaineContribue.EstDisjoint(ADomaine)) continue;
            TypeViolation *v = nullptr;
            // The contribution and the violation must share a week inside ADomaine, not merely
            // each meet it. With ADomaine 1 to 10, a contribution on 5 to 20 and a violation on 12
            // to 15, the common weeks are 5 to 10, so the relation is passed over. A missing
            // violation row is passed over too; the pass over the relations reports it.
            if (FTableViolation->TrouverArticle(r.FNumeroViolation, v) &&
                !v->FDomaineViole.EstDisjoint(ADomaine * r.FContribution.FDomaineContribue))
                return v->FIdentite.FDiagnostic;
        }
        return DiagAucun;
    };
    const TypeDiagnostic d = chercher(FTableRelationViolationCours->RelationsDeCours(ACours));
    return d != DiagAucun
               ? d
               : chercher(FTableRelationViolationCours->RelationsDeCompliceEsclave(ACours));
}

bool TGestionViolationsDeBase::VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages) {
    FVerificationOk = true;
    FIncoherences.clear();
    if (OptionsLibrairies.trace.actif) EcrireLigneTrace(u"==== Début vérifications xis ===="_s);
    if (!AAvecMessages)
        if (TTracesCalculateur *t = TracesCalculateur()) t->SetAvecMessageTraceCritique(false);
    const TypeDateEffet date = DateEffetContraintes();
    TOptimisationsCoursPeres *optim = FContraintes ? FContraintes->OptimPere() : nullptr;
    // Prepared once for the full domain before the courses are evaluated, and to be released
    // afterwards.
    if (optim) optim->FixerOptimisationsCoursPeres(0, DomainePlein, date);
    // Releases the optimisations and closes the trace on every way out, including the early return
    // for an inactive management and an exception.
    struct TFin {
        TOptimisationsCoursPeres *O;
        ~TFin() {
            if (O) O->LibererOptimisationsCoursPeres();
            if (OptionsLibrairies.trace.actif)
                EcrireLigneTrace(u"==== Fin vérifications xis ===="_s);
        }
    } fin{optim};
    const TTraitementLong annonce(FBase, u"Vérification des violations"_s);
    // The write methods swallow a refusal, so the counter is what tells the check that the tables
    // may lack something. The number printed is the count of refusals.
    if (FEchecsEcriture > 0)
        SignalerIncoherence(uint32_t(FEchecsEcriture),
                            u"écritures refusées par le service de violations"_s);
    // Nothing keeps the tables up to date while the management is inactive, so the one rule left
    // is that they are empty. A requested rebuild is skipped as well.
    if (!GestionActive()) {
        if (const int32_t n = FTableViolation->NombreArticles())
            SignalerIncoherence(uint32_t(n), u"nb violations > 0 alors que désactivées"_s);
        if (const int32_t n = FTableRelationViolationCours->NombreArticles())
            SignalerIncoherence(uint32_t(n),
                                u"nb relations violation-cours > 0 alors que désactivées"_s);
        return FVerificationOk;
    }
    // Courses: what a fresh evaluation finds against what is recorded.
    for (uint32_t k : FBase.XiCours->TousLesNumeros()) {
        // Unplaced courses have no place to evaluate. Child courses are not evaluated on their
        // own; their records are read below through their parent.
        TypeCours c;
        if (!LireCours(k, c) || c.StatutCours != EnseignementNormal || c.Parente == CoursFils ||
            !EstPlace(c.Etat))
            continue;
        const TypeDomaine d = c.DomaineCours * FBase.RequetesCours->DomaineDuCoursPourCalcul(
                                                   k, DomainePlein, 0, true);
        // New values for each course, so that the findings of one are not attributed to the next.
        TValeursPlacesAssouplies valeurs(FBase);
        DiagnosticCoursASaPlace(*FContraintes, date, k, d, valeurs,
                                DiagnosticsInactifsVerification(), cModeManuel);
        const TypeDiagnostics trouves = valeurs.DiagnosticsALaPlace(int32_t(c.Place), d);
        bool mauvais = false;
        // Stops at the first kind that is both found and in the relaxable list; the comparison
        // needs to know that one exists, not which.
        for (int i = 0; i < NombreDiagnostics && !mauvais; ++i)
            mauvais = trouves.Contient(TypeDiagnostic(i)) &&
                      DiagnosticsAssouplissablesVerification().Contient(TypeDiagnostic(i));
        TypeDiagnostic recense = DiagAucun;
        // Records hang either on the course itself or on its children. In the second case the
        // first child with a recorded kind ends the search.
        if (CoursPorteSesViolations(c))
            recense = DiagnosticViolationDuCours(k, d);
        else
            for (uint32_t f : FBase.XiCours->CoursFilsDe(k))
                if ((recense = DiagnosticViolationDuCours(f, d)) != DiagAucun) break;
        // Presence is compared, not the kind: a course evaluated with DiagSuccessionMatiere and
        // recorded with DiagMatieresEcartDj raises nothing. The three kinds named here are excused
        // in this direction alone. Since they are also relaxable kinds, finding one in the
        // evaluation still requires a record.
        if (recense != DiagAucun && !mauvais && recense != DiagPlageHoraireGarantie &&
            recense != DiagDemiJourneeTravaillee && recense != DiagJoursEcourtesGarantis)
            SignalerIncoherence(k,
                                u"cours recensé en violation diag %1 mais pas évalué mauvais"_s.arg(
                                    StrDiagnostic(recense)));
        if (mauvais && recense == DiagAucun)
            SignalerIncoherence(k, u"cours évalué avec violations non répertoriées"_s);
    }
    // Relations.
    for (uint32_t l : FTableRelationViolationCours->TousLesNumeros()) {
        const TypeRelationViolationCours r = FTableRelationViolationCours->GetExistant(l);
        TypeCours c;
        // The second test needs the course just read, hence the else. Relations belong on the
        // course that carries its violations: a homogeneous parent, or a child of a parent that is
        // not.
        if (!LireCours(r.FNumeroCours, c))
            SignalerIncoherence(r.FNumeroCours, u"cours en violation n'existe plus"_s);
        else if (!CoursPorteSesViolations(c))
            SignalerIncoherence(
                r.FNumeroCours,
                u"cours père non homogène en violation, ou fils de père homogène"_s);
        // Independent of the course test, so one relation can produce two anomalies.
        if (!FTableViolation->Existe(r.FNumeroViolation))
            SignalerIncoherence(r.FNumeroViolation, u"violation en relation n'existe plus"_s);
    }
    // Violations.
    const uint32_t ppc = PlacesParCycle();
    for (uint32_t n : FTableViolation->TousLesNumeros()) {
        const TypeViolation &v = *FTableViolation->GetArticleExistant(n);
        // A resource kind without a table is reported like a missing resource. The number printed
        // is the resource's, not the violation's.
        const TXiClientServeur_ *table = FBase.XiDeGenreRessource(v.FIdentite.FGenreRessource);
        if (!table || !table->Existe(v.FIdentite.FNumeroRessource))
            SignalerIncoherence(v.FIdentite.FNumeroRessource,
                                StrNomGenreRessource(v.FIdentite.FGenreRessource) +
                                    u" en violation n'existe plus"_s);
        if (v.FIdentite.FPlage == pvInvalide)
            SignalerIncoherence(n, u"violation plagée pvInvalide"_s);
        // Ranges of a day or a cycle do not depend on the lunch break, and FDebutDP must then hold
        // the number of places per cycle. If that number were 100, a day violation holding 40
        // would be reported and one holding 100 accepted.
        if ((v.FIdentite.FPlage == pvJournee || v.FIdentite.FPlage == pvCycle) && v.FDebutDP != ppc)
            SignalerIncoherence(n, u"violation dépendante DP mais plage en journees"_s);
        // A violation lives through its relations; one left without them should have gone with the
        // last.
        if (FTableRelationViolationCours->RelationsDeViolation(n).isEmpty())
            SignalerIncoherence(n, u"violation sans relations"_s);
    }
    if (AAvecReconstruction) {
        if (OptionsLibrairies.trace.actif)
            EcrireLigneTrace(u"==== (reconstruction pour vérification) ===="_s);
        // Identities are copied rather than row numbers, because the rebuild makes the rows again
        // and the old numbers cannot be used to find them.
        std::vector<TypeIdentiteViolation> copie;
        for (uint32_t n : FTableViolation->TousLesNumeros())
            copie.push_back(FTableViolation->GetArticleExistant(n)->FIdentite);
        const int32_t relationsAvant = FTableRelationViolationCours->NombreArticles();
        // This is a real rebuild, not a simulation: the tables keep the new rows after the check.
        // It therefore needs the same transaction as other writes, and row pointers taken earlier
        // must not be used past this point.
        ReconstruireXis();
        // The set has to be empty once the rebuild is over. The number shown is the smallest
        // course left in it, since the set is ordered.
        if (!FCoursDejaRevusSiRepasTouche.empty())
            SignalerIncoherence(*FCoursDejaRevusSiRepasTouche.begin(),
                                u"cours restant en récursivité repas après reconstruction"_s);
        // The sign picks the message and the size is printed: 120 relations before and 117 after
        // give -3, reported as 3 under MOINS.
        const int32_t dr = FTableRelationViolationCours->NombreArticles() - relationsAvant;
        if (dr > 0)
            SignalerIncoherence(uint32_t(dr),
                                u"relations cours-violation de PLUS reconstruites qu'initiales"_s);
        if (dr < 0)
            SignalerIncoherence(uint32_t(-dr),
                                u"relations cours-violation de MOINS reconstruites qu'initiales"_s);
        // A surplus is seen by count and a loss by identity below. If one of 10 violations is
        // replaced by a different one, dv is 0 and says nothing, but the loop names the one that
        // was lost.
        const int32_t dv = FTableViolation->NombreArticles() - int32_t(copie.size());
        if (dv > 0)
            SignalerIncoherence(uint32_t(dv), u"violations de plus reconstruites qu'initiales"_s);
        for (const TypeIdentiteViolation &id : copie)
            if (!FTableViolation->NumeroDeIdentite(id))
                SignalerIncoherence(
                    id.FNumeroRessource,
                    u"%1 a perdu une violation diag %2 après reconstruction"_s.arg(
                        StrNomGenreRessource(id.FGenreRessource), StrDiagnostic(id.FDiagnostic)));
    }
    return FVerificationOk;
}
