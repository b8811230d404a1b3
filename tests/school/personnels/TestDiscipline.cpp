/*
 * Checks how the discipline table formats names and labels, follows the link to GEP disciplines
 * and picks the weighting in force. The fixture gives each test a new trial base and a helper that
 * creates a row from the defaults plus a name, a label and an optional GEP link. The weighting
 * test builds its row by hand instead, then switches a base parameter between two reads of that
 * same row.
 */
#include "school/personnels/Discipline.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/ModeAffectationPonderation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDisciplinesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDiscipline &D = *Base->XiDiscipline;
    uint32_t Creer(const QString &ANom, const QString &ALibelle, uint32_t AGEP = 0) {
        TypeDiscipline r;
        // Runs before the assignments so that the name, label and GEP link given by the caller
        // have the last word.
        D.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Libelle = ALibelle;
        r.NumeroDisciplineGEP = AGEP;
        return D.Creer(r);
    }
};
} // namespace

TEST_F(TDisciplinesEssai, Formes) {
    // The outer spaces are trimmed on storing or reading: form 0 gives "L0100" and form 1
    // "PHILOSOPHIE".
    const uint32_t complete = Creer(u" L0100 "_s, u"PHILOSOPHIE "_s);
    const uint32_t sansLibelle = Creer(u"L0200"_s, QString());
    const uint32_t sansNom = Creer(QString(), u"LETTRES"_s);
    // Forms 2 and 3 join name and label with the separator, and drop it when one part is empty.
    // Form 4 prefers the label and falls back to the name. Form 5 puts the name in brackets and
    // keeps its leading space when the label is empty, hence " (L0200)". An unknown form or row
    // gives an empty text.
    const struct {
        uint32_t numero;
        int32_t forme;
        QString texte;
    } cas[] = {{complete, 0, u"L0100"_s},
               {complete, 1, u"PHILOSOPHIE"_s},
               {complete, 2, u"L0100 - PHILOSOPHIE"_s},
               {complete, 3, u"PHILOSOPHIE - L0100"_s},
               {complete, 4, u"PHILOSOPHIE"_s},
               {complete, 5, u"PHILOSOPHIE  (L0100)"_s},
               {sansLibelle, 2, u"L0200"_s},
               {sansLibelle, 4, u"L0200"_s},
               {sansLibelle, 5, u" (L0200)"_s},
               {sansNom, 3, u"LETTRES"_s},
               {sansNom, 5, u"LETTRES"_s},
               {complete, 6, QString()},
               {999, 0, QString()}};
    for (const auto &c : cas)
        EXPECT_EQ(D.LibelleSelonForme(c.numero, c.forme, u" - "_s), c.texte) << c.forme;
    EXPECT_EQ(D.NomEtLibelle(sansLibelle), u"L0200"_s);
    EXPECT_EQ(D.NomEtLibelle(complete), u"L0100 PHILOSOPHIE"_s);
    EXPECT_EQ(D.NomEtLibelleLarge(complete), u"L0100   PHILOSOPHIE"_s);
    EXPECT_EQ(D.LibelleOuNom(sansLibelle), u"L0200"_s);
    // A discipline without a label is skipped here, not replaced by its name as LibelleOuNom does.
    EXPECT_EQ(D.StrLibelles({complete, sansLibelle, sansNom}), u"PHILOSOPHIE, LETTRES"_s);
    EXPECT_EQ(D.NombreDisciplines(), 3);
}

TEST_F(TDisciplinesEssai, CodesEtDisciplinesGEP) {
    const uint32_t gep = Base->XiDisciplineGEP->Creer(TypeDisciplineGEP{0, u"L19"_s, {}});
    const uint32_t sans = Creer(u"L0100"_s, {});
    const uint32_t l1900 = Creer(u"L1900"_s, {}, gep);
    const uint32_t autre = Creer(u"L1901"_s, {}, gep);
    EXPECT_THROW(Creer(u"L0100"_s, u"Autre"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(u"L0300"_s, {}, gep + 10), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiDisciplineGEP->Supprimer(TCardinalDynArray{gep}),
                 EExceptionReferencementArticleSurSuppression);
    // The two searches treat 0 differently: the single one answers 0 although a discipline without
    // GEP link exists, while the list returns that discipline.
    EXPECT_EQ(D.NumeroDeDisciplineGEP(0), 0u);
    EXPECT_EQ(D.DisciplinesDeDisciplineGEP(0), TableauCardinal({sans}));
    // Two disciplines share this GEP row; the single search returns the first created.
    EXPECT_EQ(D.NumeroDeDisciplineGEP(gep), l1900);
    EXPECT_EQ(D.DisciplinesDeDisciplineGEP(gep), TableauCardinal({l1900, autre}));
    EXPECT_EQ(D.NumeroDeNom(u"L1901"_s), autre);
    EXPECT_FALSE(D.EstDisciplineAutreQueL1900(0));
    EXPECT_FALSE(D.EstDisciplineAutreQueL1900(l1900));
    EXPECT_TRUE(D.EstDisciplineAutreQueL1900(autre));
}

// The forecast's calculation mode is read at each call.
TEST_F(TDisciplinesEssai, PonderationEffective) {
    TypeDiscipline r;
    D.ValeursParDefautDe(r);
    for (const TypeDureePondereePrev &p : r.PonderationsEffectives) {
        EXPECT_TRUE(p.Duree.EstIndefinie());
        EXPECT_EQ(p.ModeAffectation, mapDefaut);
    }
    r.Nom = u"L0100"_s;
    // The two durations differ as well as the modes, so the value read back also tells which entry
    // was picked.
    r.PonderationsEffectives[0] =
        TypeDureePondereePrev::Create(TypeDuree{1.0 / 24}, mapCoursAnnuels, 0);
    r.PonderationsEffectives[1] =
        TypeDureePondereePrev::Create(TypeDuree{2.0 / 24}, mapRepartitionService, 0);
    const uint32_t n = D.Creer(r);
    // False selects entry 0 and true entry 1, with no write to the row in between.
    Base->ParametresPrevisionnel->SetCalculParClassePrev(false);
    EXPECT_EQ(D.PonderationEffective(n).ModeAffectation, mapCoursAnnuels);
    Base->ParametresPrevisionnel->SetCalculParClassePrev(true);
    EXPECT_EQ(D.PonderationEffective(n).ModeAffectation, mapRepartitionService);
    EXPECT_EQ(D.PonderationEffective(n).Duree.Valeur, 2.0 / 24);
    // An unknown row yields an undefined duration, not an exception.
    EXPECT_TRUE(D.PonderationEffective(999).Duree.EstIndefinie());
}
