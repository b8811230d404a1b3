/*
 * Finds the courses that can swap places with a source course, or that can go to a given place,
 * over the weeks of one domain. The source is evaluated on every place of the cycle, the single
 * course in its way at an acceptable place becomes a target, and each target is then evaluated at
 * the source's place with the source set aside. Room-less copies give a second chance on either
 * side. Evaluations share FDiags and FValPlaces, which describe only the last course evaluated, so
 * a result has to be read or copied before the next one.
 */
#include "calc/analyse/EvaluationSubstitut.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceEvaluationSubstitut.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"

namespace {

TypeInfoGrilleCalcul Dimensions(TBaseViVur &ABase) {
    TypeInfoGrilleCalcul d;
    ABase.ParametresGrille->GetDimensions(d);
    return d;
}

// A deep copy that lets nil through, since an entry may lack its source or target diagnostics.
std::unique_ptr<TDiagnostics> Copie(const TDiagnostics *ADiags) {
    return ADiags ? TDiagnostics::CreateCopie(*ADiags) : nullptr;
}

} // namespace

TInfosPermutables::TInfosPermutables(TBaseViVur &ABase, TypeDomaine ADomaine)
    : FBase(ABase), FDomaine(ADomaine), FDiags(std::make_unique<TDiagnostics>(ABase, ADomaine)),
      FValPlaces(std::make_unique<TValeursPlaces>(Dimensions(ABase))) {}

// Defined here because destroying the unique_ptr members needs the complete types included above.
TInfosPermutables::~TInfosPermutables() = default;

void TInfosPermutables::Vider() {
    FDiagsParCours.clear();
    FDiagsParCoursHorsSalle.clear();
    FPbSalleSurInitial.Clear();
}

// Overwrites FValPlaces in every case, and FDiags unless the caller supplies its own diagnostics.
void TInfosPermutables::Evaluer(uint32_t ANumeroCours, TDiagnostics *ADiags) {
    TypeDiagnostics inactifs;
    AccesServiceEvaluationSubstitut(FBase)->EvaluerSubstitut(
        ANumeroCours, meEvaluerSubstitutPlacesPossibles, *FValPlaces,
        ADiags ? ADiags : FDiags.get(), nullptr, inactifs, 0, FDomaine, FDomaine);
}

// Reads FValPlaces, so the answer concerns the course last passed to Evaluer.
TypeDiagnostics TInfosPermutables::DiagnosticsA(uint32_t APlace) const {
    return FValPlaces->DiagnosticsALaPlace(int32_t(APlace), FDomaine);
}

// Sets a course aside over the domain. For a substitute, its own weeks are removed first, then the
// normal course behind it is cancelled too; otherwise the course itself is the one cancelled. An
// unknown number changes nothing. The base is modified, so callers open a trial transaction
// beforehand.
void TInfosPermutables::IgnorerCours(uint32_t ANumeroCours) {
    const TypeCours *c = FBase.XiCours->Get(ANumeroCours);
    if (!c) return;
    uint32_t normal = ANumeroCours;
    if (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementHistorique) {
        normal = FBase.XiRelationCoursSubstitut->CoursNormalDuSubstitut(ANumeroCours);
        AccesServiceSubstitut(FBase)->EnleverDomaineSubstitutMemeVerrouille(ANumeroCours, FDomaine,
                                                                            0);
    }
    if (normal) AccesServiceSubstitut(FBase)->AnnulerCours(normal, FDomaine, cacTemporaire, 0, {});
}

// Replaces a course by a temporary substitute of the same duration stripped of its room relations,
// and returns its number. On 0 (unknown course or failed creation) the original has not been set
// aside. The copy is made before IgnorerCours touches the original.
uint32_t TInfosPermutables::CreerSubstitutSansSalle(uint32_t ACours) {
    const TypeCours *c = FBase.XiCours->Get(ACours);
    if (!c) return 0;
    const uint32_t duree = c->Duree;
    const uint32_t r =
        AccesServiceSubstitut(FBase)->CreerSubstitutTmp(ACours, FDomaine, FDomaine, duree);
    if (!r) return 0;
    for (uint32_t rel :
         FBase.XiRelationCoursRessource->RelationsDuCoursDeGenre(r, TypeGenreRessource::Salle))
        FBase.XiRelationCoursRessource->SupprimerNumero(rel);
    IgnorerCours(ACours);
    return r;
}

// The courses in the way at a place, or nothing as soon as a collective obstacle is present,
// because moving one course would not free the place.
TCardinalDynArray TInfosPermutables::GenantsSimples(TAnalyseurSuperposition &AAnalyseur,
                                                    uint32_t ACours, uint32_t APlace,
                                                    uint32_t AExclu) {
    const TypeCours *c = FBase.XiCours->Get(ACours);
    if (!c) return {};
    const TypeObstaclesSuperposition obs = AAnalyseur.ChercherGenants(
        ACours, TypePlaceEtDuree::Create(APlace, c->Duree, TypeGenrePeriode::SemaineAB, FDomaine),
        TypeObstaclesSuperposition{rasGenantsCollectifs});
    if (!obs.Contient(rasGenantsSimples) || obs.Contient(rasGenantsCollectifs)) return {};
    TypeEnsembleCardinal genants;
    // Takes the result of the search just above, so it must follow it on the same analyser.
    AAnalyseur.GetGenantsSimples(genants);
    // In the room-less pass the evaluated course is itself a substitute of AExclu; the substitutes
    // of AExclu must not count as courses to swap with.
    if (AExclu)
        genants.Remove(FBase.XiRelationCoursSubstitut->CoursSubstitutsDe(AExclu, FDomaine, true));
    return genants.GetItems();
}

TCardinalDynArray
TInfosPermutables::ChercherPermutablesCours(uint32_t ANumeroCours,
                                            const TypeDiagnostics &ADiagsAdmis,
                                            const TypeDiagnostics &ADiagsAdmisCible) {
    const TypeCours *c = FBase.XiCours->Get(ANumeroCours);
    // The course needs a place of its own, as that is where the targets will be tried.
    if (!c || c->Parente == CoursPere || (c->Etat != Impose && c->Etat != Pose) ||
        c->StatutCours == ConseilDeClasse)
        throw EArgumentInvalide(
            QStringLiteral("Cours non conforme pour chercher permutables substituts"));
    Chercher(ANumeroCours, FBase.XiCours->GetPlace(ANumeroCours), ADiagsAdmis, ADiagsAdmisCible, 0);
    return Cibles();
}

// There is no source here: no course is set aside beforehand, and the entries found have a nil
// source diagnostic.
TCardinalDynArray
TInfosPermutables::ChercherPermutablesPlace(uint32_t APlace, std::span<const uint32_t> ACandidats,
                                            const TypeDiagnostics &ADiagsAdmisCible) {
    Vider();
    VerifierCibles(TCardinalDynArray(ACandidats.begin(), ACandidats.end()), APlace,
                   ADiagsAdmisCible);
    return Cibles();
}

void TInfosPermutables::Chercher(uint32_t ASource, uint32_t APlaceSource,
                                 const TypeDiagnostics &ADiagsAdmis,
                                 const TypeDiagnostics &ADiagsAdmisCible, uint32_t AExclu) {
    Vider();
    Evaluer(ASource);
    // A swap place is by nature occupied by the target, so occupation and peak diagnostics are
    // tolerated on top of the admitted ones.
    const TypeDiagnostics admis = ADiagsAdmis + DiagnosticsOccupe + DiagnosticsPic;
    {
        TAnalyseurSuperposition analyseur(FBase, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        const uint32_t ppc = FBase.ParametresGrille->GetPlacesParCycle();
        for (uint32_t p = 0; p < ppc; ++p) {
            if (!(DiagnosticsA(p) <= admis)) continue;
            const TCardinalDynArray g = GenantsSimples(analyseur, ASource, p, AExclu);
            // Only a course starting exactly there can swap with the source.
            if (g.size() == 1 && FBase.XiCours->GetPlace(g[0]) == p)
                FDiagsParCours[g[0]] = TypePaireDiags{TDiagnostics::CreateCopie(*FDiags), nullptr};
        }
    }
    // The keys are copied because VerifierCibles erases entries of FDiagsParCours as it goes.
    TCardinalDynArray cles;
    for (const auto &[k, v] : FDiagsParCours) cles.append(k);
    {
        TTransactionAbandonnee essai(FBase);
        // Without this the source would still occupy the place where each target is tried.
        IgnorerCours(ASource);
        VerifierCibles(cles, APlaceSource, ADiagsAdmisCible);
    }
    if (!ADiagsAdmis.Contient(DiagProblemeSurSalle)) return;

    // Again with a room-less copy of the source: what that adds swaps only if the source
    // gives up its rooms; what was found with them keeps its diagnostics.
    struct TypeGarde {
        bool HorsSalle;
        uint32_t Cible;
        TypePaireDiags Paire;
    };
    // Deep copies, since the nested Chercher begins with Vider and destroys the diagnostics in
    // both dictionaries.
    std::vector<TypeGarde> gardes;
    for (const TDictionnaire *d : {&FDiagsParCours, &FDiagsParCoursHorsSalle})
        for (const auto &[k, v] : *d)
            gardes.push_back(
                TypeGarde{d == &FDiagsParCoursHorsSalle, k,
                          TypePaireDiags{Copie(v.DiagSource.get()), Copie(v.DiagCible.get())}});
    TTransactionAbandonnee essai(FBase);
    const uint32_t r = CreerSubstitutSansSalle(ASource);
    if (!r) return;
    TypeDiagnostics sansSalle = ADiagsAdmis;
    // Also ends the recursion: the nested call returns at the room test above and never makes
    // another copy of the source.
    sansSalle.Exclure(DiagProblemeSurSalle);
    Chercher(r, APlaceSource, sansSalle, ADiagsAdmisCible, ASource);
    for (const TDictionnaire *d : {&FDiagsParCours, &FDiagsParCoursHorsSalle})
        for (const auto &[k, v] : *d) FPbSalleSurInitial.Add(k);
    // First-pass results win over the room-less ones. If the first pass found 12 and the second 12
    // and 15, then 12 gets its saved pair back and loses its flag, while 15 stays flagged. Erasing
    // from both dictionaries keeps a target from ending up in each of them.
    for (TypeGarde &g : gardes) {
        FDiagsParCours.erase(g.Cible);
        FDiagsParCoursHorsSalle.erase(g.Cible);
        FPbSalleSurInitial.Remove(g.Cible);
        (g.HorsSalle ? FDiagsParCoursHorsSalle : FDiagsParCours)[g.Cible] = std::move(g.Paire);
    }
}

// Keeps the targets that can stand at APlace. One refused with its rooms leaves FDiagsParCours,
// and may come back in FDiagsParCoursHorsSalle if a room-less copy is accepted.
void TInfosPermutables::VerifierCibles(const TCardinalDynArray &ACibles, uint32_t APlace,
                                       const TypeDiagnostics &ADiagsAdmisCible) {
    const TypeDiagnostics admis2 = ADiagsAdmisCible + DiagnosticsOccupe + DiagnosticsPic;
    for (const uint32_t t : ACibles) {
        Evaluer(t);
        const TypeDiagnostics d = DiagnosticsA(APlace);
        // Strict test: occupation and peak count here unless the caller admits them.
        if (d <= ADiagsAdmisCible) {
            FDiagsParCours[t].DiagCible = TDiagnostics::CreateCopie(*FDiags);
            continue;
        }
        auto i = FDiagsParCours.find(t);
        std::unique_ptr<TDiagnostics> source;
        if (i != FDiagsParCours.end()) {
            // Saved before the erase, to be paired with the room-less diagnostics below.
            source = std::move(i->second.DiagSource);
            FDiagsParCours.erase(i);
        }
        // A room-less trial is worth making only if room problems are admitted and nothing beyond
        // occupation and peak exceeds the admitted set.
        if (!(d <= admis2) || !ADiagsAdmisCible.Contient(DiagProblemeSurSalle)) continue;
        // One transaction per target, so that the trial of one does not weigh on the next.
        TTransactionAbandonnee essai(FBase);
        const uint32_t r = CreerSubstitutSansSalle(t);
        if (!r) continue;
        Evaluer(r);
        if (DiagnosticsA(APlace) <= ADiagsAdmisCible)
            FDiagsParCoursHorsSalle[t] =
                TypePaireDiags{std::move(source), TDiagnostics::CreateCopie(*FDiags)};
    }
}

TCardinalDynArray TInfosPermutables::Cibles() const {
    TypeEnsembleCardinal e;
    for (const TDictionnaire *d : {&FDiagsParCours, &FDiagsParCoursHorsSalle})
        for (const auto &[k, v] : *d) e.Add(k);
    return e.GetItems();
}

// ANumeroCours is a target. The pointers returned still belong to this object and die with the
// next search; both are nil for an unknown target. AHorsSalle means the target gives up its rooms,
// APbSalleSurInitial that the source does, and both can be true.
void TInfosPermutables::GetDiagPermutable(uint32_t ANumeroCours, TDiagnostics *&ADiagSource,
                                          TDiagnostics *&ADiagCible, bool &APbSalleSurInitial,
                                          bool &AHorsSalle) const {
    APbSalleSurInitial = FPbSalleSurInitial.Contains(ANumeroCours);
    ADiagSource = ADiagCible = nullptr;
    AHorsSalle = false;
    auto i = FDiagsParCours.find(ANumeroCours);
    if (i == FDiagsParCours.end()) {
        i = FDiagsParCoursHorsSalle.find(ANumeroCours);
        if (i == FDiagsParCoursHorsSalle.end()) return;
        AHorsSalle = true;
    }
    ADiagSource = i->second.DiagSource.get();
    ADiagCible = i->second.DiagCible.get();
}
