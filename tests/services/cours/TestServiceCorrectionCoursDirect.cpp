/*
 * Checks the direct writes that corrections use: creating, changing and deleting courses and their
 * class links, refusals that must leave the base unchanged, and the verifier that repairs an
 * identifier through the same service. The fixture ties a base to the proxy list of an activated
 * host, has the registry build the services and then asks the base for the one under test. Tests
 * write through that service and read back from the base's tables. Teardown undoes the setup in
 * reverse order.
 */
#include "services/cours/ServiceCorrectionCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/registre/RegistreServicesVuz.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/verification/VerificationsCours.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "data/base/ServicesBase.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Gives the service classes one factory signature, so that a pointer to it can stand in each
// registry row. The object made is not returned: the fixture finds the service again through the
// base.
template <class T>
void FabriquerCorrection(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    Creer<T>(AListe, ABase);
}

// The correction service of a school base set up by the registry, found as the verifiers find
// it (in the base's extensions).
struct CorrectionCoursDirect : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = ::Creer<TInterlocuteur>(FonctionHoteServices);
    // A reference into Interlocuteur, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    TListeProxiesServicesInvocables &Liste = *Interlocuteur->GetListeProxies();
    TPtr<IServiceCorrectionCoursDirect> Service;

    CorrectionCoursDirect() {
        Base->SetListeProxies(&Liste);
        Interlocuteur->Activer(true);
        InstancierServicesVuz(
            *Interlocuteur, *Base,
            {{1,
              "TServiceCoursLocal",
              &FabriquerCorrection<TServiceCoursLocal>,
              {IServiceCoursLocal::IID, IServiceCoursBasNiveau::IID}},
             {2,
              "TServiceCorrectionCoursDirect",
              &FabriquerCorrection<TServiceCorrectionCoursDirect>,
              {IServiceCorrectionCoursDirect::IID}},
             {2, "TFauxAnnulationCours", &FabriquerCorrection<TFauxAnnulationCours>},
             {2, "TFauxRelationCoursSubstitut",
              &FabriquerCorrection<TFauxRelationCoursSubstitut>}});
        Service = AccesServiceCorrectionCoursDirect(*Base);
    }
    ~CorrectionCoursDirect() override {
        // The service pointer goes first, before the registry withdraws the services. The list is
        // detached last, while Interlocuteur, which provides it, is still alive.
        Service.reset();
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
    // A course of duration 2 over the full domain, not yet written. The father may stay 0 for a
    // simple course: creation then records the course's own number as its father.
    TypeCours Modele(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) const {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 2;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.DomainePotentiel = DomainePlein;
        return c;
    }
    // Goes through the service under test and not the table, so an unknown class raises here as
    // well. Returns the number of the new relation.
    uint32_t Lien(uint32_t ACours, uint32_t AClasse) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.DomaineRelation = DomainePlein;
        return Service->DoCreerRelationCoursRessource_Corr(r);
    }
};

TEST_F(CorrectionCoursDirect, EcrituresDirectes) {
    TypeCours c = Modele();
    const uint32_t cours = Service->DoCreerCours_Corr(c);
    EXPECT_EQ(Base->XiCours->GetExistant(cours).NumeroCoursPere, cours);
    const uint32_t a = Lien(cours, Base->CreerClasse(QStringLiteral("A"))),
                   b = Lien(cours, Base->CreerClasse(QStringLiteral("B")));
    // The write takes a whole record, so the present one is read first; starting from defaults
    // would lose the course and the resource.
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(a);
    r.NomGroupe = QStringLiteral("groupe");
    Service->DoModifierRelationCoursRessource_Corr(a, r);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(a).NomGroupe, QStringLiteral("groupe"));
    // Deleting one link leaves the other.
    Service->DoSupprimerRelationCoursRessource_Corr(a);
    EXPECT_FALSE(Base->XiRelationCoursRessource->Existe(a));
    EXPECT_TRUE(Base->XiRelationCoursRessource->Existe(b));
    Service->DoSupprimerCours_Corr(cours);
    EXPECT_FALSE(Base->XiCours->Existe(cours));
}

// What the low-level write refuses passes unchanged and leaves the base as it was.
TEST_F(CorrectionCoursDirect, RefusSansTrace) {
    TypeCours c = Modele();
    const uint32_t cours = Service->DoCreerCours_Corr(c);
    Lien(cours, Base->CreerClasse(QStringLiteral("A")));
    // Taken after the valid course and its link exist, so that an empty difference at the end
    // speaks for the refused calls alone.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // A child needs a father, and 0 names none. The duration changes too, so a half-done write
    // would show in the comparison.
    TypeCours fils = Base->XiCours->GetExistant(cours);
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = 0;
    fils.Duree = 5;
    EXPECT_THROW(Service->DoModifierCours_Corr(cours, fils), EReferenceInvalide);
    EXPECT_THROW(Service->DoSupprimerCours_Corr(999), EExceptionSerialisable);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = cours;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = 999;
    EXPECT_THROW(Service->DoCreerRelationCoursRessource_Corr(r), EExceptionSerialisable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// The course verifier corrects through this service: of two brothers of one father sharing an
// identifier, the one checked loses it; a write the service refuses is reported and leaves the
// course as it was.
TEST_F(CorrectionCoursDirect, LeVerificateurCorrigeParLeService) {
    // Writes through the helper on the base rather than the service, which is what lets the last
    // part create children of father 0.
    const auto freres = [&](uint32_t APere) {
        TCardinalDynArray r;
        for (int i = 0; i < 2; ++i)
            r.append(CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
                c.Parente = CoursFils;
                c.NumeroCoursPere = APere;
                c.Periode = TypeGenrePeriode::SemaineA;
                c.IdentifiantCours = 7;
            }));
        return r;
    };
    // Builds a new verifier for each call, with correction switched on, and returns its report. An
    // empty report means that it found nothing to say.
    const auto verifier = [&](uint32_t ACours) {
        auto v = Creer<TVerificateurIdentifiantCoursFils>();
        v->Init(Base.get(), Base->XiCours);
        const auto options = Creer<TOptionsVerificationArticle>(cVerifCorriger);
        QString rapport;
        TVerificationArticles::VerifierLArticleNumero(*v, ACours, *options, rapport);
        return rapport;
    };
    TypeCours pere = Modele(CoursPere);
    const TCardinalDynArray bons = freres(Service->DoCreerCours_Corr(pere));
    verifier(bons[0]);
    // The write gives the course a fresh identifier of its own.
    EXPECT_NE(Base->XiCours->GetExistant(bons[0]).IdentifiantCours, 7u);
    // The first brother has already given up identifier 7, so the second holds it alone and there
    // is nothing left to correct.
    EXPECT_TRUE(verifier(bons[1]).isEmpty());

    // Brothers without a father: the write refuses them.
    const TCardinalDynArray orphelins = freres(0);
    const QString rapport = verifier(orphelins[0]);
    EXPECT_FALSE(rapport.isEmpty());
    EXPECT_EQ(Base->XiCours->GetExistant(orphelins[0]).IdentifiantCours, 7u);
}

} // namespace
