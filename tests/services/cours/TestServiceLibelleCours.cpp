/*
 * Checks that deleting a course caption first takes it off the courses that carry it, and that a
 * refusal on the way leaves the base unchanged. The service under test finds the courses and hands
 * them to the course facade, played here by a double that writes to the real course table. The
 * double also keeps the weeks it was given, which serves as proof that it was called or not. Both
 * live in one proxy list attached to the base.
 */
#include "services/cours/ServiceLibelleCours.h"
#include "services/socle/ResultatBase.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Takes the caption off each course in order, writing as it goes; a listed course refuses,
// the ones before it already written.
class TFacadeLibelles : public TFauxFacadeCours {
    TAV_CLASSE(TFacadeLibelles, TFauxFacadeCours)
public:
    using TFauxFacadeCours::TFauxFacadeCours;
    // Holds the weeks of the latest call. An empty value after a reset means that the facade was
    // not called.
    TypeDomaine DomaineRecu;
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> ACours, const TypeDomaine &ADomaine,
                                      uint32_t ALibelle) override {
        // Recorded before the courses are changed, so a call that ends in a refusal leaves its
        // trace too.
        DomaineRecu = ADomaine;
        return ModifierChaqueCours(ACours, [&](TypeCours &C) { C.NumeroLibelle = ALibelle; });
    }
};

struct TEssaiLibelleCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceLibelleCours> Service;
    // Kept as the concrete double, because the tests set its refusals and read the weeks it
    // received.
    TPtr<TFacadeLibelles> Facade;

    TEssaiLibelleCours() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceLibelleCours>(&Liste, Base.get());
        Facade = ::Creer<TFacadeLibelles>(&Liste, Base.get());
        Service = Liste.GetService<IServiceLibelleCours>();
    }
    // The pointers go first, then the list's content, then the base's link to the list, which
    // would otherwise outlive the list.
    ~TEssaiLibelleCours() override {
        Service.reset();
        Facade.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Libelle(const QString &ATexte) {
        uint32_t n = 0;
        Service->Creer(ATexte, n);
        return n;
    }
    uint32_t Cours(uint32_t ALibelle) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.StatutCours = EnseignementNormal;
        c.NumeroLibelle = ALibelle;
        return Base->XiCours->Creer(c);
    }
    uint32_t LibelleDe(uint32_t ACours) const {
        return Base->XiCours->GetExistant(ACours).NumeroLibelle;
    }
};

TEST_F(TEssaiLibelleCours, SupprimerOteLeLibelleDesCours) {
    const uint32_t l = Libelle(QStringLiteral("Soutien"));
    const uint32_t autre = Libelle(QStringLiteral("Atelier"));
    const uint32_t cours[] = {Cours(l), Cours(l), Cours(l)};
    const uint32_t temoin = Cours(autre);
    Service->Supprimer(l);
    EXPECT_FALSE(Base->XiLibelleCours->Existe(l));
    for (uint32_t c : cours) EXPECT_EQ(LibelleDe(c), 0u);
    // The service asks for the removal over the full set of weeks, not over the weeks of the
    // courses.
    EXPECT_EQ(Facade->DomaineRecu, DomainePlein);
    EXPECT_EQ(LibelleDe(temoin), autre);

    // Carried by no course: deleted at once, the course service not called.
    const uint32_t seul = Libelle(QStringLiteral("Seul"));
    // The first deletion left DomainePlein here, so without this reset the check for an empty
    // value below could not tell the two deletions apart.
    Facade->DomaineRecu = TypeDomaine();
    Service->Supprimer(seul);
    EXPECT_FALSE(Base->XiLibelleCours->Existe(seul));
    EXPECT_TRUE(Facade->DomaineRecu.EstVide());
}

// The courses before the refusing one were already written: the rollback gives them back.
TEST_F(TEssaiLibelleCours, UnCoursQuiRefuseGardeLeLibelleATous) {
    const uint32_t l = Libelle(QStringLiteral("Soutien"));
    const uint32_t cours[] = {Cours(l), Cours(l), Cours(l)};
    // Refusing the last of the three courses leaves two written ones to undo; refusing the first
    // would not exercise the rollback.
    Facade->Refuses = {cours[2]};
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Service->Supprimer(l);
        // Reached only when nothing was thrown. The exception is caught by hand because the result
        // it carries is checked too.
        ADD_FAILURE();
    } catch (const EResultat &e) {
        EXPECT_TRUE(e.Resultat()->EstErreur());
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiLibelleCours, RefusSansChangement) {
    const uint32_t l = Libelle(QString());
    EXPECT_EQ(Base->XiLibelleCours->GetExistant(l).OrigineCreation, OCLC_Utilisateur);
    Service->ModifierLibelle(l, QStringLiteral("TD renforcé"));
    EXPECT_EQ(Base->XiLibelleCours->GetExistant(l).Libelle, QStringLiteral("TD renforcé"));

    uint32_t tp = 0;
    // The base may already hold the predefined caption. A tp still at 0 after the loop means that
    // none was found.
    for (uint32_t n : Base->XiLibelleCours->TousLesNumeros())
        if (Base->XiLibelleCours->GetExistant(n).OrigineCreation == OCLC_Pre_TP) tp = n;
    if (tp == 0) {
        // Creer gives the user origin, as checked above, so a predefined caption has to come from
        // a model that carries its own origin.
        TypeLibelleCours predefini{0, OCLC_Pre_TP, QStringLiteral("TP")};
        Service->CreerSurModele(predefini, tp);
    }
    // A carrying course makes the refused deletion meaningful: the last check shows that its
    // caption was not taken off on the way.
    const uint32_t porteur = Cours(tp);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Service->ModifierLibelle(9999, QStringLiteral("x")), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Supprimer(9999), EExceptionArticleInexistant);
    // The captions made in advance stay: the table refuses their change and deletion.
    EXPECT_THROW(Service->ModifierLibelle(tp, QStringLiteral("x")), EResultat);
    EXPECT_THROW(Service->Supprimer(tp), EResultat);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(LibelleDe(porteur), tp);
}

} // namespace
