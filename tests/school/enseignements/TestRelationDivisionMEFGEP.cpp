/*
 * Checks the many-to-many link between divisions and MEF rows. Two divisions and two MEFs are tied
 * by three links, after which a duplicate pair and missing ends are refused, and the links are
 * read from either side.
 */
#include "school/enseignements/RelationDivisionMEFGEP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/MEFGEP.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DivisionsMEFGEP, LiensEtRefus) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationDivisionMEFGEP &R = *Base->XiRelationDivisionMEFGEP;
    // A division needs an establishment and a contract; both are rows the test base already holds.
    const auto division = [&](const QString &ANom) {
        TypeDivisionGEP r{};
        r.Nom = ANom;
        r.NumeroEtablissementBase = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        r.NumeroContrat = Base->XiContrat->NumeroContratInitial();
        return Base->XiDivisionGEP->Creer(r);
    };
    const auto mef = [&](const QString &AFormation) {
        TypeMEFGEP r{};
        r.Formation = AFormation;
        return Base->XiMEFGEP->Creer(r);
    };
    const uint32_t d1 = division(u"3A"_s), d2 = division(u"3B"_s);
    const uint32_t m1 = mef(u"3EME"_s), m2 = mef(u"3EME SEGPA"_s);
    // The link to m2 is created before the link to m1, while the lists below expect m1 first:
    // order follows the linked row, not creation.
    const uint32_t r12 = R.Creer(TypeRelationDivisionMEFGEP{0, d1, m2});
    const uint32_t r11 = R.Creer(TypeRelationDivisionMEFGEP{0, d1, m1});
    const uint32_t r21 = R.Creer(TypeRelationDivisionMEFGEP{0, d2, m1});
    EXPECT_THROW(R.Creer(TypeRelationDivisionMEFGEP{0, d1, m1}), EExceptionCreationImpossible);
    // Neither end of a link may be 0.
    EXPECT_THROW(R.Creer(TypeRelationDivisionMEFGEP{0, 0, m1}), EExceptionReferencementInvalide);
    EXPECT_THROW(R.Creer(TypeRelationDivisionMEFGEP{0, d2, 0}), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(d1, m2), r12);
    // d2 is linked to m1 only, and a pair without a link answers 0.
    EXPECT_EQ(R.NumeroRelation(d2, m2), 0u);
    EXPECT_EQ(R.RelationsDeLaDivision(d1), TableauCardinal({r11, r12}));
    EXPECT_EQ(R.RelationsDuMEF(m1), TableauCardinal({r11, r21}));
    EXPECT_EQ(R.MEFsDeLaDivision(d1), TableauCardinal({m1, m2}));
    EXPECT_EQ(R.DivisionsDuMEF(m1), TableauCardinal({d1, d2}));
}
