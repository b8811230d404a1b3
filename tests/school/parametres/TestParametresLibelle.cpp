/*
 * Checks that a new base gets the week labels Q1 and Q2 unrecorded, each stored as a four-byte
 * length followed by its characters.
 */
#include "school/parametres/ParametresLibelle.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ParametresLibelle, NouvelleBase) {
    TBlocEssai<TParametresLibelle> t;
    t.Bloc->InitialiserNouvelleBase();
    EXPECT_EQ(t.Bloc->GetLibelleSemaineA(), u"Q1"_s);
    EXPECT_EQ(t.Bloc->GetLibelleSemaineB(), u"Q2"_s);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_EQ(t.Champs(), Hex("02000000 5131 02000000 5132"));
}
