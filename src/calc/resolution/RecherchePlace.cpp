/*
 * Works out where one course may start, as bits set on the starts that are ruled out, by cycle,
 * day and place. The constructor does the marking in one go: it settles the cycles to search,
 * rules out starts too late in the day, then turns the unavailability rows of the course's
 * resources, or of its children's, into forbidden starts. Those marks go through
 * SetPlaceImpossible, which keeps to the searched cycles, and SetPlaceCycleImpossible, which keeps
 * the whole-day bit in step. ChercherJoursPossibles is a separate, coarser search by day that
 * shares no state with the table.
 */
#include "calc/resolution/RecherchePlace.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/DomainesPourCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenreArticleDispo.h"

// A class and a part of a class both fall to the default, so the part obeys the same setting as
// the class whose rows it borrows below.
TypeDiagnostic DiagnosticIndisponibiliteSouple(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return DiagIndisponibiliteSoupleProf;
    case TypeGenreRessource::Salle: return DiagIndisponibiliteSoupleSalle;
    case TypeGenreRessource::Personnel: return DiagIndisponibiliteSouplePersonnel;
    case TypeGenreRessource::Materiel: return DiagIndisponibiliteSoupleMateriel;
    default: return DiagIndisponibiliteSoupleClasse;
    }
}

TRecherchePlace::TRecherchePlace(TBaseViVur &ABase, uint32_t ANombrePlaces, uint32_t ANombreJours,
                                 TypeDomaine ADomaine, uint32_t ANumeroCours,
                                 bool AIgnorerIndisponibilites, bool AModeAutomatique)
    : FBase(ABase), FNombrePlaces(ANombrePlaces), FNombreJours(ANombreJours),
      FDomaineRecherche(ADomaine), FModeAutomatique(AModeAutomatique),
      FIgnorerIndisponibilites(AIgnorerIndisponibilites) {
    if (ANombrePlaces > MaxPlaces || ANombreJours > MaxJours)
        throw EArgumentInvalide(
            QStringLiteral("La recherche de place est limitée à %1 places par jour et %2 jours "
                           "par cycle")
                .arg(MaxPlaces)
                .arg(MaxJours));
    FDomaineRecherche = FDomaineRecherche * DomainePlein;
    // An absent course leaves the number at 0 and no start marked, so the queries then answer that
    // nothing is impossible.
    if (ANumeroCours == 0 || !ABase.XiCours->Existe(ANumeroCours)) return;
    FNumeroCours = ANumeroCours;
    // Replaces the cycles asked for by those evaluated for this course. This must come before the
    // marking, since SetPlaceImpossible drops cycles outside the searched ones.
    FDomaineRecherche = DomainesPourCalcul(ABase).DomainePourEvaluationCours(ANumeroCours, ADomaine,
                                                                             AModeAutomatique);
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    const uint32_t d = cours.Duree;
    // First start from which the course would run past the end of the day. With 10 places a day
    // and a duration of 3 it is 8, so starts 8 and 9 are ruled out; a course of 11 places gives 0
    // and loses the whole day. The test on d is needed because the unsigned subtraction would
    // wrap.
    const uint32_t premiere = d > FNombrePlaces ? 0 : FNombrePlaces - d + 1;
    for (uint32_t j = 0; j < FNombreJours; ++j)
        for (uint32_t s = premiere; s < FNombrePlaces; ++s)
            SetPlaceImpossible(FDomaineRecherche, j, s, true);
    if (AIgnorerIndisponibilites) return;
    // A parent is judged through its children: each one rules out starts of the parent, and the
    // parent's own relations and rows are not read.
    if (cours.Parente == CoursPere) {
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(ANumeroCours))
            AppliquerIndisponibilitesCours(fils);
    } else {
        AppliquerIndisponibilitesCours(ANumeroCours);
    }
}

void TRecherchePlace::AppliquerIndisponibilitesCours(uint32_t ACours) {
    const TypeCours k = FBase.XiCours->GetExistant(ACours);
    // A child lies Place places after its parent's start, so what blocks the child is shifted back
    // by that much to give a start of the parent.
    const uint32_t decalage = k.Parente == CoursFils ? k.Place : 0;
    const TypeDiagnostics ignores = FBase.ParametresCalculateur->GetIndispANePasAppliquer();
    for (uint32_t rel :
         FBase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, FDomaineRecherche)) {
        const TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(rel);
        if (r.GenreRessource == TypeGenreRessource::Groupe) continue;
        const TypeDomaine domaine = FDomaineRecherche * r.DomaineRelation;
        if (domaine.EstVide()) continue;
        TypeGenreRessource genre = r.GenreRessource;
        uint32_t numero = r.NumeroRessource;
        // A part of a class keeps its class's availability rows.
        if (genre == TypeGenreRessource::PartieDivision) {
            numero = FBase.XiPartieDeClasse->GetExistant(numero).NumeroClasse;
            genre = TypeGenreRessource::Classe;
        }
        const TypeGenreArticleDispo article = GenreArticleDispoDeGenreRessource(genre);
        const TypeDiagnostic souple = DiagnosticIndisponibiliteSouple(r.GenreRessource);
        for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
                 numero, article, GD_IndisponibiliteDure, domaine))
            MarquerIndisponibilite(dispo, domaine, decalage, k.Duree);
        // Hard rows apply whatever the parameters say; soft ones drop out when their diagnostic is
        // set aside.
        if (!ignores.Contient(souple))
            for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
                     numero, article, GD_IndisponibiliteSouple, domaine))
                MarquerIndisponibilite(dispo, domaine, decalage, k.Duree);
    }
    // A course's own soft unavailabilities never forbid a start.
    for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
             ACours, GA_Cours, GD_IndisponibiliteDure, FDomaineRecherche))
        MarquerIndisponibilite(dispo, FDomaineRecherche, decalage, k.Duree);
}

void TRecherchePlace::MarquerIndisponibilite(uint32_t ADisponibilite, TypeDomaine ADomaine,
                                             uint32_t ADecalage, uint32_t ADuree) {
    const TypeDisponibilite dispo = FBase.XiDisponibilite->GetExistant(ADisponibilite);
    const TypeDomaine domaine = dispo.DomaineDisponibilite * ADomaine;
    if (domaine.EstVide() || FNombrePlaces == 0) return;
    // Rows hold places numbered through the cycle, both ends included. With 10 places a day, place
    // 23 is day 2, place 3.
    for (uint32_t p = dispo.PlaceDebut; p <= dispo.PlaceFin; ++p) {
        const uint32_t j = p / FNombrePlaces, q = p % FNombrePlaces;
        // A course shifted by ADecalage cannot reach a place earlier in the day than ADecalage,
        // and the unsigned subtraction below would wrap.
        if (q < ADecalage) continue;
        // Rules out each start whose course would cover q. For q = 5, a shift of 1 and a duration
        // of 3 these are starts 4, 3 and 2; the second condition stops the walk at the start of
        // the day.
        for (uint32_t i = 0; i < ADuree && q >= ADecalage + i; ++i)
            SetPlaceImpossible(domaine, j, q - ADecalage - i, true);
    }
}

bool TRecherchePlace::GetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour,
                                         uint32_t APlace) const {
    // Out of range answers false, which means not marked rather than available.
    if (APlace >= MaxPlaces || AJour >= MaxJours) return false;
    for (uint32_t c = 1; c <= MaxCycles; ++c)
        if (ADomaine.Contient(c) && FTableOccupation[c].Jour[AJour].test(APlace)) return true;
    return false;
}

void TRecherchePlace::SetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour, uint32_t APlace,
                                         bool AValeur) {
    const TypeDomaine d = ADomaine * FDomaineRecherche;
    for (uint32_t c = 1; c <= MaxCycles && !d.EstVide(); ++c)
        if (d.Contient(c)) SetPlaceCycleImpossible(c, AJour, APlace, AValeur);
}

void TRecherchePlace::SetPlaceCycleImpossible(uint32_t ACycle, uint32_t AJour, uint32_t APlace,
                                              bool AValeur) {
    // Cycles are numbered from 1, so entry 0 of the table stays unused. Dropping places beyond the
    // day keeps the spare high bits clear.
    if (APlace >= FNombrePlaces || AJour >= MaxJours || ACycle < 1 || ACycle > MaxCycles) return;
    TypeRechercheParCycle &cycle = FTableOccupation[ACycle];
    cycle.Jour[AJour].set(APlace, AValeur);
    bool tous = true;
    // Recomputed from the places on each change, so that freeing one place also clears the day's
    // bit.
    for (uint32_t p = 0; p < FNombrePlaces && tous; ++p) tous = cycle.Jour[AJour].test(p);
    cycle.JoursImpossibles.set(AJour, tous);
}

bool TRecherchePlace::JourImpossible(uint32_t ACycle, uint32_t AJour) const {
    return ACycle >= 1 && ACycle <= MaxCycles && AJour < MaxJours &&
           FTableOccupation[ACycle].JoursImpossibles.test(AJour);
}

namespace {

// Each place of the cycle gets the cycles of ADomaine on which a row of the kind covers it.
void MarquerPlaces(TBaseViVur &ABase, TTableauDomaine &APlaces, uint32_t AArticle,
                   TypeGenreArticleDispo AGenre, TypeGenreDisponibilite AGenreDispo,
                   TypeDomaine ADomaine) {
    for (uint32_t n : ABase.XiDisponibilite->NumerosDisponibilitesDeGenre(AArticle, AGenre,
                                                                          AGenreDispo, ADomaine)) {
        const TypeDisponibilite d = ABase.XiDisponibilite->GetExistant(n);
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && int32_t(p) < APlaces.Count(); ++p)
            APlaces.Ajouter(d.DomaineDisponibilite * ADomaine, int32_t(p));
    }
}

// Per day, the cycles with a run of ALongueur places free in APlaces.
void JoursAvecPlageLibre(const TTableauDomaine &APlaces, uint32_t APlacesParJour,
                         TypeDomaine ADomaine, uint32_t ALongueur, TTableauDomaine &AJours) {
    for (uint32_t c = 1; c <= 62; ++c) {
        if (!ADomaine.Contient(c)) continue;
        for (int32_t j = 0; j < AJours.Count(); ++j) {
            uint32_t suite = 0;
            for (uint32_t q = 0; q < APlacesParJour; ++q) {
                // The count restarts at each taken place and at each new day, so a run cannot
                // straddle two days. With 5 places of which place 2 is taken, it goes 1, 2, 0, 1,
                // 2: a length of 2 fits, a length of 3 does not.
                suite =
                    APlaces.Present(int32_t(uint32_t(j) * APlacesParJour + q), c) ? 0 : suite + 1;
                // ALongueur must be at least 1: with 0 a fully taken day would pass, which is why
                // the caller raises a zero duration to 1.
                if (suite >= ALongueur) {
                    AJours.Ajouter(c, j);
                    break;
                }
            }
        }
    }
}

} // namespace

std::unique_ptr<TTableauDomaine> ChercherJoursPossibles(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                        uint32_t ANumeroClasse,
                                                        TypeDomaine ADomaine) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const int32_t jours = int32_t(grille.GetJoursOuvresParCycle());
    const int32_t places = int32_t(grille.GetPlacesParCycle());
    const uint32_t ppj = grille.GetPlacesParJour();
    auto r = std::make_unique<TTableauDomaine>(jours);
    // r already has one empty entry per working day, so the caller can index the result in this
    // case too.
    if (ADomaine.EstVide() || !ABase.XiCours->Existe(ANumeroCours)) return r;
    TTableauDomaine placesCours(places);
    MarquerPlaces(ABase, placesCours, ANumeroCours, GA_Cours, GD_IndisponibiliteDure, ADomaine);
    JoursAvecPlageLibre(placesCours, ppj, ADomaine,
                        std::max<uint32_t>(ABase.XiCours->GetExistant(ANumeroCours).Duree, 1), *r);
    TTableauDomaine placesClasse(places), joursClasse(jours);
    MarquerPlaces(ABase, placesClasse, ANumeroClasse, GA_Classe, GD_IndisponibiliteDure, ADomaine);
    if (!ABase.ParametresCalculateur->GetIndispANePasAppliquer().Contient(
            DiagIndisponibiliteSoupleClasse))
        MarquerPlaces(ABase, placesClasse, ANumeroClasse, GA_Classe, GD_IndisponibiliteSouple,
                      ADomaine);
    // One free place is enough for the class, and it need not lie inside the run found for the
    // course: a kept day is a candidate, not a proven start.
    JoursAvecPlageLibre(placesClasse, ppj, ADomaine, 1, joursClasse);
    r->CalculerIntersection(joursClasse);
    return r;
}
