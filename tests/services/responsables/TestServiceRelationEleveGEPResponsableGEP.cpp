/*
 * Checks the links between imported pupils and guardians: creation, change of kinship, deletion by
 * array or of the whole table, and the refusal of a remote call. Links are made through the
 * service with one fresh pupil each, and the results are read from the link table. Where an array
 * holds a missing number, its position shows how far the service went, because these array calls
 * do not undo earlier elements.
 */
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"

#include "school/eleves/EleveGEP.h"
#include "school/familles/LienParente.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceRelationEleveGEPResponsableGEP : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationEleveGEPResponsableGEP> S;
    TXiRelationEleveGEPResponsableGEP &Liens = *Base->XiRelationEleveGEPResponsableGEP;
    uint32_t Pere = 0;

    ServiceRelationEleveGEPResponsableGEP() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationEleveGEPResponsableGEP>(&Liste, Base.get());
        S = Liste.GetService<IServiceRelationEleveGEPResponsableGEP>();
        Pere = Base->XiLienParente->Creer(TypeLienParente{0, u"Père"_s, {}, u"20"_s});
    }
    // S is reset first so that the fixture no longer holds the service when the list is emptied;
    // the base is detached last, before the list itself is destroyed.
    ~ServiceRelationEleveGEPResponsableGEP() override {
        S.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // One imported pupil per link (a pupil has one link per guardian); no guardian: the
    // import may name none.
    uint32_t Lien(uint32_t ALienParente = 0, uint32_t ARang = 1) {
        TypeEleveGEP e;
        Base->XiEleveGEP->ValeursParDefautDe(e);
        e.Nom = u"Eleve%1"_s.arg(++FEleves);
        uint32_t n = 0;
        // The pupil is created inside the argument list and its number goes straight into the
        // link. The number of the link comes back through n.
        S->Creer(Base->XiEleveGEP->Creer(e), 0, ALienParente, ARang, n);
        return n;
    }

private:
    int FEleves = 0;
};

TEST_F(ServiceRelationEleveGEPResponsableGEP, CreerLaisseLesAutresChampsVides) {
    const TypeRelationEleveGEPResponsableGEP r = Liens.GetExistant(Lien(Pere, 2));
    EXPECT_EQ(r.NumeroLienParente, Pere);
    // The rank passed as 2 is what ResponsableLegal stores. The checks below show that no other
    // role or flag is derived from it.
    EXPECT_EQ(r.ResponsableLegal, 2u);
    EXPECT_EQ(r.NiveauResponsabilite, 0);
    EXPECT_EQ(r.TriParente, 0u);
    EXPECT_FALSE(r.Financier || r.PercoitLesAides || r.DestinatairePaiement || r.HebergeEleve);
}

// A value naming no row is the table's refusal, 0 clears; a missing link is reported.
TEST_F(ServiceRelationEleveGEPResponsableGEP, ModifierLienParente) {
    const uint32_t l = Lien();
    S->ModifierLienParente(l, Pere);
    EXPECT_EQ(Liens.GetExistant(l).NumeroLienParente, Pere);
    // Pere + 40 names no kinship row. The refused write must leave Pere in place, which the next
    // line reads back.
    EXPECT_ANY_THROW(S->ModifierLienParente(l, Pere + 40));
    EXPECT_EQ(Liens.GetExistant(l).NumeroLienParente, Pere);
    S->ModifierLienParente(l, 0);
    EXPECT_EQ(Liens.GetExistant(l).NumeroLienParente, 0u);
    EXPECT_THROW(S->ModifierLienParente(l + 40, 0), EExceptionArticleInexistant);
    // The guardian passed is 0, a value that needs no guardian row, so the missing link is what
    // raises the exception.
    EXPECT_THROW(S->ModifierResponsableGEP(l + 40, 0), EExceptionArticleInexistant);
}

// No transaction of their own: the row before the element in error stays changed.
TEST_F(ServiceRelationEleveGEPResponsableGEP, TableauxSansTransaction) {
    // Both links start with Pere, so that writing 0 is a visible change.
    const uint32_t a = Lien(Pere), b = Lien(Pere), absent = b + 40;
    try {
        S->ModifierLienParenteTableau(std::array{a, absent, b}, 0, OOT_AnnulerSiErreur);
        ADD_FAILURE();
    } catch (const EResultat &e) {
        EXPECT_EQ(e.Message(), u"Erreur(s) lors de la modification d'un tableau d'articles"_s);
    }
    // The array was a, absent, b: a was already cleared and is not restored, while b, after the
    // error, was not reached and keeps Pere.
    EXPECT_EQ(Liens.GetExistant(a).NumeroLienParente, 0u);
    EXPECT_EQ(Liens.GetExistant(b).NumeroLienParente, Pere);

    // The missing number comes first this time, so the deletion of a proves that the run went on
    // past it. Since b is not in the array, it has to survive.
    const TPtr<IResultat> r = S->SupprimerTableau(std::array{absent, a}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 1);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absent});
    EXPECT_FALSE(Liens.Existe(a));
    EXPECT_TRUE(Liens.Existe(b));
}

TEST_F(ServiceRelationEleveGEPResponsableGEP, SupprimerToutes) {
    // Resultat tells whether the call hands back a result object. With nothing to delete, the
    // first two options return none, and the one that also reports success returns one.
    struct Cas {
        TypeOptionOperationTableau Option;
        bool Resultat;
    };
    // On an empty table: the result of an empty array.
    for (const Cas c : {Cas{OOT_AnnulerSiErreur, false}, Cas{OOT_ContinuerSiErreur, false},
                        Cas{OOT_ContinuerSiErreurRetourSucces, true}})
        EXPECT_EQ(bool(S->SupprimerToutesResponsableEleveGEPResponsableGEP(c.Option)), c.Resultat)
            << c.Option;
    // One link without kinship and one with it: both must go, whatever they hold.
    Lien();
    Lien(Pere);
    S->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur);
    EXPECT_EQ(Liens.NombreArticles(), 0);
}

TEST_F(ServiceRelationEleveGEPResponsableGEP, AppelDistantRefuse) {
    try {
        // The exact message is compared below, so an error about the empty arguments would not
        // pass for the refusal of remote calls.
        Liste.InvoquerService(IServiceRelationEleveGEPResponsableGEP::IID, 0, {}, {}, {}, 0);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"L'invocation à distance n'est pas autorisée pour ce type de service"_s);
    }
}

} // namespace
