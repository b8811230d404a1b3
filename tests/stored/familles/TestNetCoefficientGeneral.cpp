#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetCoefficientGeneral.h"

#include "school/cours/Matiere.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NetCoefficientGeneral, AllerRetour) {
    TBasesEcole b;
    TypeCoefficientGeneral c{};
    c.NumeroMatiere = b.Base->XiMatiere->NumeroMatiereVide();
    c.NumeroPeriodeNotation = b.Base->XiPeriodeNotation->TousLesNumeros().first();
    c.Coefficient = 2.5;
    b.Base->XiCoefficientGeneral->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the packed coefficients: hundreds in the high byte, hundredths in the low one; a
// low byte of 100 or more and the two top values are no coefficient.
TEST(NetCoefficientGeneral, AncienneForme) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TBasesEcole source;
    const uint32_t matiere =
        source.Base->XiMatiere->IdentDeNumero(source.Base->XiMatiere->NumeroMatiereVide());
    // One marking period per row: the table keeps one coefficient per subject and period.
    const TCardinalDynArray periodes = cible.Base->XiPeriodeNotation->TousLesNumeros();
    const struct {
        uint16_t stocke;
        double attendu; // NaN: none
    } cas[] = {{0x0102, 1.02}, {0x0032, 0.5}, {0x0164, NAN}, {0xFFFE, NAN}, {0xFFFF, NAN}};
    QList<TypeNetCoefficientGeneralAvant26_0_0> lignes;
    ASSERT_GE(periodes.size(), qsizetype(std::size(cas)));
    for (uint32_t i = 0; i < std::size(cas); ++i)
        lignes.append({i + 1, matiere, 0, 0, 0,
                       cible.Base->XiPeriodeNotation->IdentDeNumero(periodes[i]), cas[i].stocke});
    const QByteArray fichier = RemplacerTable(
        FichierAncien<TypeNetCoefficientGeneralAvant26_0_0>(u"COEFFICIENTGENERAL"_qs, lignes),
        u"MATIERE"_qs, TableDeSection(source.Ecrire(), u"MATIERE"_qs));
    EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
    TXiCoefficientGeneral &t = *cible.Base->XiCoefficientGeneral;
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypeCoefficientGeneral *c = t.Get(t.NumeroDeIdent(i + 1));
        ASSERT_NE(c, nullptr);
        if (std::isnan(cas[i].attendu))
            EXPECT_TRUE(std::isnan(c->Coefficient));
        else
            EXPECT_DOUBLE_EQ(c->Coefficient, cas[i].attendu);
    }
}
