#include "verify/classes/VerificateursRelationsGroupes.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/Salle.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RelationsGroupes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    uint32_t Famille(const QString &ANom) {
        TypeFamille f = Base->XiFamille->Defaut();
        f.Nom = ANom;
        f.GenresFamille = {FAM_Classe};
        return Base->XiFamille->Creer(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString &ANom) {
        return Base->XiSousFamille->Creer(TypeSousFamille{0, ANom, AFamille});
    }
    uint32_t Classer(uint32_t AClasse, uint32_t AFamille, uint32_t ASousFamille) {
        return Base->XiRelationFamille->Creer(
            TypeRelationFamille{0, AClasse, AFamille, ASousFamille, FAM_Classe});
    }
};

TEST_F(RelationsGroupes, LaFamilleDUnElementEstCelleDeSaSousFamille) {
    const uint32_t f1 = Famille(u"F1"_s), f2 = Famille(u"F2"_s);
    const uint32_t sf = SousFamille(f1, u"S"_s);
    const uint32_t sain = Classer(Base->CreerClasse(u"4A"_s), f1, sf);
    const uint32_t ecart = Classer(Base->CreerClasse(u"4B"_s), f2, sf);
    auto &table = *Base->XiRelationFamille;

    const QString test = VerifierTable<TVerificateurRelationFamille>(*Base, &table, false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationFamille"_s, sain), QString())
        << test.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationFamille"_s, ecart)
                    .contains(u"Incohérence numeroFamille pour la Relation Famille numéro %1"_s.arg(
                        ecart)));
    VerifierTable<TVerificateurRelationFamille>(*Base, &table, true);
    EXPECT_TRUE(table.Existe(sain));
    EXPECT_FALSE(table.Existe(ecart));
    EXPECT_EQ(VerifierTable<TVerificateurRelationFamille>(*Base, &table, false), QString());
}

TEST_F(RelationsGroupes, UnGroupeNeSeComposeQueDeClassesEtDeParties) {
    TypeGroupe g = Base->XiGroupe->Defaut();
    g.NomTav = g.NomDorvane = u"G1"_s;
    const uint32_t groupe = Base->XiGroupe->Creer(g);
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"B12"_s, 1, 30, 0, false, {}, 0});
    auto &table = *Base->XiRelationGroupeComposante;
    const uint32_t classe = table.Creer(TypeRelationGroupeComposante{
        0, groupe, Base->CreerClasse(u"4A"_s), TypeGenreRessource::Classe});
    const uint32_t mauvaise =
        table.Creer(TypeRelationGroupeComposante{0, groupe, salle, TypeGenreRessource::Salle});

    const QString test = VerifierTable<TVerificateurRelationGroupeComposante>(*Base, &table, false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationGroupeComposante"_s, classe), QString())
        << test.toStdString();
    EXPECT_TRUE(
        EntreesDeLArticle(test, u"TXiRelationGroupeComposante"_s, mauvaise)
            .contains(
                u"GenreComposante incorrecte pour le RelationGroupeComposante numéro %1"_s.arg(
                    mauvaise)));
    VerifierTable<TVerificateurRelationGroupeComposante>(*Base, &table, true);
    EXPECT_TRUE(table.Existe(classe));
    EXPECT_FALSE(table.Existe(mauvaise));
}

} // namespace
