/*
 * Runs the class history service on a test school base, reached by its interface through a proxy
 * list. The fixture gives the base the list, creates the service in it, then looks the interface
 * up; the destructor releases these links again. Rows are created through the service, then the
 * tables are read directly to see which ones a bulk deletion removed and which it kept.
 */
#include "services/classes/ServiceClasseHistorique.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Historique.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TEssaiServiceClasseHistorique : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceClasseHistorique> Service;

    TEssaiServiceClasseHistorique() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceClasseHistorique>(&Liste, Base.get());
        Service = Liste.GetService<IServiceClasseHistorique>();
    }
    ~TEssaiServiceClasseHistorique() override {
        // Members are destroyed in reverse order, so Liste dies before Base. Clearing the pointer
        // here keeps the base from holding the address of a destroyed list.
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // The new number comes back through the last argument; 0 is returned if the service leaves it
    // unset.
    uint32_t Nouvelle(const QString &ANom) {
        uint32_t n = 0;
        Service->Creer(ANom, Base->XiNiveau->NumeroNiveau5EME(), n);
        return n;
    }
};

TEST_F(TEssaiServiceClasseHistorique, CreationEtSuppressionSansTransaction) {
    ASSERT_TRUE(Service);
    const uint32_t a = Nouvelle(u"5A"_s), b = Nouvelle(u"5B"_s), c = Nouvelle(u"5C"_s);
    EXPECT_EQ(Base->XiClasseHistorique->GetExistant(a).Nom, u"5A"_s);
    EXPECT_EQ(Base->XiClasseHistorique->GetExistant(a).NumeroNiveau,
              Base->XiNiveau->NumeroNiveau5EME());
    // A history row filed under b keeps it: its deletion is refused, the others go.
    TypeHistorique h = Base->XiHistorique->Defaut();
    h.NumeroEleve = Base->CreerEleve(u"ELEVE"_s);
    h.GenreClasseHistorique = CH_ClasseHistorique;
    h.NumeroClasse = b;
    Base->XiHistorique->Creer(h);
    const uint32_t liste[] = {a, b, c};
    const TPtr<IResultat> r = Service->SupprimerTableau(liste, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    const TPtr<IResultatOperationTableau> t = Interroger<IResultatOperationTableau>(r);
    EXPECT_EQ(t->NumerosEchecs(), QList<uint32_t>{b});
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(a));
    EXPECT_TRUE(Base->XiClasseHistorique->Existe(b));
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(c));

    // Under OOT_AnnulerSiErreur the first failure ends it; the rows before stay deleted.
    const uint32_t d = Nouvelle(u"5D"_s), e = Nouvelle(u"5E"_s);
    // The history row still holds b, so d is deleted, b throws and e is never reached.
    const uint32_t suite[] = {d, b, e};
    EXPECT_ANY_THROW(Service->SupprimerTableau(suite, OOT_AnnulerSiErreur));
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(d));
    EXPECT_TRUE(Base->XiClasseHistorique->Existe(e));
    EXPECT_THROW(Service->Supprimer(9999), EExceptionArticleInexistant);
}

} // namespace
