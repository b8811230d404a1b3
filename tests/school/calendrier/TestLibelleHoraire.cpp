#include "school/calendrier/LibelleHoraire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/PositionPlage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Ten one-hour places a day; each place labelled at both ends, "8h" to "18h".
struct TLibellesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiLibelleHoraire &Libelles = *Base->XiLibelleHoraire;
    uint32_t Creer(uint32_t APlace, TypePositionPlage APosition, const QString &ATexte) {
        return Libelles.Creer(TypeLibelleHoraire{0, APlace, APosition, 0.25, ATexte, true, false});
    }
    void SetUp() override {
        ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), 10u);
        for (uint32_t p = 0; p < 10; ++p) {
            Creer(p, H_Debut, QString::number(8 + p) + u'h');
            Creer(p, H_Fin, QString::number(9 + p) + u'h');
        }
    }
};
} // namespace

TEST_F(TLibellesEssai, Cles) {
    EXPECT_THROW(Creer(3, H_Debut, u"x"_s), EExceptionCreationImpossible);
    const uint32_t n = Libelles.NumeroDeLibelleHoraire(3, H_Fin);
    EXPECT_NE(n, 0u);
    TypeLibelleHoraire r;
    EXPECT_TRUE(Libelles.LireLibelleHoraire(3, H_Fin, r));
    EXPECT_EQ(r.StrHoraire, u"12h"_s);
    EXPECT_FALSE(Libelles.LireLibelleHoraire(12, H_Fin, r));
    EXPECT_EQ(r.StrHoraire, QString());
    EXPECT_EQ(Libelles.GetHoraire(H_Fin, 3), 0.25);
    EXPECT_TRUE(Libelles.GetAffichageEcran(H_Fin, 3));
    EXPECT_FALSE(Libelles.GetAffichageImpression(H_Fin, 3));
    // Neutral reads of a missing label.
    EXPECT_EQ(Libelles.GetHoraire(H_Fin, 12), 0.0);
    EXPECT_EQ(Libelles.GetStrHoraire(H_Fin, 12), QString());
    EXPECT_FALSE(Libelles.GetAffichageEcran(H_Fin, 12));
    EXPECT_TRUE(Libelles.AvecLibellesHoraires());
}

TEST_F(TLibellesEssai, DebutEtFinDePlace) {
    const struct {
        uint32_t place;
        const char16_t *debut, *fin;
    } cas[] = {
        {0, u"8h", u"9h"},    // the next place's start
        {9, u"17h", u"18h"},  // the last place's own end
        {10, u"18h", u"18h"}, // the day's end reads the last place's end both ways
        {11, u"", u"19h"},    // beyond the day: no start; the end of place 11 is place 12's start
    };
    Creer(12, H_Debut, u"19h"_s);
    for (const auto &c : cas) {
        EXPECT_EQ(Libelles.GetStrHoraireDebutPlace(c.place), QString::fromUtf16(c.debut))
            << c.place;
        EXPECT_EQ(Libelles.GetStrHoraireFinPlace(c.place), QString::fromUtf16(c.fin)) << c.place;
    }
    EXPECT_EQ(Libelles.GetHoraireDebutPlace(10), 0.25);
    EXPECT_EQ(Libelles.GetHoraireDebutPlace(11), 0.0);
}

TEST_F(TLibellesEssai, Tableaux) {
    // A label left behind by a grid that lost places stays out of the arrays.
    Creer(12, H_Debut, u"hors"_s);
    QList<TypeLibelleHoraire> debuts, fins;
    Libelles.TableauxLibellesHoraires(debuts, fins);
    ASSERT_EQ(debuts.size(), 11);
    ASSERT_EQ(fins.size(), 11);
    EXPECT_EQ(debuts[0].StrHoraire, u"8h"_s);
    EXPECT_EQ(fins[9].StrHoraire, u"18h"_s);
    EXPECT_EQ(debuts[10].StrHoraire, QString());
    EXPECT_EQ(debuts[10].Ident, 0u);
}

TEST_F(TLibellesEssai, HoraireParDefaut) {
    EXPECT_EQ(Libelles.HoraireParDefaut(0), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Libelles.HoraireParDefaut(2), 10.0 / 24);
    Libelles.Vider();
    EXPECT_FALSE(Libelles.AvecLibellesHoraires());
}
