/*
 * Keeps the first subject of a pair before the second within each cycle. Initialiser empties the
 * per-cycle records, AppliquerCousin reduces the placed courses to the earliest one of each kind,
 * and Finaliser forbids or favours starts from those records alone. Nothing can be forbidden while
 * cousins are still arriving, because a later one may turn out to be earlier in the cycle or
 * change the number of blockers.
 */
#include "calc/contraintes/ContrainteOrdreCycle.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <algorithm>

TContrainteOrdreCycle::TContrainteOrdreCycle(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple)
    : TContrainteTransitoireGlobale(
          ABase, TContrainteCoupleMatieres::DiagnosticsFille(fcmOrdreCycle),
          TContrainteCoupleMatieres::DiagnosticPourViolationFille(fcmOrdreCycle), ACouple) {}

void TContrainteOrdreCycle::Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    // The largest unsigned value marks the absence of a course and lets the first cousin win the
    // plain minimum test. It also makes a missing blocker compare as later than any blockable.
    FPlaceAvecBloqueur.fill(AucunePlace);
    FPlaceAvecBloquable.fill(AucunePlace);
    FPremierBloqueur.fill(0);
    FPremierBloquable.fill(0);
    FNbBloqueurs.fill(0);
}

void TContrainteOrdreCycle::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                            TypeDomaine ADomaine, const TypeDomaine *) {
    const TContrainteCoupleMatieres &couple = Couple();
    const TypeEnsembleCardinal &matieres = couple.ContrainteMatieres()->MatieresDuCousin();
    const bool bloqueur = matieres.Contains(couple.Matiere1());
    // A cousin with both subjects is a blocker only.
    if (!bloqueur && !matieres.Contains(couple.Matiere2())) return;
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const uint32_t p = PlaceDuCousin(cousin);
    // Cycles outside the pair's own domain keep their empty records, so Finaliser does nothing for
    // them.
    const TypeDomaine d = ADomaine * couple.DomainePresenceMatiere();
    for (uint32_t y = 1; y <= 62; ++y) {
        if (!d.Contient(y)) continue;
        if (bloqueur) {
            ++FNbBloqueurs[y - 1];
            // Cousins come in no assumed order, so the minimum is kept. On equal places the first
            // one met stays, together with its number, whose duration Finaliser needs.
            if (p < FPlaceAvecBloqueur[y - 1]) {
                FPlaceAvecBloqueur[y - 1] = p;
                FPremierBloqueur[y - 1] = relation.NumeroCours;
            }
        } else if (p < FPlaceAvecBloquable[y - 1]) {
            FPlaceAvecBloquable[y - 1] = p;
            FPremierBloquable[y - 1] = relation.NumeroCours;
        }
    }
}

void TContrainteOrdreCycle::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const int64_t n = c.CoursAEvaluer.Duree;
    const int64_t derniere = int64_t(c.InfoBase.PlacesParCycle) - 1;
    // A heterogeneous father can change subject from place to place, so each offset is examined;
    // for other courses the first entry speaks for the whole.
    const int64_t m = JeuCours()->EstCoursPereHeterogene(c.CoursAEvaluer.Numero) ? n : 1;
    const uint32_t m1 = Couple().Matiere1(), m2 = Couple().Matiere2();
    const auto duree = [&](uint32_t ACours) -> int64_t {
        const TypeCours *r = FBaseViVur.XiCours->Get(ACours);
        // A course number that is not found counts as having no length.
        return r ? r->Duree : 0;
    };
    // The first offset of the course carrying the subject, -1 when none does.
    const auto premierDecalage = [&](const std::vector<TypePresenceMatiere> &AEntrees, bool AMat1) {
        for (int64_t k = 0; k < m && k < int64_t(AEntrees.size()); ++k)
            if (AMat1 ? AEntrees[size_t(k)].Mat1 : AEntrees[size_t(k)].Mat2) return k;
        return int64_t(-1);
    };
    const auto interdire = [&](uint32_t y, int64_t ADebut, int64_t AFin, bool AComplicesSontMat1) {
        // A blocker near the end of the cycle never carries the range past its last place.
        AFin = std::min(AFin, derniere);
        ADebut = std::max<int64_t>(ADebut, 0);
        // The violation is described before the empty-range test, so it is set even when no place
        // is left to forbid.
        PlagerViolationGlobale(OrdreHebdo);
        Violable().PreViolation.FComplicesSontMat1 = AComplicesSontMat1;
        if (ADebut > AFin) return;
        AValeursPlaces.Interdire(y, uint32_t(ADebut), uint32_t(AFin), 0, nullptr, nullptr,
                                 DiagOrdreHebdo, DiagnoPourRessource, true,
                                 TypeArgsEtendus::GenantsVides(), m1, m2);
    };
    for (uint32_t y = 1; y <= 62 && derniere >= 0; ++y) {
        if (!ADomaine.Contient(y)) continue;
        const std::vector<TypePresenceMatiere> &entrees = Couple().PresenceMatiere(y);
        const uint32_t bloqueur = FPlaceAvecBloqueur[y - 1];
        // The second subject after the first: with one blocker the course may not end before
        // it, with several it starts after the end of the earliest.
        if (const int64_t k = premierDecalage(entrees, false); k >= 0 && bloqueur != AucunePlace) {
            // Take a blocker at place 10, a course of 2 places and an offset of 0. If it is the
            // only blocker, l is 2 and starts 0 to 8 are forbidden, 8 being the last from which
            // the course ends before 10. With several blockers and the earliest lasting 2 places,
            // l is -1 and starts 0 to 11 are forbidden, so 12 is the first left. An offset k
            // shifts the limit back, because the subject begins k places after the start.
            const int64_t l = FNbBloqueurs[y - 1] == 1 ? n : 1 - duree(FPremierBloqueur[y - 1]);
            const int64_t v = int64_t(bloqueur) - l - k;
            if (v >= 0) interdire(y, 0, v, true);
        }
        // The first subject before the second.
        const uint32_t pb = FPlaceAvecBloquable[y - 1];
        if (const int64_t k = premierDecalage(entrees, true); k >= 0 && pb != AucunePlace) {
            // The blockable precedes every blocker, or there is none, so the evaluated course has
            // to supply the first subject ahead of it. With a blockable of 2 places at 20 and an
            // offset of 0, starts from 22 to the end of the cycle are forbidden.
            if (pb < bloqueur && k <= pb)
                interdire(y, pb - k + duree(FPremierBloquable[y - 1]), derniere, false);
            else if (n <= pb && int64_t(pb) - k - 1 >= 0)
                AValeursPlaces.Incrementer(y, 0, uint32_t(pb - k - 1), 0, nullptr,
                                           BonusAvantBloquable, nullptr, DiagAucun,
                                           DiagnoPourRessource);
        }
    }
    // The inherited step runs after the loop, once the ranges and bonuses of all the cycles are in
    // place.
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
