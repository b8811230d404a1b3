/*
 * Computes occupation rates, in percent, for resources, meeting sessions and council participants.
 * A resource rate divides occupied time by available time, both kept as exact reduced fractions
 * until TauxDeFraction turns the quotient into an integer. TOPRessource reads the resource's
 * courses once for both sides and calls TempsOccupe before TempsDisponible, because the first
 * counts the courses over the lunch break that the second gives back. For a class, the occupied
 * time also takes in its parts, each divided by the weight PoidsPartiesDeClasse finds. The variant
 * by relations counts the weeks really held, while the session and council rates use simpler sums
 * of their own.
 */
#include "calc/noyau/TauxOccupation.h"

#include "core/numerique/Mathematique.h"
#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/IndisponibiliteRencontre.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreArticleDispo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace {

using Entier128 = __int128;

// Works on absolute values, so the result is not negative. A zero term yields the other one, and
// two zeros yield 0, which is why callers divide only when the result exceeds 1.
Entier128 Pgcd128(Entier128 A, Entier128 B) {
    if (A < 0) A = -A;
    if (B < 0) B = -B;
    // Most terms fit 64 bits, where the division is far cheaper.
    if (A <= std::numeric_limits<uint64_t>::max() && B <= std::numeric_limits<uint64_t>::max())
        return Entier128(std::gcd(uint64_t(A), uint64_t(B)));
    while (B != 0) {
        const Entier128 r = A % B;
        A = B;
        B = r;
    }
    return A;
}

// Saturates instead of wrapping, at plus or minus the 64-bit maximum. The 64-bit minimum is not
// produced, so a clipped term can be negated without overflow.
int64_t Borner64(Entier128 AValeur) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    return AValeur > max ? max : AValeur < -max ? -max : int64_t(AValeur);
}

// The core's division-free gcd for the terms within 32 bits (those of a rate), Euclid's above.
uint64_t Pgcd64(uint64_t A, uint64_t B) {
    // The core's gcd takes 32-bit arguments, so both terms must fit before the casts; otherwise
    // they would be cut silently.
    constexpr uint64_t max32 = std::numeric_limits<uint32_t>::max();
    return A <= max32 && B <= max32 ? Pgcd(uint32_t(A), uint32_t(B)) : std::gcd(A, B);
}

// Brings a fraction to lowest terms and moves the sign to the numerator: 6/-4 becomes -6/4, then
// -3/2. A zero denominator raises nothing here and stays zero, to be recognised by whoever reads
// the fraction.
TypeFractionExacte Normaliser(Entier128 ANumerateur, Entier128 ADenominateur) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    // The terms of a rate fit 64 bits: normalised there, without 128-bit divisions.
    if (ANumerateur >= -max && ANumerateur <= max && ADenominateur >= -max &&
        ADenominateur <= max) {
        // Both terms lie within plus or minus max, the 64-bit minimum being left to the wider
        // path, so the negations below cannot overflow.
        int64_t n = int64_t(ANumerateur), d = int64_t(ADenominateur);
        if (d < 0) {
            n = -n;
            d = -d;
        }
        if (const int64_t g = int64_t(Pgcd64(uint64_t(n < 0 ? -n : n), uint64_t(d))); g > 1) {
            n /= g;
            d /= g;
        }
        TypeFractionExacte f;
        f.Numerateur = n;
        f.Denominateur = d;
        return f;
    }
    if (ADenominateur < 0) {
        ANumerateur = -ANumerateur;
        ADenominateur = -ADenominateur;
    }
    if (const Entier128 g = Pgcd128(ANumerateur, ADenominateur); g > 1) {
        ANumerateur /= g;
        ADenominateur /= g;
    }
    TypeFractionExacte f;
    // Clipping comes after reduction, so it touches only terms that are still too large. Each is
    // clipped on its own, and the ratio is then an approximation.
    f.Numerateur = Borner64(ANumerateur);
    f.Denominateur = Borner64(ADenominateur);
    return f;
}

} // namespace

int64_t PgcdExact(int64_t A, int64_t B) { return int64_t(Pgcd128(A, B)); }

TypeFractionExacte TypeFractionExacte::Creer(int64_t ANumerateur, int64_t ADenominateur) {
    return Normaliser(ANumerateur, ADenominateur);
}

// Cross-multiplies on 128 bits, where the products of 64-bit terms fit: 1/2 + 1/3 gives (3 + 2)/6
// = 5/6.
TypeFractionExacte SommeFractions(const TypeFractionExacte &A, const TypeFractionExacte &B) {
    return Normaliser(Entier128(A.Numerateur) * B.Denominateur +
                          Entier128(A.Denominateur) * B.Numerateur,
                      Entier128(A.Denominateur) * B.Denominateur);
}

// Multiplies by the inverse of B, so a zero B leads to a zero denominator instead of a division
// fault. TauxDeFraction later turns that into TauxSansDisponible.
TypeFractionExacte QuotientFractions(const TypeFractionExacte &A, const TypeFractionExacte &B) {
    return Normaliser(Entier128(A.Numerateur) * B.Denominateur,
                      Entier128(A.Denominateur) * B.Numerateur);
}

// The percentage is truncated toward zero, so 2/3 gives 200/3 = 66. The multiplication is done on
// 128 bits before the division, and the result is clipped between TauxSansValeur and
// TauxSansDisponible before it is narrowed to 32 bits.
int32_t TauxDeFraction(const TypeFractionExacte &AFraction) {
    if (AFraction.Denominateur == 0) return TauxSansDisponible;
    const Entier128 taux = Entier128(AFraction.Numerateur) * 100 / AFraction.Denominateur;
    return taux > TauxSansDisponible ? TauxSansDisponible
           : taux < TauxSansValeur   ? TauxSansValeur
                                     : int32_t(taux);
}

// Counts the places of one cycle that lie in free half-days. The half-board span belongs to
// neither half-day and counts only when both are free: with 10 places a day, debut 4 and fin 6, a
// free morning gives 4, a free afternoon 4, and a wholly free day 4 + 4 + 2 = 10.
uint32_t PlacesLibresParSemaine(TBaseViVur &ABase) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    const uint32_t debut = grille.GetDebutDemiPension();
    const uint32_t fin = grille.GetFinDemiPension();
    uint32_t libres = 0;
    for (int32_t jour = 0; jour < int32_t(grille.GetJoursOuvresParCycle()); ++jour) {
        const bool matin = ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, jour);
        const bool soir =
            ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, jour);
        if (matin) libres += debut;
        if (soir) libres += ppj - fin;
        if (matin && soir) libres += fin - debut;
    }
    return libres;
}

// Each working day brings 0, 1 or 2, one for each half-day that is not free.
uint32_t NombreDemiJourneesTravaillees(TBaseViVur &ABase) {
    uint32_t n = 0;
    for (int32_t jour = 0; jour < int32_t(ABase.ParametresGrille->GetJoursOuvresParCycle()); ++jour)
        for (TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
            n += !ABase.XiJourDeCycle->EstDemiJourneeLibre(d, jour);
    return n;
}

// The weight of a part is the size of a set of mutually unlinked parts that contains it, built
// greedily. Three parts without links weigh 3 each; if the first two are linked both ways, each
// part weighs 2, the third because one of the linked pair is dropped. APoids follows the order of
// AParties, and each weight is at least 1, so it can serve as a divisor.
void PoidsPartiesDeClasse(TBaseViVur &ABase, uint32_t AClasse, TCardinalDynArray &AParties,
                          std::vector<int32_t> &APoids) {
    AParties = ABase.XiPartieDeClasse->PartiesDeLaClasse(AClasse);
    APoids.clear();
    const size_t n = size_t(AParties.size());
    if (n == 0) return;
    // lie[i * n + j]: part i links to part j, as stored (first part to second).
    std::vector<uint8_t> lie(n * n, 0);
    // Links are turned into positions within the class; a linked part that the class does not own
    // has no position and is ignored.
    for (size_t i = 0; i < n; ++i)
        for (uint32_t autre : ABase.XiRelationPartiesDeClasse->PartiesLiees(AParties[qsizetype(i)]))
            if (const qsizetype j = AParties.indexOf(autre); j >= 0) lie[i * n + size_t(j)] = 1;
    std::vector<size_t> reste;
    std::vector<int32_t> degres(n);
    APoids.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        reste.clear();
        for (size_t j = 0; j < n; ++j)
            if (j != i && !lie[i * n + j]) reste.push_back(j);
        int32_t compte = 1 + int32_t(reste.size());
        // Keeps compte equal to 1 plus the size of reste, so reste is not empty inside the loop
        // and reste[m] can be read. Each turn drops one part, and the loop stops early once no
        // counted link remains.
        while (compte > 1) {
            std::fill(degres.begin(), degres.end(), 0);
            for (size_t a = 0; a < reste.size(); ++a)
                for (size_t b = a + 1; b < reste.size(); ++b)
                    if (lie[reste[a] * n + reste[b]]) {
                        ++degres[reste[a]];
                        ++degres[reste[b]];
                    }
            // The most linked, the first in the class's order on a tie.
            size_t m = 0;
            for (size_t a = 1; a < reste.size(); ++a)
                if (degres[reste[a]] > degres[reste[m]]) m = a;
            if (degres[reste[m]] == 0) break;
            reste.erase(reste.begin() + ptrdiff_t(m));
            --compte;
        }
        APoids.push_back(compte);
    }
}

namespace {

// The lunch window in places of the day: the first active service, else the half-board span.
struct TypeFenetrePause {
    uint32_t Debut = 0;
    uint32_t Fin = 0;
    // Computed on signed values, so an end before the start gives a negative length instead of a
    // huge one.
    int64_t Duree() const { return int64_t(Fin) - int64_t(Debut); }
};

TypeFenetrePause FenetrePause(TParametresGrille &AGrille) {
    for (int32_t s = 0; s < 4; ++s)
        if (AGrille.GetServiceDemiPensionActif(s))
            return {AGrille.GetDebutServiceDemiPension(s), AGrille.GetFinServiceDemiPension(s)};
    return {AGrille.GetDebutDemiPension(), AGrille.GetFinDemiPension()};
}

// Whether each place of the cycle lies in a free half-day, and the count of
// PlacesLibresParSemaine, from one reading of each day's half-days per rate.
struct TypeDemiJourneesLibres {
    std::vector<bool> Places;
    uint32_t ParSemaine = 0;
};

TypeDemiJourneesLibres DemiJourneesLibres(TBaseViVur &ABase) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppjGrille = grille.GetPlacesParJour();
    // Serves as a divisor and a step, hence at least 1; the counts keep the grid's own value so
    // that they agree with PlacesLibresParSemaine.
    const uint32_t ppj = std::max<uint32_t>(ppjGrille, 1);
    const uint32_t ppc = grille.GetPlacesParCycle();
    const uint32_t jours = grille.GetJoursOuvresParCycle();
    const uint32_t debut = grille.GetDebutDemiPension(), fin = grille.GetFinDemiPension();
    TypeDemiJourneesLibres r;
    r.Places.resize(ppc);
    // Goes on while either the places of the cycle or the working days remain. Only working days
    // feed ParSemaine, whereas Places must be filled for the whole cycle.
    for (uint32_t jour = 0; jour * ppj < ppc || jour < jours; ++jour) {
        const bool matin =
            ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, int32_t(jour));
        const bool soir =
            ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, int32_t(jour));
        if (jour < jours) {
            if (matin) r.ParSemaine += debut;
            if (soir) r.ParSemaine += ppjGrille - fin;
            if (matin && soir) r.ParSemaine += fin - debut;
        }
        // The position within the day selects the half-day: before debut the morning, from fin on
        // the afternoon, and between them both must be free. With 10 places a day, debut 4 and fin
        // 6, place 15 is position 5 of day 1 and needs both.
        for (uint32_t p = jour * ppj; p < std::min(ppc, (jour + 1) * ppj); ++p)
            r.Places[p] = p % ppj < debut ? matin : p % ppj >= fin ? soir : matin && soir;
    }
    return r;
}

// The existing courses of the resource's relations meeting ADomaine, each once.
std::set<uint32_t> CoursDeRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    TypeDomaine ADomaine) {
    std::set<uint32_t> r;
    const TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    // Relations whose course does not exist are left out here, which lets
    // TempsOccupeRessourceParRelations dereference the courses without testing them again.
    for (uint32_t n : relations.RelationsDeRessourceSurDomaine(AGenre, ANumero, ADomaine))
        if (ABase.XiCours->Get(relations.GetExistant(n).NumeroCours))
            r.insert(relations.GetExistant(n).NumeroCours);
    return r;
}

// A class's parts added to its occupied time, each divided by its weight.
template <typename AOccupe>
TypeFractionExacte AjouterParties(TBaseViVur &ABase, TypeFractionExacte ATemps,
                                  TypeGenreRessource AGenre, uint32_t ANumero,
                                  AOccupe AOccupePartie) {
    // Only a class has parts to add. This also ends the recursion: the computation made for a part
    // comes back through here and returns its time unchanged.
    if (AGenre != TypeGenreRessource::Classe) return ATemps;
    TCardinalDynArray parties;
    std::vector<int32_t> poids;
    PoidsPartiesDeClasse(ABase, ANumero, parties, poids);
    // Unlinked parts share the class's time instead of adding up in full: two parts of weight 2,
    // occupied 6 and 4 places, add 3 + 2 = 5.
    for (qsizetype i = 0; i < parties.size(); ++i)
        ATemps = SommeFractions(ATemps,
                                QuotientFractions(AOccupePartie(parties[i]),
                                                  TypeFractionExacte::Creer(poids[size_t(i)], 1)));
    return ATemps;
}

// Never less than 1, even for an unknown room or a stored count of 0, so multiplying the available
// time by it cannot cancel that time.
int64_t Occurrences(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    if (AGenre != TypeGenreRessource::Salle) return 1;
    const TypeSalle *salle = ABase.XiSalle->Get(ANumero);
    return salle ? std::max<int64_t>(salle->NombreDOccurences, 1) : 1;
}

TypeFractionExacte MultiplierNumerateur(TypeFractionExacte AFraction, int64_t AFacteur) {
    return SommeFractions(
        {}, TypeFractionExacte::Creer(AFraction.Numerateur * AFacteur, AFraction.Denominateur));
}

// The weeks past the year's last one left out; a year of no week leaves the domain as it is.
TypeDomaine DansLesBornesDeLAnnee(TBaseViVur &ABase, TypeDomaine ADomaine) {
    const TypeDomaine annee = ABase.RequetesDomaines->DomaineAnnee();
    return annee.EstVide() ? ADomaine : ADomaine * annee;
}

} // namespace

namespace {

// The days of the cycle (one bit each, the first 32) on which the resource keeps its lunch
// break: the half-board days of the resource, read once, that the grid makes half-board days
// and does not leave wholly free.
uint32_t JoursPauseGardee(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    // The other kinds of resource keep no lunch break, so no day bit is set and TempsDisponible
    // takes no break off their time.
    if (AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Classe &&
        AGenre != TypeGenreRessource::PartieDivision)
        return 0;
    uint32_t r = 0;
    for (const int32_t jour :
         ABase.RequetesContraintes->JoursDemiPensionDeRessource(AGenre, ANumero)) {
        // A day outside 0 to 31 has no bit in the result, and shifting by it would be undefined.
        if (jour < 0 || jour >= 32 || !ABase.XiJourDeCycle->ConcerneParDemiPension(jour)) continue;
        // One worked half-day is enough for the break to be kept; a wholly free day is already
        // taken off through the free half-days.
        if (!ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, jour) ||
            !ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, jour))
            r |= uint32_t(1) << jour;
    }
    return r;
}

// The bounds are tested before the shift, so a day beyond the mask reads as a day without a kept
// break.
bool PauseGardee(uint32_t AJours, int32_t AJour) {
    return AJour >= 0 && AJour < 32 && ((AJours >> AJour) & 1) != 0;
}

// A course of the resource, its record read once.
struct TypeCoursTaux {
    uint32_t Numero;
    const TypeCours *Cours;
};

// The existing courses of the resource's relations meeting ADomaine, each once, ascending:
// the resource index runs in course order, so a course's relations lie side by side.
std::vector<TypeCoursTaux> CoursTriesDeRessource(TBaseViVur &ABase, TypeGenreRessource AGenre,
                                                 uint32_t ANumero, TypeDomaine ADomaine) {
    std::vector<TypeCoursTaux> r;
    ABase.XiRelationCoursRessource->PourRelationsDeRessource(
        AGenre, ANumero, [&](uint32_t, const TypeRelationCoursRessource &rel) {
            if (rel.DomaineRelation.EstDisjoint(ADomaine)) return;
            // Comparing with the last course kept is enough only because a course's relations
            // follow one another; in another order the same course would be counted twice.
            if (!r.empty() && r.back().Numero == rel.NumeroCours) return;
            if (const TypeCours *c = ABase.XiCours->Get(rel.NumeroCours))
                r.push_back({rel.NumeroCours, c});
        });
    return r;
}

// What a rate reads of one resource once: its courses and the days it keeps its break.
struct TypeRessourceTaux {
    std::vector<TypeCoursTaux> Cours;
    uint32_t JoursPause = 0;
    // Reads the courses and the break days for a resource taken on its own; parts reached through
    // their class use the other constructor, which saves a query for each part.
    TypeRessourceTaux(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                      TypeDomaine ADomaine)
        : Cours(CoursTriesDeRessource(ABase, AGenre, ANumero, ADomaine)),
          JoursPause(JoursPauseGardee(ABase, AGenre, ANumero)) {}
    // A part keeps its class's lunch days, which are the half-board days of the class.
    TypeRessourceTaux(TBaseViVur &ABase, uint32_t APartie, TypeDomaine ADomaine,
                      uint32_t AJoursPauseClasse)
        : Cours(
              CoursTriesDeRessource(ABase, TypeGenreRessource::PartieDivision, APartie, ADomaine)),
          JoursPause(AJoursPauseClasse) {}
};

TypeFractionExacte TempsOccupe(TBaseViVur &ABase, TypeDomaine ADomaine, TypeGenreRessource AGenre,
                               uint32_t ANumero, uint8_t AOptions, int32_t &ANbCoursSurPause,
                               const TypeRessourceTaux &ARessource);
TypeFractionExacte TempsDisponible(TBaseViVur &ABase, TypeDomaine ADomaine,
                                   TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                   int32_t ANbCoursSurPause, const TypeRessourceTaux &ARessource);

} // namespace

bool DoitGarderPauseDejeuner(TBaseViVur &ABase, int32_t AJour, TypeGenreRessource AGenre,
                             uint32_t ANumero) {
    return PauseGardee(JoursPauseGardee(ABase, AGenre, ANumero), AJour);
}

// ANbCoursSurPause is an output, reset before counting. It is the value to hand to
// TempsDisponibleRessource, called with the same resource, weeks and options.
TypeFractionExacte TempsOccupeRessource(TBaseViVur &ABase, TypeDomaine ADomaine,
                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                        uint8_t AOptions, int32_t &ANbCoursSurPause) {
    return TempsOccupe(ABase, ADomaine, AGenre, ANumero, AOptions, ANbCoursSurPause,
                       TypeRessourceTaux(ABase, AGenre, ANumero, ADomaine));
}

// Reads the resource's courses again, which is why TOPRessource calls the inner functions with one
// shared record instead of these two entry points.
TypeFractionExacte TempsDisponibleRessource(TBaseViVur &ABase, TypeDomaine ADomaine,
                                            TypeGenreRessource AGenre, uint32_t ANumero,
                                            uint8_t AOptions, int32_t ANbCoursSurPause) {
    return TempsDisponible(ABase, ADomaine, AGenre, ANumero, AOptions, ANbCoursSurPause,
                           TypeRessourceTaux(ABase, AGenre, ANumero, ADomaine));
}

namespace {

// Gives the occupied places per week, averaged over the weeks of ADomaine, and adds the parts of a
// class. ANbCoursSurPause is overwritten, and it is filled only under
// OptionTauxPauseEtPlacesRendues; otherwise it returns 0.
TypeFractionExacte TempsOccupe(TBaseViVur &ABase, TypeDomaine ADomaine, TypeGenreRessource AGenre,
                               uint32_t ANumero, uint8_t AOptions, int32_t &ANbCoursSurPause,
                               const TypeRessourceTaux &ARessource) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
    const TypeFenetrePause pause = FenetrePause(grille);
    ANbCoursSurPause = 0;
    int64_t somme = 0;
    for (const auto &[n, cours] : ARessource.Cours) {
        const TypeCours &c = *cours;
        // A father course is not counted itself; child courses are counted as entries of their
        // own, with their own weeks.
        if (c.Parente == CoursPere) continue;
        const bool place = c.Etat == Impose || c.Etat == Pose;
        if ((AOptions & OptionTauxCoursPlacesSeuls) && !place) continue;
        // Weeks are summed in halves and the total is divided by twice the number of weeks. Over
        // 10 weeks, a course of 4 places in SemaineAB counts 20 × 4 / 20 = 4 a week, while one of
        // another period with 10 potential weeks counts 10 × 4 / 20 = 2.
        int64_t semaines = (c.DomainePotentiel * ADomaine).NombreCycles();
        // A fortnightly course over one week weighs a weekly one's week.
        if (c.Periode == TypeGenrePeriode::SemaineAB || semaines == 1) semaines *= 2;
        somme += semaines * c.Duree;
        if ((AOptions & OptionTauxPauseEtPlacesRendues) && place) {
            // A child's place is asked of XiCours, while the others carry theirs in the record.
            // The course counts only when it covers the whole break: with a break from 4 to 6, 3
            // places from position 3 reach 6 and count, but 3 places from position 5 start too
            // late.
            const uint32_t p = c.Parente == CoursFils ? ABase.XiCours->GetPlace(n) : c.Place;
            if (PauseGardee(ARessource.JoursPause, int32_t(p / ppj)) && p % ppj <= pause.Debut &&
                int64_t(p % ppj) + c.Duree >= int64_t(pause.Fin))
                ++ANbCoursSurPause;
        }
    }
    // The factor 2 cancels the half-weeks of the sum. A domain without weeks gives a zero
    // denominator, which travels on to the rate.
    const TypeFractionExacte temps =
        TypeFractionExacte::Creer(somme, 2 * int64_t(ADomaine.NombreCycles()));
    // The class keeps its own count of courses over the lunch break: its available time is
    // the one that count adjusts.
    return AjouterParties(ABase, temps, AGenre, ANumero, [&](uint32_t APartie) {
        int32_t surPause = 0;
        return TempsOccupe(ABase, ADomaine, TypeGenreRessource::PartieDivision, APartie, AOptions,
                           surPause,
                           TypeRessourceTaux(ABase, APartie, ADomaine, ARessource.JoursPause));
    });
}

// Starts from every place of the cycle on every week and works in place-weeks: it takes off the
// unavailable places, the kept lunch breaks and the free half-days, gives back what the options
// restore, and divides by the weeks at the end. ANbCoursSurPause must come from TempsOccupe for
// the same resource, weeks and options.
TypeFractionExacte TempsDisponible(TBaseViVur &ABase, TypeDomaine ADomaine,
                                   TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                   int32_t ANbCoursSurPause, const TypeRessourceTaux &ARessource) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
    const uint32_t ppc = grille.GetPlacesParCycle();
    const int64_t semaines = ADomaine.NombreCycles();
    const bool demiPension = grille.GetActivationDemiPension();
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    // The per-day tables below have 21 rows, so the cap keeps each day index within them; days
    // beyond it get no lunch-break adjustment.
    const int32_t jours = std::min<int32_t>(int32_t(grille.GetJoursOuvresParCycle()), 21);
    const int64_t dureePause = FenetrePause(grille).Duree();
    int64_t total = int64_t(ppc) * semaines;
    const TypeDemiJourneesLibres demiJournees = DemiJourneesLibres(ABase);
    const int64_t libres = int64_t(demiJournees.ParSemaine) * semaines;
    const std::vector<bool> &enDemiJourneeLibre = demiJournees.Places;
    const auto libre = [&](uint32_t APlace) {
        return APlace < enDemiJourneeLibre.size() && enDemiJourneeLibre[APlace];
    };
    // Place-weeks that are both unavailable and in a free half-day. They leave the total once as
    // unavailable, so they are withdrawn from the free ones: with 3 free places, 1 of them
    // unavailable, over one week, the total loses 1 and then 3 - 1 = 2.
    int64_t libresPerdues = 0;

    // The unavailable places, each with the union of its weeks.
    std::map<uint32_t, TypeDomaine> indisponibles;
    // The unavailabilities may be filed under another number than ANumero; a carrier of 0 means
    // there is nothing to read.
    if (const uint32_t porteur =
            ABase.RequetesDisponibilite->NumeroPorteurDisponibilite(AGenre, ANumero)) {
        const TXiDisponibilite &dispos = *ABase.XiDisponibilite;
        for (uint32_t n : dispos.NumerosDisponibilitesSurDomaine(
                 porteur, GenreArticleDispoDeGenreRessource(AGenre), ADomaine)) {
            const TypeDisponibilite &d = dispos.GetExistant(n);
            // Hard unavailabilities count in each case, the soft ones unless the options restrict
            // the rate to the hard ones.
            const bool compte = d.GenreDisponibilite == GD_IndisponibiliteDure ||
                                (!(AOptions & OptionTauxIndispoDureSeule) &&
                                 d.GenreDisponibilite == GD_IndisponibiliteSouple);
            const TypeDomaine semainesDispo = d.DomaineDisponibilite * ADomaine;
            // With no places in the cycle, ppc - 1 below would wrap to a huge bound. Skipping
            // empty week sets also keeps the map empty when nothing counts, a state tested further
            // down.
            if (!compte || semainesDispo.EstVide() || ppc == 0) continue;
            // Uniting the weeks for each place means that two unavailabilities covering the same
            // place in the same week are subtracted once.
            for (uint32_t p = d.PlaceDebut; p <= std::min(d.PlaceFin, ppc - 1); ++p)
                indisponibles[p] = indisponibles[p] + semainesDispo;
        }
    }
    // Unavailable places per (day, week) inside the day's half-board span; a day none of them
    // meets owes its whole break every week.
    std::array<std::array<int32_t, 62>, 21> dansPause;
    // The table above starts uninitialised, and a row is zeroed when its day is first met. A row
    // may therefore be read only if its flag is set here.
    std::array<bool, 21> pauseTouchee{};
    for (const auto &[p, d] : indisponibles) {
        total -= d.NombreCycles();
        const int32_t jour = int32_t(p / ppj);
        const uint32_t dansJour = p % ppj;
        if (demiPension && jour < jours && ABase.XiJourDeCycle->ConcerneParDemiPension(jour) &&
            dansJour >= debutDP && dansJour <= finDP) {
            if (!pauseTouchee[size_t(jour)]) dansPause[size_t(jour)].fill(0);
            pauseTouchee[size_t(jour)] = true;
            for (uint32_t w = 1; w <= 62; ++w)
                if (d.Contient(w)) ++dansPause[size_t(jour)][w - 1];
        }
        if (libre(p)) libresPerdues += d.NombreCycles();
    }
    if (demiPension) {
        // Keeps bits 1 to 62, the same weeks the loop below visits, so the shortcut for an
        // untouched day takes off exactly what that loop would with no unavailable place.
        const int64_t semainesDeLAnnee =
            std::popcount(ADomaine.Valeur & (((uint64_t(1) << 63) - 1) & ~uint64_t(1)));
        for (int32_t jour = 0; jour < jours; ++jour) {
            if (!PauseGardee(ARessource.JoursPause, jour)) continue;
            if (!pauseTouchee[size_t(jour)]) {
                total -= std::max<int64_t>(dureePause, 0) * semainesDeLAnnee;
                continue;
            }
            // Only what is left of the break is taken off, since its unavailable places are
            // already gone from the total. A break of 4 places with 1 unavailable costs 3 more
            // that week, and one with 5 unavailable costs 0 rather than giving time back.
            for (uint32_t w = 1; w <= 62; ++w)
                if (ADomaine.Contient(w))
                    total -= std::max<int64_t>(dureePause - dansPause[size_t(jour)][w - 1], 0);
        }
        // Counted in place-weeks like the rest: a course over the break gives it back each
        // week, not once.
        total += int64_t(ANbCoursSurPause) * dureePause * semaines;
    }
    // Free half-days come off last, reduced by the place-weeks the unavailabilities have already
    // removed.
    int64_t disponible = total - (libres - libresPerdues);
    if (AOptions & OptionTauxPauseEtPlacesRendues) {
        // Placed courses lying where the resource cannot be used give those places back.
        std::set<uint32_t> rendues;
        for (const auto &[n, cours] : ARessource.Cours) {
            const TypeCours &c = *cours;
            // Only courses that hold a place can give one back; fathers are passed over as in
            // TempsOccupe.
            if (c.Parente == CoursPere || (c.Etat != Impose && c.Etat != Pose)) continue;
            const uint32_t debut = c.Parente == CoursFils ? ABase.XiCours->GetPlace(n) : c.Place;
            for (uint32_t p = debut; p < debut + c.Duree && p < ppc; ++p)
                // No counted unavailability meets the weeks: the query would find none.
                if ((!indisponibles.empty() &&
                     ABase.RequetesDisponibilite->EstIndisponibleEnPlace(
                         AGenre, ANumero, ADomaine, p, !(AOptions & OptionTauxIndispoDureSeule))) ||
                    libre(p))
                    rendues.insert(p);
        }
        // The set makes a place count once however many courses lie on it, and each one is
        // returned for all the weeks of the domain.
        disponible += int64_t(rendues.size()) * semaines;
    }
    // Dividing by the weeks brings place-weeks back to places per week, the unit of the occupied
    // time.
    return TypeFractionExacte::Creer(disponible, semaines);
}

} // namespace

int32_t TOPRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                     uint8_t AOptions, TypeDomaine ADomaine) {
    const TypeDomaine d = DansLesBornesDeLAnnee(ABase, ADomaine);
    int32_t surPause = 0;
    const TypeRessourceTaux ressource(ABase, AGenre, ANumero, d);
    const TypeFractionExacte occupe =
        TempsOccupe(ABase, d, AGenre, ANumero, AOptions, surPause, ressource);
    // A room with several occurrences offers its time that many times: 30 available places with 2
    // occurrences make 60, so 15 occupied places give a rate of 25.
    const TypeFractionExacte disponible = MultiplierNumerateur(
        TempsDisponible(ABase, d, AGenre, ANumero, AOptions, surPause, ressource),
        Occurrences(ABase, AGenre, ANumero));
    return TauxDeFraction(QuotientFractions(occupe, disponible));
}

// Counts the time really held, whatever the course's state and without rate options. When the room
// has several occurrences, the courses of the rooms in its group join in, and merging sets keeps a
// course found through both from counting twice.
TypeFractionExacte TempsOccupeRessourceParRelations(TBaseViVur &ABase, TypeDomaine ADomaine,
                                                    TypeGenreRessource AGenre, uint32_t ANumero) {
    std::set<uint32_t> cours = CoursDeRessource(ABase, AGenre, ANumero, ADomaine);
    if (Occurrences(ABase, AGenre, ANumero) > 1)
        for (uint32_t s : ABase.XiRelationSalles->SallesDuGroupe(ANumero, MembresTous))
            cours.merge(CoursDeRessource(ABase, TypeGenreRessource::Salle, s, ADomaine));
    int64_t somme = 0;
    for (uint32_t n : cours) {
        const TypeCours &c = *ABase.XiCours->Get(n);
        // Weeks on which the course is not assured, for any cause of cancellation, are taken out.
        // Over a domain of 12 weeks with 2 of them not assured, a course of 3 places adds 3 × 10 =
        // 30, that is 30/12 = 5/2 places a week.
        const TypeDomaine d = c.DomaineCours * ADomaine;
        const TypeDomaine tenues =
            d - ABase.RequetesSubstituts->DomaineCoursNonAssure(n, d, ToutesCausesAnnulation);
        somme += int64_t(c.Duree) * tenues.NombreCycles();
    }
    return AjouterParties(ABase, TypeFractionExacte::Creer(somme, ADomaine.NombreCycles()), AGenre,
                          ANumero, [&](uint32_t APartie) {
                              return TempsOccupeRessourceParRelations(
                                  ABase, ADomaine, TypeGenreRessource::PartieDivision, APartie);
                          });
}

int32_t TOPRessourceParRelations(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeDomaine ADomaine) {
    const TypeDomaine d = DansLesBornesDeLAnnee(ABase, ADomaine);
    // Without any week, both times would be divided by zero weeks.
    if (d.EstVide()) return TauxSansDisponible;
    const TypeFractionExacte occupe = TempsOccupeRessourceParRelations(ABase, d, AGenre, ANumero);
    // With no option set, soft unavailabilities count like hard ones and neither breaks nor places
    // are given back, so a count of 0 courses over the break is enough.
    const TypeFractionExacte disponible =
        MultiplierNumerateur(TempsDisponibleRessource(ABase, d, AGenre, ANumero, 0, 0),
                             Occurrences(ABase, AGenre, ANumero));
    const TypeFractionExacte q = QuotientFractions(occupe, disponible);
    // With no available time, a resource that holds nothing gets 0 and an occupied one gets
    // TauxSansDisponible. TOPRessource makes no such distinction and gives TauxSansDisponible for
    // both.
    if (q.Denominateur == 0) return q.Numerateur != 0 ? TauxSansDisponible : 0;
    return TauxDeFraction(q);
}

int32_t TauxOccupationRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                int32_t AMode, TypeDomaine ADomaine) {
    // AMode carries the same option bits as AOptions; the cast keeps its low 8 bits.
    return TOPRessource(ABase, AGenre, ANumero, uint8_t(AMode), ADomaine);
}

// Counts the session's places blocked for the session itself or for the given element; a place
// blocked for both counts once. An unknown session gives 0.
uint32_t PlacesIndisponiblesSessionRencontre(TBaseViVur &ABase, uint32_t ANumero,
                                             TypeGenreRencontre AGenre, uint32_t ASession) {
    const TypeSessionRencontre *s = ABase.XiSessionRencontre->Get(ASession);
    if (!s) return 0;
    TypeIndisponibiliteRencontre session{}, element{};
    const TXiDisponibiliteRencontre &dispos = *ABase.XiDisponibiliteRencontre;
    dispos.GetIndisponibilites(ASession, GR_Session, ASession, session);
    dispos.GetIndisponibilites(ASession, AGenre, ANumero, element);
    uint32_t n = 0;
    for (uint32_t p = s->DebutSession; p < s->DebutSession + s->Duree; ++p)
        n += EstPlaceIndisponible(session, p) || EstPlaceIndisponible(element, p);
    return n;
}

// ADernier is the last index included, so 2 takes the first three meetings and a negative value
// gives 0. An index past the end of the list stops the sum, while missing or unplaced meetings are
// skipped.
int64_t DureeRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                        int32_t ADernier) {
    int64_t duree = 0;
    const TXiRencontre &rencontres = *ABase.XiRencontre;
    for (int32_t i = 0; i <= ADernier && size_t(i) < ARencontres.size(); ++i)
        if (const TypeRencontre *r = rencontres.Get(ARencontres[size_t(i)]);
            r && rencontres.EstPlacee(ARencontres[size_t(i)]))
            duree += r->Duree;
    return duree;
}

namespace {

// 100 × ADuree over the session's places left after AIndisponibles.
int32_t TauxDeSession(const TypeSessionRencontre &ASession, uint32_t AIndisponibles,
                      int64_t ADuree) {
    // This test comes before the subtraction, which is unsigned: it leaves at least one place, so
    // the divisor is neither zero nor wrapped.
    if (AIndisponibles >= ASession.Duree) return TauxSansDisponible;
    return TauxDeFraction(TypeFractionExacte::Creer(ADuree, ASession.Duree - AIndisponibles));
}

} // namespace

// Adds the lengths of the professor's meetings in the session with no placement test here, whereas
// TOPRencontres goes through DureeRencontres, which keeps only placed meetings. An unknown session
// gives 0.
int32_t TOPSessionRencontre(TBaseViVur &ABase, uint32_t ASession, uint32_t ANumero) {
    const TypeSessionRencontre *s = ABase.XiSessionRencontre->Get(ASession);
    if (!s) return 0;
    int64_t duree = 0;
    for (uint32_t n : ABase.XiRencontre->RencontresDeProfesseurDansSession(ANumero, ASession))
        if (const TypeRencontre *r = ABase.XiRencontre->Get(n)) duree += r->Duree;
    return TauxDeSession(
        *s, PlacesIndisponiblesSessionRencontre(ABase, ANumero, GR_Professeur, ASession), duree);
}

// Gives the rate reached by the listed meetings up to ADernier, set against the places left by the
// unavailabilities of a GR_Responsable.
int32_t TOPRencontres(TBaseViVur &ABase, uint32_t ASession, uint32_t ANumero,
                      std::span<const uint32_t> ARencontres, int32_t ADernier) {
    const TypeSessionRencontre *s = ABase.XiSessionRencontre->Get(ASession);
    if (!s) return 0;
    return TauxDeSession(
        *s, PlacesIndisponiblesSessionRencontre(ABase, ANumero, GR_Responsable, ASession),
        DureeRencontres(ABase, ARencontres, ADernier));
}

// Takes counts of places and returns two durations and two rates. The available time is the
// session less AA + AD - AE: for 20 places with AA 6, AD 2 and AE 3, 5 are taken and 15 remain, so
// AB 6 gives 40 and AC 3 gives 20. A session that is 0 or unknown yields DureeIndefinie and
// TauxSansValeur.
void OccupationEtTOPParticipant(TBaseViVur &ABase, uint32_t ASession, uint32_t AB, uint32_t AA,
                                uint32_t AC, uint32_t AD, uint32_t AE, TypeDuree &AOccupationTous,
                                TypeDuree &AOccupationOblig, int32_t &ATopTous,
                                int32_t &ATopOblig) {
    const TypeSessionConseil *s = ASession ? ABase.XiSessionConseil->Get(ASession) : nullptr;
    if (!s) {
        AOccupationTous = AOccupationOblig = DureeIndefinie;
        ATopTous = ATopOblig = TauxSansValeur;
        return;
    }
    const double place = ABase.RequetesPlacesSessionConseil->DureePlaceDeSession(ASession);
    const auto f = [place](uint32_t APlaces) { return double(APlaces) * place; };
    const double total = f(s->PlacesDansSession);
    const double prises = f(AA) + f(AD) - f(AE);
    // The strict comparison keeps the divisor above zero; a session with nothing left takes the
    // other branch.
    if (total > prises) {
        const double disponible = total - prises;
        // Rounded to the nearest integer, unlike TauxDeFraction, which truncates: 2 places out of
        // 3 give 67 here and 66 there.
        ATopTous = TMethodesMathematique::DoubleEnEntier(f(AB) * 100 / disponible, rmNearest);
        ATopOblig = TMethodesMathematique::DoubleEnEntier(f(AC) * 100 / disponible, rmNearest);
    } else {
        ATopTous = ATopOblig = TauxSansDisponible;
    }
    // AD enters both durations although the rates leave it out of their numerators, where it only
    // reduces the available time.
    AOccupationTous = TypeDuree{f(AD) + f(AB)};
    AOccupationOblig = TypeDuree{f(AD) + f(AC)};
}
