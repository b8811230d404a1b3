/*
 * Answers what availability rows say about a resource, a place and a domain of weeks. Queries on
 * one resource first find the bearer whose rows stand for it, then search that bearer's rows;
 * groups are handled before that step. The query by kind instead scans the rows of a whole article
 * genre and sorts their articles into one map for weeks A and one for weeks B. The priority
 * weights are counts taken from those maps.
 */
#include "school/occupation/RequetesDisponibilite.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

namespace {

// The order is a precedence for IndicateurDisponibiliteEnPlace, which returns at the first match.
// The list also drives the restriction to given resources, so a kind left out of it would stay
// unfiltered there.
const TypeGenreDisponibilite GenresDisponibilite[] = {
    GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1, GD_Priorite2};

} // namespace

bool TRequetesDisponibilite::EstDisponibiliteNonAnnuelle(uint32_t ADisponibilite,
                                                         uint32_t ADivision) {
    TypeDisponibilite *d = nullptr;
    if (!FDisponibilites.TrouverArticle(ADisponibilite, d) || d->GenreArticle == GA_Cours)
        return false;
    const TypeDomaine domaine = d->DomaineDisponibilite;
    const TypeDomaine a = FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine b = FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    // Intersecting with a and getting a back means every week A is covered. With weeks A 1, 3, 5,
    // a domain of 1, 3, 5, 6 passes the test and the answer is false, even though weeks B are only
    // partly covered.
    if (domaine * a == a || domaine * b == b) return false;
    if (!ADivision) return true;
    const TypeDomaine periodes = FDomaines.DomaineDePeriodesCalendrier(domaine, ADivision);
    // The periods must differ from the row in both weeks for a true answer; agreement in weeks A
    // or in weeks B alone gives false.
    return periodes * a != domaine * a && periodes * b != domaine * b;
}

uint32_t TRequetesDisponibilite::NumeroPorteurDisponibilite(TypeGenreRessource AGenre,
                                                            uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::PartieDivision: return FParties.GetNumeroClasse(ANumero);
    // The number returned may be that of a room group rather than of the room asked about, so it
    // should be used only to look up rows.
    case TypeGenreRessource::Salle: return FRelationsSalles.SalleOuGroupeRacine(ANumero);
    default: return ANumero;
    }
}

TypePorteurDisponibilite
TRequetesDisponibilite::PorteurDisponibilite(uint32_t ANumero, TypeGenreRessource AGenre) const {
    return {GenreArticleDispoDeGenreRessource(AGenre), NumeroPorteurDisponibilite(AGenre, ANumero)};
}

bool TRequetesDisponibilite::EstIndisponibleEnPlace(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeDomaine ADomaine, uint32_t APlace,
                                                    bool AAvecSouple) const {
    // One unavailable component is enough. Skipping groups also keeps the recursion one level
    // deep, as the group's own entry would otherwise call back here without end. A group with no
    // other component answers false.
    if (AGenre == TypeGenreRessource::Groupe) {
        // The group itself comes first in the list; it and nested groups are skipped.
        for (const TypeGenreRessourceEtNumero &c : FRessources.RessourcesDeRessourceParGenre(
                 TypeDateEffet::MakeAnnuel, AGenre, ANumero, false, true, true, false))
            if (c.Genre != TypeGenreRessource::Groupe &&
                EstIndisponibleEnPlace(c.Genre, c.Numero, ADomaine, APlace, AAvecSouple))
                return true;
        return false;
    }
    const TypePorteurDisponibilite p = PorteurDisponibilite(ANumero, AGenre);
    // Built by subtraction from the full set, so a new kind would count as an unavailability until
    // it is removed here. Wishes never count.
    TypeGenresDisponibilites genres =
        TypeGenresDisponibilites::Plein() - TypeGenresDisponibilites{GD_Voeu};
    if (!AAvecSouple) genres = genres - TypeGenresDisponibilites{GD_IndisponibiliteSouple};
    return FDisponibilites.EstCouverteParGenres(p.Numero, p.Genre, genres, APlace, ADomaine);
}

uint32_t TRequetesDisponibilite::IndicateurDisponibiliteEnPlace(uint32_t ANumero,
                                                                TypeGenreRessource AGenre,
                                                                TypeDomaine ADomaine,
                                                                uint32_t APlace) const {
    if (AGenre == TypeGenreRessource::Groupe) return 0;
    const TypePorteurDisponibilite p = PorteurDisponibilite(ANumero, AGenre);
    // Kinds are ranked before rows: a place under both a soft and a hard unavailability gives the
    // soft mark, whatever the order of the rows.
    for (const TypeGenreDisponibilite genre : GenresDisponibilite) {
        if (genre == GD_Priorite1 || genre == GD_Priorite2) continue;
        for (const uint32_t n :
             FDisponibilites.NumerosDisponibilitesDeGenre(p.Numero, p.Genre, genre, ADomaine))
            if (FDisponibilites.EstPlaceDansDisponibilite(n, APlace))
                return TXiDisponibilite::MarqueDeGenre(genre);
    }
    return 0;
}

void TRequetesDisponibilite::RessourcesParGenreDisponibilite(
    TypeGenreArticleDispo AGenreArticle, TypeDomaine ADomaine, uint32_t APlace,
    MappingGenreDisponibiliteEnsembleCardinal &AMapA,
    MappingGenreDisponibiliteEnsembleCardinal &AMapB, const TCardinalDynArray &ARessources) {
    AMapA.Clear();
    AMapB.Clear();
    // The requested domain is split once by week type, so each row below needs only a disjointness
    // test against each half.
    const TypeDomaine a = ADomaine * FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine b = ADomaine * FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    for (const uint32_t n : FDisponibilites.NumerosDisponibilitesDuGenreArticle(AGenreArticle)) {
        TypeDisponibilite *d = nullptr;
        // Both bounds are inclusive: a row from place 10 to 12 covers 10, 11 and 12.
        if (!FDisponibilites.TrouverArticle(n, d) || APlace < d->PlaceDebut || APlace > d->PlaceFin)
            continue;
        // The two tests are independent, so a row meeting both halves puts its article in both
        // maps, and one meeting neither adds nothing.
        if (!d->DomaineDisponibilite.EstDisjoint(a))
            AMapA.AddTo(d->GenreDisponibilite, d->NumeroArticle);
        if (!d->DomaineDisponibilite.EstDisjoint(b))
            AMapB.AddTo(d->GenreDisponibilite, d->NumeroArticle);
    }
    // An empty list means no restriction, not an empty result.
    if (ARessources.isEmpty()) return;
    const TypeEnsembleCardinal ressources{
        std::span<const uint32_t>(ARessources.constData(), size_t(ARessources.size()))};
    for (MappingGenreDisponibiliteEnsembleCardinal *map : {&AMapA, &AMapB})
        for (const TypeGenreDisponibilite genre : GenresDisponibilite) {
            // The intersection works on a local copy, so the map changes only once SetValue writes
            // it back.
            TypeEnsembleCardinal e = map->GetValue(genre);
            e.Intersect(ressources);
            map->SetValue(genre, e);
        }
}

void TRequetesDisponibilite::PonderationsPrioritesEnPlace(TypeDomaine ADomaine, uint32_t APlace,
                                                          std::array<double, 2> &APriorite1,
                                                          std::array<double, 2> &APriorite2,
                                                          const TCardinalDynArray &AProfesseurs,
                                                          double APoids) {
    MappingGenreDisponibiliteEnsembleCardinal a, b;
    // With AProfesseurs empty, the teachers are not restricted and all those holding a matching
    // row are counted.
    RessourcesParGenreDisponibilite(GA_Professeur, ADomaine, APlace, a, b, AProfesseurs);
    // Sets are counted, not rows, so a teacher with two priority 1 rows at the place counts once
    // per week type. Three teachers in weeks A and one in weeks B with a weight of 0.5 give 1.5
    // and 0.5.
    APriorite1 = {a.GetValue(GD_Priorite1).Count() * APoids,
                  b.GetValue(GD_Priorite1).Count() * APoids};
    APriorite2 = {a.GetValue(GD_Priorite2).Count() * APoids,
                  b.GetValue(GD_Priorite2).Count() * APoids};
}
