#pragma once

// Courses of resources at drawn places and the changes made to them between two updates of a
// study-supervision calculation on a domain, for the tests that hold an update to what a
// whole calculation answers.

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/permanences/Permanence.h"

#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

class TCoursAuHasardEssai {
public:
    explicit TCoursAuHasardEssai(TEcoleAnalyseEssai &AEcole)
        : FEcole(AEcole), FPpc(AEcole.Base->ParametresGrille->GetPlacesParCycle()) {}

    uint32_t Ppc() const { return FPpc; }
    void Ajouter(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree,
                 TypeDomaine ADomaine) {
        FCours.push_back(
            FEcole.Lier(FEcole.CoursPlace(ADuree, Place(ADuree), ADomaine), AGenre, ARessource));
    }
    // One to three courses moved; now and then a course taken off or put back, or its status
    // or weeks changed.
    void Etape(int AEtape) {
        TXiCours &cours = *FEcole.Base->XiCours;
        for (int k = std::uniform_int_distribution<int>(1, 3)(FAleas); k > 0; --k) {
            const uint32_t n = FCours[FAleas() % FCours.size()];
            TypeCours r = cours.GetExistant(n);
            r.Place = Place(r.Duree);
            cours.Modifier(n, r);
        }
        if (AEtape % 7 != 3) return;
        const uint32_t n = FCours[FAleas() % FCours.size()];
        TypeCours r = cours.GetExistant(n);
        if (AEtape % 3 == 0)
            r.Etat = r.Etat == Pose ? APoser : Pose;
        else if (AEtape % 3 == 1)
            r.StatutCours =
                r.StatutCours == EnseignementNormal ? EnseignementHistorique : EnseignementNormal;
        else
            r.DomaineCours =
                r.DomaineCours == FEcole.Toutes ? TypeDomaine::FromArray({1, 3}) : FEcole.Toutes;
        cours.Modifier(n, r);
    }

private:
    uint32_t Place(uint32_t ADuree) {
        return std::uniform_int_distribution<uint32_t>(0, FPpc - ADuree)(FAleas);
    }

    TEcoleAnalyseEssai &FEcole;
    uint32_t FPpc;
    std::mt19937 FAleas{143};
    std::vector<uint32_t> FCours;
};

// The statistics of two calculations: the same sums in the same order, equal to the bit.
inline void AttendreMemesStatistiques(const IOptimiseurEvaluationPermanence &A,
                                      const IOptimiseurEvaluationPermanence &B, int AEtape) {
    EXPECT_EQ(A.EffectifMaxStocke(), B.EffectifMaxStocke()) << "etape " << AEtape;
    EXPECT_EQ(A.NombreEffectifMaxStocke(), B.NombreEffectifMaxStocke()) << "etape " << AEtape;
    EXPECT_EQ(A.EffectifMinStocke(), B.EffectifMinStocke()) << "etape " << AEtape;
    EXPECT_EQ(A.MoyenneStockee(), B.MoyenneStockee()) << "etape " << AEtape;
    EXPECT_EQ(A.EcartTypeStocke(), B.EcartTypeStocke()) << "etape " << AEtape;
}
