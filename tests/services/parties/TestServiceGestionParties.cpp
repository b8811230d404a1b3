#include "services/parties/EcolePartiesEssai.h"
#include "services/parties/ExceptionsLienParties.h"
#include "services/support/AllerRetourService.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/requetes/RequetesDomaines.h"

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

// Two courses of the second part already at one time: their own conflict is no reason to
// refuse the link, and does not hide the course of the first part that the link brings into
// their way.
TEST_F(TEssaiGestionParties, UnConflitAnterieurNeCachePasCeluiDuLien) {
    struct TCas {
        const char *Nom;
        uint32_t Place;
        TypeStatutCours Statut;
        QString Refus;
    } const cas[] = {
        {"normal course of the first part at that time", 3, EnseignementNormal,
         u"EErreurLienPartiesCoursNormauxSimultanes"_s},
        {"normal course of the first part elsewhere", 4, EnseignementNormal, QString()},
        {"substitute of the first part at that time", 3, EnseignementRemplacement,
         u"EErreurLienPartiesCoursSubstitutsSimultanes"_s},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        TGardeTransaction essai(*Base);
        const uint32_t s1 = CoursPlace(3, {{G::PartieDivision, S1}});
        const uint32_t s2 = CoursPlace(3, {{G::PartieDivision, S1}});
        const uint32_t a = CoursPlace(c.Place, {{G::PartieDivision, A}}, c.Statut);
        // More courses on the first part, so that the check walks the second part's.
        CoursPlace(7, {{G::PartieDivision, A}});
        CoursPlace(8, {{G::PartieDivision, A}});
        const TInstantaneBase avant = Instantane();
        std::optional<TypeEnsembleCardinal> nommes;
        const auto [classe, message] = Refus([&] {
            try {
                Gestion->TesterLien(A, S1, false, 0.0, DateInfinie, false, false);
            } catch (const EErreurLienPartiesCoursNormauxSimultanes &e) {
                nommes = TypeEnsembleCardinal(e.Cours());
                throw;
            }
        });
        EXPECT_EQ(classe, c.Refus) << message.toStdString();
        if (nommes) {
            EXPECT_TRUE(nommes->Contains(a));
            EXPECT_TRUE(nommes->Contains(s1) || nommes->Contains(s2));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
        essai.Annuler();
    }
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

// The rules of the model, each with the refusal it raises and what stays of the links.
TEST_F(TEssaiGestionParties, ReglesDesLiens) {
    const uint32_t autrePartie = Partie(Autre, Partition(Autre, GAPAucun, u"Moitiés"_s), u"X"_s);
    const uint32_t eleves = Partition(Classe, GAPEleve, u"Elèves"_s);
    TypePartieDeClasse pe = Base->XiPartieDeClasse->Defaut();
    pe.Nom = u"MOBILE"_s;
    pe.NumeroClasse = Classe;
    pe.NumeroPartition = eleves;
    pe.GenerationAutomatique = GAPEleve;
    pe.ValeurGeneration = Mobile;
    const uint32_t partieEleve = Base->XiPartieDeClasse->Creer(pe);
    Lier(A, V1, true);
    Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, B, S2, false});
    struct Cas {
        const char *nom;
        std::function<void()> appel;
        const char *refus; // nullptr: accepted
    };
    const Cas cas[] = {
        {"classes différentes", [&] { Liens->LierLesParties(A, autrePartie, false, false); },
         "EErreurLienPartiespasMemeClasse"},
        {"GAEV d'une partition", [&] { Liens->LierLesParties(V1, V2, true, false); },
         "EErreurLienPartiesGAEV"},
        {"partie élève", [&] { Liens->LierLesParties(partieEleve, S1, false, false); },
         "EErreurLienPartiesGAPEleve"},
        {"obligatoire sans GAEV", [&] { Liens->LierLesParties(A, S1, true, false); },
         "EErreurLienPartiesObligatoireSansGAEV"},
        {"GAEV rendu facultatif", [&] { Liens->LierLesParties(A, V1, false, false); },
         "EErreurSuppressionLienPartiesGAEV"},
        {"GAEV délié", [&] { Liens->DelierLesParties(V1, A); },
         "EErreurSuppressionLienPartiesGAEV"},
        {"GAEV facultatif",
         [&] { Liens->RendreObligatoireOuPasLeLienEntreLesParties(A, V1, false); },
         "EErreurSuppressionLienPartiesGAEV"},
        {"une seule ligne", [&] { Liens->DelierLesParties(B, S2); },
         "EErreurLienPartiesAsymetrique"},
        {"obligatoire sur une ligne",
         [&] { Liens->RendreObligatoireOuPasLeLienEntreLesParties(B, S2, true); },
         "EErreurLienPartiesAsymetrique"},
        {"obligatoire sans lien",
         [&] { Liens->RendreObligatoireOuPasLeLienEntreLesParties(A, S1, false); },
         "EErreurLienPartiesInexistants"},
        {"partie absente", [&] { Liens->LierLesParties(A, V2 + 1000, false, false); },
         "EExceptionArticleInexistant"},
        {"délier sans lien", [&] { Liens->DelierLesParties(A, S1); }, nullptr},
        {"GAEV d'une autre classe", [&] { Liens->LierLesParties(partieEleve, V2, true, false); },
         nullptr},
    };
    for (const Cas &c : cas) {
        const TInstantaneBase avant = Instantane();
        const QString refus = Refus(c.appel).first;
        EXPECT_EQ(refus, c.refus ? QString::fromLatin1(c.refus) : QString()) << c.nom;
        if (c.refus) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.nom;
        }
    }
    EXPECT_TRUE(SontLiees(partieEleve, V2));
    EXPECT_TRUE(Obligatoire(V2, partieEleve));
    // Linking linked parts only rewrites the flag, on both rows.
    Lier(A, S1);
    Liens->LierLesParties(V1, A, true, false);
    Liens->LierLesParties(S1, A, false, false);
    EXPECT_EQ(Base->XiRelationPartiesDeClasse->RelationsEntreParties(A, S1).size(), 2);
    Liens->DelierLesParties(S1, A);
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(A, S1));
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(S1, A));
    EXPECT_TRUE(
        Substitut->Appels.contains(u"maj %1"_s.arg(Base->RequetesDomaines->DomaineAnnee().Valeur)));
}

// Substitute courses in the way refuse the link with their weeks, unless it is forced; with
// the whole exploration, a normal conflict wins over a substitute one.
TEST_F(TEssaiGestionParties, CoursDeSubstitutionGenants) {
    CoursPlace(3, {{G::PartieDivision, A}});
    const uint32_t substitut =
        CoursPlace(3, {{G::PartieDivision, S1}}, EnseignementRemplacement, Semaines(4, 6));
    try {
        Liens->LierLesParties(A, S1, false, false);
        ADD_FAILURE() << "lien accepté";
    } catch (const EErreurLienPartiesCoursSubstitutsSimultanes &e) {
        EXPECT_EQ(e.Cours(), QList<uint32_t>{substitut});
        ASSERT_EQ(e.Semaines().size(), 1);
        EXPECT_EQ(e.Semaines().first(), Semaines(4, 6));
    }
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(A, S1));
    EXPECT_EQ(Integrite->TesterLienPartiesComplet(A, S1), MRL_CoursSubstituts);
    // What ignores the substitutes finds nothing against the part.
    EXPECT_EQ(Integrite->PartiesIncompatiblesEntreDates(A, Debut, Fin, MRL_CoursSubstituts),
              TCardinalDynArray());
    EXPECT_EQ(Integrite->PartiesIncompatiblesEntreDates(A, Debut, Fin, 0), TCardinalDynArray{S1});
    EXPECT_EQ(Placement->Violations(), 1);
    EXPECT_EQ(Substitut->Verrous, 0);

    // A normal course too: the exploration names the normal conflict.
    CoursPlace(3, {{G::PartieDivision, S1}});
    EXPECT_EQ(Integrite->TesterLienPartiesComplet(A, S1), MRL_CoursNormauxSimultanes);
    EXPECT_THROW(Gestion->TesterLien(A, S1, false, 0.0, DateInfinie, true, false),
                 EErreurLienPartiesCoursNormauxSimultanes);
}

// Forced, the link is made and the substitute loses exactly the conflicting weeks.
TEST_F(TEssaiGestionParties, LienForceSurUnSubstitut) {
    CoursPlace(3, {{G::PartieDivision, A}});
    const uint32_t substitut =
        CoursPlace(3, {{G::PartieDivision, S1}}, EnseignementRemplacement, Semaines(4, 6));
    Liens->LierLesParties(A, S1, false, true);
    EXPECT_TRUE(SontLiees(A, S1));
    EXPECT_EQ(Substitut->Appels, QStringList{u"enlever %1"_s.arg(substitut)});
    EXPECT_EQ(Substitut->Enleves, (std::map<uint32_t, TypeDomaine>{{substitut, Semaines(4, 6)}}));
}

// The default links of a part: with every part of the other partitions but the Dorvane ones
// (obligatory with the GAEV parts), none in its own partition; what cannot be made is
// reported without a change.
TEST_F(TEssaiGestionParties, LiensParDefaut) {
    const uint32_t dorvane =
        Partie(Classe, Partition(Classe, GAPDorvaneNonGAEV, u"Siècle"_s), u"DV"_s);
    Lier(A, B);
    Lier(A, dorvane);
    Liens->RetablirLesLiensParDefautDeLaPartie(A, false);
    EXPECT_FALSE(SontLiees(A, B));
    EXPECT_FALSE(SontLiees(A, dorvane));
    for (const uint32_t q : {S1, S2, Permanence, V1, V2}) EXPECT_TRUE(SontLiees(A, q)) << q;
    EXPECT_TRUE(Obligatoire(A, V1));
    EXPECT_FALSE(Obligatoire(A, S1));

    const uint32_t cb = CoursPlace(7, {{G::PartieDivision, B}});
    const uint32_t cs = CoursPlace(7, {{G::PartieDivision, S2}});
    const TInstantaneBase avant = Instantane();
    const TTypeInfosErreurRetablissementLiensDefautArray erreurs =
        Integrite->ErreursLiensParDefautDeLaPartie(B);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_EQ(erreurs[0].NumeroPartieNonLiee, S2);
    EXPECT_EQ(erreurs[0].GenresErreurs, TypeErreursRetablissementLiensDefaut{TERD_CoursGenants});
    EXPECT_EQ(TypeEnsembleCardinal(erreurs[0].CoursGenants), E({cb, cs}));

    TDictionnaireErreursLiensDefaut dictionnaire;
    const uint32_t deux[] = {A, B};
    EXPECT_FALSE(Integrite->TesterLiensParDefautDesParties(deux, &dictionnaire));
    EXPECT_EQ(dictionnaire.size(), 1u);
    EXPECT_EQ(dictionnaire.count(B), 1u);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    try {
        Integrite->TesterLiensParDefautDesParties(deux, nullptr);
        ADD_FAILURE() << "dictionnaire absent accepté";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Dictionnaire d'erreurs non instancié"_s);
    }
    // The real restore links what it can and then refuses; those links stay.
    EXPECT_EQ(Refus([&] { Liens->RetablirLesLiensParDefautDeLaPartie(B, false); }).second,
              u"Impossible de créer les liens par défaut pour la partie (%1 et 0)"_s.arg(B));
    EXPECT_TRUE(SontLiees(B, S1));
    EXPECT_FALSE(SontLiees(B, S2));
}

// The dated form: a pupil already in both parts over the whole period shows nothing; two
// courses at the same time are found through a trial pupil that leaves no trace.
TEST_F(TEssaiGestionParties, VerificationEntreDates) {
    CoursPlace(3, {{G::PartieDivision, A}});
    CoursPlace(3, {{G::PartieDivision, S1}});
    const TInstantaneBase avant = Instantane();
    EXPECT_EQ(Integrite->TesterLienPartiesEntreDates(A, S1, Debut, Changement - 1),
              MRL_CoursNormauxSimultanes);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    Appartenir(Mobile, G::PartieDivision, S1, Debut, Changement - 1);
    EXPECT_EQ(Integrite->TesterLienPartiesEntreDates(A, S1, Debut, Changement - 1), 0);
    EXPECT_NO_THROW(
        Integrite->VerifierLienPartiesEntreDates(A, S1, Debut + 5, Changement - 10, false));
    EXPECT_FALSE(Base->XiRelationPartiesDeClasse->EstRelation(A, S1));
}
