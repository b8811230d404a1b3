/*
 * Checks what a new base puts in the Brevet block and how a recorded threshold change replays onto
 * it. Two fields are set first and the partner's change list emptied, so after initialising the
 * test can tell reset fields from the two that must survive, and can see that initialising records
 * nothing.
 */
#include "school/parametres/ParametresBrevet.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ParametresBrevet, NouvelleBaseEtSeuilDAvis) {
    TBlocEssai<TParametresBrevet> t;
    TParametresBrevet &b = *t.Bloc;
    b.SetModeCalculEPSBrevet(MCEPS_BrevetMeilleureNote);
    b.SetMiseAjourBrevet(true);
    t.Partenaire->FChangements.clear();
    b.InitialiserNouvelleBase();
    EXPECT_EQ(b.GetArrondiGeneral(), DemiPointSuperieur);
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 10.0);
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 110.0);
    EXPECT_FALSE(b.GetMasquerMatiereHistoireDesArts());
    EXPECT_EQ(b.GetModeCalculEPSBrevet(), MCEPS_BrevetMeilleureNote);
    EXPECT_TRUE(b.GetMiseAjourBrevet());
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());

    // A replayed change carries the subscript and the value as named parameters. Subscript 1
    // reaches the opinion's threshold, so 110.0 becomes 12.5 while the A2 threshold stays at 10.0.
    TDictionnaireParametres avis;
    avis.Ajouter(NouveauParametre<TParametreInteger>(u"AGenreSeuilAffectationMaitrise"_s, 1));
    avis.Ajouter(NouveauParametre<TParametreDouble>(u"ASeuilAffectationMaitrise"_s, 12.5));
    b.AppliquerModification(_TParametresBrevet::cSetSeuilAffectationMaitrise, avis);
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 12.5);
    EXPECT_EQ(b.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 10.0);
    // The rounding, the A2 threshold then the opinion's, the switch, the EPS mode, the update.
    EXPECT_EQ(t.Champs(), Hex("03000000 0000000000002440 0000000000002940 00 01000000 01"));
}
