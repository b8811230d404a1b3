/*
 * Steers a replacement course towards suitable places in the teacher's timetable. The gap
 * constraint works in three stages: Initialiser creates two tables indexed by start place and
 * week, AppliquerCousin narrows them with one neighbouring course at a time, and Finaliser judges
 * each start place from the result and frees the tables. No verdict can be given before the last
 * cousin has been seen, since a later one may close a gap. The priority constraint needs no such
 * state and works in a single call from the teacher's availability records.
 */
#include "calc/contraintes/ContraintesRemplacement.h"

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"

#include <algorithm>
#include <bit>
#include <vector>

// --- TContrainteRemplacementDansTrou

TContrainteRemplacementDansTrou::~TContrainteRemplacementDansTrou() = default;

bool TContrainteRemplacementDansTrou::Applicable(TypeDomaine ADomaine) const {
    return TContrainteIndirecteCours::Applicable(ADomaine) &&
           ContexteCours()->RessourceAEvaluer.Genre == TypeGenreRessource::Professeur;
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const size_t places = ContexteCours()->InfoBase.PlacesParCycle;
    FPremierePlaceCousinSuivant = std::make_unique<TVecteursCycleCardinal>(places);
    FPlaceApresCousinPrecedent = std::make_unique<TVecteursCycleCardinal>(places);
}

// Offers the cousin's start to the starts before it and its end to the starts after it, within the
// same day. With 10 places per day, a cousin at place 23 lasting 2 gives jour 2, debutJour 20, o =
// 3 and e = 5. A course of 2 places then sees it as next from starts 20 and 21, and as previous
// from 25 to 29. Starts 22 to 24 would overlap it and learn nothing from it.
void TContrainteRemplacementDansTrou::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                                      TypeDomaine ADomaine, const TypeDomaine *) {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    if (ppj == 0) return;
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const uint32_t p = FBaseViVur.XiCours->GetPlace(relation.NumeroCours);
    const uint32_t jour = p / ppj;
    if (!c.JourEstAEvaluer(jour)) return;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const uint32_t debutJour = jour * ppj;
    // The cycle may end before its last day is full, and the tables hold PlacesParCycle entries
    // only.
    const uint32_t finJour = std::min(debutJour + ppj, c.InfoBase.PlacesParCycle);
    const uint32_t o = p - debutJour, e = o + cousin.Duree;
    // A course starting at s ends before the cousin when s + duree <= p. Only the weeks of the
    // call are walked: a week still at 0 takes the offset, the others keep the nearer one.
    const uint64_t semaines = ADomaine.Valeur & TypeDomaine::MasqueCycles;
    // An offset o of 0 cannot be mistaken for the empty mark: a cousin at the very start of the
    // day leaves no room before it, so the loop does not run for a course of at least one place.
    for (uint32_t s = debutJour; s + duree <= p && s < finJour; ++s) {
        TVecteurCycleCardinal &v = FPremierePlaceCousinSuivant->GetVecteur(s);
        // Clearing the lowest set bit at each turn visits just the weeks present in the mask.
        for (uint64_t b = semaines; b; b &= b - 1) {
            const uint8_t w = uint8_t(std::countr_zero(b));
            const uint32_t x = v.GetValeur(w);
            v.SetValeur(w, x == 0 ? o : std::min(x, o));
        }
    }
    for (uint32_t s = p + cousin.Duree; s < finJour; ++s) {
        TVecteurCycleCardinal &v = FPlaceApresCousinPrecedent->GetVecteur(s);
        for (uint64_t b = semaines; b; b &= b - 1) {
            const uint8_t w = uint8_t(std::countr_zero(b));
            // The empty mark 0 is also the smallest offset, so max needs no special case, unlike
            // min above.
            v.SetValeur(w, std::max(v.GetValeur(w), e));
        }
    }
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces &AValeursPlaces,
                                                TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    if (ppj && FPremierePlaceCousinSuivant && FPlaceApresCousinPrecedent) {
        // The gap may exceed the course by one sequence at most. For a course of 2 places and
        // sequences of 2 the limit is 4: a gap from offset 5 to 9 passes, one from 5 to 10 does
        // not.
        const uint32_t limite = c.CoursAEvaluer.Duree + c.InfoBase.PlacesParSequence;
        const bool interdire = !c.DiagnosticsInactifs().Contient(DiagRemplacementHorsTrou);
        for (uint32_t s = 0; s < c.InfoBase.PlacesParCycle; ++s) {
            if (!c.JourEstAEvaluer(s / ppj)) continue;
            const TVecteurCycleCardinal &suivant = FPremierePlaceCousinSuivant->GetVecteur(s);
            const TVecteurCycleCardinal &precedent = FPlaceApresCousinPrecedent->GetVecteur(s);
            // Outside a gap (no cousin before or none after), or in one longer than the limit.
            TypeDomaine mauvais;
            for (uint64_t b = ADomaine.Valeur & TypeDomaine::MasqueCycles; b; b &= b - 1) {
                const uint8_t w = uint8_t(std::countr_zero(b));
                const uint32_t apres = suivant.GetValeur(w), avant = precedent.GetValeur(w);
                // The zero tests come first so that the unsigned subtraction only runs with a
                // cousin on both sides. There avant is at most the start and apres at least the
                // end of the course, so it cannot wrap.
                if (apres == 0 || avant == 0 || apres - avant > limite) mauvais.AjouterCycle(w);
            }
            if (mauvais.EstVide()) continue;
            if (interdire)
                AValeursPlaces.InterdireSurPlace(mauvais, s, 0, nullptr, DiagRemplacementHorsTrou,
                                                 DiagnoPourRessource);
            else
                AValeursPlaces.IncrementerSurPlace(mauvais, s, 0, nullptr, -1, DiagAucun,
                                                   DiagnoPourRessource);
        }
    }
    // Released before the base class finishes; the next evaluation has to go through Initialiser
    // again.
    FPremierePlaceCousinSuivant.reset();
    FPlaceApresCousinPrecedent.reset();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePrioriteRemplacementProf

void TContraintePrioriteRemplacementProf::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                           TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    if (c.RessourceAEvaluer.Genre != TypeGenreRessource::Professeur) return;
    const uint32_t places = c.InfoBase.PlacesParCycle;
    // Fetched once for both priorities; the genre is sorted out in the loop below.
    const TCardinalDynArray lignes = FBaseViVur.XiDisponibilite->NumerosDisponibilitesSurDomaine(
        c.RessourceAEvaluer.Numero, GA_Professeur, ADomaine);
    const struct {
        TypeDiagnostic Diag;
        TypeGenreDisponibilite Genre;
    } priorites[] = {{DiagRemplacementHorsPriorite1, GD_Priorite1},
                     {DiagRemplacementHorsPriorite2, GD_Priorite2}};
    // Place by place, the weeks outside every record of the priority.
    std::vector<TypeDomaine> hors;
    // Each active priority forbids places by itself, so with both active a week stays open only
    // where records of both cover it.
    for (const auto &priorite : priorites) {
        if (c.DiagnosticsInactifs().Contient(priorite.Diag)) continue;
        // Starts from all the weeks asked for and takes away what the records cover: weeks 1 to 3
        // with a record on week 2 leave 1 and 3. A teacher without a record of this priority keeps
        // them all, and so has each evaluated place forbidden.
        hors.assign(places, ADomaine);
        for (uint32_t n : lignes) {
            const TypeDisponibilite &d = FBaseViVur.XiDisponibilite->GetExistant(n);
            if (d.GenreDisponibilite != priorite.Genre) continue;
            // PlaceFin is included in the range; the second test keeps a record that runs past the
            // cycle from writing beyond hors.
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
                hors[p].EnleverDomaine(d.DomaineDisponibilite);
        }
        for (uint32_t p = 0; p < places; ++p)
            if (c.PlaceEstAEvaluer(p) && !hors[p].EstVide())
                AValeursPlaces.InterdireSurPlace(hors[p], p, c.CoursAEvaluer.Duree,
                                                 c.CoursAEvaluerPlus.Masque, priorite.Diag,
                                                 DiagnoPourRessource);
    }
}
