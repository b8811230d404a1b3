#include "services/substituts/EssaiSubstitution.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/substituts/SeancesSubstitut.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/base/BaseXi.h"
#include "data/transactions/CompteurVerrouillage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The substitutes API's relation copy, on the tables.
class TTransfertRelationsEssai : public TFauxSubstitut {
    TAV_CLASSE(TTransfertRelationsEssai, TFauxSubstitut)
public:
    using TFauxSubstitut::TFauxSubstitut;
    void TransfererRelationsCoursRessource(uint32_t ASource, uint32_t ACible, TypeDomaine ADepart,
                                           TypeDomaine ACibleDomaine, bool) override {
        TXiRelationCoursRessource &t = *BaseViVur()->XiRelationCoursRessource;
        for (const uint32_t r : t.RelationsDuCoursSurDomaine(ASource, ADepart)) {
            TypeRelationCoursRessource rel = t.GetExistant(r);
            rel.Ident = 0;
            rel.NumeroCours = ACible;
            rel.DomaineRelation = ACibleDomaine;
            t.Creer(rel);
        }
    }
};

struct Substitution : TEssaiSubstitution {};

// A making-room cancellation over weeks 3 to 5 of a normal course that a substitute still
// hampers on week 4: on the examined weeks it keeps exactly those where something simple
// stands in the way. Cancellations of other kinds of course are never touched; one left
// without weeks goes.
TEST_F(Substitution, LaMiseAJourGardeLesSemainesGenees) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Placer(EnseignementRemplacement, 0, Cycles({4}));
    const uint32_t annulation = PourFairePlace(normal, Semaines(3, 5));
    const struct {
        TypeDomaine Domaine;
        TypeDomaine Attendu;
    } cas[] = {
        {TypeDomaine(), Semaines(3, 5)},  {Semaines(6, 10), Semaines(3, 5)},
        {Semaines(1, 10), Cycles({4})},   {Cycles({3}), Cycles({4, 5})},
        {Cycles({5, 6}), Cycles({3, 4})},
    };
    for (const auto &c : cas) {
        TypeAnnulationCours a = Base->XiAnnulationCours->GetExistant(annulation);
        a.DomaineAnnulation = Semaines(3, 5);
        Base->XiAnnulationCours->Modifier(annulation, a);
        Service->MettreAJourAnnulationsPourFairePlace(c.Domaine);
        EXPECT_EQ(Annule(annulation), c.Attendu) << c.Domaine.Valeur;
    }

    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Cycles({7}));
    const uint32_t conseil = Placer(ConseilDeClasse, 3, Cycles({7}));
    const uint32_t libre = Placer(EnseignementNormal, 5, Toutes, Prof(QStringLiteral("Durand")));
    const uint32_t deSubstitut = PourFairePlace(substitut, Cycles({7}));
    const uint32_t deConseil = PourFairePlace(conseil, Cycles({7}));
    const uint32_t deLibre = PourFairePlace(libre, Cycles({7, 8}));
    Service->MettreAJourAnnulationsPourFairePlace(Semaines(1, 36));
    EXPECT_EQ(Annule(deSubstitut), Cycles({7}));
    EXPECT_EQ(Annule(deConseil), Cycles({7}));
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(deLibre));
    EXPECT_EQ(Annule(annulation), Cycles({4}));
}

// Two nested locks: the update asked inside waits, and runs once over the union of its weeks
// at the second release; a third release finds the counter at 0 and leaves it there.
TEST_F(Substitution, LesVerrousImbriquesDifferentLaMiseAJour) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Placer(EnseignementRemplacement, 0, Cycles({4}));
    const uint32_t annulation = PourFairePlace(normal, Semaines(3, 5));
    Service->VerrouillerMajAnnulationsPourFairePlace();
    Service->VerrouillerMajAnnulationsPourFairePlace();
    Service->MettreAJourAnnulationsPourFairePlace(Cycles({3}));
    Service->MettreAJourAnnulationsPourFairePlace(Cycles({5}));
    EXPECT_EQ(Attente(), Cycles({3, 5}));
    Service->DeverrouillerMajAnnulationsPourFairePlace();
    EXPECT_EQ(Compteur().Compteur(), 1);
    EXPECT_EQ(Annule(annulation), Semaines(3, 5));
    EXPECT_EQ(Attente(), Cycles({3, 5}));
    Service->DeverrouillerMajAnnulationsPourFairePlace();
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_TRUE(Attente().EstVide());
    EXPECT_EQ(Annule(annulation), Cycles({4}));
    // A release never taken is refused: the update does not run a second time.
    EXPECT_THROW(Service->DeverrouillerMajAnnulationsPourFairePlace(), EInvalidOp);
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_EQ(Annule(annulation), Cycles({4}));
}

// A change that collected weeks under the lock and is rolled back gives the enclosing
// level's waiting weeks and counter back as they were: the last release updates only the
// weeks of what stayed.
TEST_F(Substitution, UnRetourArriereRendLesSemainesEnAttente) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t annulation = PourFairePlace(normal, Cycles({2, 5}));
    const uint32_t autre = Prof(QStringLiteral("Durand"));
    const uint32_t s1 = Placer(EnseignementRemplacement, 1, Cycles({5, 6}), autre);
    const uint32_t s2 = Placer(EnseignementRemplacement, 2, Cycles({6, 7}), autre);
    Service->VerrouillerMajAnnulationsPourFairePlace();
    Service->MettreAJourAnnulationsPourFairePlace(Cycles({2}));
    const TPtr<ITransactionBase> niveau = Base->DebuterTransaction(false);
    EXPECT_EQ(Service->EnleverDomaineSubstitut(s1, Cycles({5}), 0, cForcerCyclesMemeVerrouilles),
              Cycles({5}));
    EXPECT_EQ(Attente(), Cycles({2, 5}));
    Memos->Refuser = true;
    EXPECT_THROW(Service->EnleverDomaineSubstitut(s2, Cycles({6}), 0, cForcerCyclesMemeVerrouilles),
                 EEtapeRefusee);
    EXPECT_EQ(Compteur().Compteur(), 1);
    niveau->Rollback();
    Memos->Refuser = false;
    EXPECT_EQ(Attente(), Cycles({2}));
    EXPECT_EQ(Compteur().Compteur(), 1);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s1), Cycles({5, 6}));
    Service->DeverrouillerMajAnnulationsPourFairePlace();
    EXPECT_EQ(Annule(annulation), Cycles({5}));
}

// On a school without making-room cancellations, the placement engine's triple costs one
// counter change each way and opens no transaction level; with one, the update opens its own.
TEST_F(Substitution, SansAnnulationPourFairePlaceAucuneTransaction) {
    int32_t niveaux = 0;
    Base->AjouterFournisseurInfosTransaction([&](ITransactionBase &) {
        ++niveaux;
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    });
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    AnnulerCours(*Base, normal, cacManuelle, Cycles({3}));
    Service->VerrouillerMajAnnulationsPourFairePlace();
    Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
    Service->DeverrouillerMajAnnulationsPourFairePlace();
    Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
    EXPECT_EQ(niveaux, 0);
    EXPECT_EQ(Compteur().Compteur(), 0);
    PourFairePlace(normal, Cycles({4}));
    Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
    EXPECT_GE(niveaux, 1);
}

// The weeks really taken from a substitute, and what follows them: its relations, the links
// that held its weeks, the normal course coming back where nothing is in its way.
TEST_F(Substitution, EnleverDomaineSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({3}));

    // Every week locked and no forcing: nothing, not even the check of a normal course.
    EXPECT_TRUE(Service->EnleverDomaineSubstitut(normal, Cycles({3}), 0, cForcerNon).EstVide());
    EXPECT_EQ(Base->XiCours->GetDomaineCours(normal), Toutes);
    try {
        Service->EnleverDomaineSubstitut(normal, Cycles({4}), 0, cForcerNon);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Seulement accepté sur substitut");
    }

    // Part of the weeks: the links holding all of them follow; locked weeks stay.
    const uint32_t s = Placer(EnseignementRemplacement, 0, Semaines(3, 6));
    const uint32_t lien = SubstituerCours(*Base, normal, s, Semaines(3, 6));
    EXPECT_EQ(Service->EnleverDomaineSubstitut(s, Cycles({3, 4, 9}), 0, cForcerNon), Cycles({4}));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({3, 5, 6}));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->GetDomaine(lien), Cycles({3, 5, 6}));
    for (const uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(s))
        EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(r).DomaineRelation,
                  Cycles({3, 5, 6}));

    // Links over part of the weeks are left as they are.
    const uint32_t partiel = Placer(EnseignementRemplacement, 1, Semaines(10, 12));
    const uint32_t lienPartiel = SubstituerCours(*Base, normal, partiel, Semaines(10, 11));
    Service->EnleverDomaineSubstitut(partiel, Cycles({12}), 0, cForcerNon);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->GetDomaine(lienPartiel), Semaines(10, 11));

    // All its weeks: the substitute goes; its normal course is cancelled to make room and
    // comes back where nothing else is in its way.
    Placer(EnseignementRemplacement, 0, Cycles({6}), 0);
    EXPECT_TRUE(
        Service->EnleverDomaineSubstitut(s, Semaines(1, 36), 0, cForcerCyclesMemeVerrouilles)
            .EstVide());
    EXPECT_FALSE(Base->XiCours->Existe(s));
    EXPECT_EQ(Facade->Appels.last(), QStringLiteral("supprimer %1 options 1").arg(s));
    EXPECT_EQ(Base->XiAnnulationCours->DomaineAnnulation(normal, cacPourFairePlace, 0),
              Cycles({6}));
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// New weeks for a substitute: refused for a normal course or no week; a one-week substitute
// keeps its links; a history course's own cancellations and substitutes lose the removed weeks.
TEST_F(Substitution, ModifierDomaineSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const struct {
        uint32_t Cours;
        TypeDomaine Domaine;
        const char *Message;
    } refus[] = {
        {normal, Cycles({4}), "Erreur Substituts : impossible de modifier un cours normal"},
        {Placer(EnseignementRemplacement, 1, Cycles({4})), TypeDomaine(),
         "Erreur Substituts : modification de domaine impossible"},
    };
    for (const auto &c : refus) {
        try {
            Service->ModifierDomaineSubstitut(c.Cours, c.Domaine);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }

    const uint32_t unJour = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t lien = SubstituerCours(*Base, normal, unJour, Cycles({4}));
    Service->ModifierDomaineSubstitut(unJour, Cycles({5}));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(unJour), Cycles({5}));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->GetDomaine(lien), Cycles({4}));

    const uint32_t autre = Prof(QStringLiteral("Durand"));
    const uint32_t historique = Placer(EnseignementHistorique, 3, Semaines(3, 6), autre);
    const uint32_t annulation = AnnulerCours(*Base, historique, cacManuelle, Semaines(5, 6));
    const uint32_t sienne = Placer(EnseignementRemplacement, 4, Cycles({6}), autre);
    SubstituerCours(*Base, historique, sienne, Cycles({6}));
    Service->ModifierDomaineSubstitut(historique, Semaines(3, 4));
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(annulation));
    EXPECT_FALSE(Base->XiCours->Existe(sienne));
    EXPECT_TRUE(Memos->Appels.contains(QStringLiteral("memos %1").arg(historique)));
}

// A refused deletion is no silent success and leaves nothing behind; without re-cancelling,
// the normal course gets no cancellation.
TEST_F(Substitution, SupprimerSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Placer(EnseignementRemplacement, 0, Cycles({4}));
    SubstituerCours(*Base, normal, s, Cycles({4}));
    Facade->Refuser = true;
    EXPECT_THROW(Service->SupprimerSubstitut(s, 0, false), EOperationNonApplicable);
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_TRUE(Base->XiCours->Existe(s));
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDuCours(normal).isEmpty());
    Facade->Refuser = false;
    Service->SupprimerSubstitut(s, 0, true);
    EXPECT_EQ(Facade->Appels.last(), QStringLiteral("supprimer %1 options 5").arg(s));
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDuCours(normal).isEmpty());
}

// The substitutes linked to a course over the weeks go whole, the others stay; an
// exceptional course is refused.
TEST_F(Substitution, SupprimerSubstitutsRattachesAuCours) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t autre = Prof(QStringLiteral("Durand"));
    const uint32_t s1 = Placer(EnseignementRemplacement, 1, Semaines(4, 5), autre);
    const uint32_t s2 = Placer(EnseignementRemplacement, 2, Cycles({10}), autre);
    SubstituerCours(*Base, normal, s1, Cycles({4}));
    SubstituerCours(*Base, normal, s2, Cycles({10}));
    Service->SupprimerSubstitutsRattachesAuCours(normal, Cycles({4}), cForcerCyclesMemeVerrouilles);
    EXPECT_FALSE(Base->XiCours->Existe(s1));
    EXPECT_TRUE(Base->XiCours->Existe(s2));

    const uint32_t exceptionnel = Placer(EnseignementRemplacement, 3, Cycles({7}), autre);
    try {
        Service->SupprimerSubstitutsRattachesAuCours(exceptionnel, Cycles({7}), cForcerNon);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Ne peut être appelé avec un cours exceptionnel!");
    }
}

// The refusals of a split, in their order.
TEST_F(Substitution, FractionnerSubstitutRefuse) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Placer(EnseignementRemplacement, 1, Semaines(4, 6));
    const uint32_t local = CreerCours(*Base, Semaines(4, 6), [&](TypeCours &r) {
        r.StatutCours = EnseignementRemplacement;
        r.Place = Base->ParametresGrille->GetPlacesParCycle();
        r.DomaineCours = Semaines(4, 6);
    });
    const struct {
        uint32_t Cours;
        TypeDomaine Domaine;
        const char *Message;
    } cas[] = {
        {s, TypeDomaine(), "Fractionnement doit laisser un résidu"},
        {normal, Cycles({4}), "Pas un substitut"},
        {s, Semaines(4, 6), "Fractionnement substitut: mauvais domaine"},
        {s, Cycles({4, 9}), "Fractionnement substitut: mauvais domaine"},
        {local, Cycles({4}), "Fractionnement sur substitut local tmp"},
    };
    for (const auto &c : cas) {
        try {
            Service->FractionnerSubstitutNumero(c.Cours, c.Domaine, 0);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Semaines(4, 6));
}

// A split moves the unchanged weeks into a new course with the old one's resources, linked
// to the old one's normal courses; the old course and its links keep the rest.
TEST_F(Substitution, FractionnerSubstitut) {
    const TPtr<TTransfertRelationsEssai> api =
        ::Creer<TTransfertRelationsEssai>(&Liste, Base.get());
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceSubstitut::IID, TPtr<IInterface>(static_cast<IServiceSubstitut *>(api.get())));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Placer(EnseignementRemplacement, 1, Semaines(4, 6));
    const uint32_t lien = SubstituerCours(*Base, normal, s, Semaines(4, 6));
    const uint32_t nouveau = Service->FractionnerSubstitutNumero(s, Cycles({6}), 0);
    ASSERT_NE(nouveau, 0u);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(nouveau), Cycles({6}));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Semaines(4, 5));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->GetDomaine(lien), Semaines(4, 5));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, nouveau), Cycles({6}));
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(nouveau);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations.first()).NumeroRessource,
              Professeur);
}

// Two substitutes merge only when each of the tests agrees.
TEST_F(Substitution, SubstitutsIdentiques) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t a = Placer(EnseignementRemplacement, 1, Cycles({4}));
    SubstituerCours(*Base, normal, a, Cycles({4}));
    const auto candidat = [&](const std::function<void(TypeCours &)> &AChanger, bool ALier,
                              uint32_t AProfesseur) {
        const uint32_t c = CreerCours(*Base, Cycles({5}), [&](TypeCours &r) {
            r = Base->XiCours->GetExistant(a);
            r.Ident = 0;
            r.DomaineCours = Cycles({5});
            r.DomainePotentiel = Cycles({5});
            AChanger(r);
        });
        Lier(c, G::Professeur, AProfesseur);
        if (ALier) SubstituerCours(*Base, normal, c, Cycles({5}));
        return c;
    };
    const uint32_t autre = Prof(QStringLiteral("Durand"));
    const struct {
        const char *Nom;
        uint32_t Candidat;
        bool Attendu;
    } cas[] = {
        {"copie", candidat([](TypeCours &) {}, true, Professeur), true},
        {"place", candidat([](TypeCours &r) { r.Place = 2; }, true, Professeur), false},
        {"duree", candidat([](TypeCours &r) { r.Duree = 2; }, true, Professeur), false},
        {"verrou", candidat([](TypeCours &r) { r.VerrouSouple = true; }, true, Professeur), false},
        {"permanence", candidat([](TypeCours &r) { r.EstPermanence = true; }, true, Professeur),
         false},
        {"sans lien", candidat([](TypeCours &) {}, false, Professeur), false},
        {"professeur", candidat([](TypeCours &) {}, true, autre), false},
    };
    std::unique_ptr<TServiceSubstitutDirect::TRessourcesReference> reference;
    for (const auto &c : cas)
        EXPECT_EQ(Service->SubstitutsIdentiques(a, c.Candidat, 0, 0, reference), c.Attendu)
            << c.Nom;
}

// Every operation the stand-ins once answered for is built: none refuses as not implemented
// when there is something to do.
TEST_F(Substitution, AucuneOperationNonConstruite) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Placer(EnseignementRemplacement, 1, Cycles({4}));
    AnnulerCours(*Base, normal, cacManuelle, Cycles({4}));
    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(normal, Cycles({4}))};
    TypeCardinalDomaineDynArray r1, r2;
    uint32_t x = 0, y = 0;
    struct TCas {
        const char *Operation;
        std::function<void()> Appel;
    };
    const TCas cas[] = {
        {"ModifierRessourceSubstitut",
         [&] {
             Service->ModifierRessourceSubstitut(s, G::Professeur, 0, 0, false, 0, Cycles({4}),
                                                 Cycles({4}), 1, 1, cForcerNon, {});
         }},
        {"ModifierDureeSeances",
         [&] { Service->ModifierDureeSeances(seances, 2, r1, r2, OOT_AnnulerSiErreur); }},
        {"PermuterSubstituts",
         [&] { Service->PermuterSubstituts(s, normal, false, false, Cycles({4}), x, y); }},
        {"ReporterDesCours",
         [&] {
             const uint32_t ressources[] = {Professeur}, places[] = {0, 1};
             Service->ReporterDesCours(ressources, G::Professeur, places, cReporterAussiGAEV, 45194,
                                       45197, 0, true, cForcerNon, cReporterEntierement, false);
         }},
        {"AnnulerReportEntreDeuxDates",
         [&] {
             const uint32_t ressources[] = {Professeur};
             Service->AnnulerReportEntreDeuxDates(ressources, G::Professeur, 45194, 45197, false);
         }},
        {"TransformerCoursDeSubstitutionEnExceptionnels",
         [&] {
             Service->TransformerCoursDeSubstitutionEnExceptionnels(
                 TypeCardinalDomaineDynArray{TypeCardinalDomaine::Create(s, Cycles({4}))});
         }},
    };
    for (const TCas &c : cas) {
        try {
            c.Appel();
        } catch (const EOperationNonApplicable &e) {
            EXPECT_FALSE(e.Message().contains(QStringLiteral("non implémenté")))
                << c.Operation << " " << e.Message().toStdString();
        } catch (const std::exception &) {
            // A business refusal of this small school says the operation ran.
        }
    }
}

// The array form over sessions: each session in order, a failure without raising listed, a
// refusal listed under OOT_ContinuerSiErreur and ending everything, rolled back, under
// OOT_AnnulerSiErreur, the out lists given what they held.
TEST_F(Substitution, AppliquerSurSeances) {
    const uint32_t c1 = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t c2 = Placer(EnseignementNormal, 1, Toutes);
    const uint32_t c3 = Placer(EnseignementNormal, 2, Toutes);
    const uint32_t porteur = Placer(EnseignementRemplacement, 3, Cycles({4}));
    const auto seance = [](uint32_t ACours, uint32_t ACycle) {
        TypeDomaine d;
        d.AjouterCycle(ACycle);
        return TypeCardinalDomaine::Create(ACours, d);
    };
    const TypeCardinalDomaineDynArray seances{seance(c1, 4), seance(c2, 5), seance(c3, 6)};
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &S, uint32_t &APorteur) {
        TypeCours c = Base->XiCours->GetExistant(S.Numero);
        c.Duree = 2;
        Base->XiCours->Modifier(S.Numero, c);
        if (S.Numero == c3) throw EArgumentInvalide(QStringLiteral("refus"));
        APorteur = S.Numero == c1 ? porteur : 0;
        return S.Numero != c2;
    };
    const auto duree = [&](uint32_t ACours) { return Base->XiCours->GetExistant(ACours).Duree; };
    TypeCardinalDomaineDynArray resultat, echecs;

    const TPtr<IResultat> r = AppliquerSurSeances(*Service, seances, etape, {true, true}, resultat,
                                                  echecs, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(echecs, (TypeCardinalDomaineDynArray{seance(c2, 5), seance(c3, 6)}));
    EXPECT_EQ(resultat,
              (TypeCardinalDomaineDynArray{seance(porteur, 4), seance(c2, 5), seance(c3, 6)}));
    EXPECT_EQ(duree(c1), 2u);

    for (const uint32_t c : {c1, c2, c3}) {
        TypeCours x = Base->XiCours->GetExistant(c);
        x.Duree = 1;
        Base->XiCours->Modifier(c, x);
    }
    EXPECT_THROW(AppliquerSurSeances(*Service, seances, etape, {true, true}, resultat, echecs,
                                     OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_EQ(echecs, TypeCardinalDomaineDynArray{seance(c2, 5)});
    EXPECT_EQ(resultat, (TypeCardinalDomaineDynArray{seance(porteur, 4), seance(c2, 5)}));
    EXPECT_EQ(duree(c1), 1u);
    EXPECT_EQ(duree(c3), 1u);
}

} // namespace
