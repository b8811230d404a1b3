/*
 * Forbids, around each cousin of a subject couple, the places where the evaluated course would
 * bring the second subject within one sequence after the first. AppliquerCousin filters a cousin
 * by day, weeks and subjects; AppliquerCousinSuccession converts it to places of the day and
 * forbids at once, so no result is gathered between cousins. A homogeneous course is handled as a
 * range, a heterogeneous father offset by offset. Master and slave are set before each ban,
 * because they swap with the side of the cousin.
 */
#include "calc/contraintes/ContrainteSuccessionMatieres.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/CoursGenants.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TBaseViVur &ABase,
                                                             TContrainteCoupleMatieres &ACouple)
    : TContrainteIndirecteCours(ABase, {DiagSuccessionMatiere}, DiagSuccessionMatiere, &ACouple),
      FCouple(ACouple) {}

TContrainteSuccessionMatieres::~TContrainteSuccessionMatieres() = default;

void TContrainteSuccessionMatieres::PlagerViolation(uint32_t ADebutComplicite,
                                                    uint32_t AFinComplicite,
                                                    TypePlageViolation APlage, uint32_t AFinMatin,
                                                    uint32_t ADebutSoir) {
    TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
        FCouple.NumeroContrainte(SuccessionInterdite);
}

void TContrainteSuccessionMatieres::DefinirCoursViolation(uint32_t ACoursMaitre,
                                                          uint32_t ACoursEsclave) {
    Violable().PreViolation.FCoursMaitre = ACoursMaitre;
    Violable().PreViolation.FCoursEsclave = ACoursEsclave;
}

uint32_t TContrainteSuccessionMatieres::CoursDeMatiere(uint32_t ACours, uint32_t) const {
    return ACours;
}

void TContrainteSuccessionMatieres::AppliquerCousin(uint32_t ARelation,
                                                    TValeursPlaces &AValeursPlaces,
                                                    TypeDomaine ADomaine,
                                                    const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &r = RelationDuCousin(ARelation);
    const TypeCours &cousin = FBaseViVur.XiCours->GetExistant(r.NumeroCours);
    // The rule acts within one day, so a cousin on a day that is not being evaluated has nothing
    // to forbid.
    if (!c.JourDeLaPlaceEstAEvaluer(c.PlaceVraieCousin(cousin))) return;
    const TypeEnsembleCardinal &matieres = FCouple.ContrainteMatieres()->MatieresDuCousin();
    AppliquerCousinSuccession(
        r.NumeroCours, cousin, AValeursPlaces,
        c.DomaineLienStdRcrMemeJour(ARelation, ADomaine * FCouple.DomainePresenceMatiere()),
        matieres.Contains(FCouple.Matiere1()), matieres.Contains(FCouple.Matiere2()), AGenants);
}

void TContrainteSuccessionMatieres::AppliquerCousinSuccession(
    uint32_t ACousin, const TypeCours &ACours, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
    bool AM1, bool AM2, const TypeDomaine *AGenants) {
    if (!AM1 && !AM2) return;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeInfoGrilleCalcul &g = c.InfoBase;
    const uint32_t ppj = g.PlacesParJour, pps = g.PlacesParSequence;
    if (ppj == 0) return;
    const uint32_t p = c.PlaceVraieCousin(ACours);
    // q is the cousin's place in its day, s the day's first place and f the first place after the
    // cousin. With 10 places a day, p = 23 and a duration of 2 give q = 3, s = 20 and f = 5; with
    // sequences of 2, the ranges below are 25 to 26 after it and 21 to 22 before it.
    const uint32_t q = p % ppj, s = p - q, f = q + ACours.Duree;
    const uint32_t m1 = FCouple.Matiere1(), m2 = FCouple.Matiere2();
    TContrainteIndirecteCours::PlagerViolation(s, s + g.PlacesParJourMoins1, pvJournee, UINT32_MAX,
                                               UINT32_MAX);
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
        FCouple.NumeroContrainte(SuccessionInterdite);
    // The blocking course is named by its father when the cousin has one; a father number of zero
    // means it stands for itself.
    const TGenants genants =
        TGenants::CreateSolo(ACours.NumeroCoursPere ? ACours.NumeroCoursPere : ACousin);
    const uint32_t evalue = c.CoursAEvaluer.Numero, duree = c.CoursAEvaluer.Duree;
    const TTableauDomaine *exclus = nullptr;
    // AGenants must hold one domain per place of the day. They are copied into a table owned by
    // the constraint and reallocated only when the day length changes; without them exclus stays
    // null.
    if (AGenants) {
        if (!FGenants || FGenants->Count() != int32_t(ppj))
            FGenants = std::make_unique<TTableauDomaine>(int32_t(ppj));
        for (uint32_t i = 0; i < ppj; ++i) FGenants->SetDomaine(int32_t(i), AGenants[i]);
        exclus = FGenants.get();
    }

    if (!JeuCours()->EstCoursPereHeterogene(evalue)) {
        TypeDomaine a, b;
        for (uint32_t y = 1; y <= 62; ++y) {
            if (!ADomaine.Contient(y) || FCouple.PresenceMatiere(y).empty()) continue;
            // Entry 0 speaks for the whole course here, as it is not heterogeneous.
            const TypePresenceMatiere &e = FCouple.PresenceMatiere(y)[0];
            // The subjects are crossed: a cousin with the first bans the second after it, a cousin
            // with the second bans the first before it. When both carry both, the week lands in a
            // and b.
            if (AM1 && e.Mat2) a.AjouterCycle(y);
            if (AM2 && e.Mat1) b.AjouterCycle(y);
        }
        // After the first subject: the next sequence of the day.
        if (!a.EstVide() && f <= g.PlacesParJourMoins1) {
            const uint32_t fin = std::min(f + pps - 1, g.PlacesParJourMoins1);
            DefinirCoursViolation(CoursDeMatiere(ACousin, m1), CoursDeMatiere(evalue, m2));
            AValeursPlaces.Interdire(a, s + f, s + fin, duree, nullptr, exclus,
                                     DiagSuccessionMatiere, DiagnoPourRessource, true, genants, m1,
                                     m2);
        }
        // Before the second subject: the sequence before it.
        if (!b.EstVide() && q != 0) {
            const uint32_t debut = q > pps ? q - pps : 0;
            DefinirCoursViolation(CoursDeMatiere(evalue, m1), CoursDeMatiere(ACousin, m2));
            AValeursPlaces.Interdire(b, s + debut, s + q - 1, duree, nullptr, exclus,
                                     DiagSuccessionMatiere, DiagnoPourRessource, true, genants, m1,
                                     m2);
        }
        return;
    }
    // A father: each child offset is checked on its own, the father's start moved with it.
    const auto interdireDecale = [&](uint32_t k, uint32_t APlace, uint32_t y, bool APourMat1,
                                     uint32_t ACoursFinal) {
        // The father's start is APlace - k: for the child at offset 1 to sit on place 5, the
        // father starts at 4. Starts before the day and places past its end are dropped, which
        // also keeps the unsigned subtraction from wrapping.
        if (APlace < k || APlace >= ppj) return;
        if (AGenants && AGenants[APlace - k].Contient(y)) return;
        if (APourMat1)
            DefinirCoursViolation(ACousin, ACoursFinal);
        else
            DefinirCoursViolation(ACoursFinal, ACousin);
        AValeursPlaces.InterdirePlace(y, int32_t(s + APlace - k), DiagSuccessionMatiere,
                                      DiagnoPourRessource, true, genants, m1, m2);
    };
    for (uint32_t y = 1; y <= 62; ++y) {
        if (!ADomaine.Contient(y)) continue;
        const std::vector<TypePresenceMatiere> &entrees = FCouple.PresenceMatiere(y);
        for (uint32_t k = 0; k < duree && k < entrees.size(); ++k) {
            const TypePresenceMatiere &e = entrees[k];
            for (uint32_t i = 0; i < pps; ++i) {
                if (AM1 && e.Mat2) interdireDecale(k, f + i, y, true, e.CoursFinal);
                // The test i < q keeps q - i - 1 from wrapping when the cousin starts less than a
                // sequence into the day.
                if (AM2 && e.Mat1 && i < q) interdireDecale(k, q - i - 1, y, false, e.CoursFinal);
            }
        }
    }
}
