#include "school/synchro/EntiteSync.h"
#include "school/synchro/RelationEntiteSync.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/synchro/GenreEntiteSync.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TEntitesSyncEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEntiteSync &Entites = *Base->XiEntiteSync;
    TXiRelationEntiteSync &Liens = *Base->XiRelationEntiteSync;

    uint32_t Entite(const QString &ANom, TypeGenreEntiteSync AGenre,
                    TypeEtatSynchroEntiteSync AEtat) {
        TypeEntiteSync e{};
        e.Nom = ANom;
        e.GenreEntite = AGenre;
        e.EtatSynchro = AEtat;
        return Entites.Creer(e);
    }
    uint32_t Lier(uint32_t AMere, uint32_t AFille) {
        return Liens.Creer(TypeRelationEntiteSync{0, AMere, AFille});
    }
};
} // namespace

// Kinds and states are shared freely, and the table refuses no change of state.
TEST_F(TEntitesSyncEssai, Entites) {
    const uint32_t a = Entite(u"3A élèves"_s, ES_Gu_Classe_Eleves, ESES_DemandeCreation);
    const uint32_t b = Entite(u"3B élèves"_s, ES_Gu_Classe_Eleves, ESES_DemandeCreation);
    const uint32_t c = Entite(u"3A"_s, ES_Dossier_ClasseGroupe, ESES_Synchronisee);
    EXPECT_EQ(Entites.NombreArticles(), 3);
    ASSERT_NE(a, b);

    for (const TypeEtatSynchroEntiteSync etat :
         {ESES_DemandeSuppression, ESES_DemandeCreationAValider, ESES_DemandeCreationRefusee,
          ESES_Synchronisee}) {
        TypeEntiteSync e = *Entites.Get(c);
        e.EtatSynchro = etat;
        e.Caracteristiques = {CES_Publie, CES_DureeVieAnneeScolaire};
        Entites.Modifier(c, e);
        EXPECT_EQ(Entites.Get(c)->EtatSynchro, etat);
    }
    EXPECT_TRUE(Entites.Get(c)->Caracteristiques.Contient(CES_Publie));
}

// An entity may be the parent and the child of several links; a (parent, child) pair once.
TEST_F(TEntitesSyncEssai, Hierarchie) {
    const uint32_t niveau = Entite(u"Niveau 3e"_s, ES_Dossier_Niveau, ESES_Synchronisee);
    const uint32_t a = Entite(u"3A"_s, ES_Dossier_ClasseGroupe, ESES_Synchronisee);
    const uint32_t b = Entite(u"3B"_s, ES_Dossier_ClasseGroupe, ESES_Synchronisee);
    const uint32_t perso = Entite(u"Projet"_s, ES_Dossier_Personnalise, ESES_Synchronisee);

    const uint32_t nb = Lier(niveau, b), na = Lier(niveau, a), pa = Lier(perso, a),
                   ap = Lier(a, perso);
    EXPECT_THROW(Lier(niveau, a), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(0, a), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(a, 999), EExceptionReferencementInvalide);

    // By child number; the links where the entity is the child.
    EXPECT_EQ(Liens.RelationsDeMere(niveau), (TCardinalDynArray{na, nb}));
    EXPECT_EQ(Liens.RelationsDeFille(a), (TCardinalDynArray{na, pa}));
    EXPECT_EQ(Liens.RelationsDeMere(a), TCardinalDynArray{ap});
    EXPECT_TRUE(Liens.RelationsDeFille(niveau).isEmpty());
    EXPECT_TRUE(Liens.RelationsDeMere(999).isEmpty());

    // A linked entity cannot go while a link names it.
    EXPECT_THROW(Entites.Supprimer(TCardinalDynArray{b}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_NE(Entites.Get(b), nullptr);
}
