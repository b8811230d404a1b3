/*
 * Checks the service that edits and deletes imported guardians, on a test school base. The cases
 * that change data call the service, then read the tables directly to see what was really stored.
 * The links service is replaced by a subclass that can fail after doing its work, so the deletion
 * case can look at what remains when a later step breaks. Both services sit in one proxies list,
 * attached to the base before they are made and emptied before it is detached.
 */
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/responsables/ServiceResponsableGEP.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/Profession.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The imported links, refusing after their change when told to.
class TLiensGEPRefusables : public TServiceRelationEleveGEPResponsableGEP {
public:
    using TServiceRelationEleveGEPResponsableGEP::TServiceRelationEleveGEPResponsableGEP;
    bool Refuser = false;
    TPtr<IResultat> ModifierResponsableGEPTableau(std::span<const uint32_t> A,
                                                  uint32_t AResponsable,
                                                  TypeOptionOperationTableau AOption) override {
        // The inherited change runs to its end before the flag is looked at, so the exception
        // leaves with the links already modified. Testing the flag first would give the caller
        // nothing to undo.
        TPtr<IResultat> r = TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
            A, AResponsable, AOption);
        if (Refuser) throw Exception(u"refusé"_s);
        return r;
    }
};

struct ServiceResponsableGEP : ::testing::Test {
    // Declared first, so destroyed last: the list and the service pointers below go before the
    // base they were given.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TLiensGEPRefusables> Liens;
    TPtr<IServiceResponsableGEP> S;

    ServiceResponsableGEP() {
        Base->SetListeProxies(&Liste);
        // Kept as the concrete class so that a case can set Refuser. It is made in the same list
        // as the service under test, whose deletion reaches it there.
        Liens = ::Creer<TLiensGEPRefusables>(&Liste, Base.get());
        ::Creer<TServiceResponsableGEP>(&Liste, Base.get());
        S = Liste.GetService<IServiceResponsableGEP>();
    }
    ~ServiceResponsableGEP() override {
        S.reset();
        Liens.reset();
        Liste.Vider();
        // Liste is destroyed before Base, so the base must not keep its address.
        Base->SetListeProxies(nullptr);
    }
    uint32_t Responsable(const QString &ANom) {
        TypeResponsableGEP r;
        // Starting from the table's defaults leaves the name as the only field that a case
        // chooses.
        Base->XiResponsableGEP->ValeursParDefautDe(r);
        r.Nom = ANom;
        uint32_t n = 0;
        S->CreerSurModele(r, n);
        return n;
    }
    // An imported pupil linked to the guardian.
    uint32_t Lien(uint32_t AResponsable) {
        // Pupils are named Eleve1, Eleve2 and so on from the counter. The number returned is that
        // of the link, not of the pupil.
        TypeEleveGEP e;
        Base->XiEleveGEP->ValeursParDefautDe(e);
        e.Nom = u"Eleve%1"_s.arg(++FEleves);
        uint32_t n = 0;
        Liens->Creer(Base->XiEleveGEP->Creer(e), AResponsable, 0, 1, n);
        return n;
    }
    TypeResponsableGEP Ligne(uint32_t A) const { return Base->XiResponsableGEP->GetExistant(A); }

private:
    int FEleves = 0;
};

} // namespace

TEST_F(ServiceResponsableGEP, ChampsUnParUn) {
    const uint32_t r = Responsable(u"Martin"_s);
    S->ModifierLibelleVille(r, u"Lyon"_s);
    S->ModifierTelephonePortable(r, u"0601020304"_s);
    S->ModifierAvecSMS(r, true);
    S->ModifierIdPrv(r, 42);
    const TypeResponsableGEP l = Ligne(r);
    EXPECT_EQ(l.Ville, u"Lyon"_s);
    // Giving the town as text leaves its reference at 0.
    EXPECT_EQ(l.NumeroVille, 0u);
    EXPECT_EQ(l.TelephonePortable, u"0601020304"_s);
    EXPECT_TRUE(l.AvecSMS);
    EXPECT_EQ(l.IdPrv, 42u);
    EXPECT_THROW(S->ModifierEmail(r + 40, u"a@b.fr"_s), EExceptionArticleInexistant);

    // A reference must be 0 or a row of its table.
    const uint32_t p = Base->XiProfession->Creer(TypeProfession{0, u"Artisan"_s, {}, {}});
    S->ModifierProfession(r, p);
    EXPECT_EQ(Ligne(r).NumeroProfession, p);
    EXPECT_THROW(S->ModifierProfession(r, p + 40), EExceptionArticleInexistant);
    // Read again after the refusal: the rejected number must not have replaced p.
    EXPECT_EQ(Ligne(r).NumeroProfession, p);
    S->ModifierVille(r, 0);
    // 0 is accepted and clears the reference, which also gives the array call below something to
    // change on r.
    S->ModifierProfession(r, 0);
    EXPECT_EQ(Ligne(r).NumeroProfession, 0u);

    // The array form goes on past a refused element under OOT_ContinuerSiErreur.
    const uint32_t autre = Responsable(u"Durand"_s);
    // The middle element has no row, so r and autre make the two successes. Finding p on autre
    // shows that the work went on after the refusal.
    const TPtr<IResultat> res =
        S->ModifierProfessionTableau(std::array{r, autre + 40, autre}, p, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(res);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(Ligne(autre).NumeroProfession, p);
}

// His imported pupils keep their links, with no guardian; a refusal keeps everything.
TEST_F(ServiceResponsableGEP, SupprimerDetacheLesLiens) {
    const uint32_t r = Responsable(u"Martin"_s), autre = Responsable(u"Durand"_s);
    // Two links go to the guardian to delete and one to another guardian, so a deletion that
    // detached too much would be seen.
    const uint32_t l1 = Lien(r), l2 = Lien(r), l3 = Lien(autre);
    Liens->Refuser = true;
    EXPECT_THROW(S->Supprimer(r), Exception);
    EXPECT_TRUE(Base->XiResponsableGEP->Existe(r));
    // The links service had already made its change when it threw, so finding both links still on
    // r means that the change was undone.
    EXPECT_EQ(Base->XiRelationEleveGEPResponsableGEP->LiensDeResponsable(r),
              (TCardinalDynArray{l1, l2}));

    Liens->Refuser = false;
    S->Supprimer(r);
    EXPECT_FALSE(Base->XiResponsableGEP->Existe(r));
    for (const uint32_t l : {l1, l2})
        EXPECT_EQ(Base->XiRelationEleveGEPResponsableGEP->GetExistant(l).NumeroResponsableGEP, 0u);
    EXPECT_EQ(Base->XiRelationEleveGEPResponsableGEP->GetExistant(l3).NumeroResponsableGEP, autre);
    // In a link 0 stands for no guardian, but as a row to delete it is refused like a missing one.
    EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsableGEP, SupprimerTous) {
    // With no row to delete, the call still gives an array result that counts zero successes.
    const TPtr<IResultat> vide = S->SupprimerTous(OOT_ContinuerSiErreurRetourSucces);
    const TPtr<IResultatOperationTableau> rien = Interroger<IResultatOperationTableau>(vide);
    ASSERT_TRUE(rien);
    EXPECT_EQ(rien->NombreSucces(), 0);
    Responsable(u"Martin"_s);
    Responsable(u"Durand"_s);
    S->SupprimerTous(OOT_AnnulerSiErreur);
    EXPECT_EQ(Base->XiResponsableGEP->NombreArticles(), 0);
}

TEST_F(ServiceResponsableGEP, AppelDistantRefuse) {
    try {
        Liste.InvoquerService(IServiceResponsableGEP::IID, 0, {}, {}, {}, 0);
        // Reached only when the call returns without throwing. The message is compared below
        // because another failure could also arrive as an Exception.
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"L'invocation à distance n'est pas autorisée pour ce type de service"_s);
    }
}
