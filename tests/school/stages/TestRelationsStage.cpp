/*
 * Tests the four tables that link a session to its classes and groups, and an internship to its
 * marking periods, teachers and tutors. Each test creates the linked rows first, then the links in
 * an order chosen to differ from at least one expected list, so that sorting is really checked.
 * Lookups return either the numbers of the links or those of the rows at the other end, and the
 * two must not be confused. Duplicates raise EExceptionCreationImpossible, and missing or
 * forbidden references raise EExceptionReferencementInvalide.
 */
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/RelationStagePeriodeNotation.h"
#include "school/stages/RelationStageProfesseur.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

using namespace Qt::StringLiterals;

namespace {
struct TRelationsStageEssai : TStagesBaseEssai {
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        // The group has two name fields, and both receive the same text here.
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    uint32_t Maitre(const QString &ANom) {
        // The company is created on the first call and shared by the later ones, so all the tutors
        // of a test belong to it.
        if (!Entreprise) {
            TypeEntreprise e;
            Base->XiEntreprise->ValeursParDefautDe(e);
            e.RaisonSociale = u"Garage"_s;
            e.AccepteStagiaires = true;
            Entreprise = Base->XiEntreprise->Creer(e);
        }
        TypeMaitreDeStage r;
        Base->XiMaitreDeStage->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroEntreprise = Entreprise;
        // The two accounts of a tutor get different names through the suffix: Roux1 and Roux2 for
        // Roux.
        r.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"1"_s);
        r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"2"_s);
        return Base->XiMaitreDeStage->Creer(r);
    }
    // 0 means that no company has been created yet; Maitre fills it in.
    uint32_t Entreprise = 0;
};
} // namespace

TEST_F(TRelationsStageEssai, ClassesEtGroupesDeSession) {
    TXiRelationSessionDeStageRessource &R = *Base->XiRelationSessionDeStageRessource;
    const auto relation = [&](uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero) {
        return R.Creer(TypeRelationSessionDeStageRessource{0, ASession, AGenre, ANumero});
    };
    const uint32_t autreSession = NouvelleSession(u"Mars"_s);
    const uint32_t a = Base->CreerClasse(u"3A"_s), b = Base->CreerClasse(u"3B"_s);
    const uint32_t g = Groupe(u"Latin"_s);
    const uint32_t gJuin = relation(Session, TypeGenreRessource::Groupe, g);
    const uint32_t bJuin = relation(Session, TypeGenreRessource::Classe, b);
    const uint32_t aJuin = relation(Session, TypeGenreRessource::Classe, a);
    const uint32_t bMars = relation(autreSession, TypeGenreRessource::Classe, b);

    EXPECT_EQ(R.NumeroRelationSessionRessource(Session, TypeGenreRessource::Classe, b), bJuin);
    // b is a class: the same number looked up as a group finds nothing, so a resource is known by
    // its kind and number together.
    EXPECT_EQ(R.NumeroRelationSessionRessource(Session, TypeGenreRessource::Groupe, b), 0u);
    EXPECT_EQ(R.NumerosRelationsDeRessource(b, TypeGenreRessource::Classe),
              (TCardinalDynArray{bJuin, bMars}));
    // Same resource as above, but the sessions are returned instead of the links.
    EXPECT_EQ(R.SessionsDeRessource(b, TypeGenreRessource::Classe),
              (TCardinalDynArray{Session, autreSession}));
    // The group comes first, then the classes by their own number: aJuin precedes bJuin although
    // it was created after it.
    EXPECT_EQ(R.NumerosRelationsDeSession(Session), (TCardinalDynArray{gJuin, aJuin, bJuin}));
    EXPECT_EQ(R.RessourcesDeSessionDeGenre(Session, TypeGenreRessource::Classe),
              (TCardinalDynArray{a, b}));
    EXPECT_EQ(R.SessionDeRelation(bMars), autreSession);
    // An unknown link gives 0, not an exception.
    EXPECT_EQ(R.SessionDeRelation(999), 0u);
    // Follows the order of the links above: index 0 is the group and index 2 the class b.
    const TypeListeGenreRessourceEtNumero ressources = R.RessourcesDeSession(Session);
    ASSERT_EQ(ressources.Count(), 3);
    EXPECT_EQ(ressources[0].Genre, TypeGenreRessource::Groupe);
    EXPECT_EQ(ressources[0].Numero, g);
    EXPECT_EQ(ressources[2].Numero, b);

    // Session, kind and number are all taken already by aJuin.
    EXPECT_THROW(relation(Session, TypeGenreRessource::Classe, a), EExceptionCreationImpossible);
    EXPECT_THROW(relation(0, TypeGenreRessource::Classe, a), EExceptionReferencementInvalide);
    EXPECT_THROW(relation(Session, TypeGenreRessource::Classe, 999),
                 EExceptionReferencementInvalide);
    // The empty class and group may not take part, also once the forbidden values are
    // declared again (as after every read of a base).
    const uint32_t classeVide = Base->XiClasse->NumeroClasseVide();
    const uint32_t groupeVide = Base->XiGroupe->NumeroGroupeVide();
    // A number of 0 would be refused as a missing reference, and the loop below would then prove
    // nothing about the forbidden values.
    ASSERT_NE(classeVide, 0u);
    ASSERT_NE(groupeVide, 0u);
    // The first round relies on the values declared when the base was built, the second on those
    // declared again at the end of the first. Declaring them twice must neither lift the ban nor
    // fail.
    for (int tour = 0; tour < 2; ++tour) {
        EXPECT_THROW(relation(autreSession, TypeGenreRessource::Classe, classeVide),
                     EExceptionReferencementInvalide);
        EXPECT_THROW(relation(autreSession, TypeGenreRessource::Groupe, groupeVide),
                     EExceptionReferencementInvalide);
        R.DeclarerValeursInterdites();
    }
}

TEST_F(TRelationsStageEssai, PeriodesDeNotation) {
    TXiRelationStagePeriodeNotation &R = *Base->XiRelationStagePeriodeNotation;
    const auto periode = [&](const QString &ALibelle) {
        TypePeriodeNotation r;
        Base->XiPeriodeNotation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiPeriodeNotation->Creer(r);
    };
    const uint32_t t1 = periode(u"T1"_s), t2 = periode(u"T2"_s);
    const uint32_t autre = NouveauStage(Session);
    // Linked to t2 before t1, against the order expected in the lists of this internship.
    const uint32_t deuxieme = R.Creer(TypeRelationStagePeriodeNotation{0, Stage, t2});
    const uint32_t premier = R.Creer(TypeRelationStagePeriodeNotation{0, Stage, t1});
    const uint32_t autreT2 = R.Creer(TypeRelationStagePeriodeNotation{0, autre, t2});

    EXPECT_EQ(R.NumeroRelationStagePeriode(Stage, t1), premier);
    EXPECT_EQ(R.NumeroRelationStagePeriode(autre, t1), 0u);
    // Seen from the period, the links come by internship: Stage, then autre.
    EXPECT_EQ(R.NumerosRelationsDePeriode(t2), (TCardinalDynArray{deuxieme, autreT2}));
    // The links follow the periods, not their creation: premier was created after deuxieme and
    // comes before it.
    EXPECT_EQ(R.NumerosRelationsDeStagePeriode(Stage), (TCardinalDynArray{premier, deuxieme}));
    // Gives the periods themselves, in the same order as the links above.
    EXPECT_EQ(R.PeriodesDeStage(Stage), (TCardinalDynArray{t1, t2}));

    EXPECT_THROW(R.Creer(TypeRelationStagePeriodeNotation{0, Stage, t1}),
                 EExceptionCreationImpossible);
    // The period is required: 0 is refused.
    EXPECT_THROW(R.Creer(TypeRelationStagePeriodeNotation{0, Stage, 0}),
                 EExceptionReferencementInvalide);
}

TEST_F(TRelationsStageEssai, ProfesseursDeStage) {
    TXiRelationStageProfesseur &R = *Base->XiRelationStageProfesseur;
    // AOrdre is the teacher's rank within the internship; the assessment text is the same for
    // every link.
    const auto relation = [&](uint32_t AStage, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                              int32_t AOrdre) {
        return R.Creer(TypeRelationStageProfesseur{0, AStage, AGenre, ANumero, AOrdre, u"Bien"_s});
    };
    // martin is created before durand but gets a later rank on Stage, so a list by rank can be
    // told from a list by creation.
    const uint32_t martin = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"A"_s));
    const uint32_t durand = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"B"_s));
    // Former teachers live in a table of their own, so a number means nothing without its kind,
    // and the lookups below take both.
    const uint32_t ancien =
        Base->XiProfesseurHistorique->Creer(TypeProfesseurHistorique{0, u"PIC"_s, u"Ana"_s, 0});
    const uint32_t autre = NouveauStage(Session);
    const uint32_t durandPremier = relation(Stage, GIA_Professeur, durand, 1);
    const uint32_t ancienSecond = relation(Stage, GIA_ProfesseurHistorique, ancien, 2);
    const uint32_t martinTroisieme = relation(Stage, GIA_Professeur, martin, 3);
    const uint32_t martinAutre = relation(autre, GIA_Professeur, martin, 1);

    EXPECT_EQ(R.NumeroRelationStageProfesseur(Stage, GIA_Professeur, martin), martinTroisieme);
    // martin is a current teacher, so his number finds no link under the other kind.
    EXPECT_EQ(R.NumeroRelationStageProfesseur(Stage, GIA_ProfesseurHistorique, martin), 0u);
    EXPECT_EQ(R.NumerosRelationsDeProfesseur(martin, GIA_Professeur),
              (TCardinalDynArray{martinTroisieme, martinAutre}));
    // The links come by rank: 1, 2, 3.
    EXPECT_EQ(R.NumerosRelationsDeStageProfesseur(Stage),
              (TCardinalDynArray{durandPremier, ancienSecond, martinTroisieme}));
    // Only current teachers are returned: ancien, at rank 2, is left out, and the other two keep
    // their rank order.
    EXPECT_EQ(R.ProfesseursDeStage(Stage), (TCardinalDynArray{durand, martin}));
    EXPECT_EQ(R.NumeroRelationProfesseurAOrdre(Stage, 2), ancienSecond);
    // No link has rank 4, hence 0.
    EXPECT_EQ(R.NumeroRelationProfesseurAOrdre(Stage, 4), 0u);
    EXPECT_EQ(R.AppreciationDeRelationProfesseur(durandPremier), u"Bien"_s);
    // An unknown link gives an empty text.
    EXPECT_TRUE(R.AppreciationDeRelationProfesseur(999).isEmpty());
    EXPECT_EQ(R.StagesDeProfesseur(martin, GIA_Professeur), (TCardinalDynArray{Stage, autre}));
    EXPECT_EQ(R.StagesDeProfesseur(ancien, GIA_ProfesseurHistorique), TCardinalDynArray{Stage});
    // The link of ancien exists only under the kind GIA_ProfesseurHistorique; the wrong kind gives
    // an empty list.
    EXPECT_TRUE(R.StagesDeProfesseur(ancien, GIA_Professeur).isEmpty());

    // Rank 5 is free, so the refusal comes from the teacher already linked to this internship:
    // changing the rank does not make a second link possible.
    EXPECT_THROW(relation(Stage, GIA_Professeur, martin, 5), EExceptionCreationImpossible);
    // An unknown teacher is refused just as a missing internship is on the next line.
    EXPECT_THROW(relation(Stage, GIA_Professeur, 999, 5), EExceptionReferencementInvalide);
    EXPECT_THROW(relation(0, GIA_Professeur, durand, 5), EExceptionReferencementInvalide);
}

TEST_F(TRelationsStageEssai, MaitresDeStage) {
    TXiRelationStageMaitreDeStage &R = *Base->XiRelationStageMaitreDeStage;
    // The arguments put the rank last, as the record does, after a fixed assessment text.
    const auto relation = [&](uint32_t AStage, uint32_t AMaitre, int32_t AOrdre) {
        return R.Creer(TypeRelationStageMaitreDeStage{0, AStage, AMaitre, u"Sérieux"_s, AOrdre});
    };
    // roux is created first but ranked second on Stage, which separates the two ways of listing
    // tutors below.
    const uint32_t roux = Maitre(u"Roux"_s), blanc = Maitre(u"Blanc"_s);
    const uint32_t autre = NouveauStage(Session);
    const uint32_t blancPremier = relation(Stage, blanc, 1);
    const uint32_t rouxSecond = relation(Stage, roux, 2);
    // Puts roux on a second internship, for the lookup by tutor below; the number of this link is
    // not needed.
    relation(autre, roux, 1);

    EXPECT_EQ(R.NumeroRelationStageMaitre(Stage, roux), rouxSecond);
    EXPECT_EQ(R.NumeroRelationStageMaitre(autre, blanc), 0u);
    // The links come by rank, 1 then 2.
    EXPECT_EQ(R.NumerosRelationsDeStageMaitre(Stage),
              (TCardinalDynArray{blancPremier, rouxSecond}));
    // This list does not follow the ranks: roux comes first although he is second. Use
    // MaitresDeStageParOrdre, checked next, where the rank matters.
    EXPECT_EQ(R.MaitresDeStageDeStage(Stage), (TCardinalDynArray{roux, blanc}));
    EXPECT_EQ(R.MaitresDeStageParOrdre(Stage), (TCardinalDynArray{blanc, roux}));
    // Seen from the tutor, both internships are returned whatever his rank in each.
    EXPECT_EQ(R.StagesDeMaitreDeStage(roux), (TCardinalDynArray{Stage, autre}));
    EXPECT_EQ(R.NumeroRelationMaitreAOrdre(Stage, 2), rouxSecond);
    // A rank that no tutor holds gives 0.
    EXPECT_EQ(R.NumeroRelationMaitreAOrdre(Stage, 3), 0u);

    // Rank 3 is free, but roux is already linked to this internship, and a pair is accepted once
    // whatever the rank.
    EXPECT_THROW(relation(Stage, roux, 3), EExceptionCreationImpossible);
    // The tutor is required: 0 is refused.
    EXPECT_THROW(relation(Stage, 0, 3), EExceptionReferencementInvalide);
}
