/*
 * Answers questions about one council's places by evaluating them and reading the diagnostic or
 * the value that results. Most queries turn the place number into a coordinate, let the inherited
 * EvaluerPlace fill a diagnostic made for the call, and stop early when the coordinate lies
 * outside the evaluation grid. The possibility diagnostic serves where a yes or no is enough, the
 * full one where symptoms are read. Questions about participants first group the symptoms by
 * resource, then classify each resource's set. The search for the best place walks the whole grid
 * and compares the values of the possible places.
 */
#include "calc/conseils/EvaluationConseil.h"

#include <utility>

namespace EvaluationConseils {

namespace {
using S = TypeSymptome;

bool DeuxObligations(const TypeSymptomes &A) {
    return A.Contient(S::DiagConseilOccupeObligatoire_Evaluee) &&
           A.Contient(S::DiagConseilOccupeObligatoire_Cousine);
}
bool UneObligation(const TypeSymptomes &A) {
    return A.Contient(S::DiagConseilOccupeObligatoire_Evaluee) ||
           A.Contient(S::DiagConseilOccupeObligatoire_Cousine);
}
} // namespace

std::unique_ptr<TValeurPlace> TEvaluationConseil::CreerValeurPlace() {
    return std::make_unique<TValeurPlaceConseil>();
}

std::unique_ptr<TDiagnosticPlace> TEvaluationConseil::CreerDiagnostic() {
    return std::make_unique<TDiagnosticPlaceConseil>(Contexte().Domaine);
}

uint32_t TEvaluationConseil::MeilleurePlace(int32_t &ANombrePossibles) {
    ANombrePossibles = 0;
    const TContexteEval &c = Contexte();
    const TypeGrille &g = c.Grille;
    const uint32_t aucune = uint32_t(c.GrilleMaster().NbCases());
    // The loop below evaluates its first cell before asking whether there is a next one, so an
    // empty grid has to leave here.
    if (g.EstVide()) return aucune;
    TDiagnosticPossibiliteConseil diag(c.Domaine);
    auto meilleure = std::make_unique<TValeurPlaceConseil>();
    auto essai = std::make_unique<TValeurPlaceConseil>();
    TypeCoordGrille place{}, p = g.CoordDebut;
    do {
        // In a do-while, continue goes to the condition, so CoordSuivante still moves p on and a
        // refused place cannot stall the walk.
        if (!EvaluerPlace(p, diag, false) || !diag.PlacePossible()) continue;
        EvaluerValeurPlace(p, *essai, false);
        // The first possible place is taken without a comparison, because meilleure holds no
        // evaluated value yet. The strict > then keeps the earlier of two equal places.
        if (ANombrePossibles++ == 0 || TValeurPlaceConseil::Comparer(*essai, *meilleure) > 0) {
            // Swapping keeps the new best and hands the old one back as the working value of the
            // next place, with no allocation per place.
            std::swap(essai, meilleure);
            place = p;
        }
    } while (CoordSuivante(g, p));
    return ANombrePossibles ? c.ContexteMaster().CoordEnPlace(place) : aucune;
}

uint32_t TEvaluationConseil::MeilleurePlace(bool &ATrouve) {
    int32_t n = 0;
    const uint32_t r = MeilleurePlace(n);
    ATrouve = n > 0;
    return r;
}

bool TEvaluationConseil::EstPlacePossible(uint32_t APlace) {
    TDiagnosticPossibiliteConseil diag(Contexte().Domaine);
    return EvaluerPlace(Coord(APlace), diag, false) && diag.PlacePossible();
}

bool TEvaluationConseil::SymptomesALaPlace(uint32_t APlace, TypeSymptomes &ASymptomes) {
    TDiagnosticPlaceConseil diag(Contexte().Domaine);
    // Outside the grid ASymptomes keeps whatever the caller had in it, so the result must be
    // tested first.
    if (!EvaluerPlace(Coord(APlace), diag, false)) return false;
    ASymptomes = diag.Symptomes();
    return true;
}

bool TEvaluationConseil::AvecCoursPrioritaireObligatoire(uint32_t APlace) {
    TypeSymptomes s;
    return SymptomesALaPlace(APlace, s) &&
           s.Contient(S::DiagConseilObligatoireCoursGenantPrioritaire);
}

bool TEvaluationConseil::ConseilIndisponibleALaPlace(uint32_t APlace) {
    TDiagnosticPlaceConseil diag(Contexte().Domaine);
    if (!EvaluerPlace(Coord(APlace), diag, false)) return false;
    // An element without a resource concerns the council itself; a participant's unavailability
    // carries a resource and is passed over.
    for (const TypeElementDiagnostic &e : diag.TousElements())
        if (!e.Ressource && e.Symptome == S::DiagConseilIndisponible) return true;
    return false;
}

TypeSymptomesParRessource TEvaluationConseil::SymptomesParRessource(const TDiagnosticPlace &ADiag) {
    TypeSymptomesParRessource r;
    for (const TypeElementDiagnostic &e : ADiag.TousElements()) {
        if (e.RessourceCousine) continue;
        // The cast is unchecked: ADiag must come from an evaluation whose resources are
        // TRessourceEvalueeConseil.
        const auto *ressource = static_cast<const TRessourceEvalueeConseil *>(e.Ressource);
        const std::pair<TypeGenreRessourceEx, uint32_t> cle =
            ressource ? std::pair{ressource->GenreEx(), ressource->Numero()}
                      : std::pair{InvalideEx, uint32_t(0)};
        r[cle].Inclure(e.Symptome);
    }
    return r;
}

bool TEvaluationConseil::SymptomesParRessourceALaPlace(uint32_t APlace,
                                                       TypeSymptomesParRessource &AParRessource) {
    TDiagnosticPlaceConseil diag(Contexte().Domaine);
    if (!EvaluerPlace(Coord(APlace), diag, false)) return false;
    AParRessource = SymptomesParRessource(diag);
    return true;
}

bool TEvaluationConseil::AvecParticipantObligatoireDeuxFois(uint32_t APlace, bool &AVerrouille) {
    AVerrouille = false;
    TypeSymptomesParRessource d;
    if (!SymptomesParRessourceALaPlace(APlace, d)) return false;
    int32_t n = 0;
    // The loop does not stop at the first resource found, since a later one may be the one that
    // sets AVerrouille.
    for (const auto &[r, s] : d) {
        if (!DeuxObligations(s)) continue;
        ++n;
        if (s.Contient(S::DiagConseilOccupeVerrouille)) AVerrouille = true;
    }
    return n > 0;
}

bool TEvaluationConseil::PlaceForcable(uint32_t APlace,
                                       const TypeIndisposNonLevables &ANonLevables) {
    TypeSymptomesParRessource d;
    if (!SymptomesParRessourceALaPlace(APlace, d)) return false;
    // The hard symptoms are the public holiday and a run of consecutive enumerators. A symptom
    // inserted between the two bounds of TypeSymptome becomes hard without any change here.
    TypeSymptomes durs{S::DiagJourFerie};
    for (int32_t n = int32_t(S::DiagConseilOccupeObligatoire_Evaluee);
         n <= int32_t(S::DiagConseilNbJoursMaxDepasse); ++n)
        durs.Inclure(TypeSymptome(n));
    bool r = false;
    // The pair is copied, not referenced, so the exclusions below alter a working set and leave
    // the map as it was.
    for (auto [cle, s] : d) {
        const auto [genre, numero] = cle;
        if (DeuxObligations(s)) return false;
        bool levee = false;
        if (s.Contient(S::DiagConseilIndisponible) &&
            (genre == ProfesseurEx || genre == EleveEx || genre == ResponsableEx ||
             genre == PersonnelEx)) {
            // An unavailability can be lifted only for a resource with no obligation and not
            // listed in ANonLevables; otherwise the whole place is refused at once.
            if (UneObligation(s) || ANonLevables[genre].Contains(numero)) return false;
            s.Exclure(S::DiagConseilIndisponible);
            levee = true;
        }
        s.Exclure(S::DiagConseilOccupeObligatoire_Evaluee);
        s.Exclure(S::DiagConseilOccupeObligatoire_Cousine);
        if (!(s * durs).EstVide()) continue;
        if (levee || s.Contient(S::DiagConseilOccupe) || s.Contient(S::DiagConseilOccupeVerrouille))
            r = true;
    }
    return r;
}

bool TEvaluationConseil::CompterProfesseursGenes(uint32_t APlace,
                                                 const TypeEnsembleCardinal &AProfesseurs,
                                                 int32_t &ABloquants, int32_t &ALevables) {
    ABloquants = ALevables = 0;
    TypeSymptomesParRessource d;
    if (!SymptomesParRessourceALaPlace(APlace, d)) return false;
    // Each teacher falls in one counter at most. One who is unavailable and mandatory, or
    // unavailable and in AProfesseurs, blocks; one who is merely unavailable, or occupied without
    // a double obligation, can be lifted. One of each gives ABloquants 1 and ALevables 1.
    for (const auto &[cle, s] : d) {
        if (cle.first != ProfesseurEx) continue;
        const bool indispo = s.Contient(S::DiagConseilIndisponible);
        if (DeuxObligations(s) || (UneObligation(s) && indispo) ||
            (indispo && AProfesseurs.Contains(cle.second)))
            ++ABloquants;
        else if (indispo || s.Contient(S::DiagConseilOccupe))
            ++ALevables;
    }
    return ABloquants + ALevables > 0;
}

int32_t TEvaluationConseil::ValeurALaPlace(uint32_t APlace) {
    const TypeCoordGrille p = Coord(APlace);
    // EvaluerValeurPlace returns nothing and so cannot report a place outside the grid; the test
    // is made before calling it.
    if (!Contexte().Grille.Contient(p)) return 0;
    TValeurPlaceConseil v;
    EvaluerValeurPlace(p, v, false);
    return v.ToInteger();
}

} // namespace EvaluationConseils
