/*
 * Covers three small pieces of the staff data: the default record for a teacher's constraints, the
 * conversion between support texts and values, and the search for a GEP discipline by name. The
 * first and last tests work on tables owned by a freshly created trial base, while the support
 * test calls free functions. No state passes from one test to the next.
 */
#include "school/personnels/ContraintesProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/Support.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The shortening lengths follow the grid as it is when the default is asked for.
TEST(ContraintesProfesseur, ValeursParDefaut) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiContraintesProfesseur &C = *base->XiContraintesProfesseur;
    // Set before the defaults are requested: 4 places per sequence is what makes both shortening
    // lengths come out as 4.
    base->ParametresGrille->SetPlacesParSequence(4);
    TypeContraintesProfesseur r;
    C.ValeursParDefautDe(r);
    EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTot, 4u);
    EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTard, 4u);
    EXPECT_EQ(r.MaxMatinsTravailles, 8u);
    EXPECT_EQ(r.MaxApresMidisTravailles, 8u);
    for (const uint32_t zero :
         {r.MaxHeuresParJour, r.MaxHeuresMatin, r.MaxHeuresApresMidi, r.JoursLibresGarantis,
          r.DemiJoursLibresGarantis, r.JoursEcourtesAuPlusTotGarantis,
          r.JoursEcourtesAuPlusTardGarantis})
        EXPECT_EQ(zero, 0u);
    EXPECT_FALSE(r.TravailEnDemiJournee);
    const uint32_t n = C.Creer(r);
    EXPECT_EQ(C.Get(n)->NombreHeuresEcourteesAuPlusTard, 4u);
}

TEST(Support, SupportDeStr) {
    // Case is ignored but spaces are not: "s" and "SECONDAIRE" both give Secondaire, while " P"
    // and "P " fall through to Gele, as the empty text does.
    const struct {
        QString texte;
        TypeSupport support;
    } cas[] = {{u"P"_s, Principal},  {u"principal"_s, Principal},
               {u"s"_s, Secondaire}, {u"SECONDAIRE"_s, Secondaire},
               {u" P"_s, Gele},      {u"P "_s, Gele},
               {QString(), Gele},    {u"Gelé"_s, Gele}};
    for (const auto &c : cas) EXPECT_EQ(SupportDeStr(c.texte), c.support) << c.texte.toStdString();
    EXPECT_EQ(StrSupport(Principal), u"Principal"_s);
    EXPECT_EQ(StrSupport(Gele), u"Gelé"_s);
}

TEST(DisciplineGEP, NumeroDeNom) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiDisciplineGEP &D = *base->XiDisciplineGEP;
    const uint32_t n = D.Creer(TypeDisciplineGEP{0, u"L0100"_s, u"PHILOSOPHIE"_s});
    // The name is the key, so a second L0100 is refused although its label differs.
    EXPECT_THROW(D.Creer(TypeDisciplineGEP{0, u"L0100"_s, u"Autre"_s}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(D.NumeroDeNom(u"L0100"_s), n);
    EXPECT_EQ(D.NumeroDeNom(u"L0200"_s), 0u);
}
