/*
 * Checks that default class constraints follow the grid setting: both shortened-hour counts equal
 * the places per sequence, while the other four values stay the same.
 */
#include "school/classes/ContraintesClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

// The grid is read each time the default is asked for.
TEST(ContraintesClasse, ValeursParDefaut) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiContraintesClasse &C = *base->XiContraintesClasse;
    // A new record is filled on every call, so nothing carries over between the two settings: the
    // counts must move from 2 to 4 by themselves.
    const auto defaut = [&] {
        TypeContraintesClasse r;
        C.ValeursParDefautDe(r);
        return QList<uint32_t>{r.MaxMatinsTravailles,
                               r.MaxApresMidisTravailles,
                               r.NombreHeuresEcourteesAuPlusTot,
                               r.NombreHeuresEcourteesAuPlusTard,
                               r.MaxHeuresParJour,
                               r.JoursEcourtesAuPlusTotGarantis};
    };
    base->ParametresGrille->SetPlacesParSequence(2);
    EXPECT_EQ(defaut(), (QList<uint32_t>{8, 8, 2, 2, 0, 0}));
    base->ParametresGrille->SetPlacesParSequence(4);
    EXPECT_EQ(defaut(), (QList<uint32_t>{8, 8, 4, 4, 0, 0}));
}
