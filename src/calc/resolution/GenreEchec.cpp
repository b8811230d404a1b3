/*
 * Looks for a proof that a course cannot be placed on a set of weeks and records the kind of
 * failure on the course. DeterminerRaisonEchec chooses the weeks, either the whole domain or one
 * calendar period after another, and hands them to ChercherRaisonEchec. That function first
 * narrows the domain, then tests resources, free ranges, subject rules and guaranteed free time in
 * a fixed order, stopping at the first failure. The range tests share one TRecherchePlace built on
 * the narrowed domain, so the narrowing has to come first. Passing does not prove that a place
 * exists, only that no test ruled it out.
 */
#include "calc/resolution/GenreEchec.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/AssouplissementsSeuils.h"
#include "calc/contraintes/DefViolations.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/occupations/TavAnnuel.h"
#include "calc/resolution/RecherchePlace.h"

#include "school/base/BaseViVur.h"
#include "school/classes/ContraintesRessources.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/horaires/Recreation.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

// The switch has no default label, so a compiler can warn when a new enumerator gets no text here.
QString LibelleRaisonEchec(TypeRaisonEchec ARaison) {
    switch (ARaison) {
    case DomaineCloture:
        return QStringLiteral("Le cours est défini par une ou plusieurs périodes clôturées");
    case PasDePlace:
        return QStringLiteral("Les ressources du cours n'ont pas assez de plages libres communes.");
    case PlageTropPetite:
        return QStringLiteral("Les indisponibilités du cours et de ses ressources n'offrent pas de "
                              "plage libre assez grande.");
    case TropCoursMM:
        return QStringLiteral(
            "Les incompatibilités de la matière ne permettent pas le placement du cours.");
    case TropDureeCoursMM:
        return QStringLiteral(
            "Les maxima horaires de la matière ne permettent pas le placement du cours.");
    case PlageAvecInterclasse:
        return QStringLiteral(
            "Le respect des récréations est incompatible avec la durée du cours.");
    case PasDePlaceAvecPlagesLibres:
        return QStringLiteral("Les Plages Libres Garanties des professeurs sont incompatibles avec "
                              "le nombre d'heures de cours prévues.");
    case PlageAvecDP:
        return QStringLiteral(
            "Le respect des horaires de la demi-pension n'est pas compatible avec "
            "la durée du cours.");
    case AucuneSolution:
        return QStringLiteral(" Ce cours ne peut être placé dans l'emploi du temps, toutes les "
                              "possibilités ont été explorées.");
    case QuinzaineCoursFilsIncompatibleDomaine:
        return QStringLiteral(
            "La période du cours est incompatible avec la quinzaine d'une de ses séances.");
    case Indetermine:
    case PasEnEchec: break;
    }
    return {};
}

namespace {

// A start open on the week kind's weeks: the every-week ones for a weekly course, else week
// A, or week B when impossible there.
bool DebutOuvert(const TRecherchePlace &ARecherche, const TypeCours &ACours, TypeDomaine AA,
                 TypeDomaine AB, TypeDomaine AH, uint32_t AJour, uint32_t APlace) {
    if (ACours.Periode == TypeGenrePeriode::SemaineAB)
        return !ARecherche.GetPlaceImpossible(AH, AJour, APlace);
    return !ARecherche.GetPlaceImpossible(AA, AJour, APlace) ||
           !ARecherche.GetPlaceImpossible(AB, AJour, APlace);
}

enum class TypeFormePlage { Simple, Recreations, DemiPension };

// The range test in one of its forms: true when some start is acceptable.
bool PlageTrouvee(TBaseViVur &ABase, const TRecherchePlace &ARecherche, const TypeCours &ACours,
                  TypeDomaine AD, TypeFormePlage AForme) {
    TParametresAnnee &annee = *ABase.ParametresAnnee;
    TParametresGrille &grille = *ABase.ParametresGrille;
    const TypeDomaine a = AD * annee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine b = AD * annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    const TypeDomaine h = AD * annee.GetDomaineFrequence(TypeFrequencePlace::H);
    const uint32_t ppj = ARecherche.NombrePlaces();
    // Filled only for the Recreations form. While it is empty, horsRecreation accepts every start,
    // which is how the other two forms ignore the breaks.
    TCardinalDynArray recreations;
    if (AForme == TypeFormePlage::Recreations)
        for (uint32_t n : ABase.XiRecreation->TousLesNumeros())
            if (const TypeRecreation *r = ABase.XiRecreation->Get(n); r && r->Active)
                recreations.append(r->Place);
    // A break sits on the boundary before place r: the course may touch it but not straddle it.
    // With a break at 4 and a duration of 2, starts 2 and 4 pass, while start 3 fails because 3 is
    // below 4 and 3 + 2 is past it.
    auto horsRecreation = [&](uint32_t p) {
        for (uint32_t r : recreations)
            if (!(p >= r || p + ACours.Duree <= r)) return false;
        return true;
    };
    // On a day of half board, the course keeps clear of the lunch window.
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    auto horsDemiPension = [&](uint32_t AJour, uint32_t p) {
        if (AForme != TypeFormePlage::DemiPension ||
            !ABase.XiJourDeCycle->ConcerneParDemiPension(int32_t(AJour)))
            return true;
        return p > debutDP || p + ACours.Duree < finDP;
    };
    for (uint32_t j = 0; j < ARecherche.NombreJours(); ++j)
        for (uint32_t p = 0; p < ppj; ++p)
            if (DebutOuvert(ARecherche, ACours, a, b, h, j, p) && horsRecreation(p) &&
                horsDemiPension(j, p))
                return true;
    if (ACours.Periode != TypeGenrePeriode::SemaineAB || ACours.Parente == CoursPere)
        for (uint32_t j = 0; j < ARecherche.NombreJours(); ++j)
            for (uint32_t p = 0; p < ppj; ++p)
                if (!ARecherche.GetPlaceImpossible(b, j, p) && horsRecreation(p)) return true;
    return false;
}

// Whether the half-board form can find anything: not when the course fits beside the
// active services whatever the day, nor when some day has none of its teachers, classes or
// parts (through their class) taking half board.
bool DemiPensionAVerifier(TBaseViVur &ABase, const TypeCours &ACours, uint32_t ANumeroCours,
                          uint32_t AJours, TypeDomaine AD) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    // The active services are combined into the latest start and the earliest end: services 4 to 6
    // and 5 to 7 give premier 5 and dernier 6. With no active service the bounds stay 0 and ppj,
    // and the test after the loop returns false for a course of at least one place.
    uint32_t premier = 0, dernier = ppj;
    bool actif = false;
    for (int32_t s = 0; s < 4; ++s) {
        if (!grille.GetServiceDemiPensionActif(s)) continue;
        const uint32_t debut = grille.GetDebutServiceDemiPension(s);
        const uint32_t fin = grille.GetFinServiceDemiPension(s);
        premier = actif ? std::max(premier, debut) : debut;
        dernier = actif ? std::min(dernier, fin) : fin;
        actif = true;
    }
    if (ACours.Duree > premier && dernier + ACours.Duree > ppj) return false;
    // A day stays true until a teacher or class of the course is found to have a half-board
    // relation on it. One day still true at the end is enough to skip the half-board range test.
    std::vector<bool> jourLibre(AJours, true);
    for (uint32_t rel :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANumeroCours, AD)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        TypeGenreRessource genre = r.GenreRessource;
        uint32_t numero = r.NumeroRessource;
        // The lookup below is made by class, so a part is replaced by its class first. This has to
        // precede the filter on kinds, which would otherwise drop the part.
        if (genre == TypeGenreRessource::PartieDivision) {
            genre = TypeGenreRessource::Classe;
            numero = ABase.XiPartieDeClasse->GetExistant(numero).NumeroClasse;
        }
        if (genre != TypeGenreRessource::Professeur && genre != TypeGenreRessource::Classe)
            continue;
        for (uint32_t j = 0; j < AJours; ++j)
            if (ABase.XiRelationRessourceJourDemiPension->NumeroDeRelation(
                    genre, numero, ABase.XiJourDeCycle->NumeroDIndice(int32_t(j))))
                jourLibre[j] = false;
    }
    for (bool libre : jourLibre)
        if (libre) return false;
    return true;
}

// The places of subject AMatiere per (cycle, day) that placed courses of the resource hold
// over ADomaine: one per place covered, the course tried left out.
std::map<std::pair<uint32_t, uint32_t>, int32_t>
OccupationMatiere(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AMatiere,
                  uint32_t ACoursEvalue, TypeDomaine ADomaine) {
    std::map<std::pair<uint32_t, uint32_t>, int32_t> r;
    const uint32_t ppj = std::max<uint32_t>(ABase.ParametresGrille->GetPlacesParJour(), 1);
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource l = ABase.XiRelationCoursRessource->GetExistant(rel);
        const TypeCours c = ABase.XiCours->GetExistant(l.NumeroCours);
        // A father is skipped and its children are counted individually, each with its own
        // subject, so the same places are not counted twice. Only a course in state Pose or Impose
        // takes room.
        if (l.NumeroCours == ACoursEvalue || c.Parente == CoursPere ||
            c.NumeroMatiere != AMatiere || (c.Etat != Pose && c.Etat != Impose))
            continue;
        uint32_t place = c.Place;
        // A child's Place is an offset from its father's start, so it has a meaning only once the
        // father is placed too. Offset 2 under a father at 20 gives place 22.
        if (c.Parente == CoursFils) {
            const TypeCours pere = ABase.XiCours->GetExistant(c.NumeroCoursPere);
            if (pere.Etat != Pose && pere.Etat != Impose) continue;
            place += pere.Place;
        }
        // Only cycles common to the relation, the course and the requested domain count. With 10
        // places per day, a course at 23 lasting 2 covers 23 and 24, both on day 2, and adds 2 to
        // that day in each such cycle.
        const TypeDomaine d = l.DomaineRelation * c.DomaineCours * ADomaine;
        for (uint32_t cycle = 1; cycle <= 62; ++cycle)
            if (d.Contient(cycle))
                for (uint32_t p = place; p < place + c.Duree; ++p) ++r[{cycle, p / ppj}];
    }
    return r;
}

// The relaxations are in force for the run: violations active, the base's set of
// relaxations active, and not the listing of a course's solutions.
bool AssouplissementsEnVigueur(TBaseViVur &ABase) {
    if (MarqueurCalcul == 3 || !ABase.ParametresCalculateur->GetViolationsActives()) return false;
    // MargeMatiere and TestPlagesLibres dereference the set without a null test of their own,
    // relying on this function having returned true just before.
    const TJeuDAssouplissements *jeu = JeuDAssouplissements(ABase);
    return jeu && jeu->JeuActif;
}

// The margin the subject relaxation of ADiagnostic gives the class for the subject while
// the relaxations are in force: its Seuil1 when it is active and the user allowed it for
// (class, subject), else 0.
int64_t MargeMatiere(TBaseViVur &ABase, TypeDiagnostic ADiagnostic, uint32_t AClasse,
                     uint32_t AMatiere, TypeDomaine ADomaine) {
    if (!AssouplissementsEnVigueur(ABase)) return 0;
    const auto *a = dynamic_cast<const TAssouplissementMatieres *>(
        JeuDAssouplissements(ABase)->Element(ADiagnostic, TypeGenreRessource::Classe, ADomaine));
    if (!a || !a->Actif() || !a->PourMatiere(TypeGenreRessource::Classe, AClasse, AMatiere))
        return 0;
    return ABase.ParametresCalculateur->GetAssouplissementSeuil1(a->Genre());
}

// The subject test of one course: for each class or part of it, the days it can still take
// and, per cycle, the room left by the daily maximum of its subject, or, without one, a day
// free of the subject when the subject may not come twice a day.
bool TestMatieres(TBaseViVur &ABase, uint32_t ACours, TypeDomaine AD, TypeRaisonEchec &ARaison) {
    const TypeCours cours = ABase.XiCours->GetExistant(ACours);
    const uint32_t m = cours.NumeroMatiere;
    if (!m) return false;
    const bool hebdomadaire = cours.Periode == TypeGenrePeriode::SemaineAB;
    const TXiContrainteMatiereClasse &regles = *ABase.XiContrainteMatiereClasse;
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, AD)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        if (r.GenreRessource != TypeGenreRessource::Classe &&
            r.GenreRessource != TypeGenreRessource::PartieDivision)
            continue;
        const TypeDomaine d = r.DomaineRelation * AD;
        if (d.EstVide()) continue;
        // The subject rules are looked up by class, so a part is judged by the rules of its class,
        // while its occupation is still read from the part itself.
        const uint32_t classe =
            r.GenreRessource == TypeGenreRessource::Classe
                ? r.NumeroRessource
                : ABase.XiPartieDeClasse->GetExistant(r.NumeroRessource).NumeroClasse;
        const std::unique_ptr<TTableauDomaine> jours =
            ChercherJoursPossibles(ABase, ACours, classe, d);
        auto occupation =
            OccupationMatiere(ABase, r.GenreRessource, r.NumeroRessource, m, ACours, d);
        // A course given to the whole class also occupies the part, so both are summed per cycle
        // and day: 2 places held by the part and 1 by the class make 3.
        if (r.GenreRessource == TypeGenreRessource::PartieDivision)
            for (const auto &[cle, n] :
                 OccupationMatiere(ABase, TypeGenreRessource::Classe, classe, m, ACours, d))
                occupation[cle] += n;
        auto maximum = [&](TypeIncompatibiliteMatiereClasse AGenre) -> int64_t {
            const uint32_t n = regles.NumeroDeContrainte(classe, m, m, AGenre);
            return n ? int64_t(regles.GetExistant(n).MaxHeures) : -1;
        };
        const int64_t journee = maximum(MaxHJournee), demi = maximum(MaxHDemiJournee);
        int64_t max = -1;
        if (journee >= 0) max = journee;
        // -1 means no rule, as distinct from a real maximum of 0. A half-day maximum is doubled
        // into a daily one and the stricter wins: a daily 4 with a half-day 1 gives min(4, 2) = 2.
        // The margin is added afterwards and only to an existing maximum, since adding it to -1
        // would invent a limit.
        if (demi >= 0) max = max < 0 ? 2 * demi : std::min(max, 2 * demi);
        if (max >= 0) max += MargeMatiere(ABase, DiagMaximumHoraireMatiereJourneeAB, classe, m, d);
        // A relaxed once-a-day rule no longer rules a second course of the day out.
        const bool uneFoisParJour =
            (regles.ExisteContrainte(classe, m, m, MemeJournee) ||
             regles.ExisteContrainte(classe, m, m, DeuxJours)) &&
            MargeMatiere(ABase, DiagMatieresIncompatiblesJournee, classe, m, d) == 0;
        if (max < 0 && !uneFoisParJour) continue;
        int32_t cyclesEnDefaut = 0, cycles = 0;
        for (uint32_t cycle = 1; cycle <= 62; ++cycle) {
            if (!d.Contient(cycle)) continue;
            ++cycles;
            int64_t reste = 0;
            bool jourLibre = false;
            for (int32_t j = 0; j < jours->Count(); ++j) {
                if (!jours->Present(j, cycle)) continue;
                const auto it = occupation.find({cycle, uint32_t(j)});
                const int32_t occupe = it == occupation.end() ? 0 : it->second;
                // A day over its limit counts as 0 instead of cancelling room elsewhere. With max
                // at 4 and two days holding 3 and 5, reste is 1 + 0, too little for a duration of
                // 2.
                reste += std::max<int64_t>(max - occupe, 0);
                jourLibre = jourLibre || occupe == 0;
            }
            // A maximum takes precedence over the once-a-day rule: jourLibre decides only when max
            // is -1. The room is a total over the days, so having enough of it is necessary for
            // placing the course but does not prove that one day can hold it.
            if (max >= 0 ? reste < int64_t(cours.Duree) : !jourLibre) ++cyclesEnDefaut;
        }
        // One bad cycle refuses a weekly course, which needs them all; another course is refused
        // only when every cycle fails. The cycles > 0 test keeps 0 == 0 from counting as a failure
        // when no cycle was examined.
        if (hebdomadaire ? cyclesEnDefaut > 0 : (cycles > 0 && cyclesEnDefaut == cycles)) {
            ARaison = max >= 0 ? TropDureeCoursMM : TropCoursMM;
            return true;
        }
    }
    return false;
}

// The guaranteed free ranges of the course's teachers: per cycle, each teacher's free places
// of the day zones (morning, midday, afternoon), less the days and half-days the teacher is
// owed (the emptiest ones), must still hold the course (twice for a weekly one).
bool TestPlagesLibres(TBaseViVur &ABase, uint32_t ACours, TypeDomaine AD) {
    const TypeCours cours = ABase.XiCours->GetExistant(ACours);
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    const uint32_t jours = std::min<uint32_t>(grille.GetJoursOuvresParCycle(), 21);
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    // Caps the midday places counted per day at the lunch window less the length of service 0. A
    // window of 4 to 8 with a service of 4 to 6 leaves 4 - 2 = 2. Without half board the cap is a
    // whole day and limits nothing.
    int64_t maxMidi = int64_t(ppj);
    if (grille.GetActivationDemiPension())
        maxMidi = int64_t(finDP) - int64_t(debutDP) -
                  (int64_t(grille.GetFinServiceDemiPension(0)) -
                   int64_t(grille.GetDebutServiceDemiPension(0)));
    const bool enVigueur = AssouplissementsEnVigueur(ABase);
    // Mask of the states that make a place unusable. Hard unavailability is always in it; soft
    // unavailability drops out when its teacher diagnostic is among those not to be applied.
    const uint32_t occupe = ABase.ParametresCalculateur->GetIndispANePasAppliquer().Contient(
                                DiagIndisponibiliteSoupleProf)
                                ? BitIndispoDureTav
                                : (BitIndispoDureTav | BitIndispoSoupleTav);
    const int64_t besoin =
        int64_t(cours.Duree) * (cours.Periode == TypeGenrePeriode::SemaineAB ? 2 : 1);
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, AD)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        if (r.GenreRessource != TypeGenreRessource::Professeur) continue;
        const TypeContraintesRessource k = ABase.RequetesContraintes->ContraintesDeRessource(
            TypeGenreRessource::Professeur, r.NumeroRessource);
        int64_t j = k.JoursLibresGarantis;
        // h counts every owed half-day, a whole day being two. Taking the margin off both j and h
        // turns relaxed days into half-days: 2 days owed with a margin of 1 give j = 1 and h = 3,
        // so one day and h - 2 * j = 1 half-day remain reserved.
        int64_t h = int64_t(k.DemiJoursLibresGarantis) + 2 * j;
        if (enVigueur)
            if (const TAssouplissement *a = JeuDAssouplissements(ABase)->Element(
                    DiagPlageHoraireGarantie, TypeGenreRessource::Professeur, AD);
                a && a->Actif()) {
                const int64_t marge =
                    ABase.ParametresCalculateur->GetAssouplissementSeuil1(a->Genre());
                j -= marge;
                h -= marge;
            }
        // A teacher owed nothing is skipped without counting free places. The clamp on j matters
        // when the margin exceeds the days: 0 days, 3 half-days and a margin of 1 give j = -1 and
        // h = 2, and without it h - 2 * j would reserve 4 half-days instead of 2.
        if (h < 1) continue;
        if (j < 0) j = 0;
        TTavAnnuelRessource tav(ABase, false);
        tav.AjouterRessourceNumeroDuGenre(TypeGenreRessource::Professeur, r.NumeroRessource, false,
                                          AD, 0, false, 0);
        int64_t reste = 0;
        for (int32_t cycle = 1; cycle < NombreCyclesTavAnnuel; ++cycle) {
            if (!AD.Contient(uint32_t(cycle))) continue;
            // Free places per day: morning, midday, afternoon.
            std::vector<std::array<int64_t, 3>> libres(jours, {0, 0, 0});
            for (uint32_t d = 0; d < jours; ++d) {
                for (uint32_t p = 0; p < ppj; ++p) {
                    // Availability is indexed by place within the cycle, but the zone depends on
                    // the place within the day. With lunch from 4 to 6, places 0 to 3 are morning,
                    // 4 and 5 midday, and 6 onwards afternoon.
                    const uint32_t place = d * ppj + p;
                    if ((tav.GetDisponibilite(cycle, place) & occupe) ||
                        tav.GetNumeroCours(cycle, place) != 0)
                        continue;
                    if (ABase.XiJourDeCycle->EstDemiJourneeLibre(
                            ABase.RequetesPlaces->DemiJourneeDePlace(int32_t(place)), int32_t(d)))
                        continue;
                    ++libres[d][p < debutDP ? 0 : (p < finDP ? 1 : 2)];
                }
                // The cap applies to the day's finished midday count. The max with 0 covers a
                // service longer than the lunch window, where maxMidi is negative.
                libres[d][1] = std::min(libres[d][1], std::max<int64_t>(maxMidi, 0));
            }
            // The owed days are the emptiest whole days, the owed half-days the emptiest
            // mornings or afternoons of the days left.
            std::vector<bool> jourPris(jours, false);
            // Giving up the emptiest day costs the fewest free places at each step, which favours
            // the course. On a tie the strict comparison keeps the earliest day, and the loop ends
            // early if more days are owed than exist.
            for (int64_t n = 0; n < j; ++n) {
                int32_t pire = -1;
                for (uint32_t d = 0; d < jours; ++d)
                    if (!jourPris[d] &&
                        (pire < 0 || libres[d][0] + libres[d][1] + libres[d][2] <
                                         libres[size_t(pire)][0] + libres[size_t(pire)][1] +
                                             libres[size_t(pire)][2]))
                        pire = int32_t(d);
                if (pire < 0) break;
                jourPris[size_t(pire)] = true;
            }
            std::vector<std::array<bool, 2>> demiPris(jours, {false, false});
            // 2 * z reaches columns 0 and 2 of libres, so midday is never given up as part of a
            // half-day. Days already taken whole are excluded, hence this loop follows the
            // previous one. With mornings of 3 and 1 and afternoons of 2 and 4, the second day's
            // morning goes first.
            for (int64_t n = 0; n < h - 2 * j; ++n) {
                int32_t pireJour = -1, pireZone = 0;
                for (uint32_t d = 0; d < jours; ++d)
                    for (int32_t z : {0, 1})
                        if (!jourPris[d] && !demiPris[d][size_t(z)] &&
                            (pireJour < 0 || libres[d][size_t(2 * z)] <
                                                 libres[size_t(pireJour)][size_t(2 * pireZone)])) {
                            pireJour = int32_t(d);
                            pireZone = z;
                        }
                if (pireJour < 0) break;
                demiPris[size_t(pireJour)][size_t(pireZone)] = true;
            }
            for (uint32_t d = 0; d < jours; ++d) {
                if (jourPris[d]) continue;
                reste += libres[d][1];
                if (!demiPris[d][0]) reste += libres[d][0];
                if (!demiPris[d][1]) reste += libres[d][2];
            }
        }
        // reste has been summed over all the cycles of AD, and one teacher short of room is enough
        // to refuse the course.
        if (reste < besoin) return true;
    }
    return false;
}

} // namespace

// ADomaine is assigned only on success, with the weeks that survived the narrowing. ARaison is
// reset first and set only by a failure, so success leaves Indetermine, which
// DeterminerRaisonEchec relies on. When several tests would fail, their order decides which kind
// is reported, so moving one changes the result shown.
bool ChercherRaisonEchec(TBaseViVur &ABase, const TypeDateEffet &, uint32_t ANumeroCours,
                         TypeDomaine &ADomaine, TypeRaisonEchec &ARaison) {
    ARaison = Indetermine;
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    TypeDomaine d =
        DomainesPourCalcul(ABase).DomainePourEvaluationCours(ANumeroCours, ADomaine, true);
    TParametresGrille &grille = *ABase.ParametresGrille;

    // Closed periods: a course that cannot be split fails on any closed week it needs, one
    // that can only when all its weeks are closed; otherwise it loses the closed weeks.
    const TypeDomaine x = d * cours.DomainePotentiel;
    if (!x.EstVide()) {
        const TypeDomaine clos =
            ABase.RequetesDomaines->DomaineClotureCalendrier(cours.NumeroCalendrier);
        // With weeks 1 to 4 needed and week 3 closed, a course that cannot be split fails because
        // x * clos is not empty, while one that can goes on with weeks 1, 2 and 4. Past this test
        // d is also limited to the course's potential weeks.
        if (cours.Fractionnable ? (x - clos).EstVide() : !(x * clos).EstVide()) {
            ARaison = DomaineCloture;
            return false;
        }
        d = x - clos;
    }

    // A father held every week whose weeks leave a child of one fortnight none of its own.
    if (!ABase.RequetesCours->ResiduIlliciteDuPere(ANumeroCours, d).EstVide()) {
        ARaison = QuinzaineCoursFilsIncompatibleDomaine;
        return false;
    }

    // Full resources, unless they have several occurrences at once.
    const TypeDiagnostics ignores = ABase.ParametresCalculateur->GetIndispANePasAppliquer();
    for (uint32_t rel :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANumeroCours, d)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        const TypeDomaine dr = r.DomaineRelation * d;
        if (dr.EstVide() || r.GenreRessource == TypeGenreRessource::Groupe) continue;
        if (r.GenreRessource == TypeGenreRessource::Salle &&
            ABase.XiSalle->GetNombreDOccurences(r.NumeroRessource) > 1)
            continue;
        const int32_t mode =
            ignores.Contient(DiagnosticIndisponibiliteSouple(r.GenreRessource)) ? 7 : 6;
        // The rate covers only the weeks the relation shares with d. Just a full resource proves
        // the failure; a nearly full one is left to the later tests.
        if (TauxOccupationRessource(ABase, r.GenreRessource, r.NumeroRessource, mode, dr) >= 100) {
            ARaison = PasDePlace;
            return false;
        }
    }

    const TRecherchePlace recherche(ABase, grille.GetPlacesParJour(),
                                    grille.GetJoursOuvresParCycle(), d, ANumeroCours, false, true);
    // The plain form has to run before the other two. Since some start is then known to be open, a
    // later failure can be put down to the breaks or to half board rather than to the size of the
    // ranges.
    if (!PlageTrouvee(ABase, recherche, cours, recherche.DomaineRecherche(),
                      TypeFormePlage::Simple)) {
        ARaison = PlageTropPetite;
        return false;
    }
    bool echecMatiere = false;
    if (cours.Parente == CoursPere) {
        // The short circuit stops at the first child that fails, so ARaison keeps that child's
        // kind and no later child overwrites it.
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(ANumeroCours))
            echecMatiere = echecMatiere || TestMatieres(ABase, fils, d, ARaison);
    } else {
        echecMatiere = TestMatieres(ABase, ANumeroCours, d, ARaison);
    }
    if (echecMatiere) return false;
    // Breaks rule a course out only if it has AvecInterClasse set and the relaxations are not in
    // force.
    if (!AssouplissementsEnVigueur(ABase) && cours.AvecInterClasse && cours.Parente != CoursPere &&
        !PlageTrouvee(ABase, recherche, cours, recherche.DomaineRecherche(),
                      TypeFormePlage::Recreations)) {
        ARaison = PlageAvecInterclasse;
        return false;
    }
    // A father is tested through its children.
    bool echecPlages = false;
    if (cours.Parente == CoursPere) {
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(ANumeroCours))
            echecPlages = echecPlages || TestPlagesLibres(ABase, fils, d);
    } else {
        echecPlages = TestPlagesLibres(ABase, ANumeroCours, d);
    }
    if (echecPlages) {
        ARaison = PasDePlaceAvecPlagesLibres;
        return false;
    }
    // DemiPensionAVerifier stands before the scan so that the scan runs only when every day has
    // some teacher or class of the course at half board.
    if (grille.GetActivationDemiPension() && cours.Parente != CoursPere &&
        DemiPensionAVerifier(ABase, cours, ANumeroCours, recherche.NombreJours(), d) &&
        !PlageTrouvee(ABase, recherche, cours, recherche.DomaineRecherche(),
                      TypeFormePlage::DemiPension)) {
        ARaison = PlageAvecDP;
        return false;
    }
    ADomaine = d;
    return true;
}

// ADomaine is both input and output: it may come back narrowed to the weeks that passed or, after
// a period search that failed, to the last period examined. Every path, the empty domain included,
// reaches the single store at the end.
bool DeterminerRaisonEchec(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                           uint32_t ANumeroCours, TypeDomaine &ADomaine, bool AFractionner) {
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    TypeRaisonEchec raison = Indetermine;
    bool resultat = false;
    if (ADomaine.EstVide()) {
        raison = DomaineCloture;
    } else if (!cours.Fractionnable &&
               (!AFractionner || ABase.RequetesDomaines->DomaineDePeriodesCalendrier(
                                     ADomaine, cours.NumeroCalendrier) == DomaineComplet)) {
        resultat = ChercherRaisonEchec(ABase, ADateEffet, ANumeroCours, ADomaine, raison);
    } else {
        // Period by period: the course may be split over the periods of its calendar, and is
        // worth trying as soon as one of them can take it. One that cannot be split may only
        // take a period that is the whole domain.
        TypeListeDomaine periodes;
        ABase.RequetesAlternance->DomainesDesPeriodesDuCours(periodes, ANumeroCours, true,
                                                             ADomaine);
        bool examine = false;
        TypeDomaine dernier = ADomaine;
        // The loop stops at the first period that passes. With weeks 1 to 30 in three periods of
        // 10, a failure on the first and a pass on the second leave ADomaine within 11 to 20, and
        // the third is not examined. If all fail, raison is that of the last one examined, because
        // each call resets it.
        for (int32_t i = 0; i < periodes.Count() && !resultat; ++i) {
            const TypeDomaine periode = periodes.GetVal(i);
            if ((!cours.Fractionnable && periode != ADomaine) || periode.EstDisjoint(ADomaine))
                continue;
            examine = true;
            dernier = periode * ADomaine;
            resultat = ChercherRaisonEchec(ABase, ADateEffet, ANumeroCours, dernier, raison);
        }
        // No period to examine would refuse the course without a reason: it is searched on
        // the whole domain instead.
        if (examine)
            ADomaine = dernier;
        else
            resultat = ChercherRaisonEchec(ABase, ADateEffet, ANumeroCours, ADomaine, raison);
    }
    // cours was copied on entry, so the state tested is the one from before the tests. A course
    // already EnEchec that passes keeps Indetermine, and a failure kind is not replaced because
    // resultat is then false.
    if (resultat && raison == Indetermine && cours.Etat != EnEchec) raison = PasEnEchec;
    AccesServiceCours(ABase)->StockerRaisonEchec(ANumeroCours, raison);
    return resultat;
}
