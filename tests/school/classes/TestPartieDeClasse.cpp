/*
 * Checks the table of class parts, the subdivisions of a class that may belong to a partition and
 * may be generated from a subject or a pupil. The fixture creates two classes, and its helpers
 * build partitions, subjects and parts on top of them, so a part's class, partition and generating
 * value exist before the part does. The tests cover the unique keys, the checks on the generating
 * value, the contents and order of the lists, and the yes-or-no questions about how a part was
 * generated. A reserved default part exists throughout but stays out of the counts and lists.
 */
#include "school/classes/PartieDeClasse.h"

#include "school/BaseEcoleEssai.h"

#include "core/systeme/Path.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Partition.h"
#include "school/cours/Matiere.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base comes first because the members after it are built from it: P refers to one of its tables,
// and A and B are classes created in it.
struct TPartiesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPartieDeClasse &P = *Base->XiPartieDeClasse;
    uint32_t A = Base->CreerClasse(u"6A"_s);
    uint32_t B = Base->CreerClasse(u"6B"_s);
    // The GAEV flag is set apart from the generation kind, so a caller wanting a GAEV partition
    // passes both.
    uint32_t Partition(uint32_t AClasse, const QString &ANom,
                       TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, bool AGaev = false) {
        TypePartition r;
        Base->XiPartition->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = ANom;
        r.GenerationAutomatique = AGenre;
        r.Gaev = AGaev;
        return Base->XiPartition->Creer(r);
    }
    // Builds the record without storing it. A partition of 0 puts the part directly in the class,
    // and AValeur is the subject or pupil number when the kind calls for one.
    TypePartieDeClasse Partie(uint32_t AClasse, uint32_t APartition, const QString &ANom,
                              TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun,
                              uint32_t AValeur = 0) const {
        TypePartieDeClasse r;
        P.ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        r.GenerationAutomatique = AGenre;
        r.ValeurGeneration = AValeur;
        return r;
    }
    uint32_t Creer(uint32_t AClasse, uint32_t APartition, const QString &ANom,
                   TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, uint32_t AValeur = 0) {
        return P.Creer(Partie(AClasse, APartition, ANom, AGenre, AValeur));
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
};
} // namespace

TEST_F(TPartiesEssai, ArticleParDefaut) {
    const uint32_t defaut = P.NumeroPartieParDefaut();
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(P.NombreParties(), 0);
    // The predicate accepts any number, so an empty result shows that the reserved part is skipped
    // before or regardless of the filter.
    EXPECT_TRUE(P.PartiesVerifiant([](uint32_t) { return true; }).isEmpty());
    EXPECT_TRUE(P.PartiesDeLaClasse(Base->XiClasse->NumeroClasseVide()).isEmpty());
    const uint32_t a = Creer(A, 0, u"A1"_s);
    EXPECT_EQ(P.NombreParties(), 1);
    EXPECT_EQ(P.PartiesVerifiant([](uint32_t) { return true; }), TCardinalDynArray({a}));

    TypePartieDeClasse r;
    P.ValeursParDefautDe(r);
    // The default class is 0, which creation refuses, so a caller has to fill in this field.
    EXPECT_EQ(r.NumeroClasse, 0u);
    EXPECT_EQ(r.GenerationAutomatique, GAPAucun);
    EXPECT_EQ(r.Fantomitude, fPartieNonFantome);
    // A part must name a live class.
    for (const uint32_t classe : {0u, 999u}) {
        r.NumeroClasse = classe;
        EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide) << classe;
    }
}

// Names are unique in a partition except between per-pupil parts; a pupil has at most one
// part in a class.
TEST_F(TPartiesEssai, Unicites) {
    const uint32_t moities = Partition(A, u"Moitiés"_s, GAPDedoublement);
    const uint32_t eleves = Partition(A, u"Élèves"_s, GAPEleve);
    const uint32_t options = Partition(A, u"Options"_s, GAPMatiere);
    const uint32_t e1 = Base->CreerEleve(u"Durand"_s);
    const uint32_t e2 = Base->CreerEleve(u"Martin"_s);
    const uint32_t m = Matiere(u"LAT"_s);

    const uint32_t g1 = Creer(A, moities, u"G1"_s, GAPDedoublement);
    // Same partition and same name: refused, since these parts are not generated per pupil.
    EXPECT_THROW(Creer(A, moities, u"G1"_s, GAPDedoublement), EExceptionCreationImpossible);
    const uint32_t p1 = Creer(A, eleves, u"Même"_s, GAPEleve, e1);
    // The same name is accepted in this partition because both parts stand for pupils, and for
    // different ones.
    const uint32_t p2 = Creer(A, eleves, u"Même"_s, GAPEleve, e2);
    // The name is free, but e1 already has a part in class A.
    EXPECT_THROW(Creer(A, eleves, u"Autre"_s, GAPEleve, e1), EExceptionCreationImpossible);
    const uint32_t o1 = Creer(A, options, u"Latin 1"_s, GAPMatiere, m);
    // Unlike a pupil, a subject may generate several parts in one class.
    const uint32_t o2 = Creer(A, options, u"Latin 2"_s, GAPMatiere, m);
    // The same pupil in another class is another key.
    const uint32_t eleveB = Partition(B, u"Élèves"_s, GAPEleve);
    const uint32_t pb = Creer(B, eleveB, u"Durand"_s, GAPEleve, e1);

    EXPECT_EQ(P.PartieEleveDeLaClasse(A, e1), p1);
    EXPECT_EQ(P.PartieEleveDeLaClasse(B, e2), 0u);
    EXPECT_EQ(P.PartieGenereeDeLaClasse(A, GAPEleve, e2), p2);
    // Two parts carry this subject in A, and this lookup gives 0 instead of choosing one. The list
    // on the next line is the way to get them both.
    EXPECT_EQ(P.PartieGenereeDeLaClasse(A, GAPMatiere, m), 0u);
    EXPECT_EQ(P.PartiesGenereesPar(m, GAPMatiere), TCardinalDynArray({o1, o2}));
    // The search by value spans classes, so it finds this pupil's parts in A and in B.
    EXPECT_EQ(P.PartiesGenereesPar(e1, GAPEleve), TCardinalDynArray({p1, pb}));
    EXPECT_EQ(P.GetNumeroEleve(p2), e2);
    // The value stored in o1 is a subject number, so it must not come back as a pupil.
    EXPECT_EQ(P.GetNumeroEleve(o1), 0u);
    EXPECT_EQ(P.GetGeneration(o1), std::make_pair(GAPMatiere, m));
    EXPECT_EQ(P.GetGeneration(999), std::make_pair(GAPAucun, 0u));
    EXPECT_EQ(P.PartiesEleveDeLaClasse(A), TCardinalDynArray({p1, p2}));
    EXPECT_TRUE(P.PartiesEleveDeLaClasse(Base->CreerClasse(u"6C"_s)).isEmpty());
    EXPECT_EQ(P.PartieDeLaPartitionParNom(moities, u"G1"_s), g1);
    EXPECT_EQ(P.PartieDeLaPartitionParNom(moities, u"g2"_s), 0u);
    // Within a partition, a shared value does return a part: o1, not o2.
    EXPECT_EQ(P.PartieDeLaPartitionDeValeur(options, m), o1);
    const uint32_t liste[] = {p1, p2};
    EXPECT_TRUE(P.SontToutesGenereesParEleve(liste));
    const uint32_t melange[] = {p1, g1};
    EXPECT_FALSE(P.SontToutesGenereesParEleve(melange));
    // An empty list gives false, so a caller cannot take true for granted when there is nothing to
    // check.
    EXPECT_FALSE(P.SontToutesGenereesParEleve({}));
}

// The value of a generation refers to a subject or a pupil; other kinds name no table.
TEST_F(TPartiesEssai, ValeurParGenre) {
    const uint32_t eleves = Partition(A, u"Élèves"_s, GAPEleve);
    const uint32_t m = Matiere(u"ESP"_s);
    EXPECT_THROW(Creer(A, 0, u"X"_s, GAPEleve, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(A, 0, u"X"_s, GAPMatiere, 999), EExceptionReferencementInvalide);
    // Zero does not mean "no subject" here: a part of this kind needs a real one.
    EXPECT_THROW(Creer(A, 0, u"X"_s, GAPMatiere, 0), EExceptionReferencementInvalide);
    EXPECT_NO_THROW(Creer(A, 0, u"S"_s, GAPMatiere, m));
    // This kind refers to no table, so 12345 is stored without a check.
    EXPECT_NO_THROW(Creer(A, 0, u"Q"_s, GAPAutre, 12345));
    const uint32_t e = Base->CreerEleve(u"Petit"_s);
    Creer(A, eleves, u"Petit"_s, GAPEleve, e);
    // The generating value counts as a reference, so a pupil who still has a part cannot be
    // deleted.
    EXPECT_THROW(Base->XiEleve->Supprimer(TCardinalDynArray{e}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPartiesEssai, ListesEtGenres) {
    const uint32_t moities = Partition(A, u"Moitiés"_s, GAPDedoublement);
    const uint32_t gaev = Partition(A, u"Soutien"_s, GADorvaneGAEV, true);
    const uint32_t gaevB = Partition(B, u"Soutien"_s, GADorvaneGAEV, true);
    // G2 is created before G1 so that creation order and name order give different lists.
    const uint32_t g2 = Creer(A, moities, u"G2"_s, GAPDedoublement);
    const uint32_t g1 = Creer(A, moities, u"G1"_s, GAPDedoublement);
    const uint32_t s1 = Creer(A, gaev, u"S1"_s, GADorvaneGAEV);
    const uint32_t libre = Creer(A, 0, u"Libre"_s);
    const uint32_t sb = Creer(B, gaevB, u"S1"_s, GADorvaneGAEV);
    const uint32_t sconet = Creer(B, 0, u"Sconet"_s, GAPSconet);

    // Parts without a partition come first, then those of each partition; inside the first
    // partition creation order holds, so g2 precedes g1.
    EXPECT_EQ(P.PartiesDeLaClasse(A), TCardinalDynArray({libre, g2, g1, s1}));
    EXPECT_EQ(P.NombrePartiesDeLaClasse(A), 4);
    // Leaving out one partition keeps the parts that have none.
    EXPECT_EQ(P.PartiesDeLaClasseHorsPartition(A, moities), TCardinalDynArray({libre, s1}));
    // Within a single partition the list is sorted by name, hence g1 before g2.
    EXPECT_EQ(P.PartiesDeLaPartition(moities), TCardinalDynArray({g1, g2}));
    EXPECT_EQ(P.PartiesGaevDeLaClasse(A), TCardinalDynArray({s1}));
    EXPECT_EQ(P.PartiesDesPartitionsGaev(), TCardinalDynArray({s1, sb}));
    EXPECT_EQ(P.AutresPartiesDeLaPartition(g1), TCardinalDynArray({g2}));
    // Having no partition is not a shared partition: such a part has no siblings.
    EXPECT_TRUE(P.AutresPartiesDeLaPartition(libre).isEmpty());
    EXPECT_TRUE(P.EstAutrePartieDeLaPartition(g2, g1));
    EXPECT_FALSE(P.EstAutrePartieDeLaPartition(g2, s1));
    // This list follows creation order, so libre comes last, unlike in the list for the class.
    EXPECT_EQ(P.AutresPartiesDeLaClasse(g1), TCardinalDynArray({g2, s1, libre}));
    EXPECT_TRUE(P.AutresPartiesDeLaClasse(999).isEmpty());
    const uint32_t classes[] = {B, A, B};
    // B is given twice but its parts appear once, and the order is that of creation, not of the
    // classes passed in.
    EXPECT_EQ(P.PartiesDesClasses(classes), TCardinalDynArray({g2, g1, s1, libre, sb, sconet}));
    const uint32_t parties[] = {sb, g1, 999, s1};
    // The unknown part 999 contributes class 0. A appears once for g1 and s1, and the result is
    // sorted although sb of class B was given first.
    EXPECT_EQ(P.ClassesDesParties(parties), TCardinalDynArray({0, A, B}));
    EXPECT_TRUE(P.EstDePartitionGaev(s1));
    EXPECT_FALSE(P.EstDePartitionGaev(g1));
    EXPECT_FALSE(P.EstDePartitionGaev(999));
    EXPECT_TRUE(P.EstGenereeParDorvane(s1));
    EXPECT_FALSE(P.EstGenereeParDorvane(g1));
    EXPECT_EQ(P.PartiesVerifiant([&](uint32_t n) { return P.GetNumeroClasse(n) == B; }),
              TCardinalDynArray({sb, sconet}));

    // A class resource is its own class, a part leads to the class it belongs to, and an unknown
    // part gives 0.
    EXPECT_EQ(P.ClasseDeRessourceEleves(TypeGenreRessource::Classe, B), B);
    EXPECT_EQ(P.ClasseDeRessourceEleves(TypeGenreRessource::PartieDivision, sb), B);
    EXPECT_EQ(P.ClasseDeRessourceEleves(TypeGenreRessource::PartieDivision, 999), 0u);
    // A group is not tied to one class, so the call throws. The try block is there to check the
    // message as well, and the failure line is reached if nothing was thrown.
    try {
        P.ClasseDeRessourceEleves(TypeGenreRessource::Groupe, 1);
        ADD_FAILURE();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), u"Ressource élèves attendue"_s);
    }
}

TEST_F(TPartiesEssai, GenerationAutomatique) {
    // Walks the kinds by their numeric value, both ends included, so a kind placed between them is
    // tested too.
    for (int genre = GAPAucun; genre <= GAPEleve; ++genre) {
        const auto g = TypeGenreGenerationAutomatiquePartie(genre);
        // A value of 1 is enough for kinds that refer to no table; the subject and pupil kinds
        // need a row that exists, or creation would throw.
        uint32_t valeur = 1;
        if (g == GAPMatiere) valeur = Matiere(u"M"_s);
        if (g == GAPEleve) valeur = Base->CreerEleve(u"Leroy"_s);
        const uint32_t p = Creer(A, 0, QString::number(genre), g, valeur);
        // Two kinds do not count as automatic: none at all, and Sconet.
        EXPECT_EQ(P.EstGenereeAutomatiquement(p), g != GAPAucun && g != GAPSconet) << genre;
        EXPECT_EQ(P.EstGenereeParEleve(p), g == GAPEleve) << genre;
    }
    // An unknown part is treated as not generated.
    EXPECT_FALSE(P.EstGenereeAutomatiquement(999));
    EXPECT_EQ(P.GetGenerationAutomatique(999), GAPAucun);
}
