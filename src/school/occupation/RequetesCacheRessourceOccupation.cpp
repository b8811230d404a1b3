/*
 * Computes teaching hours, weighted hours, placed durations per week and absence half-days for a
 * resource, and keeps them in FInfos until something makes them stale. A request first checks that
 * the row exists, then answers from the entry if InfosCalculees flags the kind; otherwise it
 * computes, stores, raises the flag and reports the recalculation to the innermost transaction
 * information. Invalidations mostly lower flags and leave the old numbers in place, so a value
 * must not be read without testing its flag. The transaction informations form a chain headed by
 * FInfosRollback and have to end innermost first.
 */
#include "school/occupation/RequetesCacheRessourceOccupation.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/socle/ChaineRessource.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresRessources.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesNiveau.h"
#include "school/requetes/RequetesProfesseur.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <utility>
#include <vector>

TAV_RESSOURCE(Requetes_CacheRessourceOccupation, RS_ServiceIncompletAbrege, "SI")
TAV_RESSOURCE(Requetes_CacheRessourceOccupation, RS_HeuresSupplementairesAbrege, "HS")

namespace {

using G = TypeGenreRessource;
using TInfos = TypeInfosRessourceOccupationCalcule;

// Durations are fractions of a day, so one hour is 1/24.
constexpr double UneHeure = 1.0 / 24;
// The occupation and placed-duration computations both ask for courses of this status.
const TypeEnsembleStatut StatutsComptes{EnseignementNormal};
// The widest set an invalidation works on: InvaliderGenre ignores any genre outside it.
const TypeGenresRessource GenresCaches{G::Professeur, G::Groupe, G::Classe, G::PartieDivision,
                                       G::Salle};

// An empty set therefore clears everything instead of nothing: a caller that builds its set by
// subtraction must test for empty before invalidating.
bool ToutesLesInfos(TInfos AInfos) { return AInfos.EstVide() || AInfos == TInfos::Plein(); }

bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

// Keeps references to the tables and requests, which must therefore outlive this object.
TRequetesCacheRessourceOccupation::TRequetesCacheRessourceOccupation(
    TXiProfesseur &AProfesseurs, TXiGroupe &AGroupes, TXiClasse &AClasses,
    TXiPartieDeClasse &AParties, TXiSalle &ASalles, TXiCours &ACours,
    TXiRelationCoursRessource &ARelations, TXiRelationProfAHE &AAHE, TXiPonderation &APonderations,
    TXiPeriodeCalendrier &, TRequetesRessource &ARessources, TRequetesAbsenceRessource &AAbsences,
    TRequetesCours &ARequetesCours, TRequetesCoursDeRessource &ACoursDeRessource,
    TRequetesProfesseur &ARequetesProfesseur, TRequetesNiveau &ANiveaux,
    TParametresRessources &AParametresRessources)
    : FProfesseurs(AProfesseurs), FGroupes(AGroupes), FClasses(AClasses), FParties(AParties),
      FSalles(ASalles), FCours(ACours), FRelations(ARelations), FAHE(AAHE),
      FPonderations(APonderations), FRessources(ARessources), FAbsences(AAbsences),
      FRequetesCours(ARequetesCours), FCoursDeRessource(ACoursDeRessource),
      FRequetesProfesseur(ARequetesProfesseur), FNiveaux(ANiveaux),
      FParametresRessources(AParametresRessources) {}

// Walks the whole chain and not just its head, because every level holds its own FCache. A level
// that ends later finds a null pointer and leaves the cache alone.
void TRequetesCacheRessourceOccupation::Destroy() {
    // The informations still pointing here no longer reach the cache.
    for (TInfosRollbackCacheRessourceOccupation *i = FInfosRollback; i; i = i->FPrecedente)
        i->FCache = nullptr;
    FInfosRollback = nullptr;
    FInfos.clear();
    TRequetesViVUR::Destroy();
}

// Asks the table at each call, so a row deleted since its values were cached is noticed at once,
// even though its entry may still sit in FInfos.
bool TRequetesCacheRessourceOccupation::EstRessourceInexistante(
    const TypeGenreRessourceEtNumero &ARessource) const {
    switch (ARessource.Genre) {
    case G::Professeur: return !FProfesseurs.Existe(ARessource.Numero);
    case G::Groupe: return !FGroupes.Existe(ARessource.Numero);
    case G::Classe: return !FClasses.Existe(ARessource.Numero);
    case G::PartieDivision: return !FParties.Existe(ARessource.Numero);
    case G::Salle: return !FSalles.Existe(ARessource.Numero);
    default: return false;
    }
}

// Looks up without inserting, unlike InfosDeRessource. The pointer leads into the hash: use it
// before anything inserts or erases an entry.
const TInfosRessourceOccupation *TRequetesCacheRessourceOccupation::InfosExistantes(
    const TypeGenreRessourceEtNumero &ARessource) const {
    const auto it = FInfos.constFind(ARessource);
    return it == FInfos.constEnd() ? nullptr : &*it;
}

TInfosRessourceOccupation &
TRequetesCacheRessourceOccupation::InfosDeRessource(const TypeGenreRessourceEtNumero &ARessource) {
    // Inserts a default entry when the resource has none, so callers check EstRessourceInexistante
    // first to avoid caching a row that is gone.
    return FInfos[ARessource];
}

void TRequetesCacheRessourceOccupation::DeclarerRecalcul(
    const TypeGenreRessourceEtNumero &ARessource, TInfos AInfos) {
    // Outside a transaction there is nothing to undo, and the recalculation goes unrecorded.
    if (FInfosRollback) FInfosRollback->DeclarerRecalcul(ARessource, AInfos);
}

// --- values ---

TypeDuree
TRequetesCacheRessourceOccupation::CalculerOccupation(const TypeGenreRessourceEtNumero &ARessource,
                                                      TypeInfoRessourceOccupationCalcule AInfo,
                                                      TypeDomaine ADomaine) {
    if (EstRessourceInexistante(ARessource)) return {};
    // This reference into the hash is held through the whole computation and written at the end.
    // Nothing called in between may insert into FInfos, since a rehash would move the entry.
    TInfosRessourceOccupation &infos = InfosDeRessource(ARessource);
    const bool ponderee = AInfo == eIROC_OccupationPonderee;
    // An entry remembers one domain, shared by both occupations. Asking for weeks 1 to 10, then 1
    // to 20, then 1 to 10 again computes three times.
    if (infos.DomaineOccupation != ADomaine) {
        // Both kinds hold the old weeks' values: neither answers for these.
        infos.InfosCalculees.Exclure(eIROC_Occupation);
        infos.InfosCalculees.Exclure(eIROC_OccupationPonderee);
    } else if (infos.InfosCalculees.Contient(AInfo)) {
        return ponderee ? infos.OccupationPonderee : infos.Occupation;
    }
    // The weighted walk yields the plain hours on the way, so both get flagged. A plain request
    // leaves the weighted flag down, as its total was not built.
    TInfos aCalculer{AInfo};
    if (ponderee) aCalculer.Inclure(eIROC_Occupation);
    double occupation = 0, occupationPonderee = 0;

    const TypeDateEffet &annee = TypeDateEffet::MakeAnnuel;
    const TypeListeGenreRessourceEtNumero ressources = FRessources.RessourcesDeRessourceParGenre(
        annee, ARessource.Genre, ARessource.Numero, ARessource.Genre != G::Salle, true, true, true);
    // A course holding two of the listed resources (a room group and one of its rooms)
    // counts once, for the first of them.
    TypeEnsembleCardinal comptes;
    // Passed to each duration call of the loops below, so what it has gathered carries over from
    // one course and one resource to the next.
    TRequetesCoursDeRessource::TypeNumerateursLus numerateurs;
    for (const TypeGenreRessourceEtNumero &r : ressources) {
        // With this setting on, a teacher's weighting depends on all of his courses together (cap
        // and scaling), so it cannot be summed course by course as below. The plain hours come
        // from the same call, which keeps the two totals consistent.
        if (r.Genre == G::Professeur && FParametresRessources.EcretagePonderationActive()) {
            const TCardinalDynArray cours =
                FRelations.CoursDeRessource(r.Genre, r.Numero, StatutsComptes, ADomaine, {}, false);
            TCardinalDynArray nouveaux;
            // Courses already counted for an earlier resource are taken out before the call, since
            // that method removes duplicates only within the list it receives.
            for (const uint32_t c : cours)
                if (comptes.Add(c)) nouveaux.append(c);
            TypeInfosDureesEtPonderation i;
            InfosOccupationProfesseurSurCours(i, r.Numero, 0, nouveaux, ADomaine);
            occupation += i.DureeBrute.Valeur;
            // The capped extra is used here, not EcartPonderation: 18 raw hours with a retained
            // extra of 1 give 19, even if the uncapped extra was 1.5.
            occupationPonderee += i.DureeBrute.Valeur + i.EcartMaxPonderation.Valeur;
            continue;
        }
        // One walk of the resource's relations gives each course's alternance and weeks:
        // searching the course's relations again per course made the miss grow with the base.
        for (const TRequetesCoursDeRessource::TypePresenceDansCours &p :
             FCoursDeRessource.PresencesDansCoursDeRessource(r.Genre, r.Numero, StatutsComptes,
                                                             ADomaine, ponderee)) {
            const TypeCours *ligne = FCours.Get(p.Cours);
            // The insertion comes last in the test, so a father or an unreadable course is skipped
            // without being marked as counted.
            if (!ligne || ligne->Parente == CoursPere || !comptes.Add(p.Cours)) continue;
            const double h = FCoursDeRessource.DureePondereeDePresence(
                *ligne, p, FRequetesCours.DureeDuCours(*ligne), ADomaine, DomainePlein,
                &numerateurs);
            occupation += h;
            if (ponderee)
                occupationPonderee += FPonderations.AppliquerCoefficient(h, p.Ponderation);
        }
    }
    // OccupationPonderee is written only when it was computed; after a plain request it keeps an
    // old number whose flag is down.
    infos.Occupation.Valeur = occupation;
    if (ponderee) infos.OccupationPonderee.Valeur = occupationPonderee;
    infos.DomaineOccupation = ADomaine;
    infos.InfosCalculees = infos.InfosCalculees + aCalculer;
    // Declared after the flags are raised, so that a rollback of the current level lowers exactly
    // these kinds again.
    DeclarerRecalcul(ARessource, aCalculer);
    return ponderee ? infos.OccupationPonderee : infos.Occupation;
}

TypeDuree TRequetesCacheRessourceOccupation::Occupation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TypeDomaine ADomaine) {
    return CalculerOccupation({AGenre, ANumero}, eIROC_Occupation, ADomaine);
}

TypeDuree TRequetesCacheRessourceOccupation::OccupationPondereeProfesseur(uint32_t AProfesseur,
                                                                          TypeDomaine ADomaine) {
    return CalculerOccupation({G::Professeur, AProfesseur}, eIROC_OccupationPonderee, ADomaine);
}

// The first request fills all the weeks in one pass and the following ones read the array. The
// result does not depend on DomaineOccupation, so changing the occupation's weeks leaves it valid.
uint32_t TRequetesCacheRessourceOccupation::DureePlaceeSemaine(TypeGenreRessource AGenre,
                                                               uint32_t ANumero,
                                                               uint32_t ASemaine) {
    const TypeGenreRessourceEtNumero ressource{AGenre, ANumero};
    // The range test guards the index: week 0 would wrap around in ASemaine - 1, and 63 would read
    // past the array.
    if (ASemaine < 1 || ASemaine > NombreSemainesDureesPlacees ||
        EstRessourceInexistante(ressource))
        return 0;
    TInfosRessourceOccupation &infos = InfosDeRessource(ressource);
    if (!infos.InfosCalculees.Contient(eIROC_DureePlacee)) {
        // The loop below adds to the array, and an invalidation leaves the old sums in it, so it
        // must be zeroed first.
        infos.DureesPlacees.fill(0);
        for (const uint32_t c : FRelations.CoursDeRessource(AGenre, ANumero, StatutsComptes,
                                                            DomainePlein, {CoursPere}, false)) {
            const TypeCours *ligne = FCours.Get(c);
            // A child answers its father's state.
            if (!ligne || !EstPlace(FCours.GetEtat(c))) continue;
            // Intersecting with DomainePlein bounds the weeks used as indexes. A course of Duree 4
            // on weeks 3 and 5 adds 4 to elements 2 and 4.
            for (const int32_t w : (ligne->DomaineCours * DomainePlein).ToDynArray())
                infos.DureesPlacees[size_t(w - 1)] += ligne->Duree;
        }
        infos.InfosCalculees.Inclure(eIROC_DureePlacee);
        DeclarerRecalcul(ressource, {eIROC_DureePlacee});
    }
    return infos.DureesPlacees[ASemaine - 1];
}

uint32_t TRequetesCacheRessourceOccupation::NbDemiJourneesAbsenceProfesseur(uint32_t AProfesseur) {
    const TypeGenreRessourceEtNumero ressource{G::Professeur, AProfesseur};
    if (EstRessourceInexistante(ressource)) return 0;
    TInfosRessourceOccupation &infos = InfosDeRessource(ressource);
    if (!infos.InfosCalculees.Contient(eIROC_NbDemiJourneesAbsence)) {
        TypeEnsembleCardinal matins, apresMidis;
        FAbsences.DemiJourneesDAbsence(AProfesseur, matins, apresMidis);
        // A day missed entirely counts twice: mornings {3, 4} and afternoons {4} make 3 half-days.
        infos.NbDemiJourneesAbsence = uint32_t(matins.Count() + apresMidis.Count());
        infos.InfosCalculees.Inclure(eIROC_NbDemiJourneesAbsence);
        DeclarerRecalcul(ressource, {eIROC_NbDemiJourneesAbsence});
    }
    return infos.NbDemiJourneesAbsence;
}

// Only the weighted hours come from the cache; the other terms are read at each call, so changing
// them needs no invalidation here. For example, 19 weighted hours, 2 given elsewhere, 18 owed and
// 1 hour of AHE give 19 + 2 - 18 + 1 = 4. An unknown teacher gets a zero balance.
TypeDuree TRequetesCacheRessourceOccupation::BilanServiceProfesseur(uint32_t AProfesseur,
                                                                    TypeDomaine ADomaine) {
    const TypeProfesseur *professeur = FProfesseurs.Get(AProfesseur);
    if (!professeur) return {};
    return {OccupationPondereeProfesseur(AProfesseur, ADomaine).Valeur +
            professeur->QuotiteServiceRendu.Valeur - professeur->QuotiteService.Valeur +
            FAHE.DureeAHEEtablissement(AProfesseur).Valeur +
            FAHE.DureeAHEAcademie(AProfesseur).Valeur};
}

// Reads the sign through the tests of TypeDuree rather than comparing with 0, so a balance within
// their tolerance gives the empty text.
QString TRequetesCacheRessourceOccupation::SigleBilanServiceProfesseur(uint32_t AProfesseur,
                                                                       TypeDomaine ADomaine) {
    const TypeDuree bilan = BilanServiceProfesseur(AProfesseur, ADomaine);
    if (bilan.EstNegative())
        return ChargerChaineRessourceTraduite(
            Requetes_CacheRessourceOccupation_RS_ServiceIncompletAbrege);
    if (bilan.EstPositive())
        return ChargerChaineRessourceTraduite(
            Requetes_CacheRessourceOccupation_RS_HeuresSupplementairesAbrege);
    return {};
}

// Works in three passes: the listed courses are replaced by their children and deduplicated,
// sorted by coefficient, then summed while the cap is applied. AInfos belongs to the caller, is
// reset first, and is returned for convenience.
TypeInfosDureesEtPonderation &TRequetesCacheRessourceOccupation::InfosOccupationProfesseurSurCours(
    TypeInfosDureesEtPonderation &AInfos, uint32_t AProfesseur, uint32_t ADiscipline,
    const TCardinalDynArray &ACours, TypeDomaine ADomaine) {
    AInfos = {};
    // The hours owed, which later limit how many hours may bring a positive extra.
    const double reference =
        FRequetesProfesseur
            .HeuresDues(AProfesseur, ADiscipline,
                        TypeGenresAHE{TypeGenreAHE::Etablissement, TypeGenreAHE::Academie}, false,
                        false)
            .Valeur;

    TypeEnsembleCardinal comptes;
    for (const uint32_t c : ACours) {
        const TypeCours *ligne = FCours.Get(c);
        if (!ligne || ligne->StatutCours != EnseignementNormal) continue;
        // The set absorbs repeats, for instance a father listed along with one of its children.
        // The status is tested on the listed course, not on the children it expands to.
        for (const uint32_t s : FCours.CoursFilsOuLuiMeme(c)) comptes.Add(s);
    }
    const TypeDateEffet &annee = TypeDateEffet::MakeAnnuel;
    struct TPaire {
        uint32_t Cours;
        uint32_t Ponderation;
        double Coefficient;
    };
    std::vector<TPaire> paires;
    paires.reserve(size_t(comptes.Count()));
    for (const uint32_t c : comptes) {
        const uint32_t p = FCoursDeRessource.PonderationDeRessourceDansCours(
            annee, c, G::Professeur, AProfesseur, ADomaine);
        paires.push_back({c, p, FPonderations.GetCoefficient(p)});
    }
    // The order matters because the final-cycle hour is used up in sequence: the courses with the
    // lowest coefficients draw on it first. The comparison must be a total order, as std::sort
    // requires a consistent one.
    std::sort(paires.begin(), paires.end(), [](const TPaire &A, const TPaire &B) {
        return ComparerDoublesOrdreTotal(A.Coefficient, B.Coefficient) < 0;
    });

    // The cap is compared in float because terminal + (UneHeure - terminal) can land a rounding
    // step below UneHeure in double, and a full cap would then look open.
    const float uneHeure = float(UneHeure);
    double terminal = 0, positif = 0, negatif = 0, heuresPositives = 0;
    for (const TPaire &paire : paires) {
        double h = FCoursDeRessource.DureePondereeDeRessourceDansCours(
            annee, paire.Cours, G::Professeur, AProfesseur,
            FRequetesCours.DureeDuCours(paire.Cours), ADomaine, ADomaine,
            TRequetesCoursDeRessource::AlternanceDuCoursPourRessource);
        double e = FPonderations.AppliquerCoefficient(h, paire.Ponderation) - h;
        // The raw hours and the whole extra are added before any capping, so the cap affects
        // EcartMaxPonderation alone.
        AInfos.DureeBrute.Valeur += h;
        AInfos.EcartPonderation.Valeur += e;
        if (paire.Coefficient != 0 &&
            FNiveaux.EstCoursPondereCycleTerminal(paire.Cours, AProfesseur)) {
            // Once the hour is used up, the course gives no extra, and its hours stay out of
            // heuresPositives too.
            if (float(terminal) >= uneHeure) continue;
            if (e + terminal > UneHeure) {
                // Keeps the share of the hours that matches the extra still allowed. With 0.8 hour
                // used, a course of 4 hours and 0.4 extra keeps 0.2 extra and 4 * 0.2 / 0.4 = 2
                // hours. h must be changed before e, whose old value it divides by; that value is
                // positive here, since terminal is still under the hour.
                h = h * (UneHeure - terminal) / e;
                e = UneHeure - terminal;
            }
            terminal += e;
        }
        // An extra of zero, or too small to count as positive, goes to the other side, so
        // unweighted courses do not swell heuresPositives.
        if (TypeDuree{e}.EstPositive()) {
            positif += e;
            heuresPositives += h;
        } else {
            negatif += e;
        }
    }
    // Only the positive part is scaled; reductions stay whole. With 18 hours owed, 20 hours
    // bringing 2 of extra and -0.5 elsewhere, the result is -0.5 + 2 * 18 / 20 = 1.3. Without
    // positive hours the first branch applies for any reference of zero or more, which avoids
    // dividing by zero.
    AInfos.EcartMaxPonderation.Valeur = heuresPositives <= reference
                                            ? negatif + positif
                                            : negatif + positif * reference / heuresPositives;
    return AInfos;
}

// --- invalidations ---

TypeGenresRessource TRequetesCacheRessourceOccupation::GenresConcernes(TInfos AInfos) {
    // The tests narrow step by step, so their order counts. Plain hours concern the five genres,
    // whatever else is in the set.
    if (ToutesLesInfos(AInfos) || AInfos.Contient(eIROC_Occupation)) return GenresCaches;
    // What remains at this point is weighted hours, absences or both, which are teachers' values.
    if (!AInfos.Contient(eIROC_DureePlacee)) return {G::Professeur};
    if (AInfos.Contient(eIROC_OccupationPonderee) || AInfos.Contient(eIROC_NbDemiJourneesAbsence))
        return {G::Professeur, G::Classe, G::PartieDivision};
    // Reached only when the set is exactly the placed duration.
    return {G::Classe, G::PartieDivision};
}

// The common end of the targeted invalidations. An uncached resource is left uncached, and an
// entry whose row is gone is erased whole, whatever kinds were named. As it may erase, it must not
// be called while iterating over FInfos.
void TRequetesCacheRessourceOccupation::InvaliderInfosRessource(
    const TypeGenreRessourceEtNumero &ARessource, TInfos AInfos) {
    const auto it = FInfos.find(ARessource);
    if (it == FInfos.end()) return;
    if (EstRessourceInexistante(ARessource))
        FInfos.erase(it);
    else if (ToutesLesInfos(AInfos))
        it->InfosCalculees.Vider();
    else
        it->InfosCalculees = it->InfosCalculees - AInfos;
}

void TRequetesCacheRessourceOccupation::InvaliderTout(TInfos AInfos) {
    if (FInfos.isEmpty()) return;
    if (!ToutesLesInfos(AInfos)) {
        // A partial clearing visits the entries of vanished rows too but does not erase them; that
        // is left to a full clearing or to a targeted one.
        for (TInfosRessourceOccupation &infos : FInfos)
            infos.InfosCalculees = infos.InfosCalculees - AInfos;
        return;
    }
    for (auto it = FInfos.begin(); it != FInfos.end();) {
        if (EstRessourceInexistante(it.key())) {
            // Erasing returns the next position, hence the increment in the other branch alone.
            it = FInfos.erase(it);
        } else {
            it->InfosCalculees.Vider();
            ++it;
        }
    }
}

void TRequetesCacheRessourceOccupation::InvaliderInfos(TInfos AInfos) {
    if (FInfos.isEmpty()) return;
    const TypeGenresRessource genres = GenresConcernes(AInfos);
    // Goes genre by genre, each pass walking the cache again, so its cost follows the number of
    // entries and not the size of the tables.
    for (const G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
        if (genres.Contient(g)) InvaliderGenre(g, AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderGenre(TypeGenreRessource AGenre, TInfos AInfos) {
    if (FInfos.isEmpty() || !GenresCaches.Contient(AGenre)) return;
    // Only entries can change, and only those of live articles: walking the entries of
    // the genre does what walking the table would, for the size of the cache.
    TypeListeGenreRessourceEtNumero cles;
    for (auto it = FInfos.cbegin(); it != FInfos.cend(); ++it)
        if (it.key().Genre == AGenre && !EstRessourceInexistante(it.key())) cles.Add(it.key());
    // Works from copied keys, so the hash is not modified while it is being walked.
    for (const TypeGenreRessourceEtNumero &r : cles) InvaliderInfosRessource(r, AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderGenreEtNumero(TypeGenreRessource AGenre,
                                                               uint32_t ANumero, TInfos AInfos) {
    if (!FInfos.isEmpty()) InvaliderInfosRessource({AGenre, ANumero}, AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderNumeros(TypeGenreRessource AGenre,
                                                         const TCardinalDynArray &ANumeros,
                                                         TInfos AInfos) {
    for (const uint32_t n : ANumeros) {
        // Tested at each turn because the calls may erase entries: once the last is gone, the
        // remaining numbers have nothing to clear.
        if (FInfos.isEmpty()) return;
        InvaliderInfosRessource({AGenre, n}, AInfos);
    }
}

void TRequetesCacheRessourceOccupation::InvaliderListeRessources(
    const QList<TypeGenreRessourceEtNumero> &ARessources, TInfos AInfos) {
    for (const TypeGenreRessourceEtNumero &r : ARessources) {
        if (FInfos.isEmpty()) return;
        InvaliderInfosRessource(r, AInfos);
    }
}

void TRequetesCacheRessourceOccupation::InvaliderRessourcesDuCours(uint32_t ACours, TInfos AInfos) {
    InvaliderRessourcesDuCours(ACours, GenresCaches, AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderRessourcesDuCours(uint32_t ACours,
                                                                   TypeGenresRessource AGenres,
                                                                   TInfos AInfos) {
    if (FInfos.isEmpty()) return;
    // Intersecting first can spare the relation search: rooms asked with the placed duration alone
    // leave no genre, and the call ends here.
    const TypeGenresRessource genres = AGenres * GenresConcernes(AInfos);
    if (genres.EstVide()) return;
    // Reads the relations as they stand at the call. A resource detached from the course
    // beforehand is not reached, so its removal needs an invalidation of its own.
    for (const TypeGenreRessourceEtNumero &r :
         FRelations.RessourcesDuCoursDeGenres(ACours, genres, DomainePlein, false, true)) {
        if (r.Genre != G::Salle) {
            InvaliderInfosRessource(r, AInfos);
            continue;
        }
        // A room group's hours count its rooms' courses: the room's groups go stale with it.
        for (const TypeGenreRessourceEtNumero &s : FRessources.RessourcesDeRessourceParGenre(
                 TypeDateEffet::MakeAnnuel, G::Salle, r.Numero, true, false, true, true))
            InvaliderInfosRessource(s, AInfos);
    }
}

// --- TInfosRollbackCacheRessourceOccupation ---

TInfosRollbackCacheRessourceOccupation::TInfosRollbackCacheRessourceOccupation(
    TRequetesCacheRessourceOccupation &ACache)
    : TInfosTransactionSupplementaire(QString::fromUtf16(NomInfos)), FCache(&ACache),
      FPrecedente(ACache.FInfosRollback) {
    // Becomes the head of the chain once FPrecedente has saved the former one; from now on
    // recalculations are declared here.
    ACache.FInfosRollback = this;
}

TInfosRollbackCacheRessourceOccupation::~TInfosRollbackCacheRessourceOccupation() { Delier(); }

// Clearing FCache makes a second call do nothing, which matters because Rollback and Commit unlink
// and the destructor does so again. Only the head can leave the chain.
void TInfosRollbackCacheRessourceOccupation::Delier() {
    if (FCache && FCache->FInfosRollback == this) FCache->FInfosRollback = FPrecedente;
    FCache = nullptr;
}

void TInfosRollbackCacheRessourceOccupation::DeclarerRecalcul(
    const TypeGenreRessourceEtNumero &ARessource, TypeInfosRessourceOccupationCalcule AInfos) {
    // Allocated at the first declaration, so a level that computes nothing costs no hash.
    if (!FRecalculs)
        FRecalculs = std::make_unique<
            QHash<TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcule>>();
    TypeInfosRessourceOccupationCalcule &infos = (*FRecalculs)[ARessource];
    // Kinds add up: hours declared first and absences later leave both to be cleared on rollback.
    infos = infos + AInfos;
}

void TInfosRollbackCacheRessourceOccupation::Rollback(TypeCasSimuRollback) {
    // Copied before Delier, which sets FCache to null.
    TRequetesCacheRessourceOccupation *cache = FCache;
    Delier();
    if (!cache || !FRecalculs) return;
    for (auto it = FRecalculs->cbegin(); it != FRecalculs->cend(); ++it) {
        if (cache->FInfos.isEmpty()) break;
        // Clears just the kinds computed inside this level; the others keep their flags. If the
        // rollback removed the row itself, the entry is erased.
        cache->InvaliderInfosRessource(it.key(), it.value());
    }
}

// The values remain usable after a commit, but an enclosing level may still roll back, so it
// inherits the list. At the outermost level nobody is left to undo them and the list is dropped.
void TInfosRollbackCacheRessourceOccupation::Commit() {
    if (FRecalculs && FPrecedente)
        for (auto it = FRecalculs->cbegin(); it != FRecalculs->cend(); ++it)
            FPrecedente->DeclarerRecalcul(it.key(), it.value());
    Delier();
    TInfosTransactionSupplementaire::Commit();
}
