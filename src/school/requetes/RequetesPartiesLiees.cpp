/*
 * Works out which class parts are linked, by a declared relation or by a shared pupil, and derives
 * from these links the cliques of each cycle day. Results sit in two caches, one for the whole
 * year and one for a single effective date at a time; asking for another date empties the dated
 * one. CliquesDeRessource picks a cache and a day, and the day's clique cache calls back
 * PartiesLieesDePartie for the neighbours of a part. Both caches are transactional objects, so
 * AvantModification comes before writes to them. Changes in the underlying data must be announced
 * through the invalidation methods, since a cached answer is returned without being checked again.
 */
#include "school/requetes/RequetesPartiesLiees.h"

#include "core/dates/UtilitaireDate.h"
#include "core/diagnostics/Logger.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cliques/CacheCliquesClasses.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesEleve.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Read at each call, not stored. When it is off, PartiesLieesDePartie computes its answer every
// time and leaves the lists alone.
bool AvecListes() {
    return OptionsDizudo.evaluateur.avec_cache_parties_liees.Contient(cCacheListePartiesLiees);
}

// Independent of the lists: this one governs the sets of linked and unlinked pairs that
// SontLieesParEleves consults.
bool AvecPaires() {
    return OptionsDizudo.evaluateur.avec_cache_parties_liees.Contient(cCacheArbre);
}

// {0}: computed, no linked part.
bool EstVideCalcule(const TypeEnsembleCardinal &AEntree) {
    // An empty entry already means "not computed yet", so a computed result without links needs a
    // mark of its own.
    return AEntree.Count() == 1 && AEntree.GetVal(0) == 0;
}

} // namespace

TRequetesPartiesLiees::TRequetesPartiesLiees(
    TXiPartieDeClasse &AParties, TXiRelationPartiesDeClasse &ALiens,
    TXiRelationRessourceEleve &ARelationsEleves, TXiCours &ACours,
    TXiRelationCoursRessource &ARelationsCours, TRequetesEleve &AEleves,
    TRequetesDateEffet &ADatesEffet, TParametresGrille &AGrille,
    TParametresCalculateur &ACalculateur)
    : FParties(AParties), FLiens(ALiens), FRelationsEleves(ARelationsEleves), FCours(ACours),
      FRelationsCours(ARelationsCours), FEleves(AEleves), FDatesEffet(ADatesEffet),
      FGrille(AGrille), FCalculateur(ACalculateur), FCacheDateEffet(u"date-effet"_s),
      FCacheAnnuel(u"annuel"_s) {
    // Creates the day caches and sizes the lists by part. It reads the grid and the parts, so both
    // must be usable when this object is built.
    InvaliderClasse(0);
}

QList<TObjetTransactionnel *> TRequetesPartiesLiees::GetObjetsTransactionnels() const {
    // Pointers to members, valid as long as this object lives. A further cache would have to be
    // listed here to take part in transactions.
    return {&FCacheDateEffet, &FCacheAnnuel};
}

// --- Linked parts ---

TypeEnsembleCardinal TRequetesPartiesLiees::CalculerPartiesLiees(const TypeDateEffet &ADateEffet,
                                                                 uint32_t APartie) {
    // A declared link joins its parts both ways, whichever of them it was stored with.
    TypeEnsembleCardinal r;
    for (const uint32_t n : FLiens.RelationsDePartie(APartie)) {
        const TypeRelationPartiesDeClasse *lien = FLiens.Get(n);
        if (!lien) continue;
        // Takes the opposite end: for a link stored as (4, 9), part 9 gets 4 and part 4 gets 9.
        const uint32_t autre =
            lien->NumeroPartie1 == APartie ? lien->NumeroPartie2 : lien->NumeroPartie1;
        // Number 0 must stay out of the result, since {0} marks a computed entry without links; a
        // part is not its own neighbour either.
        if (autre != 0 && autre != APartie) r.Add(autre);
    }
    // Parts already joined by a declaration skip the pupil search. That search covers the other
    // parts of the same class, while a declared link is taken whatever class its other end is in.
    const TypeEnsembleCardinal declarees = r;
    for (const uint32_t q : FParties.AutresPartiesDeLaClasse(APartie))
        if (!declarees.Contains(q) && SontLieesParEleves(ADateEffet, APartie, q)) r.Add(q);
    return r;
}

// An entry has three states: empty is not computed, {0} is computed without links, anything else
// is the answer. The lists hold no date of their own, so the caller must have brought the cache to
// ADateEffet first.
TypeEnsembleCardinal TRequetesPartiesLiees::EntreePartie(TCachePartiesLiees &ACache,
                                                         const TypeDateEffet &ADateEffet,
                                                         uint32_t APartie) {
    // Grown on access: a part created since the last invalidation lies past the end.
    if (qsizetype(APartie) >= ACache.PartiesParPartie.size()) {
        ACache.AvantModification();
        ACache.PartiesParPartie.resize(qsizetype(APartie) + 1);
    }
    // Reading through as_const keeps Qt from detaching a shared list for a mere lookup.
    const TypeEnsembleCardinal entree = std::as_const(ACache.PartiesParPartie)[APartie];
    if (!entree.IsEmpty()) return EstVideCalcule(entree) ? TypeEnsembleCardinal{} : entree;
    const TypeEnsembleCardinal r = CalculerPartiesLiees(ADateEffet, APartie);
    // The computation may have emptied the cache (another dated effective date).
    ACache.AvantModification();
    if (qsizetype(APartie) >= ACache.PartiesParPartie.size())
        ACache.PartiesParPartie.resize(qsizetype(APartie) + 1);
    // The mark goes into the cache, but the caller receives r itself, so {0} does not leave this
    // method.
    ACache.PartiesParPartie[APartie] = r.IsEmpty() ? TypeEnsembleCardinal{0} : r;
    return r;
}

TypeEnsembleCardinal TRequetesPartiesLiees::PartiesLieesDePartie(const TypeDateEffet &ADateEffet,
                                                                 uint32_t APartie) {
    if (!AvecListes()) return CalculerPartiesLiees(ADateEffet, APartie);
    // Any period that covers the whole year shares the annual lists, even if it is not the annual
    // constant.
    if (FDatesEffet.CouvreToutLAnnee(ADateEffet))
        return EntreePartie(FCacheAnnuel, ADateEffet, APartie);
    // One dated period is held at a time: asking for dates A, B, then A again computes A twice.
    // Callers with several dates should group their questions by date.
    if (!ADateEffet.MemesDates(FCacheDateEffet.DateEffet)) ChangerDateEffet(ADateEffet);
    return EntreePartie(FCacheDateEffet, ADateEffet, APartie);
}

// Goes through the pupils of the first part, cuts each membership down to the effective period,
// and looks for the same pupil in the second part within what remains. The first match ends the
// search.
bool TRequetesPartiesLiees::CalculerLieesParEleves(const TypeDateEffet &ADateEffet,
                                                   uint32_t APartie1, uint32_t APartie2) const {
    for (const uint32_t n :
         FRelationsEleves.RelationsDeRessource(APartie1, TypeGenreRessource::PartieDivision)) {
        const TypeRelationRessourceEleve *lien = FRelationsEleves.Get(n);
        if (!lien) continue;
        TDateTime debut = lien->DateDebut, fin = lien->DateFin;
        // A bound of 0.0 is open and cuts nothing. A membership from day 10 to day 50 under a
        // period from 30 to 90 leaves 30 to 50.
        if (ADateEffet.DebutDateEffet != 0.0) debut = std::max(debut, ADateEffet.DebutDateEffet);
        if (ADateEffet.FinDateEffet != 0.0) fin = std::min(fin, ADateEffet.FinDateEffet);
        // A membership outside the period gives reversed bounds and is skipped: 10 to 20 under 30
        // to 90 leaves 30 to 20. Equal bounds still count as an overlap.
        if (debut <= fin && FEleves.EstEleveDansPartieEntreDates(lien->NumeroEleve, APartie2, debut,
                                                                 fin, GAEV_SansImportance))
            return true;
    }
    return false;
}

bool TRequetesPartiesLiees::SontLieesParEleves(const TypeDateEffet &ADateEffet, uint32_t APartie1,
                                               uint32_t APartie2) {
    if (!AvecPaires()) return CalculerLieesParEleves(ADateEffet, APartie1, APartie2);
    // Stricter than the whole-year test of PartiesLieesDePartie: a period covering the year
    // without being annual keeps its list in the annual cache but its pairs in the dated one. This
    // is how computing an annual list can change the dated cache.
    const bool annuel = ADateEffet.EstAnnuel() && !ADateEffet.EstIgnore();
    if (!annuel && !ADateEffet.MemesDates(FCacheDateEffet.DateEffet)) ChangerDateEffet(ADateEffet);
    TCachePartiesLiees &cache = annuel ? FCacheAnnuel : FCacheDateEffet;
    // The key is made from the two parts without the date, so the cache must already be at the
    // requested date when it is looked up.
    const uint64_t cle = TCachePartiesLiees::ClePaire(APartie1, APartie2);
    if (cache.PairesLiees.contains(cle)) return true;
    // Negative answers are kept too; a pair found in neither set has not been computed yet.
    if (cache.PairesNonLiees.contains(cle)) return false;
    const bool r = CalculerLieesParEleves(ADateEffet, APartie1, APartie2);
    cache.AvantModification();
    (r ? cache.PairesLiees : cache.PairesNonLiees).insert(cle);
    return r;
}

// The day caches stay in place and lose their links for every class (class 0), because the date
// applies to all of them.
void TRequetesPartiesLiees::ChangerDateEffet(const TypeDateEffet &ADateEffet) {
    FCacheDateEffet.AvantModification();
    FCacheDateEffet.DateEffet = ADateEffet;
    InvaliderCacheClasse(FCacheDateEffet, 0);
}

// --- Cliques ---

void TRequetesPartiesLiees::CreerJours(TCachePartiesLiees &ACache) {
    const size_t n = FGrille.GetJoursOuvresParCycle();
    // Adds days but removes none: with 5 days held and a cycle of 7, days 5 and 6 are created and
    // the first five keep their content.
    if (ACache.Jours.size() >= n) return;
    ACache.AvantModification();
    // Recognised by address, so the argument must be one of the two members; a copy of the annual
    // cache would be treated as dated.
    const bool annuel = &ACache == &FCacheAnnuel;
    // The neighbours are asked of this object at each enumeration, never of a copy: the
    // annual caches at the annual date, the dated ones at the date stored then.
    TFonctionVoisins<uint32_t> voisins =
        annuel
            ? TFonctionVoisins<uint32_t>([this](uint32_t APartie, TypeEnsembleCardinal &AVoisins) {
                  AVoisins = PartiesLieesDePartie(TypeDateEffet::MakeAnnuel, APartie);
              })
            : TFonctionVoisins<uint32_t>([this](uint32_t APartie, TypeEnsembleCardinal &AVoisins) {
                  // A local copy: PartiesLieesDePartie takes the date by reference, and
                  // ChangerDateEffet, which it can reach, writes to this very field.
                  const TypeDateEffet date = FCacheDateEffet.DateEffet;
                  AVoisins = PartiesLieesDePartie(date, APartie);
              });
    for (size_t j = ACache.Jours.size(); j < n; ++j)
        ACache.Jours.push_back(std::make_unique<TCacheCliquesClasses>(
            Format(u"Jour %d, %s"_s, int32_t(j), ACache.Sorte()), FParties, voisins));
}

TCacheCliquesClasses &TRequetesPartiesLiees::Jour(TCachePartiesLiees &ACache, uint32_t AJour) {
    // The whole-cycle request has no cache of its own and shares day 0's.
    const uint32_t jour = AJour == TousLesJours ? 0 : AJour;
    CreerJours(ACache);
    if (jour >= ACache.Jours.size())
        throw EArgumentException(Format(u"Jour %u hors du cycle"_s, jour));
    return *ACache.Jours[jour];
}

QList<TCardinalDynArray>
TRequetesPartiesLiees::CliquesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                          uint32_t AJour, const TypeDateEffet &ADateEffet) {
    const uint32_t classe = FParties.ClasseDeRessourceEleves(AGenre, ANumero);
    TCachePartiesLiees *cache = &FCacheAnnuel;
    if (!ADateEffet.EstAnnuel()) {
        cache = &FCacheDateEffet;
        // Every class: the cliques of the others were those of the former date too.
        if (!ADateEffet.MemesDates(FCacheDateEffet.DateEffet)) {
            // Days are created before the date changes, so new ones go through the same
            // invalidation as the old.
            CreerJours(FCacheDateEffet);
            ChangerDateEffet(ADateEffet);
        }
    }
    TCacheCliquesClasses &jour = Jour(*cache, AJour);
    const TypeValiditeConfigCliques validite = jour.Validite(AGenre, ANumero);
    // The other two states go on: invalid parts are supplied again by the switch, while valid
    // parts with invalid cliques go straight to the last call.
    if (validite == cValideCliquesEtParties) return jour.ToutesCliques(AGenre, ANumero);
    cache->AvantModification();
    if (validite == cInvalidePartiesEtDoncCliques) {
        switch (FCalculateur.GetStrategieCliques(false)) {
        case cCliquesIgnorer: throw EArgumentException(u"Code interdit en mode cCliquesIgnorer"_s);
        case cCliquesParJour: {
            // Every day reads day 0's cache, so it is filled with day 0's parts.
            const TypeEnsembleCardinal parties = PartiesPresentesLeJour(
                AJour == TousLesJours ? 0 : AJour, TypeGenreRessource::PartieDivision);
            jour.CliquerParties(parties.Items(),
                                AGenre == TypeGenreRessource::PartieDivision ? ANumero : 0);
            break;
        }
        // Takes all the parts of the class, whether or not they have a course that day.
        case cCliquesExactes: jour.CliquerParties(FParties.PartiesDeLaClasse(classe), 0); break;
        case cCliquesParJourSaufTavSemaine: break;
        }
    }
    return jour.ToutesCliques(AGenre, ANumero);
}

TypeEnsembleCardinal
TRequetesPartiesLiees::PartiesPresentesLeJour(uint32_t AJour, TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal r;
    const uint32_t placesParJour = FGrille.GetPlacesParJour();
    const uint32_t placesParCycle = FGrille.GetPlacesParCycle();
    // An empty grid has no day, and the division below needs a non-zero divisor.
    if (placesParJour == 0) return r;
    for (const uint32_t n : FCours.CoursNormauxParPlace()) {
        const TypeCours *cours = FCours.Get(n);
        // The walk relies on courses coming in order of place: after the first place beyond the
        // cycle, no later course can match.
        if (!cours || cours->Place >= placesParCycle) break;
        // Parent courses are left out, as are those that are neither imposed nor placed.
        if (cours->Parente == CoursPere || (cours->Etat != Impose && cours->Etat != Pose)) continue;
        // Places run on through the cycle, so the whole division gives the day: with 20 places a
        // day, place 47 falls on day 2.
        if (FCours.GetPlace(n) / placesParJour == AJour)
            r.Add(FRelationsCours.EnsembleRessourcesDuCoursDeGenre(n, AGenre));
    }
    return r;
}

// --- Invalidation ---

void TRequetesPartiesLiees::InvaliderCacheClasse(TCachePartiesLiees &ACache, uint32_t AClasse) {
    // The lists are rebuilt with an empty entry for each possible part number: a base of 1 and 30
    // slots give 32 entries, indexed 0 to 31.
    ACache.AvantModification();
    if (AvecPaires()) {
        // A pair does not record its class, so the sets are cleared whole even when one class
        // changed.
        ACache.PairesLiees.clear();
        ACache.PairesNonLiees.clear();
    }
    // Here the class does matter: the other classes keep their links unless AClasse is 0.
    for (const auto &jour : ACache.Jours) jour->InvaliderLiensClasse(AClasse);
    // Every part of every class, whichever class changed: the sets are kept by part only.
    ACache.PartiesParPartie =
        QList<TypeEnsembleCardinal>(qsizetype(FParties.Base() + FParties.NombreEmplacements()) + 1);
}

// To be called when the links, parts or pupils of a class change, with 0 for all classes. Both
// caches are covered, as either may hold answers drawn from the old data.
void TRequetesPartiesLiees::InvaliderClasse(uint32_t AClasse) {
    CreerJours(FCacheAnnuel);
    CreerJours(FCacheDateEffet);
    InvaliderCacheClasse(FCacheAnnuel, AClasse);
    InvaliderCacheClasse(FCacheDateEffet, AClasse);
}

// For changes in the timetable. The lists and pairs are kept, because links come from declarations
// and pupils, not from where courses are placed.
void TRequetesPartiesLiees::InvaliderPresence(uint32_t AJour, uint32_t AClasse, uint32_t ACours) {
    FCacheAnnuel.AvantModification();
    FCacheDateEffet.AvantModification();
    for (TCachePartiesLiees *cache : {&FCacheAnnuel, &FCacheDateEffet}) {
        if (AJour == TousLesJours) {
            for (const auto &jour : cache->Jours) jour->InvaliderPresenceClasse(AClasse, ACours);
        } else if (AJour < cache->Jours.size()) {
            cache->Jours[AJour]->InvaliderPresenceClasse(AClasse, ACours);
        }
    }
}

// The days are cleared first because CreerJours only adds: this is how their number can follow a
// shortened cycle. References obtained from Jour are no longer valid afterwards.
void TRequetesPartiesLiees::ToutInvalider() {
    FCacheAnnuel.AvantModification();
    FCacheDateEffet.AvantModification();
    FCacheAnnuel.Jours.clear();
    FCacheDateEffet.Jours.clear();
    InvaliderClasse(0);
    InvaliderPresence(TousLesJours, 0, 0);
}

// Reads the caches as they stand and creates no day, so tracing does not alter what it reports.
void TRequetesPartiesLiees::TracerEtatCaches(uint32_t AClasse, std::span<const uint32_t> AJours,
                                             bool AAnnuel, TLogger &AJournal) const {
    const TCachePartiesLiees &cache = AAnnuel ? FCacheAnnuel : FCacheDateEffet;
    if (AAnnuel)
        AJournal.adln(u"Cache annuel classe "_s + QString::number(AClasse));
    else
        AJournal.adln(u"Cache date effet "_s +
                      FormaterDate(u"dd/mm"_s, FCacheDateEffet.DateEffet.DebutDateEffet) +
                      u" classe "_s + QString::number(AClasse));
    // Indexed directly by the validity value, so the order of these texts must follow that of
    // TypeValiditeConfigCliques.
    static const QString etats[] = {u"parties (et donc cliques) invalides"_s,
                                    u"parties valides mais cliques invalides"_s,
                                    u"à jour (parties et cliques valides)"_s};
    // Paired with the PopPrefixe after the loop; an early return in between would leave the
    // journal indented.
    AJournal.PushPrefixe(u"   "_s);
    for (const uint32_t j : AJours) {
        // A day the cycle no longer has, or whose cache was never made, tells nothing.
        if (j >= cache.Jours.size()) continue;
        const TypeValiditeConfigCliques v =
            cache.Jours[j]->Validite(TypeGenreRessource::Classe, AClasse);
        AJournal.adln(u"Jour "_s + QString::number(j) + u":"_s + etats[v]);
    }
    AJournal.PopPrefixe();
}
