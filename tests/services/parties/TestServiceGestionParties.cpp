#include "services/parties/EcolePartiesEssai.h"
#include "services/parties/ExceptionsLienParties.h"
#include "services/support/AllerRetourService.h"

#include "calc/contrats/ExceptionsServices.h"

#include "data/fichier/ContexteSerialisation.h"

#include <functional>
#include <optional>

namespace {

// Raises inside the search once the simulated link is in the base.
class TAnalyseurEnEchec : public IAnalyseurLienParties {
public:
    TAnalyseurEnEchec(TBaseViVur &ABase, uint32_t AP, uint32_t AQ) : FBase(ABase), FP(AP), FQ(AQ) {}
    void DefinirPere(uint32_t) override {}
    TypeObstaclesSuperposition ChercherGenants(uint32_t, const TypePlaceEtDuree &,
                                               TypeObstaclesSuperposition) override {
        if (FBase.XiRelationPartiesDeClasse->EstRelation(FP, FQ))
            throw EEtapeRefusee(QStringLiteral("analyse interrompue"));
        return {};
    }
    void GetDetailGenantsSimples(TypeEnsembleCardinal &, TypeEnsembleCardinal &,
                                 TypeEnsembleCardinal &, TypeEnsembleCardinal &) const override {}

private:
    TBaseViVur &FBase;
    uint32_t FP, FQ;
};

struct TEssaiGestionParties : TEcolePartiesEssai {
    // The class and message of what AAppel raised, empty when nothing.
    static std::pair<QString, QString> Refus(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const EExceptionSerialisable &e) {
            return {e.ClassName(), e.Message()};
        }
        return {};
    }
};

} // namespace

// Two normal courses at the same time: the link names both, and the base is as it was, also
// when the analyser raises in the middle of the trial.
TEST_F(TEssaiGestionParties, LeLienEssayeNeLaisseRien) {
    const uint32_t ca = CoursPlace(3, {{G::PartieDivision, A}});
    const uint32_t cs = CoursPlace(3, {{G::PartieDivision, S1}});
    CoursPlace(5, {{G::PartieDivision, S2}});
    const TInstantaneBase avant = Instantane();
    try {
        Liens->LierLesParties(A, S1, false, false);
        ADD_FAILURE() << "lien accepté";
    } catch (const EErreurLienPartiesCoursNormauxSimultanes &e) {
        EXPECT_EQ(TypeEnsembleCardinal(e.Cours()), E({ca, cs}));
        EXPECT_EQ(e.Partie1(), A);
        EXPECT_EQ(e.Partie2(), S1);
        EXPECT_EQ(e.Message(), u"Impossible de lier deux parties ayant des cours en même temps "
                               u"(%1 et %2)"_s.arg(A)
                                   .arg(S1));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Integrite->TesterLienPartiesComplet(A, S1), MRL_CoursNormauxSimultanes);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Another time: the link goes through.
    Liens->LierLesParties(A, S2, false, false);
    EXPECT_TRUE(SontLiees(A, S2));

    const TInstantaneBase avantEchec = Instantane();
    Gestion->Analyseur = [&](TypeModeAnalyseSuperposition) {
        return std::make_unique<TAnalyseurEnEchec>(*Base, S1, A);
    };
    EXPECT_EQ(Refus([&] { Liens->LierLesParties(A, S1, false, false); }).first, u"EEtapeRefusee"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avantEchec, Instantane()), QString());
    // Inside a caller's transaction, the trial's own level goes and the caller's stays.
    TGardeTransaction appelant(*Base);
    EXPECT_THROW(Gestion->TesterLien(A, S1, false, 0.0, DateInfinie, false, false), EEtapeRefusee);
    EXPECT_EQ(Base->XiRelationPartiesDeClasse->EstRelation(S1, A), false);
    appelant.Annuler();
    EXPECT_EQ(TInstantaneBase::Difference(avantEchec, Instantane()), QString());
}

// A row from a part to itself, left by a damaged base, is refused by every link operation,
// and no operation leaves with it removed or doubled.
TEST_F(TEssaiGestionParties, UnePartieNeSeLiePasAElleMeme) {
    Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, A, A, false});
    const QString message = u"Impossible de lier une partie avec elle-même (%1 et %1)"_s.arg(A);
    const std::pair<const char *, std::function<void()>> operations[] = {
        {"lier", [&] { Liens->LierLesParties(A, A, false, false); }},
        {"délier", [&] { Liens->DelierLesParties(A, A); }},
        {"obligatoire", [&] { Liens->RendreObligatoireOuPasLeLienEntreLesParties(A, A, true); }},
        {"tester", [&] { Gestion->TesterLien(A, A, false, 0.0, DateInfinie, false, false); }},
        {"dater", [&] { Integrite->VerifierLienPartiesEntreDates(A, A, Debut, Fin, false); }},
    };
    const TInstantaneBase avant = Instantane();
    for (const auto &[nom, appel] : operations) {
        const auto [classe, texte] = Refus(appel);
        EXPECT_EQ(classe, u"EErreurLienPartiesMemePartie"_s) << nom;
        EXPECT_EQ(texte, message) << nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << nom;
    }
    TCardinalDynArray g, c, s;
    EXPECT_EQ(Integrite->TesterLienParties(A, A, g, c, s), MRL_MemePartie);
    // The default links walk past it.
    Liens->RetablirLesLiensParDefautDeLaPartie(A, false);
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->EstRelation(A, A));
    EXPECT_TRUE(SontLiees(A, S1));
}

// The refusal reaches a peer with its class, message and parts as numbers of its base.
TEST_F(TEssaiGestionParties, LeRefusTraverseLAppel) {
    TAllerRetourService route{Liste, *Base, IServiceGestionParties::IID};
    const TPtr<IServiceGestionParties> client = route.Client<IServiceGestionParties>();
    ASSERT_TRUE(client);
    try {
        client->LierLesParties(A, S1, true, false);
        ADD_FAILURE() << "lien obligatoire accepté";
    } catch (const EErreurLienPartiesObligatoireSansGAEV &e) {
        EXPECT_EQ(e.Partie1(), A);
        EXPECT_EQ(e.Partie2(), S1);
        EXPECT_EQ(e.Message(), u"2 parties non GAEV ne doivent pas avoir de lien obligatoire "
                               u"(%1 et %2)"_s.arg(A)
                                   .arg(S1));
    }
    const uint32_t ca = CoursPlace(3, {{G::PartieDivision, A}});
    const uint32_t cs = CoursPlace(3, {{G::PartieDivision, S1}});
    try {
        client->LierLesParties(A, S1, false, false);
        ADD_FAILURE() << "lien accepté";
    } catch (const EErreurLienPartiesCoursNormauxSimultanes &e) {
        EXPECT_EQ(TypeEnsembleCardinal(e.Cours()), E({ca, cs}));
        EXPECT_EQ(e.Partie2(), S1);
    }
}
