/*
 * Scores the possible places of a course by how much each would improve or worsen one resource's
 * day. Appliquer walks the weeks and places; EvaluerPlace has EvaluerJournee measure the day
 * without and then with the course, ToOptions brings both measures to common units, and the
 * differences are weighted by the coefficients. The figures of the day without the course are kept
 * between calls, since places of one day share them. LireParametres must run before any scoring,
 * as it refuses a grid with no place per sequence, a number the scoring divides by.
 */
#include "calc/noyau/EvaluationRessource.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/numerique/Duree.h"
#include "core/numerique/Mathematique.h"
#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(EvaluationRessource, RS_SansPlacesParSequence,
              "La grille ne compte aucune place par séquence : l'évaluation des journées d'une "
              "ressource est impossible.")

namespace {

constexpr size_t IndiceOption(TypeGenreOption AOption) { return size_t(AOption); }

TypeEnsemble256 IntersectionEnsembles256(const TypeEnsemble256 &A, const TypeEnsemble256 &B) {
    TypeEnsemble256 r;
    // The four words together cover the 256 places, so each must be combined.
    for (size_t i = 0; i < 4; ++i) r.Mots[i] = A.Mots[i] & B.Mots[i];
    return r;
}

// Score arithmetic goes through this and AjouterBorne, because coefficients come from settings and
// a plain int32_t product could overflow.
int32_t ProduitBorne(int32_t A, int32_t B) {
    return TMethodesMathematique::ProduitSansDebordement(A, B);
}
void AjouterBorne(int32_t &AScore, int32_t AValeur) {
    TMethodesMathematique::IncrementerSansDebordement(AScore, AValeur);
}

bool EstClasseOuPartieDeClasse(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

} // namespace

// --- TypeStatistiquesSurJournee ---

void TypeStatistiquesSurJournee::AjouterPlageLibre(uint32_t APlacesParSequence, int32_t ALongueur,
                                                   bool AAvecImpair) {
    // Callers pass differences that can come to 0, such as the part of a span before the lunch
    // zone when it starts right at it; these must not count as a span.
    if (ALongueur <= 0) return;
    const int32_t s = int32_t(APlacesParSequence);
    // The square favours long spans: one of 4 places gives 16, two of 2 give 8. With 2 places per
    // sequence, a span of 3 adds 9 and one odd span; a span of 1 adds 1, one odd span and one half
    // gap.
    Regroupement += ALongueur * ALongueur;
    if (AAvecImpair && ALongueur % s != 0) ++CoursImpair;
    if (ALongueur < s) ++TrousDemiH;
}

// Expresses lengths in half-sequences, so that grids of different fineness compare. With 4 places
// per sequence, a free span of 4 gives 4 * 16 / 16 = 4, the square of 2 half-sequences. Divisions
// truncate: 3 places of gaps give 6 / 4 = 1. DemiHeureStupide stays at 0 here, as EvaluerPlace
// sets it for the day with the course.
TypeOptions TypeStatistiquesSurJournee::ToOptions(uint32_t APlacesParSequence) const {
    const int32_t s = int32_t(APlacesParSequence);
    TypeOptions r{};
    r[IndiceOption(TypeGenreOption::Regroupement)] =
        (4 * Regroupement) / (s * s) + 100 * JourneeLibre;
    r[IndiceOption(TypeGenreOption::TrouProf)] = r[IndiceOption(TypeGenreOption::TrouClasse)] =
        (2 * DureeTrous) / s;
    r[IndiceOption(TypeGenreOption::JourneeLibre)] = 5 * JourneeLibre;
    r[IndiceOption(TypeGenreOption::VoeuRessource)] = VoeuRessource;
    r[IndiceOption(TypeGenreOption::CoursImpair)] = CoursImpair;
    r[IndiceOption(TypeGenreOption::TrouQuinzaine)] = (2 * TrouQuinzaine) / s;
    return r;
}

// --- TEvaluationRessource ---

TEvaluationRessource::TEvaluationRessource(TBaseViVur &ABase, uint32_t ANombrePlaces,
                                           TypeDomaine ADomaine, TypeGenreRessource AGenre,
                                           uint32_t ANumero, bool AAvecCours, int32_t ADiviseur)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaine, AGenre, ANumero, AAvecCours, false) {
    // Must precede LireParametres, whose call to Coefficients reads the flag set here.
    CalculerSansOptionCoursImpairs();
    if (ADiviseur >= 1) {
        // Narrows the range so that ADiviseur scores can be added without leaving int32_t: with 4,
        // each stays within 536870911 either way. A divisor below 1 leaves the bounds as they
        // were.
        FMInValeur = -2147483647 / ADiviseur;
        FMaxValeur = 2147483647 / ADiviseur;
    }
    // Read once for the object's life; ReInitialiser does not read the twins again.
    FAutreCycleMemeQuinzaine = DomainesPourCalcul(ABase).AutreCycleMemeQuinzaine();
    LireParametres();
}

// Decides whether odd lengths should be ignored: when they are already common among the courses,
// or when the default coefficient is 0.
void TEvaluationRessource::CalculerSansOptionCoursImpairs() {
    TBaseViVur &base = Base();
    const TXiCours &cours = *base.XiCours;
    const uint32_t s = base.ParametresGrille->GetPlacesParSequence();
    int32_t n = 0, m = 0;
    for (const uint32_t c : cours.CoursDuStatut(EnseignementNormal)) {
        const TypeCours &r = cours.GetExistant(c);
        // Child courses are left out of both counts, so a split course weighs once, through its
        // father.
        if (r.Parente == CoursFils) continue;
        ++n;
        // The parameters have not been checked yet at this point, hence the test against a zero
        // divisor.
        if (s != 0 && r.Duree % s != 0) ++m;
    }
    // Rounded down before the comparison with 10: 1 odd course in 10 gives 10 and switches the
    // option off, 1 in 11 gives 9 and keeps it. The 64-bit product cannot overflow.
    const int32_t pourcentage = n == 0 ? 0 : int32_t(int64_t(100) * m / n);
    FSansOptionCoursImpairs =
        pourcentage >= 10 ||
        base.ParametresSelonPays.OptionsCalculDef[IndiceOption(TypeGenreOption::CoursImpair)] == 0;
}

// Run again by ReInitialiser and by Appliquer, so changes to the grid or the options are picked up
// without rebuilding the object.
void TEvaluationRessource::LireParametres() {
    TBaseViVur &base = Base();
    TParametresGrille &g = *base.ParametresGrille;
    TypeParametresEvaluation &p = FParametres;
    p.PlacesParSequence = g.GetPlacesParSequence();
    if (p.PlacesParSequence == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(EvaluationRessource_RS_SansPlacesParSequence));
    p.DebutDemiPension = int32_t(g.GetDebutDemiPension());
    p.FinDemiPension = int32_t(g.GetFinDemiPension());
    p.HeuresPleinesApresMidi = g.GetAvecHeuresPleinesApresMidi();
    // The test for 0 keeps the subtraction from going below zero, since the field is the inclusive
    // end of Appliquer's loop.
    p.DernierePlaceCycle = g.GetPlacesParCycle() == 0 ? 0 : g.GetPlacesParCycle() - 1;
    p.Regrouper = base.ParametresCalculateur->GetRegrouperAutourDemiPension();
    p.DebutRegroupement = p.Regrouper ? p.DebutDemiPension : 0;
    p.FinRegroupement = p.Regrouper ? p.FinDemiPension : 0;
    // Length of service 0, which EvaluerJournee takes off the free time found inside the lunch
    // zone; 0 when there is nothing to take off.
    p.Service =
        p.Regrouper && g.GetActivationDemiPension()
            ? int32_t(g.GetFinServiceDemiPension(0)) - int32_t(g.GetDebutServiceDemiPension(0))
            : 0;
    // The longer of the two half-days around lunch, never negative. With 20 places a day and lunch
    // from 8 to 12 this is 8, so a gap of 10 places counts as 8.
    FMaxDureeLibre = uint32_t(
        std::max<int64_t>({0, p.DebutDemiPension, int64_t(PlacesParJour()) - p.FinDemiPension}));
    p.Coefficients = Coefficients();
}

// Starts from the user's options and adapts them to the kind of resource; kinds not named in the
// switch keep them, apart from the odd-course option cleared above it.
TypeOptions TEvaluationRessource::Coefficients() const {
    TBaseViVur &base = Base();
    TypeOptions k = base.ParametresCalculateur->GetOptionsCalculTableau();
    if (FSansOptionCoursImpairs) k[IndiceOption(TypeGenreOption::CoursImpair)] = 0;
    switch (GenreRessource()) {
    case TypeGenreRessource::Professeur: {
        TParametresGrille &g = *base.ParametresGrille;
        const int32_t t =
            base.RequetesCacheRessourceOccupation
                ->Occupation(TypeGenreRessource::Professeur, NumeroRessource(), DomaineEvaluation())
                .DureeEnUnites(1440);
        // Half a day's length in minutes: 8 sequences of 60 minutes give 240.
        const int32_t h =
            int32_t(int64_t(g.GetDureeSequenceEnMinutes()) * g.GetSequencesParJour() / 2);
        // A grid without a half-day's length counts no half-day of occupation.
        const int32_t demiJournees = h == 0 ? 0 : t / h;
        // The free-day weight shrinks as the teacher fills up. With h at 240, an occupation of
        // 1000 counts 4 half-days, so 5 working days leave a factor of 1; from 1200 on the factor
        // is 0.
        k[IndiceOption(TypeGenreOption::JourneeLibre)] =
            ProduitBorne(k[IndiceOption(TypeGenreOption::JourneeLibre)],
                         std::max(0, int32_t(g.GetJoursOuvresParCycle()) - demiJournees));
        break;
    }
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
        // Replaces the user's weight, whatever it was.
        k[IndiceOption(TypeGenreOption::JourneeLibre)] = 3;
        break;
    case TypeGenreRessource::Salle:
        k[IndiceOption(TypeGenreOption::JourneeLibre)] = 0;
        k[IndiceOption(TypeGenreOption::VoeuRessource)] = 0;
        break;
    default: break;
    }
    return k;
}

void TEvaluationRessource::ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
    // Values that no day or cycle takes, so the next EvaluerPlace measures its starting day
    // afresh.
    FJourCourant = 4294967295u;
    FCycleCourant = 2147483647;
    // The resource has to be set before LireParametres, since the coefficients depend on its kind
    // and, for a teacher, on its occupation.
    SetRessource(AGenre, ANumero);
    ReinitialiserTable();
    LireParametres();
}

// Measures one day in three passes: free time before the first occupied place, free time after the
// last one, then the gaps between. The order matters, because the first two passes leave the
// bounds that the third works between.
void TEvaluationRessource::EvaluerJournee(const TypeEnsemble256 &AOccupees,
                                          const TypeEnsemble256 &AAutreCycle,
                                          const TypeEnsemble256 &AIndisponibles,
                                          const TypeEnsemble256 &AVoeux,
                                          TypeStatistiquesSurJournee &AStats) const {
    AStats.Init();
    const int32_t nbPlaces = int32_t(PlacesParJour());
    const uint32_t sequence = FParametres.PlacesParSequence;
    const bool regle = FParametres.Regrouper;
    const int32_t d = FParametres.DebutRegroupement, f = FParametres.FinRegroupement;
    const int32_t zone = f - d, service = FParametres.Service;
    const auto enregistrer = [&](int32_t ALongueur, bool AAvecImpair) {
        AStats.AjouterPlageLibre(sequence, ALongueur, AAvecImpair);
    };

    // Occupation wins over unavailability: a place that is both counts as occupied in the passes
    // below.
    TypeEnsemble256 indispoLibres = AIndisponibles;
    DifferenceEnsemble256(indispoLibres, AOccupees);
    TypeEnsemble256 pris = AOccupees;
    UnionEnsemble256(pris, AIndisponibles);
    AStats.VoeuRessource = Nombre(IntersectionEnsembles256(AOccupees, AVoeux));
    // Places taken in the twin week but neither occupied nor unavailable in this one. Like the
    // wishes, they are counted before the early returns, so a free day has them too.
    TypeEnsemble256 quinzaine = AAutreCycle;
    DifferenceEnsemble256(quinzaine, pris);
    AStats.TrouQuinzaine = Nombre(quinzaine);

    const auto occupee = [&](int32_t p) { return AOccupees.Contient(uint32_t(p)); };
    const auto prise = [&](int32_t p) { return pris.Contient(uint32_t(p)); };
    const auto indispoLibre = [&](int32_t p) { return indispoLibres.Contient(uint32_t(p)); };

    // Leading free time, [a, b) at a time.
    int32_t p = 0;
    while (p < nbPlaces && !occupee(p)) {
        while (p < nbPlaces && indispoLibre(p)) ++p;
        if (p >= nbPlaces || occupee(p)) break;
        const int32_t a = p;
        int32_t b = p;
        while (b < nbPlaces && !prise(b)) ++b;
        // A span that reaches across the start of the lunch zone is cut there, and the service is
        // taken off the part inside. With a zone from 8 to 12 and a service of 2, free places 6 to
        // 15 are recorded as 2, 2 and 4; free places 6 to 10 as 2 and 1.
        if (regle && b > d && a <= d) {
            if (d > a) enregistrer(d - a, true);
            if (b > f) {
                if (zone > service) enregistrer(zone - service, true);
                enregistrer(b - f, true);
            } else if (b - d > service)
                enregistrer(b - d - service, true);
        } else
            enregistrer(b - a, true);
        p = b;
    }
    if (p >= nbPlaces) {
        // No occupied place was met. A wholly unavailable day also ends here and counts as free.
        AStats.JourneeLibre = 1;
        return;
    }
    while (p < nbPlaces && occupee(p)) ++p;
    // The first block runs to the end of the day, so there is neither trailing time nor a gap.
    if (p >= nbPlaces) return;
    const int32_t premierLibre = p;

    // Trailing free time, (a, b] at a time, the grouping mirrored around the zone's end.
    int32_t k = nbPlaces - 1;
    while (k >= 0 && !occupee(k)) {
        while (k >= 0 && indispoLibre(k)) --k;
        if (k < 0 || occupee(k)) break;
        const int32_t b = k;
        int32_t a = k;
        while (a >= 0 && !prise(a)) --a;
        // The span covers places a + 1 to b. With the same zone and service in a day of 20 places,
        // a last occupied place at 5 gives 2 inside the zone, 2 before it (6 and 7) and 8 after
        // it.
        if (regle && a + 1 < f && b + 1 >= f) {
            if (a >= d) {
                if (f - a - 1 > service) enregistrer(f - a - 1 - service, true);
            } else {
                if (zone > service) enregistrer(zone - service, true);
                enregistrer(d - a - 1, true);
            }
            enregistrer(b - f + 1, true);
        } else
            enregistrer(b - a, true);
        k = a;
    }

    // Gaps, from the last occupied place down to the first free one after the first block.
    while (k >= premierLibre) {
        // At the start k is the last occupied place. Every turn lowers k, through an occupied
        // place, a gap or a run of unavailable places, so the loop ends.
        if (occupee(k)) {
            --k;
            continue;
        }
        bool trou = false;
        if (!prise(k)) {
            int32_t m = k;
            while (m >= 0 && !prise(m)) --m;
            // Gaps are capped and, unlike the free time at both ends of the day, not cut around
            // the lunch zone.
            const int32_t longueur = std::min<int64_t>(k - m, FMaxDureeLibre);
            enregistrer(longueur, true);
            AStats.DureeTrous += longueur;
            ++AStats.NombreTrous;
            k = m;
            trou = true;
        }
        int32_t n = 0;
        while (k >= premierLibre && indispoLibre(k)) {
            ++n;
            --k;
        }
        // Unavailable places directly before a gap count towards the grouping but not as an odd
        // length. Without a gap just after them they are not recorded.
        if (trou && n > 0) enregistrer(n, false);
    }
}

// AFormat takes four %d in this order: coefficient, value with the course, value without it,
// running score.
void TEvaluationRessource::TracerTerme(const QString &AFormat, int32_t ACoefficient, int32_t AApres,
                                       int32_t AAvant, int32_t AScore) const {
    TracerLigneFormatee(AFormat, ACoefficient, AApres, AAvant, AScore);
}

int32_t TEvaluationRessource::EvaluerPlace(uint32_t ANumeroCours, uint32_t ADuree, uint32_t ACycle,
                                           uint32_t AAutreCycle, uint32_t APlace,
                                           const TMasqueCours *AMasque) {
    const uint32_t parJour = PlacesParJour();
    // Splits a place of the cycle into its day and its place in that day: with 20 places a day, 47
    // is day 2, place 7.
    const uint32_t j = APlace / parJour, q = APlace % parJour;
    const TypeOccupationParJour &jour = OccupationJour(ACycle, j);
    TypeEnsemble256 autre;
    // A week without a usable twin arrives with AAutreCycle equal to ACycle and is not compared
    // with itself.
    if (AAutreCycle != ACycle) autre = OccupationJour(AAutreCycle, j).PlacesOccupees;
    TypeEnsemble256 occupees = jour.PlacesOccupees;
    TypeEnsemble256 indisponibles = jour.Indisponible;
    if (AvecIndispoSouples()) UnionEnsemble256(indisponibles, jour.IndispoSouple);

    // The starting figures hold for all places of one day, so they are measured again only when
    // the resource, course, day, week, twin or occupation generation differs. Anything new that
    // they come to depend on has to join this test.
    if (FNumeroRessourceCourante != NumeroRessource() ||
        FNumeroCoursCourantCalcul != ANumeroCours || FJourCourant != j ||
        FCycleCourant != int32_t(ACycle) || FAutreCycleCourant != AAutreCycle ||
        FGenerationCourante != Generation()) {
        EvaluerJournee(occupees, autre, indisponibles, jour.Voeu, FStatsDepart);
        FNombresDepart = FStatsDepart.ToOptions(FParametres.PlacesParSequence);
        FNumeroRessourceCourante = NumeroRessource();
        FNumeroCoursCourantCalcul = ANumeroCours;
        FJourCourant = j;
        FCycleCourant = int32_t(ACycle);
        FAutreCycleCourant = AAutreCycle;
        FGenerationCourante = Generation();
    }

    // Has to follow the block above, which needs the day still without the course.
    if (AMasque) {
        TypeEnsemble256 masque;
        AMasque->MasqueCycle(masque, ACycle, q);
        UnionEnsemble256(occupees, masque);
    }
    TypeStatistiquesSurJournee stats;
    EvaluerJournee(occupees, autre, indisponibles, jour.Voeu, stats);
    TypeOptions o2 = stats.ToOptions(FParametres.PlacesParSequence);

    // An odd half-hour left beside the course.
    if (FParametres.PlacesParSequence >= 2) {
        // Moves the parity origin to the end of lunch for afternoon places. With lunch ending at
        // 13, place 15 gives 28, which is even and aligned; place 14 gives 27 and is off.
        const uint32_t h =
            FParametres.HeuresPleinesApresMidi && int64_t(q) >= FParametres.DebutDemiPension
                ? uint32_t(FParametres.FinDemiPension)
                : 0;
        int32_t &demiHeure = o2[IndiceOption(TypeGenreOption::DemiHeureStupide)];
        // An even length is penalised for starting on an odd place. An odd length always breaks
        // the parity on one side, so it is penalised only when a single side is free and the
        // remainder there is odd: 3 places from 2, free only after, end at 5 and are penalised.
        if (ADuree % 2 == 0) {
            if ((q + h) % 2) demiHeure = 1;
        } else {
            const auto libre = [&](uint32_t APlace) {
                // Tests the day's own unavailabilities, without the soft ones merged into
                // indisponibles.
                return !occupees.Contient(APlace) && !jour.Indisponible.Contient(APlace);
            };
            const bool avant = q > 0 && libre(q - 1);
            const bool apres = q + ADuree < parJour && libre(q + ADuree);
            if (avant && !apres && (q + h) % 2) demiHeure = 1;
            if (apres && !avant && (q + ADuree + h) % 2) demiHeure = 1;
        }
    }

    const TypeOptions &k = FParametres.Coefficients;
    const auto delta = [&](TypeGenreOption AOption) {
        return o2[IndiceOption(AOption)] - FNombresDepart[IndiceOption(AOption)];
    };
    const bool tracer = EstTracable(tcEvaluationTavRessource);
    if (tracer)
        TracerLigneFormatee(u"        évaluation %s %u place %u cycle %u"_s,
                            LettreGenreRessource(GenreRessource()), NumeroRessource(), APlace,
                            ACycle);
    // Divided by 100 before the other terms are added, truncating towards zero: a coefficient of
    // 50 and a difference of -9 give -4.
    int32_t score = ProduitBorne(k[IndiceOption(TypeGenreOption::Regroupement)],
                                 delta(TypeGenreOption::Regroupement)) /
                    100;
    if (tracer)
        TracerTerme(u"            regroupement %d * (%d - %d) div 100 = %d"_s,
                    k[IndiceOption(TypeGenreOption::Regroupement)],
                    o2[IndiceOption(TypeGenreOption::Regroupement)],
                    FNombresDepart[IndiceOption(TypeGenreOption::Regroupement)], score);
    for (const TypeGenreOption option :
         {TypeGenreOption::DemiHeureStupide, TypeGenreOption::JourneeLibre,
          TypeGenreOption::VoeuRessource}) {
        AjouterBorne(score, ProduitBorne(k[IndiceOption(option)], delta(option)));
        if (tracer)
            TracerLigneFormatee(u"            %s + %d * (%d - %d) = %d"_s, StrGenreOption(option),
                                k[IndiceOption(option)], o2[IndiceOption(option)],
                                FNombresDepart[IndiceOption(option)], score);
    }
    const auto trous = [&](TypeGenreOption AOption, const QString &ANom) {
        AjouterBorne(score, ProduitBorne(k[IndiceOption(AOption)], delta(AOption)));
        if (tracer)
            TracerTerme(u"            "_s + ANom + u" + %d * (%d - %d) = %d"_s,
                        k[IndiceOption(AOption)], o2[IndiceOption(AOption)],
                        FNombresDepart[IndiceOption(AOption)], score);
        // Gaps shorter than a sequence are charged again at three times the weight. With a
        // coefficient of 4, a gap difference of 2 and one more short gap, the terms are 8 and 12.
        const int32_t k3 = ProduitBorne(3, k[IndiceOption(AOption)]);
        AjouterBorne(score, ProduitBorne(k3, stats.TrousDemiH - FStatsDepart.TrousDemiH));
        if (tracer)
            TracerTerme(u"            TrouDemiH + %d * (%d - %d) = %d"_s, k3, stats.TrousDemiH,
                        FStatsDepart.TrousDemiH, score);
    };
    // Classes and their parts pay for gaps and odd lengths, teachers for gaps alone, other
    // resources for neither.
    if (EstClasseOuPartieDeClasse(GenreRessource())) {
        trous(TypeGenreOption::TrouClasse, u"TrouClasse"_s);
        AjouterBorne(score, ProduitBorne(k[IndiceOption(TypeGenreOption::CoursImpair)],
                                         delta(TypeGenreOption::CoursImpair)));
        if (tracer)
            TracerTerme(u"            CoursImpair + %d * (%d - %d) = %d"_s,
                        k[IndiceOption(TypeGenreOption::CoursImpair)],
                        o2[IndiceOption(TypeGenreOption::CoursImpair)],
                        FNombresDepart[IndiceOption(TypeGenreOption::CoursImpair)], score);
    } else if (GenreRessource() == TypeGenreRessource::Professeur)
        trous(TypeGenreOption::TrouProf, u"TrouProf"_s);
    AjouterBorne(score, ProduitBorne(k[IndiceOption(TypeGenreOption::TrouQuinzaine)],
                                     delta(TypeGenreOption::TrouQuinzaine)));
    if (tracer)
        TracerTerme(u"            TrouQuinzaine + %d * (%d - %d) = %d"_s,
                    k[IndiceOption(TypeGenreOption::TrouQuinzaine)],
                    o2[IndiceOption(TypeGenreOption::TrouQuinzaine)],
                    FNombresDepart[IndiceOption(TypeGenreOption::TrouQuinzaine)], score);
    // Applied last, so the result respects the range the constructor set for adding several
    // scores.
    score = std::clamp(score, FMInValeur, FMaxValeur);
    if (tracer)
        TracerLigneFormatee(u"          total place %u cycle %u = %d"_s, APlace, ACycle, score);
    return score;
}

// Adds the resource's score to each place still possible, on the weeks common to ADomaine and the
// evaluation domain. Places already ruled out in AValeurs are skipped.
void TEvaluationRessource::Appliquer(TValeursPlaces &AValeurs,
                                     const TContexteContraintesCours &AContexte,
                                     const TMasqueCours *AMasque, TypeDomaine ADomaine) {
    const TypeDomaine domaine = ADomaine * DomaineEvaluation();
    if (domaine.EstVide()) return;
    LireParametres();
    const uint32_t cours = AContexte.CoursAEvaluer.Numero;
    const uint32_t duree = Base().XiCours->GetExistant(cours).Duree;
    const bool placeUnique = AContexte.AvecOption(oeAvecPlaceUnique);
    TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    const auto evaluer = [&](uint32_t c, uint32_t c2, uint32_t p) {
        // The place is pushed for the time of its evaluation; each push needs its pop before the
        // next place.
        if (traces) traces->PushPlaceEnTest(MasqueTrace(tcEvaluationTavRessource), p);
        const int32_t score = EvaluerPlace(cours, duree, c, c2, p, AMasque);
        if (traces) traces->PopPlaceEnTest(MasqueTrace(tcEvaluationTavRessource));
        AValeurs.IncrementerPlace(c, int32_t(p), score, DiagAucun, DiagnoPourRessource);
    };
    uint64_t bits = uint64_t(domaine);
    while (bits) {
        const uint32_t c = uint32_t(std::countr_zero(bits));
        bits &= bits - 1;
        const int32_t jumelle = FAutreCycleMemeQuinzaine[c - 1];
        // The twin serves for comparison only if it is evaluated too; otherwise the week stands as
        // its own twin, which turns the fortnight comparison off.
        const uint32_t c2 =
            jumelle > 0 && domaine.Contient(uint32_t(jumelle)) ? uint32_t(jumelle) : c;
        // With the single-place option, one place is tried, on the weeks of DomaineUnique;
        // otherwise every place of the cycle is, the last included.
        if (placeUnique) {
            const uint32_t p = AContexte.CoursAEvaluer.PlaceUnique;
            if (AContexte.CoursAEvaluerPlus.DomaineUnique.Contient(c) &&
                AValeurs.Possible(c, int32_t(p)))
                evaluer(c, c2, p);
        } else
            for (uint32_t p = 0; p <= FParametres.DernierePlaceCycle; ++p)
                if (AValeurs.Possible(c, int32_t(p))) evaluer(c, c2, p);
    }
}
