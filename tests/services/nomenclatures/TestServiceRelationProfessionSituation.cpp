/*
 * Checks the service that pairs a profession with a situation, with no fake: it is the only
 * service in the list and works on the real tables of the test base. The fixture writes one
 * profession and one situation directly into their tables, and Paire then creates pairs through
 * the service. The tests cover which field each number goes to, the refusal of numbers without a
 * row, and deletion one by one or by array.
 */
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"

#include "school/familles/Profession.h"
#include "school/familles/Situation.h"
#include "school/stages/RelationProfessionSituation.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceRelationProfessionSituation : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationProfessionSituation> S;
    uint32_t Profession = 0, Situation = 0;

    ServiceRelationProfessionSituation() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationProfessionSituation>(&Liste, Base.get());
        S = Liste.GetService<IServiceRelationProfessionSituation>();
        // These rows must exist before a pair is created, because Creer refuses a number without a
        // row.
        Profession = Base->XiProfession->Creer(TypeProfession{0, u"Agriculteur"_s, {}, u"10"_s});
        Situation = Base->XiSituation->Creer(TypeSituation{0, u"Occupe"_s, u"OCC"_s, {}});
    }
    // The service pointer goes first, then the services in the list; Base is detached last, before
    // Liste is destroyed.
    ~ServiceRelationProfessionSituation() override {
        S.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // The situation is that of the fixture, so pairs differ by the profession given. Creer returns
    // the new number through n.
    uint32_t Paire(uint32_t AProfession) {
        uint32_t n = 0;
        S->Creer(Situation, AProfession, n);
        return n;
    }
    // Gives the array test a second profession, so that two different pairs can exist at once.
    uint32_t AutreProfession(const QString &ALibelle) {
        return Base->XiProfession->Creer(TypeProfession{0, ALibelle, {}, {}});
    }
};

// The situation comes first among the parameters, the profession first in the row.
TEST_F(ServiceRelationProfessionSituation, CreerRangeLesNumerosDansLeurChamp) {
    const TypeRelationProfessionSituation r =
        Base->XiRelationProfessionSituation->GetExistant(Paire(Profession));
    EXPECT_EQ(r.NumeroProfession, Profession);
    EXPECT_EQ(r.NumeroSituation, Situation);
}

TEST_F(ServiceRelationProfessionSituation, CreerRefuseUnNumeroSansLigne) {
    struct Cas {
        uint32_t Situation, Profession;
        // Tells which of the two tables, and which of the two numbers, the exception must name.
        bool SituationRefusee;
    };
    // For example, {Situation, 0} passes the check on the situation and fails on the profession,
    // so the exception carries the profession table's name and number 0.
    const Cas cas[] = {{0, Profession, true},
                       {Situation + 50, Profession, true},
                       {Situation, 0, false},
                       {Situation, Profession + 50, false},
                       // Both wrong: the situation is looked at first.
                       {Situation + 50, Profession + 50, true}};
    for (const Cas &c : cas) {
        // Starts at a value other than 0, so the check after the call shows that Creer resets it
        // even when it throws.
        uint32_t n = 7;
        try {
            S->Creer(c.Situation, c.Profession, n);
            // Reached only if Creer accepted the numbers.
            ADD_FAILURE() << c.Situation << ' ' << c.Profession;
        } catch (const EExceptionArticleInexistant &e) {
            EXPECT_EQ(e.NomTable(), c.SituationRefusee ? Base->XiSituation->NomClasse()
                                                       : Base->XiProfession->NomClasse())
                << c.Situation << ' ' << c.Profession;
            EXPECT_EQ(e.Numero(), c.SituationRefusee ? c.Situation : c.Profession);
        }
        EXPECT_EQ(n, 0u);
    }
    // Five refusals must leave no half-made pair behind.
    EXPECT_EQ(Base->XiRelationProfessionSituation->NombreArticles(), 0);
}

TEST_F(ServiceRelationProfessionSituation, SupprimerUnePaireAbsenteRefuse) {
    const uint32_t p = Paire(Profession);
    S->Supprimer(p);
    EXPECT_FALSE(Base->XiRelationProfessionSituation->Existe(p));
    // The number was valid a moment ago; once its row is gone it is refused like number 0.
    EXPECT_THROW(S->Supprimer(p), EExceptionArticleInexistant);
    EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

// No transaction of its own: under OOT_AnnulerSiErreur the pair before the missing one stays
// deleted, the one after it stays; the other options go on and list the failure.
TEST_F(ServiceRelationProfessionSituation, SupprimerTableauSelonOption) {
    const uint32_t p1 = Paire(Profession), p2 = Paire(AutreProfession(u"Artisan"_s));
    // Above the highest pair, so no row has it: with p2 at 2 it would be 102.
    const uint32_t absente = p2 + 100;
    try {
        // The missing number is in the middle, so p1 shows what happens before the failure and p2
        // what happens after it.
        S->SupprimerTableau(std::array{p1, absente, p2}, OOT_AnnulerSiErreur);
        ADD_FAILURE();
    } catch (const EResultat &e) {
        EXPECT_EQ(e.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles"_s);
    }
    EXPECT_FALSE(Base->XiRelationProfessionSituation->Existe(p1));
    EXPECT_TRUE(Base->XiRelationProfessionSituation->Existe(p2));

    // Takes the place of p1, deleted above, so that the next call has two pairs to delete.
    const uint32_t p3 = Paire(Profession);
    const TPtr<IResultat> r =
        S->SupprimerTableau(std::array{absente, p2, p3}, OOT_ContinuerSiErreur);
    // A failure under this option comes back as a result object, so a null pointer would be wrong
    // here.
    ASSERT_TRUE(r);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absente});
    EXPECT_EQ(Base->XiRelationProfessionSituation->NombreArticles(), 0);
}

} // namespace
