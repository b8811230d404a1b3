/*
 * Builds the occupation map of a resource: two arrays, week A then week B, with one word per place
 * of the cycle. The bits under MasqueOccupant hold either a course number or a count of occupants,
 * depending on ACumul, and those under MasqueMarques hold the availability marks. For one resource
 * the map is cleared, its courses are written, then its availability rows are merged in. For a
 * resource and those linked to it, each map is built in FTemporaire and merged into the result.
 * That shared buffer means two such calculations on the same object must not overlap, although the
 * methods are const.
 */
#include "school/occupation/RequetesCalculDisponibilite.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"

#include <algorithm>

namespace {

bool EstPriorite(TypeGenreDisponibilite AGenre) {
    return AGenre == GD_Priorite1 || AGenre == GD_Priorite2;
}

// The words of both weeks, at most ANombre of them.
uint32_t Taille(const TypeTAVRessource &AMap, uint32_t ANombre) {
    // Taking the smallest size keeps the loops inside both arrays; a map not yet sized gives 0 and
    // nothing is written.
    return std::min({ANombre, uint32_t(AMap[0].size()), uint32_t(AMap[1].size())});
}

} // namespace

uint32_t TRequetesCalculDisponibilite::PlacesParCycle() const {
    return FGrille.GetPlacesParCycle();
}

// Starts both weeks afresh at the current grid size; ViderDisponibilites does the same while
// reusing arrays that already fit.
void TRequetesCalculDisponibilite::InitialiserDisponibilites(TypeTAVRessource &AMap) const {
    const qsizetype n = PlacesParCycle();
    for (TypeSimpleTAVRessource &semaine : AMap) {
        semaine.clear();
        semaine.resize(n, 0u);
    }
}

void TRequetesCalculDisponibilite::ViderDisponibilites(TypeTAVRessource &AMap) const {
    const qsizetype n = PlacesParCycle();
    for (TypeSimpleTAVRessource &semaine : AMap) {
        if (semaine.size() != n) semaine.resize(n);
        // Needed even after a resize, which keeps the former words.
        std::fill(semaine.begin(), semaine.end(), 0u);
    }
}

void TRequetesCalculDisponibilite::AjouterDisponibilitesArticle(TypeGenreArticleDispo AGenreArticle,
                                                                uint32_t AArticle,
                                                                TypeDomaine ADomaine,
                                                                TypeTAVRessource &AMap) const {
    const uint32_t n = Taille(AMap, PlacesParCycle());
    if (!n) return;
    // The requested weeks split into the two halves of the fortnight, in the order of the map's
    // arrays.
    const TypeDomaine semaines[2] = {FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine,
                                     FAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ2) *
                                         ADomaine};
    for (uint32_t numero :
         FDisponibilites.NumerosDisponibilitesSurDomaine(AArticle, AGenreArticle, ADomaine)) {
        TypeDisponibilite *d = nullptr;
        if (!FDisponibilites.TrouverArticle(numero, d)) continue;
        // Computed once for the row: week A's permanence reaches week B as well.
        uint32_t marque = TXiDisponibilite::MarqueDeGenre(d->GenreDisponibilite);
        for (int w = 0; w < 2; ++w) {
            // Also passes over a half with no requested week, which would otherwise count as fully
            // covered by the next test.
            if (semaines[w].EstDisjoint(d->DomaineDisponibilite)) continue;
            // Permanent means that no requested week of this half escapes the row. With weeks {1,
            // 3} requested, a row on {1, 3, 5} leaves nothing and is permanent; a row on {1}
            // leaves 3 and is not.
            if ((semaines[w] - d->DomaineDisponibilite).EstVide())
                marque |= EstPriorite(d->GenreDisponibilite) ? MarquePrioritePermanente
                                                             : MarquePermanente;
            if (d->PlaceDebut >= n) continue;
            uint32_t *mots = AMap[w].data();
            // PlaceFin is inclusive. With 50 places, a row from 48 to 60 marks 48 and 49. n is at
            // least 1 here, so n - 1 cannot wrap.
            const uint32_t fin = std::min(d->PlaceFin, n - 1);
            for (uint32_t p = d->PlaceDebut; p <= fin; ++p) mots[p] |= marque;
        }
    }
}

void TRequetesCalculDisponibilite::AjouterCoursALaCarte(uint32_t ACours, TypeTAVRessource &AMap,
                                                        TypeDomaine ADomaine, bool ACumul,
                                                        bool AAvecRemplacements) const {
    TypeCours *c = nullptr;
    if (!FCours.TrouverArticle(ACours, c)) return;
    // A father is represented by its children, and a zero duration would put the end before the
    // start.
    if (c->Parente == CoursPere || !c->Duree) return;
    // A child's place hangs on its father; a lost father leaves it nowhere.
    if (c->Parente == CoursFils && !FCours.Existe(c->NumeroCoursPere)) return;
    const uint32_t n = Taille(AMap, PlacesParCycle());
    const uint32_t place = FCours.GetPlace(ACours);
    if (place >= n) return;
    // When replacements are taken into account, a course that is not held leaves its places free.
    if (AAvecRemplacements &&
        FSubstituts.EstCoursNonAssure(ACours, ADomaine, ToutesCausesAnnulation))
        return;
    // Added in 64 bits so that a long duration cannot wrap, then cut at the end of the map: place
    // 48 with Duree 4 and 50 places ends at 49 instead of 51.
    const uint32_t fin = uint32_t(std::min<uint64_t>(uint64_t(place) + c->Duree - 1, n - 1));
    // Any period other than week A or week B alone fills both arrays.
    const bool semaineA = c->Periode != TypeGenrePeriode::SemaineB;
    const bool semaineB = c->Periode != TypeGenrePeriode::SemaineA;
    for (int w = 0; w < 2; ++w) {
        if (!(w ? semaineB : semaineA)) continue;
        uint32_t *mots = AMap[w].data();
        // The two modes must not be mixed in one map, since nothing in a word tells a count from a
        // course number.
        for (uint32_t p = place; p <= fin; ++p)
            if (ACumul)
                IncrementerOccupantPlace(mots[p]);
            else
                AffecterOccupantPlace(mots[p], ACours);
    }
}

void TRequetesCalculDisponibilite::AjouterCoursDeRessource(TypeGenreRessource AGenre,
                                                           uint32_t ARessource,
                                                           TypeTAVRessource &AMap,
                                                           TypeDomaine ADomaine, bool ACumul,
                                                           bool AAvecRemplacements) const {
    // Replacement and historical courses join the normal ones only when replacements are asked
    // for; AjouterCoursALaCarte then drops those not held.
    const TypeEnsembleStatut statuts =
        AAvecRemplacements ? TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                                                EnseignementHistorique}
                           : TypeEnsembleStatut{EnseignementNormal};
    for (uint32_t cours :
         FRelations.CoursDeRessource(AGenre, ARessource, statuts, ADomaine, {}, false))
        AjouterCoursALaCarte(cours, AMap, ADomaine, ACumul, AAvecRemplacements);
}

// Overwrites AMap. The courses are those of the resource itself, while the availability rows may
// belong to another article, as the switch decides.
void TRequetesCalculDisponibilite::CalculerDisponibilitesRessourceSeule(
    uint32_t ARessource, TypeGenreRessource AGenre, bool ACumul, TypeDomaine ADomaine,
    bool AAvecRemplacements, TypeTAVRessource &AMap) const {
    ViderDisponibilites(AMap);
    AjouterCoursDeRessource(AGenre, ARessource, AMap, ADomaine, ACumul, AAvecRemplacements);
    uint32_t article = ARessource;
    TypeGenreArticleDispo genreArticle = GenreArticleDispoDeGenreRessource(AGenre);
    switch (AGenre) {
    // A group gets its courses and no availability row.
    case TypeGenreRessource::Groupe: return;
    case TypeGenreRessource::PartieDivision:
        // A part takes the rows of its class; without a class, the map keeps the courses alone.
        article = FParties.GetNumeroClasse(ARessource);
        if (!article) return;
        break;
    case TypeGenreRessource::Salle:
        // Room 1 is never a group: only a group numbered above it hands on its rows.
        if (FRelationsSalles.GetGroupeDeSalle(ARessource) > 1)
            article = FRelationsSalles.SalleRacine(ARessource);
        break;
    default: break;
    }
    AjouterDisponibilitesArticle(genreArticle, article, ADomaine, AMap);
}

// Both maps must have been filled in the same mode, as the occupant bits are summed or compared
// accordingly.
void TRequetesCalculDisponibilite::FusionnerDisponibilites(bool ACumul,
                                                           const TypeTAVRessource &ASource,
                                                           TypeTAVRessource &ADestination) const {
    const uint32_t n =
        std::min(Taille(ASource, PlacesParCycle()), Taille(ADestination, PlacesParCycle()));
    for (int w = 0; w < 2; ++w) {
        const uint32_t *source = ASource[w].constData();
        uint32_t *destination = ADestination[w].data();
        for (uint32_t p = 0; p < n; ++p) {
            const uint32_t s = source[p] & MasqueOccupant;
            uint32_t d = destination[p] & MasqueOccupant;
            if (s) {
                if (ACumul)
                    d = std::min(d + s, MarqueOccupantMultiple);
                else if (!d)
                    d = s;
                else if (d != s)
                    d = MarqueOccupantMultiple;
            }
            // Marks are united while the occupant is replaced by the combined value; a plain OR of
            // two course numbers would produce a third one.
            destination[p] = ((destination[p] | source[p]) & MasqueMarques) | d;
        }
    }
}

// ADestination must already be sized, as the merge stops at the shorter map, and it must not be
// FTemporaire, which is cleared first.
void TRequetesCalculDisponibilite::CalculerEtFusionnerRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine, bool AAvecRemplacements,
    bool ACumul, TypeTAVRessource &ADestination) const {
    CalculerDisponibilitesRessourceSeule(ARessource, AGenre, ACumul, ADomaine, AAvecRemplacements,
                                         FTemporaire);
    FusionnerDisponibilites(ACumul, FTemporaire, ADestination);
}

// Counting is chosen when the linked room has several occurrences, or the requested one if
// AAvecDemande: the number of occupants then matters more than which course is there.
bool TRequetesCalculDisponibilite::EstCumulSalle(TypeGenreRessource AGenreDemande,
                                                 uint32_t ANumeroDemande, uint32_t ASalleLiee,
                                                 bool AAvecDemande) const {
    if (AGenreDemande != TypeGenreRessource::Salle) return false;
    return FSalles.APlusieursOccurrences(ASalleLiee) ||
           (AAvecDemande && FSalles.APlusieursOccurrences(ANumeroDemande));
}

void TRequetesCalculDisponibilite::CalculerDisponibilitesRessource(
    const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre, uint32_t ARessource, bool AEtendu,
    TypeDomaine ADomaine, bool AAvecRemplacements, TypeTAVRessource &AMap) const {
    ViderDisponibilites(AMap);
    const bool classe = AGenre == TypeGenreRessource::Classe;
    const bool salle = AGenre == TypeGenreRessource::Salle;
    // Has an effect for rooms alone, since EstCumulSalle answers false for the other genres.
    const bool avecDemande = classe || salle || AEtendu;
    for (const TypeGenreRessourceEtNumero &r : FRessources.RessourcesDeRessourceParGenre(
             ADateEffet, AGenre, ARessource, !classe && !salle && !AEtendu, salle, !AEtendu, true))
        CalculerEtFusionnerRessource(r.Genre, r.Numero, ADomaine, AAvecRemplacements,
                                     EstCumulSalle(AGenre, ARessource, r.Numero, avecDemande),
                                     AMap);
}

void TRequetesCalculDisponibilite::CalculerDisponibilitesRessourcePourCours(
    const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre, uint32_t ARessource,
    uint32_t ACours, TypeDomaine ADomaine, bool AAvecRemplacements, TypeTAVRessource &AMap) const {
    ViderDisponibilites(AMap);
    TypeCours *c = nullptr;
    // An unknown course leaves the map cleared, not as the caller passed it.
    if (!FCours.TrouverArticle(ACours, c)) return;
    const bool pere = c->Parente == CoursPere;
    for (const TypeGenreRessourceEtNumero &r : FRessources.RessourcesDeRessourceParGenre(
             ADateEffet, AGenre, ARessource, false, AGenre == TypeGenreRessource::Salle, true,
             true)) {
        // For a father, linked resources that take no part in the course are skipped, so their own
        // occupation does not block its places.
        if (pere && !FCoursDeRessource.EstRessourceDuCoursEtendu(
                        ADateEffet, r.Genre, r.Numero, ACours, DomainePlein, true, false, true))
            continue;
        // Counts for every genre, unlike CalculerDisponibilitesRessource: two linked resources
        // with one course each on a place give 2 there, even when it is the same course.
        CalculerEtFusionnerRessource(r.Genre, r.Numero, ADomaine, AAvecRemplacements, true, AMap);
    }
}
