/*
 * Exercises the freezing of a course's elapsed weeks into separate history courses, together with
 * the reverse operation, partial deletion, conversion in place and group replacement. The fixture
 * registers the course services and recording fakes in one proxy list over a test school base,
 * then the tests drive the service interfaces and read the results back from the base tables.
 * Weeks are bit sets, so expected results are unions and differences of week ranges. Refusals are
 * checked by comparing snapshots of the base taken before and after the call. Courses must exist
 * and be frozen before the operations on history courses can be tried.
 */
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Groupe.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCours.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Sets one bit per week, both ends included: Semaines(2, 4) gives 4 + 8 + 16 = 28. The bounds must
// stay below 64, the width of the shifted value, and a start above the end gives an empty domain.
TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
    TypeDomaine d;
    for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
    return d;
}

// GoogleTest builds a new fixture for each test, so history courses, recorded calls and refusal
// flags do not carry over from one test to the next.
struct TEssaiHistorique : ::testing::Test {
    // Declared before the list and the service pointers, hence destroyed after them: the services
    // are created with a raw pointer to this base.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursDirect> Cours;
    TPtr<IServiceCoursHistoriqueDirect> Histo;
    TPtr<TFauxSubstitutDirect> SubstitutsDirects;
    TPtr<TFauxSubstitut> Substituts;
    TPtr<TFauxAnnulationCours> Annulations;

    // The year's bounds come first, since effect dates are turned into weeks against them. The
    // base then receives the address of the list, and the two interfaces are fetched only once the
    // services and fakes have been registered.
    TEssaiHistorique() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        ::Creer<TFauxRelationCoursSubstitut>(&Liste, Base.get());
        ::Creer<TFauxAnnulationCoursRegles>(&Liste, Base.get());
        // These three fakes are kept in members because the tests read their recorded calls or
        // switch on their refusals; the other fakes only need to be present in the list.
        SubstitutsDirects = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        Substituts = ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Annulations = ::Creer<TFauxAnnulationCours>(&Liste, Base.get());
        Cours = Liste.GetService<IServiceCoursDirect>();
        Histo = Liste.GetService<IServiceCoursHistoriqueDirect>();
    }
    // Releases the fixture's own references before emptying the list, then clears the raw list
    // pointer held by the base, which would otherwise dangle once the list member is destroyed,
    // before the base.
    ~TEssaiHistorique() override {
        Cours.reset();
        Histo.reset();
        SubstitutsDirects.reset();
        Substituts.reset();
        Annulations.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TypeCours Lire(uint32_t ANumero) const { return Base->XiCours->GetExistant(ANumero); }
    // A simple course over APotentiel, placed at APlace over APlaces (unplaced when empty).
    uint32_t Cree(TypeDomaine APotentiel, TypeDomaine APlaces, uint32_t APlace = 3) {
        const uint32_t n = Cours
                               ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, APotentiel, 2,
                                                   Base->XiCours->Defaut().NumeroMatiere, {},
                                                   TypeGenreRessource::Classe, 0, true, 0, {})
                               .first();
        // Placement is written straight into the table rather than through a placing service, so a
        // test can choose weeks with gaps. Lire returns a copy, so nothing changes until Modifier
        // stores it. With empty placed weeks, APlace is ignored.
        TypeCours c = Lire(n);
        if (!APlaces.EstVide()) {
            c.Etat = Pose;
            c.Place = APlace;
            c.DomaineCours = APlaces;
        }
        Base->XiCours->Modifier(n, c);
        return n;
    }
    // Searches the whole base, not one course, so the size checks also catch a history course
    // created for something else.
    TCardinalDynArray Historiques() const {
        return Base->XiCours->CoursDuStatut(EnseignementHistorique);
    }
    TCardinalDynArray AnnulationsDe(uint32_t ACours, TypeCauseAnnulationCours ACause) const {
        TCardinalDynArray r;
        for (uint32_t a : Base->XiAnnulationCours->AnnulationsDuCours(ACours))
            if (Base->XiAnnulationCours->EstAnnulationDeCause(a, ACause)) r.append(a);
        return r;
    }
    // Unites the weeks of the matching cancellations, empty when there are none. The union hides
    // how many records there are, so a test that cares about a single record checks AnnulationsDe
    // as well.
    TypeDomaine DomaineAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause) const {
        TypeDomaine d;
        for (uint32_t a : AnnulationsDe(ACours, ACause))
            d = d + Base->XiAnnulationCours->GetDomaineAnnulation(a);
        return d;
    }
    // Difference yields an empty string for two equal snapshots, which is how the tests show that
    // a call left no trace.
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

// The first week of the year starts before its first day: the courses below start in week 2.
TEST_F(TEssaiHistorique, SuppressionDUnCoursPlaceAvecDateEffet) {
    const uint32_t c = Cree(Semaines(2, 30), Semaines(2, 30));
    const TypeDateEffet effet =
        TypeDateEffet::MakeApres(TMethodesCalendrier::EncoderDate(2021, 11, 15), false);
    // The weeks from the effect date on are asked of the base instead of being written as numbers.
    // The two assertions that follow make sure the date really cuts the course in two; otherwise
    // the later checks would prove nothing.
    const TypeDomaine apres = Base->RequetesCours->DomaineDuCoursSelonDates(c, effet);
    ASSERT_FALSE(apres.EstVide());
    ASSERT_FALSE((Semaines(2, 30) - apres).EstVide());
    const uint32_t un[] = {c};
    EXPECT_TRUE(Cours->Supprimer(effet, un, {}).isEmpty());
    // The original disappears entirely, even for its past weeks: those survive only in the history
    // course, which keeps the place and the duration.
    EXPECT_FALSE(Base->XiCours->Existe(c));
    const TCardinalDynArray h = Historiques();
    ASSERT_EQ(h.size(), 1);
    const TypeCours histo = Lire(h.first());
    EXPECT_EQ(histo.DomaineCours, Semaines(2, 30) - apres);
    EXPECT_EQ(histo.Place, 3u);
    EXPECT_EQ(histo.Duree, 2u);
}

TEST_F(TEssaiHistorique, HistoriserNeFigePasDeuxFoisEtElargitLAnnulation) {
    // Planned over 2-30, placed but on 11-12 and 21-22.
    const TypeDomaine places = Semaines(2, 10) + Semaines(13, 20) + Semaines(23, 30);
    const uint32_t c = Cree(Semaines(2, 30), places);
    // The domain passed is what stays live; planned weeks outside it are frozen. Here that is
    // 2-19: the placed ones, 2-10 and 13-19, go to the history course, and the unplaced 11-12
    // become a history cancellation. Weeks 21-22 are unplaced too but still live, so they are left
    // out.
    const TCardinalDynArray premiers = Histo->Historiser(c, Semaines(20, 62), {});
    ASSERT_EQ(premiers.size(), 1);
    EXPECT_EQ(Lire(premiers.first()).DomaineCours, Semaines(2, 10) + Semaines(13, 19));
    EXPECT_EQ(DomaineAnnulation(c, cacHistorique), Semaines(11, 12));
    EXPECT_EQ(SubstitutsDirects->Appels.filter(QStringLiteral("transfert")).size(), 1);

    // The same date again: everything before it is frozen already.
    EXPECT_TRUE(Histo->Historiser(c, Semaines(20, 62), {}).isEmpty());
    EXPECT_EQ(Historiques().size(), 1);

    // An earlier date: the new weeks only, and the one history cancellation widened.
    const TCardinalDynArray seconds = Histo->Historiser(c, Semaines(25, 62), {});
    ASSERT_EQ(seconds.size(), 1);
    EXPECT_EQ(Lire(seconds.first()).DomaineCours, Semaines(20, 20) + Semaines(23, 24));
    ASSERT_EQ(AnnulationsDe(c, cacHistorique).size(), 1);
    EXPECT_EQ(DomaineAnnulation(c, cacHistorique), Semaines(11, 12) + Semaines(21, 22));
}

TEST_F(TEssaiHistorique, HistoriserUnCoursNonPlace) {
    const uint32_t c = Cree(Semaines(1, 30), TypeDomaine());
    const TInstantaneBase avant = Instantane();
    // By default an unplaced course is left alone: the result is empty and the base is unchanged.
    EXPECT_TRUE(Histo->Historiser(c, Semaines(20, 62), {}).isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Asked even when not placed: no history course, the planned weeks marked.
    TypeOptionsHistorisation options;
    options.Inclure(cHistoMemeSiNonPlace);
    EXPECT_TRUE(Histo->Historiser(c, Semaines(20, 62), options).isEmpty());
    EXPECT_TRUE(Historiques().isEmpty());
    EXPECT_EQ(DomaineAnnulation(c, cacHistorique), Semaines(1, 19));
}

TEST_F(TEssaiHistorique, UnPereFigeChacunDeSesFils) {
    const uint32_t pere = Cree(Semaines(1, 30), Semaines(1, 30), 4);
    // The parent is lengthened from 2 to 3 before its children are created, so that a child at
    // offset 2 still fits inside it.
    TypeCours p = Lire(pere);
    p.Duree = 3;
    Base->XiCours->Modifier(pere, p);
    const uint32_t f1 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 0, 1, 0, 0, 0, DomainePlein);
    const uint32_t f2 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 2, 1, 0, 0, 0, DomainePlein);
    // Freezing the parent yields one history course per child, in the order the children were
    // created. Their places are the parent's place plus the child's offset: 4 + 0 = 4 and 4 + 2 =
    // 6. Each one is linked to its child, and none to the parent.
    const TCardinalDynArray h = Histo->Historiser(pere, Semaines(10, 62), {});
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(Lire(h[0]).Place, 4u);
    EXPECT_EQ(Lire(h[1]).Place, 6u);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormauxDuSubstitut(h[0]), TCardinalDynArray{f1});
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormauxDuSubstitut(h[1]), TCardinalDynArray{f2});
    EXPECT_TRUE(Base->XiRelationCoursSubstitut->RelationsDuCoursNormal(pere).isEmpty());
}

TEST_F(TEssaiHistorique, Refus) {
    const uint32_t place = Cree(Semaines(1, 30), Semaines(1, 30));
    const uint32_t nonPlace = Cree(Semaines(1, 30), TypeDomaine());
    const uint32_t histo = Histo->Historiser(place, Semaines(20, 62), {}).first();
    TypeOptionsHistorisation oubli;
    oubli.Inclure(cHistoAvecOubli);
    // Pairs a call with the exact message expected. The calls capture by reference, so the courses
    // and options they use must outlive the table.
    struct TCas {
        std::function<void()> Appel;
        const char *Message;
    };
    const TCas cas[] = {
        {[&] { Histo->Historiser(histo, Semaines(20, 62), {}); },
         "Un cours historique doit provenir d'un cours annuel"},
        {[&] { Histo->Historiser(histo, Semaines(20, 62), oubli); }, "Réservé à un cours normal"},
        {[&] { Histo->RendreHistorique(nonPlace, Semaines(1, 62)); },
         "Seul un cours normal placé peut devenir historique"},
        {[&] { Histo->RendreHistorique(histo, Semaines(1, 62)); },
         "Seul un cours normal placé peut devenir historique"},
        {[&] { Histo->AnnulerPourHistorique(histo, Semaines(1, 2)); },
         "Annulations spéciales cacHistorique seulement sur cours normaux"},
    };
    // One snapshot serves the whole table: as no refused call may alter the base, the state before
    // the first case is also the state before the later ones.
    const TInstantaneBase avant = Instantane();
    for (const TCas &c : cas) {
        try {
            c.Appel();
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.Message;
    }
    EXPECT_THROW(Histo->Historiser(0, Semaines(20, 62), {}), EReferenceInvalide);
    // A history course that cannot be made takes the whole freezing back.
    const uint32_t autre = Cree(Semaines(1, 30), Semaines(1, 9) + Semaines(12, 30));
    const TInstantaneBase avantAutre = Instantane();
    SubstitutsDirects->RefuserCreation = true;
    try {
        Histo->Historiser(autre, Semaines(20, 62), {});
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Anormal ? substitut pour historique non créable"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avantAutre, Instantane()), QString());
}

TEST_F(TEssaiHistorique, RendreHistorique) {
    // Nothing left to freeze: the course goes.
    const uint32_t sansRien = Cree(Semaines(1, 30), Semaines(1, 30));
    // Unlike Historiser, the domain here names the weeks to freeze. The course runs over 1-30,
    // which shares nothing with 40-62, so it is deleted instead of becoming an empty history
    // course.
    Histo->RendreHistorique(sansRien, Semaines(40, 62));
    EXPECT_FALSE(Base->XiCours->Existe(sansRien));

    const uint32_t c = Cree(Semaines(1, 30), Semaines(1, 30), 5);
    Histo->AnnulerPourHistorique(c, Semaines(31, 32));
    // The course is converted under its own number rather than copied: it becomes its own parent,
    // its potential weeks shrink to its placed ones, and the special cancellation set just above
    // is removed.
    Histo->RendreHistorique(c, Semaines(1, 10));
    const TypeCours h = Lire(c);
    EXPECT_EQ(h.StatutCours, EnseignementHistorique);
    EXPECT_EQ(h.Place, 5u);
    EXPECT_EQ(h.Etat, Pose);
    EXPECT_EQ(h.DomainePotentiel, h.DomaineCours);
    EXPECT_EQ(h.NumeroCoursPere, c);
    EXPECT_TRUE(DomaineAnnulation(c, cacHistorique).EstVide());
    EXPECT_TRUE(SubstitutsDirects->Appels.contains(QStringLiteral("domaine %1").arg(c)));
    EXPECT_TRUE(SubstitutsDirects->Appels.contains(QStringLiteral("substitut %1").arg(c)));
}

TEST_F(TEssaiHistorique, SupprimerAvecOuSansConserverLAnnulation) {
    for (const bool conserver : {true, false}) {
        const uint32_t c = Cree(Semaines(2, 30), Semaines(2, 30));
        const uint32_t h = Histo->Historiser(c, Semaines(20, 62), {}).first();
        // The fake is shared by both passes and has already seen the freezing, so its log is
        // emptied to leave only what Supprimer triggers.
        Substituts->Appels.clear();
        // The history course holds 2-19, so asking for 1-9 removes 2-9 and leaves 10-19. The last
        // argument decides how the original course is marked over 2-9: a history cancellation, or
        // a make-room cancellation that also triggers an update of the substitutes.
        Histo->Supprimer(h, Semaines(1, 9), 0, conserver);
        EXPECT_TRUE(Base->XiCours->Existe(h)) << conserver;
        EXPECT_EQ(Lire(h).DomaineCours, Semaines(10, 19)) << conserver;
        if (conserver) {
            EXPECT_EQ(DomaineAnnulation(c, cacHistorique), Semaines(2, 9));
            EXPECT_TRUE(AnnulationsDe(c, cacPourFairePlace).isEmpty());
            EXPECT_TRUE(Substituts->Appels.isEmpty());
        } else {
            EXPECT_TRUE(DomaineAnnulation(c, cacHistorique).EstVide());
            EXPECT_EQ(DomaineAnnulation(c, cacPourFairePlace), Semaines(2, 9));
            EXPECT_EQ(Substituts->Appels,
                      QStringList{QStringLiteral("maj %1").arg(Semaines(2, 9).Valeur)});
        }
    }
}

TEST_F(TEssaiHistorique, DehistoriserRendLesSemainesEtLesVerrous) {
    const TypeDomaine places = Semaines(2, 10) + Semaines(13, 30);
    const uint32_t c = Cree(Semaines(2, 30), places);
    Histo->Historiser(c, Semaines(20, 62), {});
    // The locked weeks 2-3 lie among those about to be given back. The operation must still
    // succeed and leave the lock domain exactly as it was.
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Semaines(2, 3));
    const uint32_t liste[] = {c};
    Histo->Dehistoriser(liste, DomainePlein);
    EXPECT_TRUE(Historiques().isEmpty());
    EXPECT_TRUE(DomaineAnnulation(c, cacHistorique).EstVide());
    // Both kinds of frozen weeks end up under the make-room cause: 2-10 and 13-19 from the history
    // course, 11-12 from the history cancellation, together 2-19.
    EXPECT_EQ(DomaineAnnulation(c, cacPourFairePlace), Semaines(2, 19));
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Semaines(2, 3));
    EXPECT_EQ(Substituts->Verrous, 0);

    // A refusal on the way: everything back, the locks given back too.
    Histo->Historiser(c, Semaines(20, 62), {});
    const TInstantaneBase avant = Instantane();
    Substituts->Refuser = true;
    EXPECT_THROW(Histo->Dehistoriser(liste, DomainePlein), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Semaines(2, 3));
    EXPECT_EQ(Substituts->Verrous, 0);
}

TEST_F(TEssaiHistorique, RemplacerGroupe) {
    // Creates a group made of a single class, so that replacing the group in a course amounts to
    // replacing one known class.
    const auto groupe = [&](const QString &ANom, uint32_t AClasse) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, n, AClasse, TypeGenreRessource::Classe});
        return n;
    };
    const auto relation = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ANumero;
        // Matches the weeks of the history course created below: 2-30 frozen before week 20 leaves
        // 2-19.
        r.DomaineRelation = Semaines(2, 19);
        Base->XiRelationCoursRessource->Creer(r);
    };
    const uint32_t k1 = Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t k2 = Base->CreerClasse(QStringLiteral("6B"));
    const uint32_t k3 = Base->CreerClasse(QStringLiteral("6C"));
    const uint32_t g1 = groupe(QStringLiteral("G1"), k1);
    const uint32_t g2 = groupe(QStringLiteral("G2"), k2);
    const uint32_t g3 = groupe(QStringLiteral("G3"), k3);
    const uint32_t c = Cree(Semaines(2, 30), Semaines(2, 30));
    const uint32_t h = Histo->Historiser(c, Semaines(20, 62), {}).first();
    relation(h, TypeGenreRessource::Groupe, g1);
    relation(h, TypeGenreRessource::Classe, k1);
    relation(h, TypeGenreRessource::Classe, k2);

    // The new group's class is in the course already: false, nothing changed.
    const TInstantaneBase avant = Instantane();
    EXPECT_FALSE(Histo->RemplacerGroupe(h, g1, g2));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    try {
        // The new group's class, 6B, is still in the course, yet this throws instead of returning
        // false: a missing group to replace takes precedence over a clash of classes.
        Histo->RemplacerGroupe(h, g3, g2);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("le groupe à remplacer n'était pas dans le cours"));
    }

    // The group's class follows it: the relation to 6A goes and one to 6C appears, with the weeks
    // of the old relation carried over. A relation number of 0 means there is none.
    EXPECT_TRUE(Histo->RemplacerGroupe(h, g1, g3));
    const TXiRelationCoursRessource &rel = *Base->XiRelationCoursRessource;
    EXPECT_NE(rel.NumeroRelationCoursRessource(h, TypeGenreRessource::Groupe, g3), 0u);
    EXPECT_EQ(rel.NumeroRelationCoursRessource(h, TypeGenreRessource::Groupe, g1), 0u);
    EXPECT_EQ(rel.NumeroRelationCoursRessource(h, TypeGenreRessource::Classe, k1), 0u);
    const uint32_t nouvelle = rel.NumeroRelationCoursRessource(h, TypeGenreRessource::Classe, k3);
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(rel.GetExistant(nouvelle).DomaineRelation, Semaines(2, 19));

    // A placed course of the new group's class at the same place: false, nothing changed.
    const uint32_t k4 = Base->CreerClasse(QStringLiteral("6D"));
    const uint32_t g4 = groupe(QStringLiteral("G4"), k4);
    const uint32_t genant = Cree(Semaines(2, 30), Semaines(2, 30));
    relation(genant, TypeGenreRessource::Classe, k4);
    TypeCours g = Base->XiCours->GetExistant(genant);
    // Same place and shared weeks 2-19 are what make this course an obstacle. The place is copied
    // from the history course so that the clash does not depend on the default of the creation
    // helper.
    g.Place = Base->XiCours->GetExistant(h).Place;
    Base->XiCours->Modifier(genant, g);
    const TInstantaneBase avantGenant = Instantane();
    EXPECT_FALSE(Histo->RemplacerGroupe(h, g3, g4));
    EXPECT_EQ(TInstantaneBase::Difference(avantGenant, Instantane()), QString());
    // Elsewhere in the day it is no obstacle.
    g.Place = Base->XiCours->GetExistant(h).Place + Base->XiCours->GetExistant(h).Duree;
    Base->XiCours->Modifier(genant, g);
    EXPECT_TRUE(Histo->RemplacerGroupe(h, g3, g4));
}

} // namespace
