/*
 * Runs the automatic placement of the extracted courses. LancerCalcul builds a TCalculCours and
 * calls Executer, which rates the urgency of the courses and then loops: ProchainCoursAPlacer
 * picks one, PlacerCours tries one solver after another on it, and the courses moved gather in
 * Deplaces so that their neighbours are rated again at intervals. Once no course is left,
 * OptimisationFinale looks for better places around all that moved. Locks, caches and the
 * relaxation flag are given back by scope guards. PreparerCalculCoursExtraits and
 * TerminerCalculCoursExtraits go around a run and have to receive the same set.
 */
#include "calc/pilotage/LancerCalcul.h"

#include "calc/pilotage/OptionsPlacementAuto.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/analyse/SelectionDomaine.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/SuiviCalculCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/ResoluteurCours.h"
#include "calc/resolution/ResoluteurEchecs.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/DiagnosticsJeuDeContraintes.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/extraction/ExtractionCours.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"

#include "data/net/ListeNetBases.h"
#include "data/net/NetBase.h"

#include "core/diagnostics/Assertions.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

void Tracer(const QString &ALigne) {
    if (EstTracable(tcPlacementAuto)) EcrireLigneTrace(ALigne);
}

// ProchainCoursAPlacer, CoursVoisins and ReplacerCoursPlaces all go through this test, so none of
// them hands over a child course on its own: a child is reached through its father.
bool EstCandidat(const TypeCours &ACours) {
    return ACours.StatutCours == EnseignementNormal && ACours.Parente != CoursFils &&
           ACours.DansDomaine;
}

bool EstExtraitAPlacer(const TypeCours &ACours) {
    return EstCandidat(ACours) && ACours.EstExtrait && ACours.Etat == APoser;
}

// Runs AFin when the scope ends, also when an exception passes.
template <class F> struct TGarde {
    // A guard is built in place and not copied: each copy would run Fin again at its own end.
    F Fin;
    ~TGarde() { Fin(); }
};
template <class F> TGarde(F) -> TGarde<F>;

} // namespace

// --- helpers around a run ---

void StatistiquesPlacement(TBaseViVur &ABase, TypeStatistiquesPlacement &AStatistiques) {
    AStatistiques = {};
    // The order of this array gives the indexes of ExtraitsParEtat and Tous their meaning; APoser
    // has to stay last because ResteExtraits reads index 3.
    const TypeEtatCours etats[] = {EnEchec, Impose, Pose, APoser};
    for (size_t i = 0; i < 4; ++i) {
        const auto extraits = uint32_t(ABase.XiCours->NombreCoursDEtat(etats[i], true, true));
        const auto autres = uint32_t(ABase.XiCours->NombreCoursDEtat(etats[i], true, false));
        AStatistiques.ExtraitsParEtat[i] = extraits;
        AStatistiques.Tous[i] = extraits + autres;
        AStatistiques.Extraits += extraits;
    }
    AStatistiques.ResteExtraits = AStatistiques.ExtraitsParEtat[3];
}

void ReinitialiserEchecsPeriode(TBaseViVur &ABase) {
    // The numbers are gathered first and changed in a single call, so no course is modified while
    // the table is being walked.
    TCardinalDynArray echecs;
    for (uint32_t n : ABase.XiCours->TousLesNumeros()) {
        const TypeCours *c = ABase.XiCours->Get(n);
        if (c && c->DansDomaine && c->Etat == EnEchec) echecs.append(n);
    }
    if (!echecs.isEmpty()) AccesServiceCours(ABase)->ModifierRaisonEchec(echecs, PasEnEchec);
}

// Aligns the children on their fathers: with AExtraits true a child takes its father's mark, with
// false the children of normal courses all lose theirs. Only the children whose mark differs are
// gathered, so a second call with the same argument writes nothing.
void MarquerExtractionCoursFils(TBaseViVur &ABase, bool AExtraits) {
    TCardinalDynArray marques, demarques;
    for (uint32_t pere : ABase.XiCours->CoursPeres()) {
        const TypeCours *p = ABase.XiCours->Get(pere);
        if (!p || p->StatutCours != EnseignementNormal) continue;
        const bool valeur = p->EstExtrait && AExtraits;
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(pere))
            if (const TypeCours *f = ABase.XiCours->Get(fils); f && f->EstExtrait != valeur)
                (valeur ? marques : demarques).append(fils);
    }
    if (!marques.isEmpty()) ABase.XiCours->SetEstExtrait(marques, true);
    if (!demarques.isEmpty()) ABase.XiCours->SetEstExtrait(demarques, false);
}

bool ExtractionCoursFilsApresCalcul = true;

// Takes out of the extraction the fathers for which CoursPereAvecRessourceNonRepartie answers
// true, and returns them in ACours so that TerminerCalculCoursExtraits can put them back. The
// pending selection is applied first because the loop reads EstExtrait. What ACours held before is
// lost.
void PreparerCalculCoursExtraits(TBaseViVur &ABase, TypeEnsembleCardinal &ACours) {
    ACours.Clear();
    AppliquerSelectionCoursEnAttente();
    for (uint32_t pere : ABase.XiCours->CoursPeres()) {
        const TypeCours *c = ABase.XiCours->Get(pere);
        if (!c || !c->EstExtrait) continue;
        if (!ABase.RequetesCoursDeRessource->CoursPereAvecRessourceNonRepartie(pere, true,
                                                                               DomainePlein))
            continue;
        ModifierExtractionCours(ABase, pere, false, false);
        ACours.Add(pere);
    }
    MarquerExtractionCoursFils(ABase, false);
}

// The children are aligned while the fathers of ACours are still out of the extraction, so
// MarquerExtractionCoursFils gives no mark to the children of those fathers; putting the fathers
// back first would change that. With AAnnule the children are left as they are, but the fathers
// are put back all the same.
void TerminerCalculCoursExtraits(TBaseViVur &ABase, const TypeEnsembleCardinal &ACours,
                                 bool AAnnule) {
    if (!AAnnule) MarquerExtractionCoursFils(ABase, ExtractionCoursFilsApresCalcul);
    for (uint32_t n : ACours) ModifierExtractionCours(ABase, n, true, false);
    ActualiserApresExtractionCours();
}

// The settings used when the caller of UResoudreNew gives no function of its own. MaxDepose
// shrinks as the passes advance: 4 at pass 1, 2 at pass 2, 1 at any other. Heuristiques is a mask
// with one bit per heuristic, hence the shifts.
void ParametresPasseParDefaut(int32_t APasse, int32_t, TypeOptionsResolCours &AOptions) {
    AOptions.Heuristiques = uint8_t(1u << cHeuristiqueSautPlace | 1u << cHeuristiqueIndirectsJour);
    AOptions.MaxDepose = APasse == 1 ? 4 : APasse == 2 ? 2 : 1;
    AOptions.DiagnosticsAIgnorer = {};
}

// --- the integrated failure solver ---

TProgressNew::TProgressNew(TBaseViVur &ABase, int32_t APremierePasse,
                           IProgressionSolutionneur *AProgression)
    : FBase(ABase), FProgression(AProgression), FPremierePasse(APremierePasse) {}

int32_t TProgressNew::AccepterSolution(const TCardinalDynArray &) { return 1; }

void TProgressNew::DebutPasse(int32_t AProfondeur, int32_t, int32_t, uint32_t, int32_t ANbNoeuds) {
    if (!FProgression) return;
    // Passes are shown from 1 whatever the first depth: with a first pass of 2, depth 2 is shown
    // as pass 1 and depth 4 as pass 3.
    FProgression->AfficherPasse(AProfondeur - FPremierePasse + 1,
                                OptionsPlacementAuto.profondeur_limite_resoluteur - FPremierePasse +
                                    2);
    // The step opened here is closed by FinCours under the same test on the interface, so a
    // progress object without IProgressableBis sees neither.
    if (TPtr<IProgressableBis> bis; Supports<IProgressableBis>(FProgression, bis))
        bis->DebutEtape(ANbNoeuds, QString());
}

void TProgressNew::FinCours(uint32_t ACours, TypeRaisonInterruption ARaison,
                            TypeProfondeur AProfondeur, const QString &ATexte,
                            const TCardinalDynArray &ADeplaces) {
    // Course 0 at depth -1 closes the whole search, no course of its own.
    if (ACours == 0 && AProfondeur == -1) return;
    if (FProgression)
        if (TPtr<IProgressableBis> bis; Supports<IProgressableBis>(FProgression, bis))
            bis->FinEtape();
    Tracer(u"Fin résoluteur intégré :"_s);
    Tracer(ATexte);
    // The list is filled on success alone. It therefore stays empty after a failed search, which
    // is how PlacerCours recognises the failure.
    if (ARaison == cResolSucces) FCoursDeplaces = ADeplaces;
}

TPtr<ITransactionBase> TProgressNew::NouvelleTransaction() {
    return FBase.DebuterTransaction(false);
}

bool TProgressNew::InterruptionDemandee() { return EstInterrompu(FProgression); }

// Searches for a single course by passes, from the first depth of the options to their limit, and
// replaces the contents of ADeplaces with the courses moved. An empty ADeplaces is the only sign
// of failure given to the caller, as sansSolution is not passed on.
void UResoudreNew(TypeEnsembleCardinal &ADeplaces, TBaseViVur &ABase,
                  const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine ADomaine,
                  IProgressionSolutionneur *AProgression,
                  const TProcAdapterOptions &AParametresPasse) {
    const TypeOptionsPlacementAuto &options = OptionsPlacementAuto;
    TProgressNew controle(ABase, options.premiere_passe_largeur_resoluteur, AProgression);
    TypeEnsembleCardinal cours{ACours};
    TypeEnsembleCardinal sansSolution;
    ResoudreCoursParPasses(
        ABase, ADateEffet, cours, ADomaine, false, options.premiere_passe_largeur_resoluteur,
        options.profondeur_limite_resoluteur,
        AParametresPasse ? AParametresPasse : TProcAdapterOptions(&ParametresPasseParDefaut),
        controle, sansSolution, true);
    ADeplaces = TypeEnsembleCardinal(std::span<const uint32_t>(controle.CoursDeplaces()));
}

// --- the run ---

TCalculCours::TCalculCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                           IProgressionCalculCours *AProgression, TypeOptionsLancerCalcul AOptions,
                           TProcAdapterOptions AParametresPasse)
    : CarteUrgences(true), FBase(ABase), FDateEffet(ADateEffet), FProgression(AProgression),
      FOptions(AOptions), FParametresPasse(std::move(AParametresPasse)) {
    // The progress object may also offer the solver's interface. FSolutionneurPtr holds that
    // interface for as long as the calculation lives, while FSolutionneur is the plain pointer
    // handed to the solvers; it is null without a progress object, which TProgressNew accepts.
    if (FProgression) Supports<IProgressionSolutionneur>(FProgression, FSolutionneurPtr);
    FSolutionneur = FSolutionneurPtr.get();
    Semaines = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    // With no period selected the run falls back on the domain of the year; an empty Semaines
    // would leave the courses no week to be placed in.
    if (Semaines.EstVide()) Semaines = FBase.RequetesDomaines->DomaineAnnee();
}

bool TCalculCours::Interrompu() const { return EstInterrompu(FProgression); }

bool TCalculCours::EstPlace(uint32_t ACours) const {
    const TypeCours *c = FBase.XiCours->Get(ACours);
    return c && (c->Etat == Pose || c->Etat == Impose);
}

TypeDomaine TCalculCours::DomaineCalculCours(uint32_t ACours) const {
    const TypeCours *c = FBase.XiCours->Get(ACours);
    return c ? c->DomainePotentiel * Semaines : TypeDomaine();
}

void TCalculCours::EvaluerUrgence(uint32_t ACours) {
    TypeEvaluationCours resultat;
    EvaluerUrgenceCours(resultat, FBase, FDateEffet, ACours, nullptr, DomaineCalculCours(ACours),
                        cModeAutomatique);
    // The map holds the reverse of urgency: the lower the value, the sooner the course has to be
    // placed, which is why ProchainCoursAPlacer looks for the smallest.
    CarteUrgences.SetValue(ACours, resultat.NonUrgence);
    ++Compteurs.Evaluations;
}

// The list is received by value because it is consumed from its end, and its remaining size is the
// progress shown, counting down to 0. After an interruption the courses not reached keep the value
// they had in the map. Pending messages are handled after each course so that the interface keeps
// answering during a long list.
void TCalculCours::Reevaluer(TCardinalDynArray ACours) {
    Tracer(u"Réévaluation :  %1 cours à évaluer"_s.arg(ACours.size()));
    ++Compteurs.Reevaluations;
    if (FProgression) FProgression->ChangerEtatProgression(epcCalculReevaluation, true);
    while (!Interrompu() && !ACours.isEmpty()) {
        if (FProgression) FProgression->FixerAvancement(int32_t(ACours.size()));
        const uint32_t cours = ACours.takeLast();
        EvaluerUrgence(cours);
        TraiterMessagesEnAttente();
    }
    if (FProgression) {
        FProgression->FixerAvancement(int32_t(ACours.size()));
        FProgression->ChangerEtatProgression(epcCalculReevaluation, false);
    }
}

// The number of turns between two ratings: 10, plus one for each candidate whose value is 0 or
// less, up to delai_max_reevaluation. Seven such courses under a ceiling of 50 give 17, and under
// a ceiling of 12 they give 12. A ceiling below 10 stops the count at once and the answer is still
// 10.
int32_t TCalculCours::PeriodeReevaluation() const {
    const int32_t plafond = OptionsPlacementAuto.delai_max_reevaluation;
    int32_t r = 10;
    for (uint32_t n : FBase.XiCours->TousLesNumeros()) {
        if (r >= plafond) break;
        const TypeCours *c = FBase.XiCours->Get(n);
        if (c && EstCandidat(*c) && CarteUrgences.GetValue(n) <= 0) ++r;
    }
    return std::max(r, 10);
}

uint32_t TCalculCours::ProchainCoursAPlacer() const {
    uint32_t meilleur = 0;
    int32_t valeur = INT32_MAX;
    // Ascending numbers: a tie keeps the first, the smaller number.
    for (uint32_t n : FBase.XiCours->TousLesNumeros()) {
        const TypeCours *c = FBase.XiCours->Get(n);
        if (!c || !EstExtraitAPlacer(*c)) continue;
        const int32_t v = CarteUrgences.GetValue(n);
        // The test on 0 lets the first course through even when its value is INT32_MAX. With the
        // comparison alone such a course would never be chosen, and the 0 returned would tell
        // Executer that nothing is left to place.
        if (meilleur == 0 || v < valeur) {
            meilleur = n;
            valeur = v;
        }
    }
    return meilleur;
}

// Goes from the courses to their resources, from these to the linked resources, and from there to
// the courses using them; the filter comes last. Add answers whether the number was new, which
// keeps each resource from being walked twice. Relations to a group are not followed.
TypeEnsembleCardinal TCalculCours::CoursVoisins(const TypeEnsembleCardinal &ACours,
                                                TypeFiltreVoisins AFiltre) const {
    TypeEnsembleCardinal ressourcesVues[NombreGenresRessource];
    // A resource shared by several of the courses is widened once: its linked resources
    // would all be seen already.
    TypeEnsembleCardinal sourcesVues[NombreGenresRessource];
    TypeEnsembleCardinal r;
    for (uint32_t cours : ACours)
        for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCours(cours)) {
            const TypeRelationCoursRessource *l = FBase.XiRelationCoursRessource->Get(rel);
            if (!l || l->GenreRessource == TypeGenreRessource::Groupe) continue;
            if (!sourcesVues[int(l->GenreRessource)].Add(l->NumeroRessource)) continue;
            const TypeListeGenreRessourceEtNumero liees =
                FBase.RequetesRessource->RessourcesDeRessourceParGenre(
                    FDateEffet, l->GenreRessource, l->NumeroRessource, false, false, false,
                    l->GenreRessource == TypeGenreRessource::Salle);
            for (const TypeGenreRessourceEtNumero &res : liees) {
                if (!ressourcesVues[int(res.Genre)].Add(res.Numero)) continue;
                for (uint32_t autre :
                     FBase.XiRelationCoursRessource->RelationsDeRessource(res.Numero, res.Genre))
                    if (const TypeRelationCoursRessource *a =
                            FBase.XiRelationCoursRessource->Get(autre))
                        r.Add(a->NumeroCours);
            }
        }
    TypeEnsembleCardinal filtres;
    for (uint32_t n : r) {
        const TypeCours *c = FBase.XiCours->Get(n);
        if (!c || !EstCandidat(*c)) continue;
        // A course in state Impose passes neither filter, so it is never proposed for a move or a
        // new rating.
        if (AFiltre == fvExtraitAPlacer ? EstExtraitAPlacer(*c) : c->Etat == Pose) filtres.Add(n);
    }
    return filtres;
}

uint32_t TCalculCours::NombreExtraitsAPoser() const {
    return uint32_t(FBase.XiCours->NombreCoursDEtat(APoser, true, true));
}

// Sets the counts of courses left below which the placed courses are gone through again: 400 to
// place give 200 and 100, and 120 give 60 and 50. With 80 both would be 50, so the second is
// cleared and a single replacement takes place.
void TCalculCours::InitialiserLimites() {
    const uint32_t n = NombreExtraitsAPoser();
    Limites.Limite1 = std::max<uint32_t>(50, n / 2);
    Limites.Limite2 = std::max<uint32_t>(50, n / 4);
    if (Limites.Limite1 == Limites.Limite2) Limites.Limite2 = 0;
    Limites.Fait = false;
}

// Raises Fait once for each limit passed. A limit set to 0 cannot fire again, since an unsigned
// count is never below it. When the count falls below both limits at once, they are used on two
// successive calls. Executer has to clear Fait between calls: while it is raised, a call ends in
// the assertion and no limit is tested.
void TCalculCours::MAJLimites() {
    if (Limites.Fait) {
        AssertionDeveloppeur(u"MAJLimites et optimisation non faite !"_s);
        return;
    }
    const uint32_t n = NombreExtraitsAPoser();
    if (n < Limites.Limite1) {
        Limites.Fait = true;
        Limites.Limite1 = 0;
    } else if (n < Limites.Limite2) {
        Limites.Fait = true;
        Limites.Limite2 = 0;
    }
}

// Tries to improve the place of each extracted course already placed, and returns those that moved
// so that Executer can rate their neighbours again. The list is fixed before the first move, and
// an interruption returns the moves made so far.
TypeEnsembleCardinal TCalculCours::ReplacerCoursPlaces() {
    TCardinalDynArray liste;
    for (uint32_t n : FBase.XiCours->TousLesNumeros())
        if (const TypeCours *c = FBase.XiCours->Get(n);
            c && EstCandidat(*c) && c->EstExtrait && c->Etat == Pose)
            liste.append(n);
    TypeEnsembleCardinal deplaces;
    if (FProgression) FProgression->ChangerEtatProgression(epcCalculReevaluation, true);
    while (!Interrompu() && !liste.isEmpty()) {
        if (FProgression) FProgression->FixerAvancement(int32_t(liste.size()));
        const uint32_t cours = liste.takeLast();
        if (AmeliorerPlaceCours(FBase, FDateEffet, cours, DomaineCalculCours(cours)))
            deplaces.Add(cours);
        TraiterMessagesEnAttente();
    }
    if (FProgression) {
        FProgression->FixerAvancement(int32_t(liste.size()));
        FProgression->ChangerEtatProgression(epcCalculReevaluation, false);
    }
    ++Compteurs.ReplacementsComplets;
    return deplaces;
}

// Improves the places of the neighbours of ADeplaces and of the extracted courses in failure. Each
// course moved is added to ADeplaces, so the next pass starts from a larger set and reaches
// further neighbours; the caller finds all the moves in it afterwards.
void TCalculCours::TraiterMauvaisesPlaces(TypeEnsembleCardinal &ADeplaces) {
    int32_t total = 0, passe = 0;
    const bool extraitsSeuls = FOptions & OptionCalculOptimiserExtraitsSeuls;
    // Passes go on while the last one improved more than a twentieth of the total so far. With 30
    // moves and then 2, the total is 32 and the threshold 1, so a third pass runs; if that one
    // makes 1 move, 1 is not above 33 / 20 = 1 and the loop ends. A pass without any move always
    // ends it.
    do {
        Tracer(u"Début passe dans TraiterMauvaisesPlaces"_s);
        ++Compteurs.PassesOptimisation;
        if (FProgression) FProgression->FixerAvancement(0);
        TCardinalDynArray liste = CoursVoisins(ADeplaces, fvPose).Items();
        liste += FBase.XiCours->CoursEnEchecExtraitsSurDomaine(Semaines);
        passe = 0;
        for (uint32_t cours : liste) {
            if (Interrompu()) break;
            if (extraitsSeuls && !FBase.XiCours->EstExtrait(cours, true)) continue;
            if (AmeliorerPlaceCours(FBase, FDateEffet, cours, DomaineCalculCours(cours))) {
                ++passe;
                ++total;
                ADeplaces.Add(cours);
            }
            if (FProgression) FProgression->Avancer(1);
            TraiterMessagesEnAttente();
        }
    } while (!Interrompu() && passe > total / 20);
    for (uint32_t cours : FBase.XiCours->CoursEnEchecExtraitsSurDomaine(Semaines)) {
        if (Interrompu()) break;
        if (AmeliorerPlaceCours(FBase, FDateEffet, cours, DomaineCalculCours(cours)))
            ADeplaces.Add(cours);
    }
}

// Checks each normal course standing at a place, children excepted, over the weeks it shares with
// the run, and returns those whose place is not possible without relaxation. The diagnosis of a
// closed period is ignored. The courses in ADejaSignales are skipped, so the same one is not asked
// about after every placement.
TCardinalDynArray
TCalculCours::DiagnostiquerCoursPlaces(const TypeEnsembleCardinal &ADejaSignales) {
    TCardinalDynArray r;
    TJeuDeContraintesCoursAnnuel &jeu = JeuDeContraintesCoursAnnuel(FBase);
    TValeursPlaces valeurs(jeu.ContexteCours()->InfoBase);
    TypeDiagnostics ignores;
    ignores.Inclure(DiagPeriodeCloturee);
    for (uint32_t n : FBase.XiCours->TousLesNumeros()) {
        const TypeCours *c = FBase.XiCours->Get(n);
        if (!c || c->StatutCours != EnseignementNormal || c->Parente == CoursFils ||
            (c->Etat != Impose && c->Etat != Pose) || ADejaSignales.Contains(n))
            continue;
        const TypeDomaine domaine = DomaineCalculCours(n) * c->DomaineCours;
        DiagnosticCoursASaPlace(jeu, FDateEffet, n, domaine, valeurs, ignores, cModeAutomatique);
        if (!valeurs.PossibleSansAssouplissement(domaine, int32_t(FBase.XiCours->GetPlace(n))))
            r.append(n);
    }
    return r;
}

// Each attempt runs only if the one before it failed: first the solution recorded by level 1, then
// the basic solver with its two options on hindering courses, then, if the options ask for it, the
// failure solver. All the moves end in deplaces, and the state of the course is settled before the
// limits and counters are updated.
void TCalculCours::PlacerCours(uint32_t ACours) {
    const TypeDomaine domaine = DomaineCalculCours(ACours);
    if (FProgression) {
        FProgression->ChangerEtatProgression(epcCalculPlacement, true);
        if (TPtr<IBreakpointProgrammable> b; Supports<IBreakpointProgrammable>(FProgression, b))
            b->AvantPlacementCours(ACours);
    }
    Tracer(u"Placement cours %1"_s.arg(ACours));
    TypeEnsembleCardinal deplaces;
    Echec = false;
    if (!Interrompu()) {
        Echec = !ResoudreEchecsParNiveaux(FBase, FDateEffet, roResoluteurIntegreSolutionEchec, {},
                                          FSolutionneur, domaine, {}, false, deplaces, ACours, 1);
        if (Echec && !Interrompu())
            Echec =
                !ResoudreEchecsParNiveaux(FBase, FDateEffet, roResoluteurIntegreBasique,
                                          {optGenantsIndirects, optGenantsIndirectsHeuristiqueJour},
                                          FSolutionneur, domaine, {}, false, deplaces, ACours, 1);
    }
    if (FProgression) FProgression->ChangerEtatProgression(epcCalculPlacement, false);
    if (Echec && !Interrompu() && (FOptions & OptionCalculResoudreEchecs)) {
        if (FProgression) FProgression->ChangerEtatProgression(epcCalculResoluteur, true);
        Tracer(u"Lancement résoluteur..."_s);
        QElapsedTimer chrono;
        chrono.start();
        if (FOptions & OptionCalculResolutionParNiveaux) {
            Echec =
                !ResoudreEchecsParNiveaux(FBase, FDateEffet, roResoluteurIntegreCours,
                                          {optGenantsIndirects, optGenantsIndirectsHeuristiqueJour},
                                          FSolutionneur, domaine, {}, false, deplaces, ACours, 2);
        } else {
            // UResoudreNew replaces the contents of the set it receives, so it is given one of its
            // own; passing deplaces would lose what the earlier attempts put there.
            TypeEnsembleCardinal resolus;
            UResoudreNew(resolus, FBase, FDateEffet, ACours, domaine, FSolutionneur,
                         FParametresPasse);
            Echec = resolus.Count() == 0;
            deplaces.Add(resolus);
        }
        Tracer(u"%1 en %2 ms"_s.arg(Echec ? u"oO Echec non résolu"_s : u"^^ Echec résolu"_s)
                   .arg(chrono.elapsed()));
        if (FProgression) FProgression->ChangerEtatProgression(epcCalculResoluteur, false);
    }
    // A course both modes left to place would be chosen again at every turn: it stays in
    // failure with the reason the solver found, else AucuneSolution.
    if (Echec && !Interrompu())
        if (const TypeCours *c = FBase.XiCours->Get(ACours); c && c->Etat == APoser) {
            const TypeRaisonEchec raison =
                c->RaisonEchec == Indetermine || c->RaisonEchec == PasEnEchec ? AucuneSolution
                                                                              : c->RaisonEchec;
            const uint32_t un[] = {ACours};
            AccesServiceCours(FBase)->ModifierRaisonEchec(un, raison);
        }
    // Arret is read by Executer at its next turn, so the rest of this method still runs; the loop
    // then ends without the final optimisation.
    if (Echec && (FOptions & OptionCalculArretPremierEchec)) Arret = true;
    MAJLimites();
    // Deplaces lasts until the next rating of the neighbours, which clears it, whereas
    // TousDeplaces keeps growing for the final optimisation. The copy has to be made here, before
    // Deplaces can be emptied.
    Deplaces.Add(deplaces);
    TousDeplaces.Add(Deplaces);
    if (!Echec) ++Compteurs.CoursPlaces;
    if (FProgression) FProgression->ActualiserCompteurs();
    if (!Echec && (FOptions & OptionCalculVerifierPlaces)) {
        const TCardinalDynArray signales = DiagnostiquerCoursPlaces(DejaSignales);
        if (!signales.isEmpty()) {
            QStringList numeros;
            for (uint32_t n : signales) numeros.append(QString::number(n));
            const QString question =
                u"Cours %1 en diagnostic après placement cours %2. Interrompre ? (sinon ignorer "
                u"et continuer)"_s.arg(numeros.join(u", "_s))
                    .arg(ACours);
            // Without a progress object there is nobody to ask: the courses are noted as reported
            // and the run goes on.
            if (FProgression && FProgression->DemanderInterruption(question))
                Arret = true;
            else
                DejaSignales.Add(std::span<const uint32_t>(signales));
        }
    }
    if (!Echec && (FOptions & OptionCalculPasAPas) && FProgression)
        if (TPtr<IPasAPasCalculCours> p; Supports<IPasAPasCalculCours>(FProgression, p))
            p->CoursPlace(FDateEffet, ACours, CarteUrgences.GetValue(ACours));
}

// ADebut is the time already spent placing, in milliseconds, and serves the trace alone. Executer
// calls this method only when no course is left to place, not after an interruption or a stop.
void TCalculCours::OptimisationFinale(uint32_t ADebut) {
    Tracer(u"Total placement (hors optim finale) : %1 ms"_s.arg(ADebut));
    if (FProgression) FProgression->ChangerEtatProgression(epcCalculOptimisation, true);
    if (!EstTracable(tcProfilage))
        TraiterMauvaisesPlaces(TousDeplaces);
    else
        Tracer(u"Optimisation finale shuntée pour trace profilage"_s);
    // TraiterMauvaisesPlaces adds its own moves to TousDeplaces, so the union has to come after it
    // to include them.
    FamilleDeplaces.Add(TousDeplaces);
    if (FProgression) FProgression->ChangerEtatProgression(epcCalculOptimisation, false);
    MAJLimites();
    if (FProgression) FProgression->ActualiserCompteurs();
}

void TCalculCours::Executer() {
    Tracer(u"=== LancerCalcul ==="_s);
    if (FProgression) FProgression->ChangerEtatProgression(epcDebutCalcul, true);
    // Starts from the courses already marked, because SetCoursMarques receives this set at the
    // end: earlier marks are kept beside those of the courses moved.
    FamilleDeplaces =
        TypeEnsembleCardinal(std::span<const uint32_t>(FBase.XiCours->CoursMarques()));
    const TPtr<INotifieurDebutFinOperationCours> operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcPlaceAuto, FBase);
    SuspendreCachesGraphiques(true);
    {
        // Declared before the services and the second guard, it is destroyed after them: the
        // graphic caches resume only once compacting and the substitute service's locks have been
        // released.
        TGarde premiereGarde{[] { SuspendreCachesGraphiques(false); }};
        const TPtr<IServiceSubstitut> substitut = AccesServiceSubstitut(FBase);
        const TPtr<IServiceCours> service = AccesServiceCours(FBase);
        QElapsedTimer chrono;
        chrono.start();
        TJeuDAssouplissements *assouplissements = JeuDAssouplissements(FBase);
        const bool assouplissementsActifs = assouplissements && assouplissements->JeuActif;
        // Becomes true only after FixerOptimisationsCoursPeres has returned. If that call throws,
        // the guard still releases the locks but does not free optimisations that were not fixed.
        bool optimisationsFixees = false;
        substitut->VerrouillerMajAnnulationsPourFairePlace();
        substitut->VerrouillerMaintienDeCoursCoEnseignement();
        service->BloquerCompactage();
        // The relaxation flag is given back here too: an exception must not leave the base's
        // relaxations switched off for good.
        TGarde secondeGarde{[&] {
            Tracer(u"Total placement (tout compris) : %1 ms"_s.arg(chrono.elapsed()));
            if (optimisationsFixees)
                TOptimisationsCoursPeres::DeBase(FBase).LibererOptimisationsCoursPeres();
            const uint32_t aucun[] = {0};
            service->DebloquerCompactagePourCours(aucun);
            substitut->DeverrouillerMaintienDeCoursCoEnseignement();
            substitut->DeverrouillerMajAnnulationsPourFairePlace();
            if (TJeuDAssouplissements *j = JeuDAssouplissements(FBase))
                j->JeuActif = assouplissementsActifs;
        }};
        TOptimisationsCoursPeres::DeBase(FBase).FixerOptimisationsCoursPeres(0, Semaines,
                                                                             FDateEffet);
        optimisationsFixees = true;
        if (!(FOptions & OptionCalculArretPremierEchec)) ReinitialiserEchecsPeriode(FBase);
        InitialiserLimites();
        if (FProgression) FProgression->ActualiserCompteurs();
        // Each extracted course left to place needs its value before ProchainCoursAPlacer first
        // compares them; later ratings cover only the neighbours of courses that moved.
        Reevaluer(FBase.XiCours->CoursDEtat(APoser, true, true));
        Arret = false;
        int32_t periode = PeriodeReevaluation();
        const TCardinalDynArray echecs = FBase.XiCours->CoursEnEchecExtraitsSurDomaine(Semaines);
        if (!echecs.isEmpty()) service->ModifierRaisonEchec(echecs, Indetermine);
        NombreEchecsInitial() = uint32_t(echecs.size());
        // Relaxations stay off from here to the end of the block, where the second guard puts back
        // the state read at the start.
        if (assouplissements) assouplissements->JeuActif = false;
        NiveauDeResolutionOptimisation().RevenirDefauts();
        const qint64 debut = chrono.elapsed();

        int32_t compteur = 0;
        for (;;) {
            TraiterMessagesEnAttente();
            if (Interrompu() || Arret) break;
            // With a period of 10, turns 1 to 10 bring compteur to 10; turn 11 rates the
            // neighbours of what moved, starts a new period and then places its own course as
            // usual.
            if (compteur == periode) {
                Reevaluer(CoursVoisins(Deplaces, fvExtraitAPlacer).Items());
                Deplaces.Clear();
                periode = PeriodeReevaluation();
                compteur = 0;
            } else {
                ++compteur;
            }
            if (Limites.Fait) {
                Tracer(u"Réévaluation complète avec replacement"_s);
                Deplaces.Add(ReplacerCoursPlaces());
                Reevaluer(CoursVoisins(Deplaces, fvExtraitAPlacer).Items());
                // PlacerCours calls MAJLimites later in this same turn, so the flag has to be down
                // by then for the next limit to be tested.
                Limites.Fait = false;
            }
            // Tested again because the ratings above handle messages and may have been
            // interrupted: a half-rated map must not be used to choose one more course.
            if (Interrompu() || Arret) break;
            const uint32_t cours = ProchainCoursAPlacer();
            if (cours == 0) {
                OptimisationFinale(uint32_t(chrono.elapsed() - debut));
                break;
            }
            PlacerCours(cours);
        }
        // The normal end only: an exception leaves these as they are.
        const TypeGenreRessource genres[] = {TypeGenreRessource::Professeur,
                                             TypeGenreRessource::Salle};
        for (TypeGenreRessource g : genres)
            FBase.RequetesCacheRessourceOccupation->InvaliderGenre(
                g, {eIROC_Occupation, eIROC_OccupationPonderee, eIROC_DureePlacee,
                    eIROC_NbDemiJourneesAbsence});
        TPtr<ISuiviCalculCours> suivi;
        const bool avecSuivi = FBase.TryGetExtension(suivi) && suivi;
        // This call stands outside the try: an exception from it ends the run and reaches the
        // caller, unlike one from the journal entry below.
        if (avecSuivi) suivi->CreerAnnulationsDues();
        FBase.XiCours->SetCoursMarques(FamilleDeplaces);
        if (avecSuivi) {
            try {
                suivi->CreerInformationCalculCours();
            } catch (const std::exception &) {
                // The journal entry is informative: a refusal leaves the run as it ended.
            }
        }
        Tracer(
            u"=== Fin LancerCalcul %1==="_s.arg(Interrompu() ? u"(interruption) "_s : QString()));
    }
    // Placed after the block so that both guards have run: the list is refreshed with the locks
    // released and the graphic caches active again. An exception skips it, along with the end
    // signal to the progress object.
    RafraichirListeCourante();
    if (FProgression) FProgression->ChangerEtatProgression(epcFinCalcul, true);
}

void LancerCalcul(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                  IProgressionCalculCours *AProgression, TypeOptionsLancerCalcul AOptions,
                  const TProcAdapterOptions &AParametresPasse, TypeCompteursCalcul *ACompteurs) {
    TCalculCours calcul(ABase, ADateEffet, AProgression, AOptions, AParametresPasse);
    // The counters are copied even when Executer throws. The guard is declared after calcul and so
    // destroyed before it, while the counters still exist.
    TGarde compteurs{[&] {
        if (ACompteurs) *ACompteurs = calcul.Compteurs;
    }};
    calcul.Executer();
}

void LancerCalculSauvegardeCourants(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                    IProgressionCalculCours *AProgression,
                                    TypeOptionsLancerCalcul AOptions, TNetBase *ANetBase) {
    // A null ANetBase falls back on the one registered under the base's number.
    TNetBase *net = ANetBase ? ANetBase : TListeNetBases::NetBase(ABase.Numero());
    TNetBase::SauverCourantsTables(net);
    // Created after the save, so nothing is restored if the save itself throws; from here on, the
    // current records come back whether the run ends normally or by an exception.
    TGarde restauration{[net] { TNetBase::RestaurerCourantsTables(net); }};
    LancerCalcul(ABase, ADateEffet, AProgression, AOptions, {});
}
