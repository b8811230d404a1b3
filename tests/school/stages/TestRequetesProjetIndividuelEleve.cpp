/*
 * Checks the queries that gather what is attached to a pupil's individual project: medical infos
 * and joined documents. The fixture builds a new base with one pupil and one project, and its
 * helpers add infos and documents. The first test goes from the link table, with its creation
 * rules and lookups, to the query that filters on confidentiality; the second covers documents
 * linked to two kinds of event. Number 999 stands for a record that does not exist.
 */
#include "school/stages/RequetesProjetIndividuelEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/InfoMedicale.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/suivi/DocJointEleve.h"
#include "school/suivi/MemoEleve.h"
#include "school/suivi/ProjetIndividuel.h"
#include "school/suivi/ProjetIndividuelEleve.h"
#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProjetIndividuelEleveEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Base is declared first because members are initialised in declaration order and the ones
    // below read from it.
    TXiRelationProjetIndividuelEleveInfoMedicale &Liens =
        *Base->XiRelationProjetIndividuelEleveInfoMedicale;
    TRequetesProjetIndividuelEleve &Q = *Base->RequetesProjetIndividuelEleve;
    uint32_t Anne = Base->CreerEleve(u"Anne"_s);
    uint32_t Projet = 0;

    // The general project is created first, since the pupil's project stores its number next to
    // Anne's.
    void SetUp() override {
        TypeProjetIndividuel p;
        Base->XiProjetIndividuel->ValeursParDefautDe(p);
        p.Libelle = u"Tutorat"_s;
        const uint32_t projet = Base->XiProjetIndividuel->Creer(p);
        Projet = Base->XiProjetIndividuelEleve->Creer(
            TypeProjetIndividuelEleve{0, Anne, projet, true, u""_s, 0, 0});
    }
    uint32_t Info(const QString &ALibelle, bool AConfidentiel) {
        return Base->XiInfoMedicale->Creer(TypeInfoMedicale{
            0, OCIFM_Utilisateur, ALibelle, TypeGenreInfoMedicale{}, false, AConfidentiel});
    }
    uint32_t Document() {
        TypeDocJointEleve d{};
        d.NumeroEleve = Anne;
        return Base->XiDocJointEleve->Creer(d);
    }
};
} // namespace

TEST_F(TProjetIndividuelEleveEssai, InfosMedicales) {
    const uint32_t asthme = Info(u"Asthme"_s, true), lunettes = Info(u"Lunettes"_s, false);
    const uint32_t l2 = Liens.Creer({0, Projet, lunettes});
    // Created after the link to lunettes, yet expected before it below: results do not follow the
    // order in which links were created.
    const uint32_t l1 = Liens.Creer({0, Projet, asthme});
    // A project and info pair is accepted once, an unknown number is refused on either side, and
    // an info cannot be deleted while a link refers to it.
    EXPECT_THROW(Liens.Creer({0, Projet, asthme}), EExceptionCreationImpossible);
    EXPECT_THROW(Liens.Creer({0, Projet, 999}), EExceptionReferencementInvalide);
    EXPECT_THROW(Liens.Creer({0, 999, asthme}), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiInfoMedicale->Supprimer({asthme}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(Liens.NumeroRelation(Projet, asthme), l1);
    EXPECT_EQ(Liens.NumeroRelation(Projet, 999), 0u);
    // The stale 99 shows that the query replaces the content of the array instead of adding to it.
    TCardinalDynArray r{99};
    Liens.RelationsDeProjetIndividuelEleve(r, Projet);
    EXPECT_EQ(r, TCardinalDynArray({l1, l2}));
    Liens.InfosMedicalesDeProjetIndividuelEleve(r, Projet);
    EXPECT_EQ(r, TCardinalDynArray({asthme, lunettes}));
    Liens.InfosMedicalesDeProjetIndividuelEleve(r, 999);
    EXPECT_TRUE(r.isEmpty());

    TypeEnsembleCardinal infos{99};
    Q.InfosMedicalesDuProjet(infos, Projet, true);
    EXPECT_EQ(infos, TypeEnsembleCardinal({asthme, lunettes}));
    // Asthme was created as confidential, so passing false leaves lunettes alone in the set.
    Q.InfosMedicalesDuProjet(infos, Projet, false);
    EXPECT_EQ(infos, TypeEnsembleCardinal({lunettes}));
    Q.InfosMedicalesDuProjet(infos, 999, true);
    EXPECT_EQ(infos, TypeEnsembleCardinal());
}

// Only the links of individual-project events count, whatever number another event carries.
TEST_F(TProjetIndividuelEleveEssai, Documents) {
    TypeMemoEleve memo;
    Base->XiMemoEleve->ValeursParDefautDe(memo);
    memo.NumeroEleve = Anne;
    const uint32_t m = Base->XiMemoEleve->Creer(memo);
    // The memo and the project must share one number, otherwise the number alone could tell d3's
    // link from the others and the event kind would go untested.
    ASSERT_EQ(m, Projet);
    const uint32_t d1 = Document(), d2 = Document(), d3 = Document();
    TXiRelationDocJointEleveEvenementVS &liens = *Base->XiRelationDocJointEleveEvenementVS;
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d2, GEVS_ProjetIndividuelEleve, Projet});
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d1, GEVS_ProjetIndividuelEleve, Projet});
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d3, GEVS_MemoEleve, m});
    TypeEnsembleCardinal documents{99};
    Q.DocumentsDuProjet(documents, Projet);
    EXPECT_EQ(documents, TypeEnsembleCardinal({d1, d2}));
    Q.DocumentsDuProjet(documents, 999);
    EXPECT_EQ(documents, TypeEnsembleCardinal());
}
