// The values a course has for a pupil, read through his classes and parts in it.
#include "school/requetes/RequetesCoursDEleve.h"

#include "school/classes/Salle.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPlaces.h"

#include <algorithm>

using G = TypeGenreRessource;

// Reduces what the pupil's resources in the course say to one number. RessourcesDEleveDansCours
// fills a map from resource to weeks, and AValeur is asked once per entry with those weeks. Equal
// answers give that answer, and an empty map gives 0. On a disagreement the course's own value is
// the arbiter: two resources giving 5 and 5 yield 5, while 5 and 7 yield what AValeurCours
// returns.
template <class V, class C>
uint32_t TRequetesCoursDEleve::ValeurPourEleve(uint32_t ACours, uint32_t AEleve,
                                               TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
                                               bool AToutesComparees, V AValeur,
                                               C AValeurCours) const {
    TDomaineParRessource ressources;
    bool chevauchement = false;
    RessourcesDEleveDansCours(TypeDateEffet::MakeAnnuel, ACours, AEleve, ADomaine, AOption, false,
                              false, ressources, chevauchement);
    QList<TypeGenreRessourceEtNumero> cles = ressources.keys();
    // By (genre, number), not the hash's order: the answer must not change from run to run.
    std::sort(cles.begin(), cles.end());
    uint32_t resultat = 0;
    // The first key only seeds the result, and a 0 is compared like other values, so 0 followed by
    // 5 is a disagreement.
    for (qsizetype i = 0; i < cles.size(); ++i) {
        const uint32_t v = AValeur(cles[i], ressources.value(cles[i]));
        if (i == 0) {
            resultat = v;
        } else if (v != resultat) {
            // Without AToutesComparees the first difference settles the answer. With it the walk
            // goes on: 3 then 4 leaves 3 when the course has no value of its own, whereas an own
            // value of 9 replaces the 3 and the later answers are compared with 9.
            if (!AToutesComparees) return AValeurCours();
            // The site: without one of the course's own, the current answer stays.
            if (const uint32_t propre = AValeurCours()) resultat = propre;
        }
    }
    return resultat;
}

// When no resource of the pupil gives a subject and AAvecPresences is set, attendance decides. For
// the weeks of ADomaine the course's place is turned into a place of the year, and the first week
// whose list of pupils holds AEleve gives the course's own subject. If there is no such week the
// answer is 0.
uint32_t TRequetesCoursDEleve::MatiereDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                       TypeDomaine ADomaine,
                                                       TypeOptionElevesGAEV AOption,
                                                       bool AAvecPresences) const {
    uint32_t matiere = ValeurPourEleve(
        ACours, AEleve, ADomaine, AOption, false,
        [&](TypeGenreRessourceEtNumero ARessource, TypeDomaine ASemaines) {
            return F.CoursDeRessource.MatiereDeRessourceDansCours(
                TypeDateEffet::MakeAnnuel, ACours, ARessource.Genre, ARessource.Numero, ASemaines);
        },
        [&] { return F.Cours.GetExistant(ACours).NumeroMatiere; });
    if (matiere || !AAvecPresences || !F.Cours.Get(ACours)) return matiere;
    const int32_t place = int32_t(F.Cours.GetPlace(ACours));
    TCardinalDynArray presents;
    for (uint32_t w = 1; w <= 62; ++w) {
        if (!ADomaine.Contient(w)) continue;
        F.Presences.ElevesDuCoursALaPlace(presents, ACours,
                                          F.Places.PlaceAnnuelleDePlace(place, int32_t(w)));
        if (presents.contains(AEleve)) return F.Cours.Get(ACours)->NumeroMatiere;
    }
    return 0;
}

uint32_t TRequetesCoursDEleve::PonderationDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                           TypeDomaine ADomaine,
                                                           TypeOptionElevesGAEV AOption) const {
    return ValeurPourEleve(
        ACours, AEleve, ADomaine, AOption, false,
        [&](TypeGenreRessourceEtNumero ARessource, TypeDomaine ASemaines) {
            return F.CoursDeRessource.PonderationDeRessourceDansCours(
                TypeDateEffet::MakeAnnuel, ACours, ARessource.Genre, ARessource.Numero, ASemaines);
        },
        [&] { return F.Cours.GetExistant(ACours).NumeroPonderation; });
}

// ASansAlternanceImplicite acts on the value read for a resource, where an implicit alternance
// becomes 0. The course's own number, returned when two resources disagree, does not go through
// that filter.
uint32_t TRequetesCoursDEleve::AlternanceDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                          TypeDomaine ADomaine,
                                                          bool ASansAlternanceImplicite,
                                                          TypeOptionElevesGAEV AOption) const {
    return ValeurPourEleve(
        ACours, AEleve, ADomaine, AOption, false,
        [&](TypeGenreRessourceEtNumero ARessource, TypeDomaine ASemaines) {
            return F.CoursDeRessource.AlternanceDeRessourceDansCours(
                TypeDateEffet::MakeAnnuel, ACours, ARessource.Genre, ARessource.Numero, ASemaines,
                ASansAlternanceImplicite);
        },
        [&] { return F.Cours.GetExistant(ACours).NumeroAlternance; });
}

// Passes true for AToutesComparees, unlike the three methods above, so differing sites do not end
// the comparison.
uint32_t TRequetesCoursDEleve::SiteDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                    TypeDomaine ADomaine,
                                                    TypeOptionElevesGAEV AOption) const {
    return ValeurPourEleve(
        ACours, AEleve, ADomaine, AOption, true,
        [&](TypeGenreRessourceEtNumero ARessource, TypeDomaine ASemaines) {
            return F.CoursDeRessource.SiteDeRessourceDansCours(
                TypeDateEffet::MakeAnnuel, ACours, ARessource.Genre, ARessource.Numero, ASemaines);
        },
        [&]() -> uint32_t {
            // The course's own site comes first, then the first room over ADomaine that has one.
            // Returning 0 tells ValeurPourEleve to keep the answer it already holds.
            if (const uint32_t site = F.Cours.GetExistant(ACours).NumeroSite) return site;
            for (const uint32_t salle :
                 F.RelationsCours.RessourcesDuCours(ACours, G::Salle, ADomaine, false, true))
                if (const TypeSalle *r = F.Salles.Get(salle); r && r->NumeroSite)
                    return r->NumeroSite;
            return 0;
        });
}

// Adds up the weighted duration of the resource's normal courses over the weeks the pupil spends
// in it. ASemainesCours remembers, course by course, the weeks taken by earlier calls, and only
// the remainder is used here. If a former call took weeks 1 to 10 of a course and this one covers
// 5 to 20, weeks 11 to 20 are left.
double TRequetesCoursDEleve::DureePondereeEleveDansCoursDeRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
    TypeParentesCours AParentesExclues, TDomaineParCardinal &ASemainesCours,
    uint32_t AAlternance) const {
    const TypeListeIntervalDatetime periodes = F.DatesCycles.IntervallesDuDomaine(ADomaine);
    TypeDomaine semaines = F.Eleves.DomaineDEleveDansRessourceSurIntervalles(
        AEleve, AGenre, ANumero, periodes.Items(), true, GAEV_SansImportance);
    // A pupil there all year counts every week, those outside the calendar too.
    if (semaines == F.Domaines.DomaineAnnee()) semaines = DomainePlein;
    if (semaines.EstVide()) return 0;
    double total = 0;
    for (const uint32_t c :
         F.RelationsCours.CoursDeRessource(AGenre, ANumero, TypeEnsembleStatut{EnseignementNormal},
                                           semaines, AParentesExclues, false)) {
        const TypeDomaine reste = semaines - ASemainesCours.GetDomaine(c);
        if (reste.EstVide()) continue;
        // The factor 24 turns a length in days into hours: 0.0625 of a day is 1.5 hours.
        const double heures = F.Grille.DureeDePlaces(F.Cours.Get(c)->Duree) * 24;
        total += F.CoursDeRessource.DureePondereeDeRessourceDansCours(
            TypeDateEffet::MakeAnnuel, c, AGenre, ANumero, heures, ADomaine, reste, AAlternance);
        ASemainesCours.AddDomaine(c, reste);
    }
    return total;
}

// The map of weeks is shared by the whole loop, so a course reached through two associated
// resources does not count twice for the same weeks. The order of RessourcesAssociees therefore
// decides which of the two a shared week goes to.
double TRequetesCoursDEleve::DureePondereeEleveDansSesCours(
    uint32_t AEleve, std::span<const TypeGenreRessourceEtNumero> ARessources,
    std::span<const uint32_t> AClassesADetailler, TypeDomaine ADomaine,
    TypeParentesCours AParentesExclues, uint32_t AAlternance) const {
    TDomaineParCardinal semaines(300);
    double total = 0;
    for (const TypeGenreRessourceEtNumero &a : RessourcesAssociees(ARessources, AClassesADetailler))
        total += DureePondereeEleveDansCoursDeRessource(AEleve, a.Genre, a.Numero, ADomaine,
                                                        AParentesExclues, semaines, AAlternance);
    return total;
}
