/*
 * Exercises the civility verifier on a table where two rows claim the same predefined origin. The
 * fixture empties the table and suspends its key first, since otherwise the duplicate could not be
 * stored. The test then reports without correcting, once before and once after the fake service is
 * installed, and only afterwards runs with correction. That order matters: the correcting run
 * needs the service left by the loop, and it changes the rows the earlier expectations read.
 */
#include "verify/eleves/VerificateurCivilite.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceCivilite.h"

#include "school/BaseEcoleEssai.h"

#include "school/eleves/Civilite.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceCivilite : public TObjetInterfacable, public IServiceCivilite {
    TAV_INTERFACES(TFauxServiceCivilite, TObjetInterfacable, IServiceCivilite)
public:
    explicit TFauxServiceCivilite(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    static TPtr<TFauxServiceCivilite> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceCivilite, TFauxServiceCivilite>(ABase);
    }
    void ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationCivilite AOrigine) override {
        TypeCivilite c = FBase.XiCivilite->GetExistant(ANumero);
        // Only the origin changes on a copy of the row, so the name and label are written back as
        // they were.
        c.OrigineCreation = AOrigine;
        FBase.XiCivilite->Modifier(ANumero, c);
    }

private:
    TBaseViVur &FBase;
};

// A damaged base: the key that keeps predefined civilities unique is suspended, as a file
// read with duplicates leaves it.
struct VerificateurCivilite : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    void SetUp() override {
        Base->XiCivilite->Vider();
        // Indexes whose EstUnique holds keep their key. This must be done before the first row is
        // created.
        for (TIndexComparaison_ *i : Base->XiCivilite->IndexTries())
            if (i->AdmetLignesUniques() && !i->EstUnique()) i->SuspendreCleUnique();
    }
    uint32_t Civilite(const QString &ANom, TypeOrigineCreationCivilite AOrigine) {
        TypeCivilite c = Base->XiCivilite->Defaut();
        c.Nom = ANom;
        c.Libelle = ANom;
        c.OrigineCreation = AOrigine;
        return Base->XiCivilite->Creer(c);
    }
    TypeOrigineCreationCivilite O(uint32_t ANumero) const {
        return Base->XiCivilite->GetExistant(ANumero).OrigineCreation;
    }
};

TEST_F(VerificateurCivilite, UneOriginePredefinieNeSertQuUneFois) {
    const uint32_t premiere = Civilite(u"Mme"_s, OCC_Pre_Madame);
    const uint32_t seconde = Civilite(u"Madame"_s, OCC_Pre_Madame);
    const uint32_t monsieur = Civilite(u"M."_s, OCC_Pre_Monsieur);
    // User civilities are never tested, however many.
    const uint32_t u1 = Civilite(u"Dr"_s, OCC_Utilisateur), u2 = Civilite(u"Pr"_s, OCC_Utilisateur);
    // If this creation failed there would be no duplicate, and the rest of the test would prove
    // nothing.
    ASSERT_NE(seconde, 0u);

    for (const bool avecService : {false, true}) {
        if (avecService) TFauxServiceCivilite::Installer(*Base);
        const QString test = VerifierTable<TVerificateurCivilite>(*Base, Base->XiCivilite, false);
        // Two rows hold the Madame origin and the message comes twice, whether or not a service is
        // there to correct.
        EXPECT_EQ(test.count(u"Trop d'articles preexistants de type OCC_Pre_Madame !!!"_s), 2)
            << test.toStdString();
        EXPECT_EQ(O(premiere), OCC_Pre_Madame);
    }
    VerifierTable<TVerificateurCivilite>(*Base, Base->XiCivilite, true);
    // The earlier row gives way and the later one keeps the origin: once premiere is a user
    // civility, seconde is the sole holder and needs no change.
    EXPECT_EQ(O(premiere), OCC_Utilisateur);
    EXPECT_EQ(O(seconde), OCC_Pre_Madame);
    EXPECT_EQ(O(monsieur), OCC_Pre_Monsieur);
    for (const uint32_t u : {u1, u2}) EXPECT_EQ(O(u), OCC_Utilisateur);
    EXPECT_TRUE(VerifierTable<TVerificateurCivilite>(*Base, Base->XiCivilite, true).isEmpty());
}

} // namespace
