#include "services/substituts/CorrectionCoursEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CaracteristiquesSubstitut : TEssaiSubstitutionCorrigee {
    uint32_t MatiereDeRelation(uint32_t ACours, uint32_t AProfesseur) const {
        const uint32_t r = Base->XiRelationCoursRessource->NumeroRelationCoursRessource(
            ACours, G::Professeur, AProfesseur);
        return r ? Base->XiRelationCoursRessource->GetExistant(r).NumeroMatiere : 0;
    }
};

// A subject change over weeks 4 to 6 of a normal course gives a substitute over those weeks;
// over week 5 of that substitute it splits it and answers the course of week 5; the same
// subject over week 5 again merges nothing away from it.
TEST_F(CaracteristiquesSubstitut, ModifierMatiereSurSemaines) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t physique = Matiere(QStringLiteral("PHYS"));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);

    const uint32_t s = Service->ModifierMatiereSubstitut(normal, maths, 0, Cycles({4, 5, 6}));
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Lire(s).StatutCours, EnseignementRemplacement);
    EXPECT_EQ(Lire(s).DomaineCours, Cycles({4, 5, 6}));
    EXPECT_EQ(Lire(s).NumeroMatiere, maths);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->CoursNormalDuSubstitut(s), normal);

    const auto avant = CoursReels();
    const uint32_t cinq = Service->ModifierMatiereSubstitut(s, physique, 0, Cycles({5}));
    EXPECT_EQ(cinq, s);
    EXPECT_EQ(Lire(cinq).DomaineCours, Cycles({5}));
    EXPECT_EQ(Lire(cinq).NumeroMatiere, physique);
    const uint32_t autre = Nouveau(avant);
    ASSERT_NE(autre, 0u);
    EXPECT_EQ(Lire(autre).DomaineCours, Cycles({4, 6}));
    EXPECT_EQ(Lire(autre).NumeroMatiere, maths);

    // Back to the first subject: identical again, the neighbours merge into the one changed.
    EXPECT_EQ(Service->ModifierMatiereSubstitut(cinq, maths, 0, Cycles({5})), cinq);
    EXPECT_FALSE(Base->XiCours->Existe(autre));
    EXPECT_EQ(Lire(cinq).DomaineCours, Cycles({4, 5, 6}));
}

// The teacher named: on a co-taught substitute only that teacher's relation takes the
// subject; with a single teacher the course's subject changes and the teacher's relation is
// given the empty subject. Missing rows are refused before anything changes.
TEST_F(CaracteristiquesSubstitut, ModifierMatiereDuProfesseur) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t second = Prof(QStringLiteral("Durand"));
    const uint32_t co = Placer(EnseignementRemplacement, 1, Cycles({4}));
    Lier(co, G::Professeur, second);
    const uint32_t seul = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t matiereCo = Lire(co).NumeroMatiere;

    EXPECT_EQ(Service->ModifierMatiereSubstitut(co, maths, second, Cycles({4})), co);
    EXPECT_EQ(Lire(co).NumeroMatiere, matiereCo);
    EXPECT_EQ(MatiereDeRelation(co, second), maths);
    EXPECT_NE(MatiereDeRelation(co, Professeur), maths);

    EXPECT_EQ(Service->ModifierMatiereSubstitut(seul, maths, Professeur, Cycles({4})), seul);
    EXPECT_EQ(Lire(seul).NumeroMatiere, maths);
    EXPECT_EQ(MatiereDeRelation(seul, Professeur), Base->XiMatiere->NumeroMatiereVide());

    const struct {
        uint32_t Cours, Matiere, Professeur;
    } refus[] = {{9999, maths, 0}, {seul, 9999, 0}, {seul, maths, 9999}};
    for (const auto &r : refus) {
        EXPECT_THROW(
            Service->ModifierMatiereSubstitut(r.Cours, r.Matiere, r.Professeur, Cycles({4})),
            EExceptionArticleInexistant)
            << r.Cours << " " << r.Matiere << " " << r.Professeur;
    }
    EXPECT_EQ(Lire(seul).NumeroMatiere, maths);
}

// The array form: each session's course in the result list with its weeks, a refused one
// failed and kept as it was under OOT_ContinuerSiErreur.
TEST_F(CaracteristiquesSubstitut, ModifierMatiereSeances) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t conseil = Placer(ConseilDeClasse, 3, Cycles({4}));
    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(normal, Cycles({4})),
                                              TypeCardinalDomaine::Create(conseil, Cycles({4}))};
    TypeCardinalDomaineDynArray resultat, echecs;
    const TPtr<IResultat> r =
        Service->ModifierMatiereSeances(seances, maths, 0, resultat, echecs, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    ASSERT_EQ(resultat.size(), 2);
    EXPECT_NE(resultat[0].Numero, normal);
    EXPECT_EQ(Lire(resultat[0].Numero).NumeroMatiere, maths);
    EXPECT_EQ(resultat[1], seances[1]);
    EXPECT_EQ(echecs, TypeCardinalDomaineDynArray{seances[1]});
}

// Weighting and study-hall flag: refused on what is not a substitute (an empty text for the
// weighting, the study-hall text otherwise) and for a missing weighting; over part of the
// weeks the substitute is split and only those weeks change.
TEST_F(CaracteristiquesSubstitut, PonderationEtPermanence) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t ponderation = Base->XiPonderation->NumeroPonderationReservee();
    ASSERT_NE(ponderation, 0u);
    const struct {
        const char *Nom;
        std::function<void()> Appel;
        QString Message;
    } refus[] = {
        {"ponderation normal",
         [&] { Service->ModifierPonderationSubstitut(normal, ponderation, Cycles({4})); },
         QString()},
        {"permanence normal", [&] { Service->PermanenceSubstitut(normal, Cycles({4}), true); },
         QStringLiteral("Erreur : impossible de mettre en permanence un cours annuel")},
    };
    for (const auto &c : refus) {
        try {
            c.Appel();
            ADD_FAILURE() << c.Nom;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Nom;
        }
    }
    const uint32_t s = Placer(EnseignementRemplacement, 1, Cycles({4, 5, 6}));
    EXPECT_THROW(Service->ModifierPonderationSubstitut(s, 9999, Cycles({5})), EArgumentInvalide);
    EXPECT_THROW(Service->PermanenceSubstitut(9999, Cycles({5}), true),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Lire(s).DomaineCours, Cycles({4, 5, 6}));

    Service->PermanenceSubstitut(s, Cycles({5}), true);
    EXPECT_EQ(Lire(s).DomaineCours, Cycles({5}));
    EXPECT_TRUE(Lire(s).EstPermanence);
    uint32_t autre = 0;
    for (const uint32_t c : CoursReels())
        if (c != s && Lire(c).StatutCours == EnseignementRemplacement) autre = c;
    ASSERT_NE(autre, 0u);
    EXPECT_EQ(Lire(autre).DomaineCours, Cycles({4, 6}));
    EXPECT_FALSE(Lire(autre).EstPermanence);

    // Back to what its neighbour is: merged with it.
    Service->PermanenceSubstitut(s, Cycles({5}), false);
    EXPECT_FALSE(Base->XiCours->Existe(autre));
    EXPECT_EQ(Lire(s).DomaineCours, Cycles({4, 5, 6}));

    Service->ModifierPonderationSubstitut(s, ponderation, Cycles({4, 5, 6}));
    EXPECT_EQ(Lire(s).NumeroPonderation, ponderation);
}

// The weighting over sessions: each pair that does not raise comes back as it was (the
// substitute keeps its number), a refused one is failed and stays in the result list.
TEST_F(CaracteristiquesSubstitut, ModifierPonderationSeances) {
    const uint32_t demi = Base->XiPonderation->Creer(TypePonderation{0, 1, 2, false});
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Placer(EnseignementRemplacement, 1, Cycles({4, 5}));
    const uint32_t initiale = Lire(s).NumeroPonderation;
    ASSERT_NE(initiale, demi);
    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(s, Cycles({4, 5})),
                                              TypeCardinalDomaine::Create(normal, Cycles({4}))};
    TypeCardinalDomaineDynArray resultat, echecs;
    const TPtr<IResultat> r =
        Service->ModifierPonderationSeances(seances, demi, resultat, echecs, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(resultat, seances);
    EXPECT_EQ(echecs, TypeCardinalDomaineDynArray{seances[1]});
    EXPECT_EQ(Lire(s).NumeroPonderation, demi);

    Modifier(s, [&](TypeCours &c) { c.NumeroPonderation = initiale; });
    EXPECT_THROW(
        Service->ModifierPonderationSeances(seances, demi, resultat, echecs, OOT_AnnulerSiErreur),
        EResultat);
    EXPECT_EQ(Lire(s).NumeroPonderation, initiale);
}

} // namespace
