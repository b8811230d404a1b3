/*
 * Creates and deletes links between pupils and grants through the service, then looks in the link
 * table to see what really remains. The fixture registers the service in a proxy list attached to
 * the base and fetches it back by its interface. The array test runs the same three numbers under
 * two error options, which works because the first run must leave both links in place for the
 * second.
 */
#include "services/responsables/ServiceRelationBourseEleveGEP.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"

#include "school/eleves/EleveGEP.h"
#include "school/familles/Bourse.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceRelationBourseEleveGEP : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationBourseEleveGEP> S;
    TXiRelationBourseEleveGEP &Liens = *Base->XiRelationBourseEleveGEP;
    uint32_t Eleve = 0, Bourse = 0;

    ServiceRelationBourseEleveGEP() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationBourseEleveGEP>(&Liste, Base.get());
        S = Liste.GetService<IServiceRelationBourseEleveGEP>();
        Eleve = NouvelEleve();
        TypeBourse b = Base->XiBourse->Defaut();
        b.Code = u"B1"_s;
        Bourse = Base->XiBourse->Creer(b);
    }
    // The service is released before the list is emptied, and the base then forgets the list.
    // Liste is declared after Base and so dies first; without the last call the base would hold a
    // pointer to a destroyed list.
    ~ServiceRelationBourseEleveGEP() override {
        S.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t NouvelEleve() {
        TypeEleveGEP e;
        Base->XiEleveGEP->ValeursParDefautDe(e);
        e.Nom = u"Eleve%1"_s.arg(++FEleves);
        return Base->XiEleveGEP->Creer(e);
    }
    // A pupil holds a grant once: each link a pupil of its own but the first.
    uint32_t Lien() {
        uint32_t n = 0;
        // FLiens is tested before it is incremented: at 0 the link takes Eleve, which
        // CreerEtSupprimer compares against, and from 1 on a new pupil is made.
        S->Creer(FLiens++ ? NouvelEleve() : Eleve, Bourse, n);
        return n;
    }

private:
    int FEleves = 0, FLiens = 0;
};

TEST_F(ServiceRelationBourseEleveGEP, CreerEtSupprimer) {
    const uint32_t l = Lien();
    const TypeRelationBourseEleveGEP r = Liens.GetExistant(l);
    EXPECT_EQ(r.NumeroEleveGEP, Eleve);
    EXPECT_EQ(r.NumeroBourse, Bourse);
    S->Supprimer(l);
    EXPECT_THROW(S->Supprimer(l), EExceptionArticleInexistant);
}

// Under OOT_AnnulerSiErreur one transaction covers the array: the row deleted before the
// element in error comes back. The other options go on past it.
TEST_F(ServiceRelationBourseEleveGEP, SupprimerTableauSelonOption) {
    // The declarators run from left to right, so absent is computed from the newest link and lies
    // 40 past it, where no link exists.
    const uint32_t a = Lien(), b = Lien(), absent = b + 40;
    try {
        // The missing number sits between two good ones: a is deleted before the error, so finding
        // it again proves the rollback.
        S->SupprimerTableau(std::array{a, absent, b}, OOT_AnnulerSiErreur);
        ADD_FAILURE();
    } catch (const EResultat &e) {
        EXPECT_EQ(e.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles"_s);
    }
    EXPECT_TRUE(Liens.Existe(a));
    EXPECT_TRUE(Liens.Existe(b));

    const TPtr<IResultat> r = S->SupprimerTableau(std::array{a, absent, b}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    // Stops the test here if the result does not offer the partial interface, since the next lines
    // dereference it.
    ASSERT_TRUE(partiel);
    // Of three elements a and b succeed, b coming after the failure, and absent is the one
    // reported.
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absent});
    EXPECT_EQ(Liens.NombreArticles(), 0);
}

} // namespace
