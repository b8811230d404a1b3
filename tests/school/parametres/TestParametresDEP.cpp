/*
 * Checks the DEP block's new-base values and the replay of its setters by number. A replayed
 * change must take effect and be recorded again, while an unassigned number must alter nothing.
 */
#include "school/parametres/ParametresDEP.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Two hours in a new base; setter 2 replays, 1 belongs to none.
TEST(ParametresDEP, NouvelleBaseEtRejeu) {
    TBlocEssai<TParametresDEP> t;
    TParametresDEP &d = *t.Bloc;
    d.SetNombreDemiJourneesOuvrees(9);
    d.InitialiserNouvelleBase();
    EXPECT_EQ(d.GetSeuilDEP(), 2.0 / 24);
    EXPECT_EQ(d.GetNombreDemiJourneesOuvrees(), 0);
    // The one record is that of the 9 set above; resetting the count to 0 adds none.
    EXPECT_EQ(t.Partenaire->FChangements.size(), 1);

    d.AppliquerModification(2, UnParametre<TParametreInteger>(u"ANombreDemiJourneesOuvrees"_s, 7));
    EXPECT_EQ(d.GetNombreDemiJourneesOuvrees(), 7);
    EXPECT_EQ(t.Partenaire->FChangements.last(), u"2: ANombreDemiJourneesOuvrees=7 | 0"_s);
    const QByteArray champs = t.Champs();
    // Number 1 is tried with the parameter names of both values, so it can be shown to reach
    // neither setter.
    d.AppliquerModification(1, UnParametre<TParametreInteger>(u"ANombreDemiJourneesOuvrees"_s, 3));
    d.AppliquerModification(1, UnParametre<TParametreDouble>(u"ASeuilDEP"_s, 1.0));
    EXPECT_EQ(t.Champs(), champs);
}
