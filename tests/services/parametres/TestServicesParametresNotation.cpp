/*
 * Checks how the marking and brevet settings are rounded to a common precision, and how the
 * general-average option spreads to the report models. The precision is stored as its inverse in
 * the marking block, yet it also governs thresholds held in the brevet block, so the fixture opens
 * both blocks and both services. Tests store values, change one setting through a service and read
 * back the values that depend on it.
 */
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresBrevet.h"
#include "services/parametres/ServiceParametresNotation.h"

#include "school/etablissement/Bulletin.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/parametres/ParametresNotation.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TEssaiNotation : TEssaiParametres {
    TParametresNotation &Notation = *Base->ParametresNotation;
    TParametresBrevet &Brevet = *Base->ParametresBrevet;
    TPtr<IServiceParametresNotation> ServiceNotation = Service<IServiceParametresNotation>();
    TPtr<IServiceParametresBrevet> ServiceBrevet = Service<IServiceParametresBrevet>();

    // Creates a report model from the table's default values, changing just the name and the flag
    // under test, and returns its number for reading it back later.
    uint32_t Bulletin(const QString &ANom, bool AAfficherMoyenneGenerale) {
        const auto b = std::make_unique<TypeBulletin>();
        Base->XiBulletin->ValeursParDefautDe(*b);
        b->Nom = ANom;
        b->AfficherMoyenneGenerale = AAfficherMoyenneGenerale;
        return Base->XiBulletin->Creer(*b);
    }
    bool AfficheMoyenneGenerale(uint32_t ABulletin) const {
        return Base->XiBulletin->GetExistant(ABulletin).AfficherMoyenneGenerale;
    }
};

TEST_F(TEssaiNotation, LesNotesSontArrondiesALaPrecision) {
    // An inverse of 10 means steps of 0.1: 8.26 becomes 8.3, 1.04 becomes 1.0 and 12.35, halfway,
    // goes up to 12.4.
    Notation.SetInvPrecisionNotation(10);
    ServiceNotation->ModifierNoteSeuil(8.26);
    ServiceNotation->ModifierEcartHyperNoteHaut(1.04);
    ServiceBrevet->ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, 12.35);
    EXPECT_DOUBLE_EQ(Notation.GetNoteSeuil(), 8.3);
    EXPECT_DOUBLE_EQ(Notation.GetEcartHyperNoteHaut(), 1.0);
    EXPECT_DOUBLE_EQ(Brevet.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 12.4);
}

// A new precision rounds the six stored marks again; rolled back with its transaction, the
// precision and the marks come back.
TEST_F(TEssaiNotation, UneNouvellePrecisionArronditLesSixNotes) {
    // Written directly to the blocks, with hundredths allowed, so that the marks are not yet
    // multiples of the coming precision.
    Notation.SetInvPrecisionNotation(100);
    Notation.SetEcartHyperNoteHaut(1.26);
    Notation.SetEcartHyperNoteBas(0.74);
    Notation.SetBaremeServiceNotation(20.0);
    Notation.SetNoteSeuil(9.96);
    Brevet.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 10.04);
    Brevet.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 12.35);

    const TInstantaneBase avant = Instantane();
    {
        // The service's own work must join this outer transaction; otherwise the cancellation
        // would leave the rounded marks in place.
        TGardeTransaction transaction(*Base);
        ServiceNotation->ModifierInvPrecisionNotation(2);
        transaction.Annuler();
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // An inverse of 2 means steps of 0.5. For 1.26, twice the value is 2.52, rounded to 3, giving
    // 1.5; for 0.74 it is 1.48, rounded to 1, giving 0.5. The scale of 20 is already a multiple
    // and stays.
    ServiceNotation->ModifierInvPrecisionNotation(2);
    EXPECT_EQ(Notation.GetInvPrecisionNotation(), 2);
    EXPECT_DOUBLE_EQ(Notation.GetEcartHyperNoteHaut(), 1.5);
    EXPECT_DOUBLE_EQ(Notation.GetEcartHyperNoteBas(), 0.5);
    EXPECT_DOUBLE_EQ(Notation.GetBaremeServiceNotation(), 20.0);
    EXPECT_DOUBLE_EQ(Notation.GetNoteSeuil(), 10.0);
    EXPECT_DOUBLE_EQ(Brevet.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 10.0);
    EXPECT_DOUBLE_EQ(Brevet.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 12.5);
}

TEST_F(TEssaiNotation, LaMoyenneGeneraleSuitSurChaqueModele) {
    // Opposite starting flags show that the setting is copied to each model and not inverted:
    // after true both show the average, after false neither does.
    const uint32_t a = Bulletin(u"Trimestre"_s, false), b = Bulletin(u"Semestre"_s, true);
    ServiceNotation->ModifierAfficherMoyenneGenerale(true);
    EXPECT_TRUE(Notation.GetAfficherMoyenneGenerale());
    EXPECT_TRUE(AfficheMoyenneGenerale(a));
    EXPECT_TRUE(AfficheMoyenneGenerale(b));
    ServiceNotation->ModifierAfficherMoyenneGenerale(false);
    EXPECT_FALSE(AfficheMoyenneGenerale(a));
    EXPECT_FALSE(AfficheMoyenneGenerale(b));
}

} // namespace
