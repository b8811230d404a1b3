#include "services/substituts/EssaiCreationSubstitut.h"
#include "services/substituts/ModifCoursLocal.h"
#include "services/support/InstantaneBase.h"

#include "services/socle/RefusServices.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresConfiguration.h"

#include <gtest/gtest.h>

namespace {

struct FairePlace : TEssaiCreationSubstitut {
    // A substitute of the teacher at the place, over the weeks.
    uint32_t Substitut(uint32_t APlace, TypeDomaine ASemaines, uint32_t AProfesseur = 0) {
        return Placer(EnseignementRemplacement, APlace, ASemaines, AProfesseur);
    }
    struct TEtatCours {
        TypeDomaine Cours;
        QList<TypeDomaine> Relations;
        friend bool operator==(const TEtatCours &, const TEtatCours &) = default;
    };
    TEtatCours Etat(uint32_t ACours) const {
        TEtatCours e{Base->XiCours->GetDomaineCours(ACours), {}};
        for (const uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(ACours))
            e.Relations.append(Base->XiRelationCoursRessource->GetExistant(r).DomaineRelation);
        return e;
    }
};

// The first value of a course and of its relations is what comes back, however many times
// the course is left out.
TEST_F(FairePlace, LeContexteRendLesPremieresValeurs) {
    const uint32_t c = Placer(EnseignementNormal, 0, Semaines(1, 10));
    const TEtatCours avant = Etat(c);
    {
        TModifCoursLocal modif(*Base);
        modif.IgnorerCours(c, Semaines(2, 3));
        modif.IgnorerCours(c, Semaines(5, 6));
        EXPECT_EQ(Base->XiCours->GetDomaineCours(c),
                  Semaines(1, 10) - Semaines(2, 3) - Semaines(5, 6));
        modif.ToutRetablir();
        EXPECT_EQ(Etat(c), avant);
        modif.IgnorerCours(c, Semaines(1, 10));
    }
    EXPECT_EQ(Etat(c), avant);
}

// The slot must end within its day: the last place with two places is refused, two places
// ending at the day's end are not; a grid without places per day is refused too.
TEST_F(FairePlace, LeCoursDansLaJournee) {
    const uint32_t j = PlacesParJour();
    ASSERT_GE(j, 2u);
    const uint32_t s = Substitut(PlacesParCycle() - 1, Cycles({4}));
    const struct {
        uint32_t Place, Duree;
        bool Refuse;
    } cas[] = {{j - 1, 2, true}, {j - 2, 2, false}, {2 * j - 1, 1, false}, {2 * j - 1, 2, true}};
    for (const auto &c : cas) {
        try {
            Service->FairePlaceSubstitut(s, Cycles({4}), c.Place, c.Duree, cForcerNon, 0, {}, false,
                                         false);
            EXPECT_FALSE(c.Refuse) << c.Place;
        } catch (const EArgumentInvalide &e) {
            EXPECT_TRUE(c.Refuse) << c.Place;
            EXPECT_EQ(e.Message(), QStringLiteral("Le cours dépasse de la grille"));
        }
    }
}

// One normal course in the way: refused without forcing, the whole base left as it was;
// cancelled over the weeks (locked ones aside) to make room with forcing; the locked weeks
// too when forced even there.
TEST_F(FairePlace, UnCoursNormalGenant) {
    const uint32_t genant = Placer(EnseignementNormal, 2, Toutes);
    const uint32_t s = Substitut(5, Cycles({4, 5}));
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({5}));
    const auto avant = TInstantaneBase::Prendre(*Base);
    try {
        Service->FairePlaceSubstitut(s, Cycles({4, 5}), 2, 1, cForcerNon, 0, {}, false, false);
        ADD_FAILURE();
    } catch (const EErreurPoseSubstitutFairePlace &e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Certains cours gênants ne sont pas dépositionnables")));
        EXPECT_EQ(e.CoursGenants(), QList<uint32_t>{genant});
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    const struct {
        TypeForcageSubstitut Forcage;
        TypeDomaine Annule;
    } cas[] = {{cForcerCyclesSaufVerrouilles, Cycles({4})},
               {cForcerCyclesMemeVerrouilles, Cycles({4, 5})}};
    for (const auto &c : cas) {
        Service->FairePlaceSubstitut(s, Cycles({4, 5}), 2, 1, c.Forcage, 0, {}, false, false);
        EXPECT_EQ(AnnuleePour(genant), c.Annule) << int(c.Forcage);
    }
}

// A substitute in the way on a locked week keeps it: the normal course the call stands for
// over that week gets a making-room cancellation there; without such a course the call fails
// with that week as its emplacement. The listed course's weeks and relations are the same
// afterwards, failure or not.
TEST_F(FairePlace, UnSubstitutGenantVerrouille) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t genant = Substitut(2, Cycles({4, 6}));
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({4}));
    const uint32_t s = Substitut(5, Cycles({4, 6}));
    const TEtatCours avant = Etat(normal);
    try {
        Service->FairePlaceSubstitut(s, Cycles({4, 6}), 2, 1, cForcerCyclesSaufVerrouilles, 0, {},
                                     false, false);
        ADD_FAILURE();
    } catch (const EErreurPoseSubstitutFairePlace &e) {
        EXPECT_EQ(e.Place().Domaine, Cycles({4}));
        EXPECT_EQ(e.CoursGenants(), QList<uint32_t>{genant});
    }
    EXPECT_EQ(Base->XiCours->GetDomaineCours(genant), Cycles({4, 6}));

    Service->FairePlaceSubstitut(s, Cycles({4, 6}), 2, 1, cForcerCyclesSaufVerrouilles, normal,
                                 Cycles({4}), false, false);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(genant), Cycles({4}));
    EXPECT_EQ(AnnuleePour(normal), Cycles({4}));
    EXPECT_EQ(Etat(normal), avant);
}

// The listed normal course is not in the way on its listed weeks, and comes back as it was
// when the call fails for another course.
TEST_F(FairePlace, LeCoursListeRevientCommeAvant) {
    const uint32_t normal = Placer(EnseignementNormal, 2, Toutes);
    Placer(EnseignementNormal, 2, Toutes, Professeur);
    const uint32_t s = Substitut(5, Cycles({4}));
    const TEtatCours avant = Etat(normal);
    EXPECT_THROW(Service->FairePlaceSubstitut(s, Cycles({4}), 2, 1, cForcerNon, normal, Cycles({4}),
                                              false, false),
                 EErreurPoseSubstitutFairePlace);
    EXPECT_EQ(Etat(normal), avant);
    EXPECT_TRUE(AnnuleePour(normal).EstVide());
}

// Making room for a teacher alone: a normal course of his in the way refuses it; his
// substitute loses the weeks; a council status is refused; no temporary course is left.
TEST_F(FairePlace, FairePlaceRessource) {
    const uint32_t durand = Prof(QStringLiteral("Durand"));
    Placer(EnseignementNormal, 2, Toutes, durand);
    const uint32_t substitut = Substitut(3, Cycles({4, 5}));
    const int32_t cours = Base->XiCours->NombreArticles();
    const struct {
        TypeStatutCours Statut;
        uint32_t Professeur, Place;
        const char *Refus;
    } cas[] = {
        {EnseignementRemplacement, durand, 2, "Certains cours gênants"},
        {EnseignementNormal, durand, 2, "Certains cours gênants"},
        {ConseilDeClasse, Professeur, 3, "Statut cours non supporté"},
        {EnseignementRemplacement, Professeur, 3, nullptr},
    };
    for (const auto &c : cas) {
        try {
            Service->FairePlaceRessource(c.Statut, G::Professeur, c.Professeur, Cycles({4}),
                                         c.Place, 1, 0, cForcerCyclesSaufVerrouilles);
            EXPECT_FALSE(c.Refus) << c.Refus;
        } catch (const EExceptionSerialisable &e) {
            ASSERT_TRUE(c.Refus) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Refus)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    }
    EXPECT_EQ(Base->XiCours->GetDomaineCours(substitut), Cycles({5}));
}

// The resources in the way of a copy of the model: the teacher of the course there, not the
// model's own.
TEST_F(FairePlace, RessourcesGenantesSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t salle = Salle(QStringLiteral("S1"));
    Lier(normal, G::Salle, salle);
    const uint32_t autre = Placer(EnseignementNormal, 2, Toutes, Prof(QStringLiteral("Durand")));
    Lier(autre, G::Salle, salle);
    TypeEnsemblesRessources genantes;
    Service->RessourcesGenantesSubstitut(normal, Cycles({4}), Cycles({4}), 2, 1, genantes);
    EXPECT_TRUE(genantes[G::Salle].Contains(salle));
    EXPECT_FALSE(genantes[G::Professeur].Contains(Professeur));
}

} // namespace
