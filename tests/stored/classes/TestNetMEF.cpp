#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetMEF.h"

#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/MEFGEP.h"

#include <gtest/gtest.h>

namespace {

// The diploma and the national level are stored, read with the levels.
uint32_t Diplome(TBaseEcoleEssai &ABase) {
    TypeDiplome diplome{};
    diplome.IndMinist = QStringLiteral("DNB");
    return ABase.XiDiplome->Creer(diplome);
}
struct TAppuisMEF {
    uint32_t MEFGEP, Diplome;
};
TAppuisMEF AppuisMEF(TBaseEcoleEssai &ABase) {
    TypeMEFGEP national{};
    national.Formation = QStringLiteral("3EME");
    national.Specialite = QStringLiteral("GENERALE");
    return {ABase.XiMEFGEP->Creer(national), Diplome(ABase)};
}

TypeMEF MEF(TBasesEcole &AB, const TAppuisMEF &A, const QString &AFormation) {
    TypeMEF m{};
    m.CodeSTS = QStringLiteral("10310019110");
    m.Formation = AFormation;
    m.Specialite = QStringLiteral("GENERALE 😀");
    m.Libelle = AFormation;
    m.NumeroNiveau = AB.Base->XiNiveau->NumeroNiveau3EME();
    m.NumeroMEFGEP = A.MEFGEP;
    m.EffectifParClasse = 28;
    m.EffectifMEF = 112;
    m.CreationManuelle = true;
    m.NumeroDiplome = A.Diplome;
    // Not stored: a level read has a new level's.
    m.EstExtrait = true;
    return m;
}

} // namespace

TEST(NetMEF, AllerRetour) {
    TBasesEcole b;
    const TAppuisMEF a = AppuisMEF(*b.Base);
    b.Base->XiMEF->Creer(MEF(b, a, QStringLiteral("3EME")));
    TypeMEF sansLiens = MEF(b, a, QStringLiteral("4EME"));
    sansLiens.NumeroNiveau = sansLiens.NumeroMEFGEP = sansLiens.NumeroDiplome = 0;
    b.Base->XiMEF->Creer(sansLiens);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base of 27.0.1 reads its levels without a diploma; 27.0.2 has the current layout.
TEST(NetMEF, FormeAvant27_0_2) {
    TBasesEcole cible(false, {27, 0, 1, 0});
    EXPECT_EQ(cible.Net->Table(QStringLiteral("MEF"))->ClassName(),
              QStringLiteral("TNetMefAvant27_2"));
    const TAppuisMEF a = AppuisMEF(*cible.Base);
    const TypeNetMefAvant27_2 m{3,
                                QStringLiteral("S"),
                                QStringLiteral("2NDE"),
                                QString(),
                                QStringLiteral("2nde"),
                                QString(),
                                0,
                                cible.Base->XiMEFGEP->IdentDeNumero(a.MEFGEP),
                                30,
                                60,
                                false};
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetMefAvant27_2>(QStringLiteral("MEF"), {m})).toStdString(),
        "");
    const uint32_t n = cible.Base->XiMEF->NumeroDeIdent(3);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiMEF->GetArticleExistant(n)->NumeroDiplome, 0u);
    EXPECT_EQ(cible.Base->XiMEF->GetArticleExistant(n)->NumeroMEFGEP, a.MEFGEP);
    TBasesEcole courante(false, {27, 0, 2, 0});
    EXPECT_EQ(courante.Net->Table(QStringLiteral("MEF"))->ClassName(), QStringLiteral("TNetMEF"));
}
