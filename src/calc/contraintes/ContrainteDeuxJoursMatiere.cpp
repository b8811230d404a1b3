/*
 * Forbids places to a course so that two subjects stay apart, and in a best-place search scores
 * the places left. Initialiser must run first, since it settles the gap, the diagnostic and the
 * way days are counted, which the other methods read. AppliquerCousin then handles one placed
 * course at a time: ListerJoursAInterdire turns its place into days or half-days, and those ranges
 * are forbidden with their violation range. Finaliser scores half-days according to what is
 * already blocked around them, using the same day list, so reach and scores follow one rule.
 */
#include "calc/contraintes/ContrainteDeuxJoursMatiere.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/CoursGenants.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <array>
#include <cstdlib>

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TBaseViVur &ABase,
                                                         TContrainteCoupleMatieres &ACouple,
                                                         bool AEcart)
    : TContrainteIndirecteCours(
          ABase, TContrainteCoupleMatieres::DiagnosticsFille(AEcart ? fcmEcartDj : fcmDeuxJours),
          TContrainteCoupleMatieres::DiagnosticPourViolationFille(AEcart ? fcmEcartDj
                                                                         : fcmDeuxJours),
          &ACouple),
      FCouple(ACouple) {}

// Defined here because the header only forward-declares TTableauDomaine, and the unique_ptr
// holding it needs the complete type to delete it.
TContrainteDeuxJoursMatiere::~TContrainteDeuxJoursMatiere() = default;

void TContrainteDeuxJoursMatiere::Initialiser(TValeursPlaces &AValeursPlaces,
                                              TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    // Zero stands for the two-days rule throughout the class. A gap object whose stored value is
    // below 1 falls back to that rule below, so later code tests FDeltaDj and not the
    // constructor's AEcart.
    FDeltaDj = FDiagnostics.Contient(DiagMatieresIncompatiblesDeuxJours)
                   ? 0
                   : int32_t(FBaseViVur.XiContrainteMatiereClasse->MaxHeuresDe(
                         FCouple.NumeroContrainte(EcartDj)));
    // When true, distances are counted on the seven weekdays, so a day not worked still separates
    // two courses. Otherwise they are counted on the working days of the cycle alone.
    FCompterNonOuvres =
        FBaseViVur.ParametresGrille->GetGrillesTavEnCycle() == TMG_CycleHebdomadaire &&
        !FBaseViVur.ParametresCalculateur->GetIncompatibiliteMatiere2jours();
    if (FDeltaDj < 1) {
        FDeltaDj = 0;
        FDiag = DiagMatieresIncompatiblesDeuxJours;
        FPlageViolation = pvJournee;
    } else {
        FDiag = DiagMatieresEcartDj;
        FPlageViolation = pvTransitoire;
    }
}

void TContrainteDeuxJoursMatiere::PlageDeJour(uint32_t AJour, uint32_t APartie, int64_t &ADebut,
                                              int64_t &AFin) const {
    const TContexteContraintesCours &c = *ContexteCours();
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    const int64_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    const int64_t b = int64_t(AJour) * c.InfoBase.PlacesParJour;
    // The last start from which the course still ends within the day. With 10 places a day, lunch
    // from 4 to 6 and a course of 2 places, day 1 gives the morning 10 to 13, the lunch window 14
    // to 15 and the afternoon 16 to 18. The bounds are signed so that an empty part can end just
    // before it begins, even on day 0.
    const int64_t derniere = b + c.InfoBase.PlacesParJour - c.CoursAEvaluer.Duree;
    switch (APartie) {
    case 0:
        ADebut = b;
        AFin = b + debutDP - 1;
        break;
    case 1:
        ADebut = std::min(derniere, b + debutDP);
        AFin = std::min(derniere, b + finDP - 1);
        break;
    default:
        ADebut = std::min(derniere, b + finDP);
        AFin = derniere;
        break;
    }
}

int32_t TContrainteDeuxJoursMatiere::NumeroDemiJournee(uint32_t AJour, uint32_t APartie) const {
    const int32_t w = FBaseViVur.ParametresGrille->JourOuvreDeRang(int32_t(AJour));
    switch (APartie) {
    case 0: return 2 * w;
    // Negative numbers keep lunch windows out of the 0 to 13 range that indexes the half-day
    // arrays. Weekday 2 gives 4 for the morning, 5 for the afternoon and -3 for lunch.
    case 1: return -(w + 1);
    default: return 2 * w + 1;
    }
}

bool TContrainteDeuxJoursMatiere::ProcheDemiJournee(int32_t ADemiJournee, int32_t AAutre) const {
    if (FDeltaDj != 0) {
        int32_t x = ADemiJournee - AAutre;
        // Lunch has no slot of its own among the 14 half-days, so distances to what precedes it
        // are lengthened by one. The morning of the same day goes from 0 to -1 and the afternoon
        // stays at 1: both are one step away. For weekday 0 and a gap of 2, half-day 13 gives 13,
        // then 12, which is still within reach around the week.
        if (ADemiJournee < 0) {
            // The lunch window of weekday w lies between its two half-days.
            const int32_t w = -ADemiJournee - 1;
            x = AAutre - 2 * w;
            if (x <= 0 || x >= 14 - FDeltaDj) --x;
        }
        // The second test closes the week into a circle: with a gap of 2, half-days 0 and 12
        // differ by 12, which reaches 14 - 2.
        return std::abs(x) <= FDeltaDj || std::abs(x) >= 14 - FDeltaDj;
    }
    const int32_t w = ADemiJournee < 0 ? -ADemiJournee - 1 : ADemiJournee / 2;
    const int32_t delta = std::abs(w - AAutre / 2);
    // A difference of 6 joins the last weekday to the first.
    return delta == 0 || delta == 1 || delta == 6;
}

void TContrainteDeuxJoursMatiere::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    // The scores need the fourteen half-days of a real week, so they are left out when days are
    // counted on the cycle's working days.
    if (!c.AvecOption(oeAvecMeilleurePlace) || !FCompterNonOuvres) return;
    const uint32_t ppj = c.InfoBase.PlacesParJour, duree = c.CoursAEvaluer.Duree;
    if (ppj == 0 || duree == 0 || duree > ppj) return;
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    const TypeDiagnostics &indisponibles = DiagnosticsIndisponibilite();
    // The fourteen half-days of the week blocked anyway: not worked, or every start place
    // unavailable.
    std::array<bool, 14> bloquee{};
    for (int32_t w = 0; w < 7; ++w) {
        if (!grille.GetJoursOuvres(TypeIndiceJoursOuvres(w))) {
            bloquee[size_t(2 * w)] = bloquee[size_t(2 * w + 1)] = true;
            continue;
        }
        const uint32_t d = uint32_t(grille.RangJourOuvre(w));
        for (const uint32_t partie : {0u, 2u}) {
            int64_t debut = 0, fin = -1;
            PlageDeJour(d, partie, debut, fin);
            // Starts true, so a part with no start place counts as blocked; one available place is
            // enough to clear it.
            bool toutes = true;
            for (int64_t p = debut; p <= fin && toutes; ++p)
                toutes = !(AValeursPlaces.DiagnosticsALaPlace(int32_t(p), ADomaine) * indisponibles)
                              .EstVide();
            bloquee[size_t(partie == 0 ? 2 * w : 2 * w + 1)] = toutes;
        }
    }
    const auto ajouter = [&](uint32_t AJour, uint32_t APartie, int32_t AValeur) {
        int64_t debut = 0, fin = -1;
        PlageDeJour(AJour, APartie, debut, fin);
        // Must come before the casts to unsigned, which would turn a negative bound into a huge
        // place.
        if (debut < 0 || debut > fin) return;
        AValeursPlaces.Incrementer(ADomaine, uint32_t(debut), uint32_t(fin), 0, nullptr, AValeur,
                                   nullptr, DiagAucun, DiagnoPourRessource);
    };
    const uint32_t jours = c.InfoBase.JoursOuvresParCycle;
    std::array<int32_t, 14> proches{};
    for (uint32_t d = 0; d < jours; ++d)
        for (uint32_t partie = 0; partie < 3; ++partie) {
            const int32_t h = NumeroDemiJournee(d, partie);
            // A blocked half-day gets no bonus and keeps 0 in proches, so it weighs nothing in the
            // second pass. Lunch windows have a negative number and pass this test.
            if (h >= 0 && (h >= 14 || bloquee[size_t(h)])) continue;
            int32_t n = 0;
            for (int32_t h2 = 0; h2 < 14; ++h2)
                if (bloquee[size_t(h2)] && ProcheDemiJournee(h, h2)) ++n;
            // Under the two-days rule with only weekday 6 blocked, the morning of weekday 0 has
            // half-days 12 and 13 within reach, so n is 2 and the score 6000.
            if (n != 0) ajouter(d, partie, n * BonusProcheBloquee);
            if (h >= 0) proches[size_t(h)] = n;
        }
    // A half-day whose neighbours within reach are near blocked half-days would take those
    // neighbours' advantage away.
    const auto proche = [&](int32_t h) { return h >= 0 && h < 14 ? proches[size_t(h)] : 0; };
    for (uint32_t d = 0; d < jours; ++d)
        for (uint32_t partie = 0; partie < 3; ++partie) {
            int64_t debut = 0, fin = -1;
            PlageDeJour(d, partie, debut, fin);
            if (debut < 0 || debut > fin) continue;
            // The day list below holds the course's own day, whose two halves are both summed.
            // Starting from minus its own count cancels the half-day it would occupy, leaving only
            // the neighbours it would spoil. If these total 3, the score is 3 times -200, that is
            // -600. This pass needs proches complete, hence a separate loop.
            int32_t v = partie == 1 ? 0 : -proche(NumeroDemiJournee(d, partie));
            for (const TJourAInterdire &j : ListerJoursAInterdire(uint32_t(debut), duree)) {
                if (j.Partie != 1) v += proche(NumeroDemiJournee(j.Jour, 0));
                if (j.Partie != 0) v += proche(NumeroDemiJournee(j.Jour, 2));
            }
            if (v != 0) ajouter(d, partie, v * MalusVoisinsBloques);
        }
}

void TContrainteDeuxJoursMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                  uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
    TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
    // Chosen from the gap in force, so a gap that fell back to the two-days rule reports that
    // rule's number.
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
        FCouple.NumeroContrainte(FDeltaDj != 0 ? EcartDj : DeuxJours);
}

int32_t TContrainteDeuxJoursMatiere::DecalerJour(uint32_t AJour, int32_t AJourSemaine,
                                                 int32_t ADecalage) const {
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    if (FCompterNonOuvres) {
        // The remainder of a negative number is negative in C++, hence the added 7: weekday 0
        // moved by -1 gives -1, then 6.
        const int32_t w = ((AJourSemaine + ADecalage) % 7 + 7) % 7;
        if (!grille.GetJoursOuvres(TypeIndiceJoursOuvres(w))) return -1;
        return grille.RangJourOuvre(w);
    }
    // On the working days of the cycle, wrapped: with one working day the days around are
    // the day itself.
    const int32_t n = int32_t(ContexteCours()->InfoBase.JoursOuvresParCycle);
    if (n <= 0) return -1;
    return ((int32_t(AJour) + ADecalage) % n + n) % n;
}

std::vector<TContrainteDeuxJoursMatiere::TJourAInterdire>
TContrainteDeuxJoursMatiere::ListerJoursAInterdire(uint32_t APlace, uint32_t ADuree) const {
    const TContexteContraintesCours &c = *ContexteCours();
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    std::vector<TJourAInterdire> r;
    if (ppj == 0) return r;
    // The place is split into its day and the offset within that day; the offset decides below
    // which half-days the course touches.
    const uint32_t d = APlace / ppj, q = APlace - d * ppj;
    const int32_t w = FCompterNonOuvres ? grille.JourOuvreDeRang(int32_t(d)) : 0;
    r.push_back({d, 2, false});
    const auto ajouter = [&](int32_t k, uint32_t APartie) {
        const int32_t e = DecalerJour(d, w, k);
        if (e < 0) return;
        // Moving forward to a smaller day, or back to a larger one, means an end was crossed: day
        // 4 of 5 moved by 1 gives day 0. A short cycle can list the same day more than once, as
        // entries are not merged.
        const bool enroule = (k > 0 && uint32_t(e) < d) || (k < 0 && uint32_t(e) > d);
        r.push_back({uint32_t(e), APartie, enroule});
    };
    if (FDeltaDj == 0) {
        ajouter(-1, 2);
        ajouter(1, 2);
        return r;
    }
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    const bool matin = q<debutDP, apresMidi = q + ADuree> finDP;
    // The whole own day is already listed, so a half-day of it lying before or after the course
    // uses up one step of the gap. With a gap of 3, a morning course has 3 half-days to block
    // before it and 2 after: the whole previous day, the afternoon of the day before that, and the
    // whole next day.
    const int32_t b = matin ? FDeltaDj : FDeltaDj - 1;
    const int32_t a = apresMidi ? FDeltaDj : FDeltaDj - 1;
    for (int32_t k = 1; k <= b / 2; ++k) ajouter(-k, 2);
    if (b % 2) ajouter(-(b / 2 + 1), 1);
    for (int32_t k = 1; k <= a / 2; ++k) ajouter(k, 2);
    if (a % 2) ajouter(a / 2 + 1, 0);
    return r;
}

void TContrainteDeuxJoursMatiere::AppliquerCousin(uint32_t ARelation,
                                                  TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine,
                                                  const TypeDomaine *AGenants) {
    const TypeEnsembleCardinal &matieres = FCouple.ContrainteMatieres()->MatieresDuCousin();
    const bool m1 = matieres.Contains(FCouple.Matiere1());
    const bool m2 = matieres.Contains(FCouple.Matiere2());
    if (!m1 && !m2) return;
    TContexteContraintesCours &c = *ContexteCours();
    const uint32_t evalue = c.CoursAEvaluer.Numero, duree = c.CoursAEvaluer.Duree;
    // A heterogeneous father is judged on the entry at index Duree, which follows those of its
    // separate places; other courses use entry 0.
    const size_t i = JeuCours()->EstCoursPereHeterogene(evalue) ? duree : 0;
    TypeDomaine d;
    for (uint32_t y = 1; y <= 62; ++y) {
        if (!(ADomaine * FCouple.DomainePresenceMatiere()).Contient(y)) continue;
        const std::vector<TypePresenceMatiere> &entrees = FCouple.PresenceMatiere(y);
        if (i >= entrees.size()) continue;
        // The rule applies in a cycle only if the evaluated course carries the opposite subject to
        // the cousin's there.
        if ((m1 && entrees[i].Mat2) || (m2 && entrees[i].Mat1)) d.AjouterCycle(y);
    }
    if (d.EstVide()) return;
    const TypeDomaine d2 = c.DomaineLienStdRcrMemeJour(ARelation, d);
    const TypeRelationCoursRessource &r = RelationDuCousin(ARelation);
    const TypeCours &cousin = FBaseViVur.XiCours->GetExistant(r.NumeroCours);
    const uint32_t pere = cousin.NumeroCoursPere ? cousin.NumeroCoursPere : r.NumeroCours;
    // Marking is keyed by the father, so the children of one father share one mark. The test on
    // the counter comes last: the father is marked even when nothing is left to subtract, and the
    // count does not drop below zero.
    if (c.AvecOption(oeAvecMeilleurePlace) && JeuCours()->MarquerCoursIncompatibleTraite(pere) &&
        AValeursPlaces.NombreJoursASucrer > 0)
        --AValeursPlaces.NombreJoursASucrer;

    const TGenants genants = TGenants::CreateSolo(pere);
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    const uint32_t p = PlaceDuCousin(cousin), q = p % ppj, s = p - q, l = cousin.Duree;
    // The cousin's side of the violation range is widened to half-days. With 10 places a day and
    // lunch from 4 to 6, a cousin of 2 places at 22 gives 20 to 23; forbidding day 3 then yields a
    // violation range of 20 to 39.
    const uint32_t debutCousin = q < debutDP ? s : s + debutDP;
    const uint32_t finCousin = q + l > finDP ? s + ppj - 1 : s + (debutDP ? debutDP - 1 : 0);
    const TTableauDomaine *exclus = nullptr;
    if (AGenants) {
        // The table is kept between cousins and rebuilt only when the number of places per day
        // changes.
        if (!FGenants || FGenants->Count() != int32_t(ppj))
            FGenants = std::make_unique<TTableauDomaine>(int32_t(ppj));
        for (uint32_t k = 0; k < ppj; ++k) FGenants->SetDomaine(int32_t(k), AGenants[k]);
        exclus = FGenants.get();
    }
    for (const TJourAInterdire &j : ListerJoursAInterdire(p, l)) {
        const uint32_t b = j.Jour * ppj;
        uint32_t debut = b, fin = b + ppj - 1;
        if (j.Partie == 0) {
            // Without a morning there is nothing to forbid, and the unsigned subtraction below
            // would leave the day or wrap.
            if (debutDP == 0) continue;
            fin = b + debutDP - 1;
        } else if (j.Partie == 1) {
            debut = b + finDP;
        }
        if (debut > fin) continue;
        // A day reached across an end gets a range of its own, since joining it to the cousin
        // would cover the days between them that the rule leaves free.
        if (!j.Enroule)
            PlagerViolation(std::min(debut, debutCousin), std::max(fin, finCousin), FPlageViolation,
                            UINT32_MAX, UINT32_MAX);
        else
            PlagerViolation(debut, fin, FPlageViolation, UINT32_MAX, UINT32_MAX);
        // The excluded domains are given by offset within the cousin's day, so they are passed for
        // that day alone.
        AValeursPlaces.Interdire(d2, debut, fin, duree, nullptr,
                                 j.Jour == s / ppj ? exclus : nullptr, FDiag, DiagnoPourRessource,
                                 true, genants, FCouple.Matiere1(), FCouple.Matiere2());
    }
}
