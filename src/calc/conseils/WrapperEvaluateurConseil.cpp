/*
 * Turns the evaluation of a council at one place into diagnostic bits on the lines of its sheet.
 * RemplirFicheConseil runs the evaluation, groups the symptoms by resource type and number in
 * FSymptomesEtGenants, then looks each line's resource up in that grouping. The entry (ClasseEx,
 * 0) stands for the council itself and is read by the class lines. The grouping stays readable
 * after the call, until the next filling clears it.
 */
#include "calc/conseils/WrapperEvaluateurConseil.h"

#include "calc/conseils/Evaluation.h"
#include "calc/conseils/FicheConseil.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/SessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"

#include <algorithm>

using namespace EvaluationConseils;

namespace {

// Staff lines of both kinds share one type, as do teacher lines of both kinds, so the type
// returned here must match the one under which the symptoms were grouped.
TypeGenreRessourceEx GenreExDeRubrique(TypeGenreRubriqueConseil AGenre) {
    switch (AGenre) {
    case RubPresidentConseil:
    case RubAutreConseil: return PersonnelEx;
    case RubProfPrincipalConseil:
    case RubProfesseurConseil: return ProfesseurEx;
    case RubClasseConseil: return ClasseEx;
    case RubEleveConseil: return EleveEx;
    case RubParentDEleveConseil: return ResponsableEx;
    case RubSalleConseil: return SalleEx;
    }
    return InvalideEx;
}

// AFin is excluded, and places past the line's own words are dropped. Bits are OR-ed in, so
// several symptoms add up on one place: bits 0 and 3 give 9.
void Marquer(TypeRubriqueConseil &ALigne, uint32_t ADebut, uint32_t AFin, uint16_t ABit) {
    for (uint32_t p = ADebut; p < AFin && p < ALigne.DiagnosticRubrique.size(); ++p)
        ALigne.DiagnosticRubrique[p] |= ABit;
}

} // namespace

void TSymptomeEtGenantsParGenreRessourceExEtNumero::Add(
    TypeGenreRessourceEx AGenre, uint32_t ANumero, TypeSymptome ASymptome,
    const TypeNumerosEtDomainesCycle &AGenants) {
    FParRessource[{AGenre, ANumero}][ASymptome].append(AGenants);
}

// Looks up without creating an entry; the pointer leads into the map and is no longer valid after
// Clear.
const TSymptomeEtGenantsParGenreRessourceExEtNumero::TypeSymptomesEtGenants *
TSymptomeEtGenantsParGenreRessourceExEtNumero::GetSymptomesEtGenants(TypeGenreRessourceEx AGenre,
                                                                     uint32_t ANumero) const {
    const auto i = FParRessource.find({AGenre, ANumero});
    return i == FParRessource.end() ? nullptr : &i->second;
}

// Symptoms sharing a bit cannot be told apart on the sheet; the grouping keeps them separate.
uint16_t BitDiagnosticRubrique(TypeSymptome ASymptome) {
    using S = TypeSymptome;
    switch (ASymptome) {
    case S::DiagConseilOccupe:
    case S::DiagConseilOccupeObligatoire_Evaluee: return 1u << 0;
    case S::DiagConseilOccupeVerrouille: return 1u << 1;
    case S::DiagConseilOccupeObligatoire_Cousine: return 1u << 2;
    case S::DiagConseilIndisponible: return 1u << 3;
    case S::DiagConseilCoursGenant: return 1u << 5;
    case S::DiagConseilCoursGenantPrioritaire: return 1u << 6;
    case S::DiagSitesIncompatiblesDureeTrajet:
    case S::DiagConseilSitesIncompatiblesDureeTrajet: return 1u << 8;
    case S::DiagConseilNbJoursMaxDepasse: return 1u << 9;
    case S::DiagJourFerie: return 1u << 10;
    default: return 1u << 7;
    }
}

void TWrapperEvaluateurConseil::RemplirFicheConseil(TypePlacement APlacement,
                                                    TypeFicheConseil &AFiche,
                                                    TEvaluation &AEvaluation) {
    // The guard below holds a reference to this pointer and resets it on every way out, early
    // returns included.
    FFiche = &AFiche;
    struct TRelache {
        TypeFicheConseil *&F;
        ~TRelache() { F = nullptr; }
    } relache{FFiche};
    const TypeSessionConseil *session = FBase.XiSessionConseil->Get(AFiche.NumeroSessionFiche);
    // A session always has a place a day; one without would divide by zero below.
    if (!session || session->DureeParJour == 0) return;
    const uint32_t j = session->DureeParJour;
    FSymptomesEtGenants.Clear();

    AFiche.DepassementNbMaxConseils = false;
    // Integer division rounds down to the day's first place: with 10 places a day, place 37 gives
    // 30, so places 30 to 39 are cleared.
    const uint32_t debutJour = APlacement.Place / j * j;
    for (TypeRubriqueConseil &l : AFiche.ListeRubriques) {
        // A line without words yet gets one zero per place, a negative count being taken as none.
        if (l.DiagnosticRubrique.empty())
            l.DiagnosticRubrique.assign(size_t(std::max(l.NombrePlacesRubrique, 0)), 0);
        else
            for (uint32_t p = debutJour; p < debutJour + j && p < l.DiagnosticRubrique.size(); ++p)
                l.DiagnosticRubrique[p] = 0;
    }

    const TypeCoordGrille coord{int32_t(APlacement.Place / j), int32_t(APlacement.Place % j)};
    const std::unique_ptr<TDiagnosticPlace> d = AEvaluation.CreerDiagnostic();
    // When the evaluation answers false, the day's words are already cleared and the grouping is
    // empty, so no old bits remain for that day.
    if (!AEvaluation.EvaluerPlace(coord, *d, false)) return;
    const uint32_t cours = AEvaluation.Contexte().Numero;
    for (const TypeElementDiagnostic &e : d->TousElements()) {
        // An element with neither resource keeps these defaults and so lands in the council's own
        // entry; the cousin resource wins when both are set.
        TypeGenreRessourceEx genre = ClasseEx;
        uint32_t numero = 0;
        if (const auto *c = static_cast<const TRessourceConseil *>(e.RessourceCousine)) {
            genre = c->GenreEx();
            numero = c->Numero();
        } else if (const auto *r = static_cast<const TRessourceEvalueeConseil *>(e.Ressource)) {
            genre = r->GenreEx();
            numero = r->Numero();
        }
        FSymptomesEtGenants.Add(genre, numero, e.Symptome, e.GetGenants(cours));
    }
    // Comes after the loop because the elements had to be read first.
    d->Clear();

    // Holds only the week of the place, against which the weeks of the hindrances are checked.
    TypeDomaine d0;
    d0.AjouterCycle(uint32_t(FBase.RequetesPlacesSessionConseil->SemaineDeLaPlace(
        APlacement.Place, AFiche.NumeroSessionFiche)));
    const uint32_t fin = APlacement.Place + APlacement.NombrePlaces;
    for (TypeRubriqueConseil &l : AFiche.ListeRubriques) {
        const TypeGenreRessourceEx g = GenreExDeRubrique(l.GenreRubriqueConseil);
        if (g == ClasseEx)
            // What concerns the council itself shows on the class lines.
            if (const auto *s = FSymptomesEtGenants.GetSymptomesEtGenants(ClasseEx, 0))
                for (const auto &[symptome, genants] : *s) {
                    // This symptom raises a flag for the whole sheet instead of marking places.
                    if (symptome == TypeSymptome::DiagConseilNbMaxDepasse)
                        AFiche.DepassementNbMaxConseils = true;
                    else
                        Marquer(l, APlacement.Place, fin, BitDiagnosticRubrique(symptome));
                }
        // A class heading line has read the council's own entry already.
        if (g == ClasseEx && l.NumeroRessource == 0) continue;
        const auto *s = FSymptomesEtGenants.GetSymptomesEtGenants(g, l.NumeroRessource);
        if (!s) continue;
        for (const auto &[symptome, genants] : *s) {
            // A symptom without items counts for the place's week and is marked. With items, their
            // weeks are joined and cut down to that week: items in weeks 3 and 5 leave nothing for
            // a place in week 4.
            TypeDomaine semaines = d0;
            if (!genants.isEmpty()) {
                TypeDomaine u;
                for (const TypeNumeroEtDomaineCycle &x : genants) u = u + x.Domaine;
                semaines = u * d0;
            }
            // A hindrance whose items do not occur in that week marks nothing.
            if (!semaines.EstVide())
                Marquer(l, APlacement.Place, fin, BitDiagnosticRubrique(symptome));
        }
    }
}
