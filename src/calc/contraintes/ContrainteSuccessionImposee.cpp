/*
 * Restricts a course to the half-days or whole days that touch those filled by cousins of a
 * subject pair. Initialiser picks the granularity and clears the records, AppliquerCousin only
 * notes which cycles each cousin fills, and Finaliser turns the full record into forbidden ranges,
 * since a later cousin can still change the verdict. Chaine and Pas supply the neighbours, walking
 * over free half-days and round the ends of the cycle. The three calls must come in that order,
 * because the records pile up in shared members.
 */
#include "calc/contraintes/ContrainteSuccessionImposee.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {
// Capped at NombreJoursContexte, the size of the per-day arrays, so that a longer cycle can't
// index past them; days beyond the cap take no part in the rule.
uint32_t JoursDuCycle(const TContexteContraintesCours &AContexte) {
    return std::min<uint32_t>(AContexte.InfoBase.JoursOuvresParCycle, NombreJoursContexte);
}
} // namespace

TContrainteSuccessionImposee::TContrainteSuccessionImposee(TBaseViVur &ABase,
                                                           TContrainteCoupleMatieres &ACouple)
    : TContrainteTransitoireGlobale(
          ABase, TContrainteCoupleMatieres::DiagnosticsFille(fcmSuccessionImposee),
          TContrainteCoupleMatieres::DiagnosticPourViolationFille(fcmSuccessionImposee), ACouple) {}

void TContrainteSuccessionImposee::Initialiser(TValeursPlaces &AValeursPlaces,
                                               TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    // Half-days are used only when the rule exists and asks for them; a missing rule or another
    // kind falls back to whole days.
    const TypeContrainteMatiereClasse *r =
        FBaseViVur.XiContrainteMatiereClasse->Get(Couple().NumeroContrainte(SuccessionImposee));
    FParJoursEntiers = !r || r->GenreSuccessionImposee != gsiDemiJournee;
    FDomaineRempli = {};
    FDomaineAvecCousins.Vider();
}

void TContrainteSuccessionImposee::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                                   TypeDomaine ADomaine, const TypeDomaine *) {
    const TContrainteCoupleMatieres &couple = Couple();
    const TypeEnsembleCardinal &matieres = couple.ContrainteMatieres()->MatieresDuCousin();
    if (!matieres.Contains(couple.Matiere1()) && !matieres.Contains(couple.Matiere2())) return;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const TypeDomaine d = ADomaine * couple.DomainePresenceMatiere() * cousin.DomaineCours;
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    if (d.EstVide() || ppj == 0) return;
    const uint32_t p = PlaceDuCousin(cousin);
    const uint32_t jour = p / ppj, q = p % ppj;
    if (jour >= JoursDuCycle(c)) return;
    const uint32_t derniere = q + std::max<uint32_t>(cousin.Duree, 1) - 1;
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    bool parties[3] = {false, false, FParJoursEntiers};
    // A cousin can fill both halves: with lunch bounds 4 and 6, one that starts at 3 for 4 places
    // has 6 as its last place, so it begins before 4 and reaches 6.
    if (!FParJoursEntiers) {
        parties[PartieMatin] = q < grille.GetDebutDemiPension();
        parties[PartieSoir] = derniere >= grille.GetFinDemiPension();
        // A cousin inside the lunch window fills both half-days.
        if (!parties[PartieMatin] && !parties[PartieSoir])
            parties[PartieMatin] = parties[PartieSoir] = true;
    }
    for (uint32_t b = 0; b < 3; ++b) {
        if (!parties[b]) continue;
        FDomaineRempli[jour][b][0].AjouterDomaine(d);
        if (cousin.Periode == TypeGenrePeriode::SemaineAB)
            FDomaineRempli[jour][b][1].AjouterDomaine(d);
    }
    FDomaineAvecCousins.AjouterDomaine(d);
}

// A whole day counts as free only when both its halves are, so a day worked in the morning alone
// still stops a chain of whole days.
bool TContrainteSuccessionImposee::EstDemiJourneeLibre(uint32_t AJour, uint32_t APartie) const {
    const TXiJourDeCycle &jours = *FBaseViVur.XiJourDeCycle;
    const bool matin = jours.EstDemiJourneeLibre(TypeDemiJournee::Matin, int32_t(AJour));
    const bool soir = jours.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, int32_t(AJour));
    switch (APartie) {
    case PartieMatin: return matin;
    case PartieSoir: return soir;
    default: return matin && soir;
    }
}

// Takes one step whether or not the part reached is free; Chaine does the skipping. Half-days
// alternate and change day only when leaving it, whole days move a day each time. With 5 days,
// forward from the afternoon of day 4 gives the morning of day 0 with Enroule set.
TContrainteSuccessionImposee::TDemiJourneeChaine
TContrainteSuccessionImposee::Pas(uint32_t AJour, uint32_t APartie, bool AAvant) const {
    const uint32_t jours = JoursDuCycle(*ContexteCours());
    const auto suivant = [&]() -> TDemiJourneeChaine {
        if (AJour + 1 >= jours) return {0, 0, true};
        return {AJour + 1, 0, false};
    };
    const auto precedent = [&]() -> TDemiJourneeChaine {
        if (AJour == 0) return {jours - 1, 0, true};
        return {AJour - 1, 0, false};
    };
    TDemiJourneeChaine r{AJour, 0, false};
    switch (APartie) {
    case PartieMatin:
        if (AAvant) r = precedent();
        r.Partie = PartieSoir;
        break;
    case PartieSoir:
        if (!AAvant) r = suivant();
        r.Partie = PartieMatin;
        break;
    default:
        r = AAvant ? precedent() : suivant();
        r.Partie = PartieJournee;
        break;
    }
    return r;
}

// Collects the free parts passed as well as the one that stops the walk, because Finaliser marks
// them all as neighbours. A day outside the cycle gives an empty chain.
std::vector<TContrainteSuccessionImposee::TDemiJourneeChaine>
TContrainteSuccessionImposee::Chaine(uint32_t AJour, uint32_t APartie, bool AAvant) const {
    std::vector<TDemiJourneeChaine> r;
    const uint32_t jours = JoursDuCycle(*ContexteCours());
    if (AJour >= jours) return r;
    TDemiJourneeChaine courant{AJour, APartie, false};
    bool enroule = false;
    // Every half-day of the cycle at most once: the walk is back at its start by then.
    for (uint32_t n = 0; n < 3 * jours + 1; ++n) {
        TDemiJourneeChaine p = Pas(courant.Jour, courant.Partie, AAvant);
        // Pas reports only the crossing step; the flag is then kept for the rest of the walk,
        // since what follows the crossing also lies in the neighbouring week.
        enroule = enroule || p.Enroule;
        p.Enroule = enroule;
        r.push_back(p);
        if ((p.Jour == AJour && p.Partie == APartie) || !EstDemiJourneeLibre(p.Jour, p.Partie))
            break;
        courant = p;
    }
    return r;
}

void TContrainteSuccessionImposee::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t jours = JoursDuCycle(c), ppj = c.InfoBase.PlacesParJour;
    const uint32_t n = c.CoursAEvaluer.Duree;
    PlagerViolationGlobale(SuccessionImposee);
    if (!FDomaineAvecCousins.EstVide() && ppj != 0 && n != 0 && n <= ppj) {
        // Per working day and part, the cycles where it follows a filled one, precedes one,
        // is filled itself: bits 1, 2 and 4 of the flags, one domain each.
        using TParJour = std::array<std::array<TypeDomaine, 3>, NombreJoursContexte>;
        TParJour suit{}, precede{}, rempli{};
        const std::vector<uint32_t> parties = FParJoursEntiers
                                                  ? std::vector<uint32_t>{PartieJournee}
                                                  : std::vector<uint32_t>{PartieMatin, PartieSoir};
        for (uint32_t d = 0; d < jours; ++d)
            for (const uint32_t b : parties) {
                const auto &remplis = FDomaineRempli[d][b];
                if (remplis[0].EstVide() && remplis[1].EstVide()) continue;
                // Each filled part marks its neighbours. Once a chain has crossed an end of the
                // cycle only the weekly cousins of slot 1 count, as the part reached lies in
                // another week.
                for (const TDemiJourneeChaine &e : Chaine(d, b, false))
                    suit[e.Jour][e.Partie].AjouterDomaine(remplis[e.Enroule ? 1 : 0]);
                for (const TDemiJourneeChaine &e : Chaine(d, b, true))
                    precede[e.Jour][e.Partie].AjouterDomaine(remplis[e.Enroule ? 1 : 0]);
                rempli[d][b].AjouterDomaine(remplis[0]);
            }
        // A sandwich: a half-day that follows one filled half-day and precedes another while
        // holding no cousin itself.
        TParJour entre{};
        TypeDomaine sandwich;
        for (uint32_t d = 0; d < jours; ++d)
            for (const uint32_t b : parties) {
                // A filled part is not a gap, even between filled neighbours. With 5 whole days,
                // none free, and cousins on days 0 and 2, only day 1 follows one and precedes the
                // other.
                entre[d][b] = suit[d][b] * precede[d][b] - rempli[d][b];
                sandwich.AjouterDomaine(entre[d][b]);
            }
        TParJour refuse{};
        for (uint32_t d = 0; d < jours; ++d)
            for (const uint32_t b : parties) {
                const TypeDomaine marque = suit[d][b] + precede[d][b] + rempli[d][b];
                // Cycles with a sandwich refuse all but the sandwich parts; the others refuse
                // parts neither filled nor next to a filled one. With 5 whole days, none free, and
                // one cousin on day 0 that is not weekly, days 0 and 1 stay open and 2 to 4 are
                // refused; if it is weekly, day 4 opens too.
                refuse[d][b] = (sandwich - entre[d][b]) + (FDomaineAvecCousins - sandwich - marque);
                refuse[d][b].Intersecter(FDomaineAvecCousins);
            }

        TParametresGrille &grille = *FBaseViVur.ParametresGrille;
        // Signed, so that the differences below can go negative and be dropped by interdire
        // instead of wrapping round.
        const int64_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
        const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
        const TypeDiagnostic cause =
            FParJoursEntiers ? DiagEnchainementImposeJournee : DiagEnchainementImposeDemiJournee;
        const uint32_t m1 = Couple().Matiere1(), m2 = Couple().Matiere2();
        const auto interdire = [&](TypeDomaine ACycles, int64_t ADebut, int64_t AFin) {
            if (ACycles.EstVide() || ADebut > AFin || ADebut < 0) return;
            AValeursPlaces.Interdire(ACycles, uint32_t(ADebut), uint32_t(AFin), n, masque, nullptr,
                                     cause, DiagnoPourRessource, true,
                                     TypeArgsEtendus::GenantsVides(), m1, m2);
        };
        // lo and hi: the first and last offsets of the course carrying a subject of the pair.
        const auto interdireJours = [&](TypeDomaine ACycles, int64_t lo, int64_t hi) {
            for (uint32_t d = 0; d < jours; ++d) {
                const int64_t s = int64_t(d) * ppj, fin = s + ppj - 1;
                if (FParJoursEntiers) {
                    interdire(refuse[d][PartieJournee] * ACycles, s, fin);
                    continue;
                }
                // Cycles that refuse both halves lose the whole day and leave the single-half
                // cases; without this a course straddling noon could escape both ranges.
                const TypeDomaine deux = refuse[d][PartieMatin] * refuse[d][PartieSoir] * ACycles;
                interdire(deux, s, fin);
                const TypeDomaine matin = refuse[d][PartieMatin] * ACycles - deux;
                const TypeDomaine soir = refuse[d][PartieSoir] * ACycles - deux;
                // Without a lunch gap the pair's subjects must lie wholly in the refused half to
                // be forbidden; with a gap, one of them in it is enough. For n = 2, lo = 0, hi = 1
                // and noon at 4, the morning range is 0 to 2, so a start at 3, covering 3 and 4,
                // is not caught.
                if (debutDP == finDP) {
                    if (hi < debutDP) interdire(matin, s, s + debutDP - hi - 1);
                    if (int64_t(n) - lo < debutDP) interdire(soir, s + debutDP + n - lo - 1, fin);
                } else {
                    if (lo < debutDP) interdire(matin, s, s + debutDP - lo - 1);
                    if (hi < finDP + n) interdire(soir, s + finDP + n - hi - 1, fin);
                }
            }
        };
        if (!JeuCours()->EstCoursPereHeterogene(c.CoursAEvaluer.Numero)) {
            interdireJours(FDomaineAvecCousins, 0, int64_t(n) - 1);
        } else {
            for (uint32_t y = 1; y <= 62; ++y) {
                if (!FDomaineAvecCousins.Contient(y)) continue;
                const std::vector<TypePresenceMatiere> &entrees = Couple().PresenceMatiere(y);
                int64_t lo = -1, hi = -1;
                // Only offsets that carry a subject of the pair count: in a father of 3 places
                // where just the second has one, lo and hi are both 1. A week with none is left
                // unconstrained.
                for (uint32_t k = 0; k < n && k < entrees.size(); ++k)
                    if (entrees[k].Mat1 || entrees[k].Mat2) {
                        if (lo < 0) lo = k;
                        hi = k;
                    }
                if (lo >= 0) interdireJours(TypeDomaine::FromArray({int32_t(y)}), lo, hi);
            }
        }
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
