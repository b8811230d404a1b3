/*
 * Checks the print settings, whose option sets are kept once per genre, Service and SousService,
 * for the bulletin and for the releve. One test feeds raw bytes through LireChamps and expects
 * them back from Champs; the other initialises a new base from country settings, then applies a
 * change by number.
 */
#include "school/parametres/ParametresImpression.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using TImpressionEssai = TBlocEssai<TParametresImpression>;
using enum TypeGenreImpressionService;

// An option set keeps its 16 bits as read, those without an option included.
TEST(ParametresImpression, OptionsGardentLeursSeizeBits) {
    TImpressionEssai t;
    QByteArray champs = t.Champs();
    ASSERT_EQ(champs.size(), 22);
    // The set is stored as a 32-bit integer, low byte first, so FFFF0000 sets the low 16 bits. The
    // result contains the full set yet differs from it because of the extra bits; masking them on
    // reading would alter the bytes written back.
    champs.replace(10, 4, Hex("FFFF0000"));
    const auto lecteur = Lecteur(champs);
    t.Bloc->LireChamps(lecteur.get());
    const TypeOptionsImpressionService options =
        t.Bloc->GetOptionsImpressionServiceBulletin(SousService);
    EXPECT_TRUE(TypeOptionsImpressionService::Plein() <= options);
    EXPECT_NE(options, TypeOptionsImpressionService::Plein());
    EXPECT_EQ(t.Champs(), champs);
}

TEST(ParametresImpression, NouvelleBaseEtRejeu) {
    TImpressionEssai t;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    // Set here so that the check does not depend on the country's own default.
    pays.ImprimerMoyenneGenerale = true;
    t.Bloc->InitialiserNouvelleBase(pays);
    TParametresImpression &b = *t.Bloc;
    EXPECT_TRUE(b.GetImprimerMoyenneGenerale());
    EXPECT_FALSE(b.GetAlarmeSurNombrePages());
    EXPECT_EQ(b.GetSeuilAlarmeNombrePages(), 100u);
    for (const TypeGenreImpressionService genre : {Service, SousService}) {
        EXPECT_EQ(b.GetOptionsImpressionServiceBulletin(genre),
                  TypeOptionsImpressionService{OIS_Tout});
        EXPECT_EQ(b.GetOptionsImpressionServiceReleve(genre),
                  TypeOptionsImpressionService{OIS_Tout});
    }
    EXPECT_TRUE(b.ParametresPays().ImprimerMoyenneGenerale);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());

    TDictionnaireParametres releve;
    // Genre 1 is SousService, and 3 has bits 0 and 1 set, the two options expected below. The set
    // of Service must stay as it was.
    releve.Ajouter(
        NouveauParametre<TParametreInteger>(u"AGenreOptionsImpressionServiceReleve"_s, 1));
    releve.Ajouter(NouveauParametre<TParametreCardinal>(u"AOptionsImpressionServiceReleve"_s, 3));
    b.AppliquerModification(_TParametresImpression::cSetOptionsImpressionServiceReleve, releve);
    EXPECT_EQ(b.GetOptionsImpressionServiceReleve(SousService),
              (TypeOptionsImpressionService{OIS_Tout, OIS_AvecServicesCoeffNul}));
    EXPECT_EQ(b.GetOptionsImpressionServiceReleve(Service), TypeOptionsImpressionService{OIS_Tout});
    EXPECT_EQ(
        t.Partenaire->FChangements,
        QStringList{
            u"4: AGenreOptionsImpressionServiceReleve=1, AOptionsImpressionServiceReleve=3 | 1"_s});
    // The genres are 0 and 1, so 2 is out of range.
    EXPECT_THROW(b.GetOptionsImpressionServiceReleve(TypeGenreImpressionService(2)), ERangeError);
}
