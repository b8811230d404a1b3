/*
 * Fills a small school base with national and local structures and checks what the query object
 * answers about headcounts, teachers' civilities, establishments, group matching and attachment
 * classes. Rows go in through the base's Xi tables, directly or through small helpers, and the
 * queries read that same base, so every row must exist before the query that depends on it.
 * Expected lists are compared element by element, in order. Where an answer depends on the current
 * day, a test clock sets it first.
 */
#include "school/requetes/RequetesStructuresGEP.h"

#include "school/HorlogeEssai.h"
#include "school/etablissement/EtablissementsEssai.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "core/socle/Exceptions.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/MEFGEP.h"
#include "school/eleves/MEFStat4GEP.h"
#include "school/eleves/RelationGroupeEleveGEP.h"
#include "school/enseignements/RelationDivisionMEFGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/personnels/RelationProfesseurGEPDisciplineGEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base must stay the first member: Gep, Q and Liens are initialised from it in declaration order.
// GoogleTest builds a new fixture for each test, so no row passes from one test to the next.
struct TRequetesStructuresGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TStructuresGEPEssai Gep{*Base};
    const TRequetesStructuresGEP &Q = *Base->RequetesStructuresGEP;
    TXiRelationGroupeDivisionGEP &Liens = *Base->XiRelationGroupeDivisionGEP;

    // AGroupe is the containing side of the link: the class division with tgr_ClassePartie, the
    // group with tgr_GroupeComposante. ADivision is the part in both uses.
    uint32_t Lier(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
        return Liens.Creer(TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision});
    }
    // Ties a local class to a national division by copying the created row, setting its division
    // number and writing it back. Nothing here stops two classes from taking the same division,
    // which the group matching test relies on.
    uint32_t ClasseDeDivision(const QString &ANom, uint32_t ADivision) {
        const uint32_t c = Base->CreerClasse(ANom);
        TypeClasse r = *Base->XiClasse->Get(c);
        r.NumeroDivisionGEP = ADivision;
        Base->XiClasse->Modifier(c, r);
        return c;
    }
    // An empty list gives a group without any component, which is a case of its own in the tests
    // below.
    uint32_t GroupeLocal(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        // The counter keeps names distinct within a test: G1, then G2.
        g.NomTav = g.NomDorvane = u"G"_s + QString::number(++FGroupes);
        const uint32_t n = Base->XiGroupe->Creer(g);
        // The relation row takes the component's number before its kind, the reverse of the order
        // in TypeGenreRessourceEtNumero.
        for (const TypeGenreRessourceEtNumero &c : AComposantes)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c.Numero, c.Genre});
        return n;
    }

private:
    int FGroupes = 0;
};
} // namespace

// Only a part has a headcount: its own, else its pupils in the group still present today.
TEST_F(TRequetesStructuresGEPEssai, EffectifsEtElevesDesParties) {
    // The clock stands at the middle of day 45000, so a pupil leaving at 45000.2 has already left
    // by the hour but not by the day.
    THorlogeEssai horloge(45000.5);
    const uint32_t classe = Gep.Division(u"3A"_s, false, 30);
    const uint32_t partie = Gep.Division(u"3A1"_s, true),
                   comptee = Gep.Division(u"3A2"_s, true, 12);
    // Only partie is linked to its class. The part comptee needs no link, because its own
    // headcount answers for it.
    Lier(tgr_ClassePartie, classe, partie);
    const uint32_t groupe = Gep.Groupe(u"LATIN"_s);
    const uint32_t reste = Gep.Eleve(u"Alba"_s, classe),
                   aujourdhui = Gep.Eleve(u"Brun"_s, classe, 45000.2);
    const uint32_t parti = Gep.Eleve(u"Cruz"_s, classe, 44999.9);
    const uint32_t ailleurs = Gep.Eleve(u"Diaz"_s, Gep.Division(u"3B"_s));
    // All four pupils join the group, so it is the query that must drop Cruz, gone the day before
    // at 44999.9, and Diaz, who is in another class.
    for (const uint32_t e : {reste, aujourdhui, parti, ailleurs})
        Base->XiRelationGroupeEleveGEP->Creer(TypeRelationGroupeEleveGEP{0, e, groupe});

    EXPECT_EQ(Q.ElevesGEPDePartieDivision(partie, groupe), (TCardinalDynArray{reste, aujourdhui}));
    // The part has no headcount of its own, so the two pupils listed just above are counted.
    EXPECT_EQ(Q.EffectifDivisionGEP(partie, groupe), 2);
    // Without a group there are no pupils to count, and the result is 0.
    EXPECT_EQ(Q.EffectifDivisionGEP(partie, 0), 0);
    EXPECT_EQ(Q.EffectifDivisionGEP(comptee, groupe), 12);
    EXPECT_EQ(Q.EffectifDivisionGEP(classe, groupe), 0); // not a part, whatever its headcount
    EXPECT_TRUE(Q.ElevesGEPDePartieDivision(classe, groupe).isEmpty());
    // An unknown division number gives 0 and no exception.
    EXPECT_EQ(Q.EffectifDivisionGEP(999, groupe), 0);
}

// The sex code chooses the predefined civility: 0 gives none, 1 and 2 have their own, and both 3
// and the out-of-range 7 end on Mademoiselle.
TEST_F(TRequetesStructuresGEPEssai, CivilitesDesProfesseurs) {
    const TXiCivilite &c = *Base->XiCivilite;
    const struct {
        uint32_t Sexe, Attendu;
    } cas[] = {{0, 0},
               {1, c.CivilitePredefinie(OCC_Pre_Monsieur)},
               {2, c.CivilitePredefinie(OCC_Pre_Madame)},
               {3, c.CivilitePredefinie(OCC_Pre_Mademoiselle)},
               {7, c.CivilitePredefinie(OCC_Pre_Mademoiselle)}};
    for (const auto &k : cas)
        EXPECT_EQ(
            Q.CiviliteDeProfesseurGEP(Gep.Professeur(u"P"_s + QString::number(k.Sexe), k.Sexe)),
            k.Attendu)
            << k.Sexe;
    // An unknown teacher gives 0, the same answer as a teacher whose sex code is 0.
    EXPECT_EQ(Q.CiviliteDeProfesseurGEP(999), 0u);
}

// What belongs to one establishment: every division of a module, every teacher of a discipline.
TEST_F(TRequetesStructuresGEPEssai, ParEtablissement) {
    const uint32_t principal = Gep.Etablissement(),
                   secondaire = CreerEtablissementBaseSecondaire(*Base);
    const uint32_t ici = Gep.Division(u"3A"_s), labas = Gep.Division(u"3B"_s, false, 0, secondaire);
    const auto code = [&](const QString &ACode) {
        return Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, ACode, false});
    };
    // One code for each situation: codeIci has a single module, of the main establishment;
    // codeMixte has two modules, one of them used elsewhere; codeVide has none.
    const uint32_t codeIci = code(u"2111"_s), codeMixte = code(u"2112"_s),
                   codeVide = code(u"2113"_s);
    const auto mef = [&](const QString &AFormation, uint32_t ACode) {
        TypeMEFGEP r{};
        r.Formation = AFormation;
        r.NumeroMEFStat4 = ACode;
        return Base->XiMEFGEP->Creer(r);
    };
    // mSans is never linked to a division, so no division can exclude it and it is expected in
    // both establishments.
    const uint32_t mIci = mef(u"3EME"_s, codeIci), mSans = mef(u"3EME B"_s, codeMixte),
                   mAilleurs = mef(u"3EME C"_s, codeMixte);
    Base->XiRelationDivisionMEFGEP->Creer(TypeRelationDivisionMEFGEP{0, ici, mIci});
    Base->XiRelationDivisionMEFGEP->Creer(TypeRelationDivisionMEFGEP{0, labas, mAilleurs});
    EXPECT_EQ(Q.MEFGEPDeEtablissement(principal), (TCardinalDynArray{mIci, mSans}));
    // codeMixte drops out because its module mAilleurs is not in the main establishment's list,
    // while codeVide stays since it has no module to contradict it.
    EXPECT_EQ(Q.MEFStat4GEPDeEtablissement(principal), (TCardinalDynArray{codeIci, codeVide}));
    EXPECT_EQ(Q.MEFGEPDeEtablissement(secondaire), (TCardinalDynArray{mSans, mAilleurs}));

    const uint32_t dIci = Gep.Discipline(u"L1"_s), dMixte = Gep.Discipline(u"L2"_s),
                   dVide = Gep.Discipline(u"L3"_s);
    const uint32_t pIci = Gep.Professeur(u"P1"_s), pLabas = Gep.Professeur(u"P2"_s, 1, secondaire);
    TXiRelationProfesseurGEPDisciplineGEP &apports = *Base->XiRelationProfesseurGEPDisciplineGEP;
    apports.Creer(TypeRelationProfesseurGEPDisciplineGEP{pIci, dIci, {}});
    apports.Creer(TypeRelationProfesseurGEPDisciplineGEP{pIci, dMixte, {}});
    apports.Creer(TypeRelationProfesseurGEPDisciplineGEP{pLabas, dMixte, {}});
    // dMixte has a teacher in each establishment and is left out; dVide has no teacher at all and
    // is kept.
    EXPECT_EQ(Q.DisciplinesGEPDeEtablissement(principal), (TCardinalDynArray{dIci, dVide}));
}

// A local group matches a national group when its components' national divisions are the
// class divisions of the national group's components, no more, no less.
TEST_F(TRequetesStructuresGEPEssai, CorrespondanceDesGroupes) {
    const uint32_t a = Gep.Division(u"3A"_s), b = Gep.Division(u"3B"_s);
    const uint32_t a1 = Gep.Division(u"3A1"_s, true), b1 = Gep.Division(u"3B1"_s, true);
    // These links are what leads from a part to its class division: a1 to a, and b1 to b.
    Lier(tgr_ClassePartie, a, a1);
    Lier(tgr_ClassePartie, b, b1);
    const uint32_t deuxClasses = Gep.Groupe(u"LATIN"_s), uneClasse = Gep.Groupe(u"GREC"_s);
    Lier(tgr_GroupeComposante, deuxClasses, a1);
    Lier(tgr_GroupeComposante, deuxClasses, b1);
    Lier(tgr_GroupeComposante, uneClasse, a1);
    // The local group is made of whole classes and the national ones of parts, so the two can only
    // be compared at the level of the class divisions a and b.
    const uint32_t classeA = ClasseDeDivision(u"3A"_s, a), classeB = ClasseDeDivision(u"3B"_s, b);
    const uint32_t local =
        GroupeLocal({{TypeGenreRessource::Classe, classeA}, {TypeGenreRessource::Classe, classeB}});

    // Filled beforehand to show that the call empties the dictionary before answering.
    TypeCorrespondancePartiesGEP parties{{7, 7}};
    EXPECT_TRUE(Q.CorrespondanceGroupeGEP(local, deuxClasses, parties));
    EXPECT_TRUE(parties.empty()); // classes, not parts
    EXPECT_TRUE(Q.GroupeCorrespondAGroupeGEP(local, deuxClasses));
    // The local group gives {a, b} and the national one only {a}: one division too many is enough
    // to refuse.
    EXPECT_FALSE(Q.GroupeCorrespondAGroupeGEP(local, uneClasse));
    EXPECT_TRUE(Q.GroupeCorrespondAGroupeGEP(GroupeLocal({{TypeGenreRessource::Classe, classeA}}),
                                             uneClasse));
    // A class without national division matches nothing.
    EXPECT_FALSE(Q.GroupeCorrespondAGroupeGEP(
        GroupeLocal({{TypeGenreRessource::Classe, Base->CreerClasse(u"3C"_s)}}), uneClasse));

    bool unique = false;
    EXPECT_EQ(Q.ClassesDeGroupeGEP(deuxClasses, unique), (TCardinalDynArray{classeA, classeB}));
    EXPECT_TRUE(unique);
    // Two local classes now claim division a. Neither is returned, the flag turns false, and
    // division b still gives its class.
    ClasseDeDivision(u"3A bis"_s, a);
    EXPECT_EQ(Q.ClassesDeGroupeGEP(deuxClasses, unique), TCardinalDynArray{classeB});
    EXPECT_FALSE(unique);
}

// A component that is neither a class nor a part and whose pupils give no division.
TEST_F(TRequetesStructuresGEPEssai, ComposanteSansEleves) {
    const uint32_t autre = GroupeLocal({});
    const uint32_t local = GroupeLocal({{TypeGenreRessource::Groupe, autre}});
    TypeCorrespondancePartiesGEP parties;
    // A try block is used so that the message can be compared as well as the exception type.
    try {
        Q.CorrespondanceGroupeGEP(local, Gep.Groupe(u"LATIN"_s), parties);
        ADD_FAILURE() << "aucune erreur";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Ressource élèves attendue"_s);
    }
}

// Attachment classes are counted only for a class without national division.
TEST_F(TRequetesStructuresGEPEssai, ClasseAvecDivisionSansRattachement) {
    const uint32_t classe = ClasseDeDivision(u"3A"_s, Gep.Division(u"3A"_s));
    // The entry {1, 1} must disappear even though nothing is counted.
    TypeDictionnaireClassesRattachement compte{{1, 1}};
    Q.CompterClassesRattachement(TypeGenreRessource::Classe, classe, 0, compte);
    EXPECT_TRUE(compte.empty());
    EXPECT_TRUE(Q.ClassesRattachementDeClasse(classe, 0).isEmpty());
    EXPECT_TRUE(Q.DivisionsGEPDeClasse(classe, 0).isEmpty());
    // A room has no attachment classes, so it adds nothing to the dictionary.
    Q.CompterClassesRattachement(TypeGenreRessource::Salle, 1, 0, compte);
    EXPECT_TRUE(compte.empty());
}

namespace {
// The pupils' small school (6A and 6B over three September weeks of 2018), on 12 September.
struct TRattachementsEssai : TElevesEssai {
    // A member, so that the date holds for the whole test and not just during construction.
    THorlogeEssai Horloge{J(2018, 9, 12) + 0.5};

    void Rattacher(uint32_t AEleve, uint32_t AClasse) {
        Base->XiRelationEleveClasseRattachement->Creer(
            TypeRelationEleveClasseRattachement{0, AEleve, AClasse, Debut, Fin});
    }
};
} // namespace

// The pupils of a class without national division, made of its pupils, counted by the class
// they are attached to, of the class's establishment unless another is asked.
TEST_F(TRattachementsEssai, ClassesDeRattachementComptees) {
    const TRequetesStructuresGEP &Q = *Base->RequetesStructuresGEP;
    const uint32_t origineA = Base->CreerClasse(u"5A"_s), origineB = Base->CreerClasse(u"5B"_s);
    // Only 5B receives a national division, which later separates the list of attachment classes
    // from the list of divisions.
    TypeClasse b = *Base->XiClasse->Get(origineB);
    TStructuresGEPEssai gep{*Base};
    b.NumeroDivisionGEP = gep.Division(u"5B"_s);
    Base->XiClasse->Modifier(origineB, b);
    Rattacher(Anne, origineA);
    Rattacher(Bruno, origineB); // in 6B on the day, not counted for 6A
    Rattacher(David, origineA);
    TypeDictionnaireClassesRattachement compte;
    Q.CompterClassesRattachement(TypeGenreRessource::Classe, A, 0, compte);
    EXPECT_TRUE(compte.empty()); // 6A's partitions are not made of its pupils

    // From here the class counts as made of its pupils. Two pupils are attached to 5A but its
    // count is 1, since an attachment matters only for a pupil counted in 6A.
    CreerPartition(A, GAPEleve);
    Q.CompterClassesRattachement(TypeGenreRessource::Classe, A, 0, compte);
    EXPECT_EQ(compte, (TypeDictionnaireClassesRattachement{{origineA, 1}}));
    Rattacher(Emma, origineB);
    Dans(Emma, A, A1, Debut, Fin);
    // The dictionary still holds the previous answer, and 5A stays at 1 where adding to it would
    // give 2: each call starts afresh.
    Q.CompterClassesRattachement(TypeGenreRessource::Classe, A, 0, compte);
    EXPECT_EQ(compte, (TypeDictionnaireClassesRattachement{{origineA, 1}, {origineB, 1}}));
    EXPECT_EQ(Q.ClassesRattachementDeClasse(A, 0), (TCardinalDynArray{origineA, origineB}));
    // 5A is an attachment class without national division, so only the division of 5B comes back.
    EXPECT_EQ(Q.DivisionsGEPDeClasse(A, 0), TCardinalDynArray{b.NumeroDivisionGEP});
    EXPECT_EQ(Q.ClassesRattachementDeRessource(TypeGenreRessource::PartieDivision, A1, 0),
              (TCardinalDynArray{origineA, origineB}));
    EXPECT_TRUE(
        Q.ClassesRattachementDeClasse(A, CreerEtablissementBaseSecondaire(*Base)).isEmpty());
}
