/*
 * Checks a map that gives, for a relation between a course and a resource, the substitute taken in
 * each cycle, within a filter of cycles. CarteEssai builds the sample map; the tests query it by
 * domain, write across the filter, change a clone and compare the text produced. The text needs a
 * real base to describe the relation, while the other tests do with a null one.
 */
#include "calc/contrats/SubstitutionRessources.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

namespace {

// Both bounds belong to the domain: Cycles(1, 1) is cycle 1 alone.
TypeDomaine Cycles(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The filter holds cycles 1 to 10; relation 7 takes 12 on cycles 1 to 4, then 15 on 3 and 4.
TSubstitutionRessources CarteEssai(TBaseViVur *ABase, uint32_t ARelation = 7) {
    TSubstitutionRessources carte(ABase, Cycles(1, 10));
    carte.SetSubstitution(ARelation, Cycles(1, 4), 12);
    // Where two writes overlap the later one wins, so 12 remains on cycles 1 and 2 only.
    carte.SetSubstitution(ARelation, Cycles(3, 4), 15);
    return carte;
}

} // namespace

TEST(SubstitutionRessources, SubstitutionParCycle) {
    const TSubstitutionRessources carte = CarteEssai(nullptr);
    const struct {
        uint32_t Relation;
        TypeDomaine Domaine;
        // 0xFFFFFFFF is the answer when the cycles asked for disagree, as 1 to 4 do with 12 and
        // then 15. 0 means no substitute: cycles never set, an unknown relation or an empty
        // domain.
        uint32_t Attendu;
    } cas[] = {
        {7, Cycles(1, 2), 12},  {7, Cycles(3, 4), 15}, {7, Cycles(1, 4), 0xFFFFFFFFu},
        {7, Cycles(5, 10), 0},  {8, Cycles(1, 4), 0},  {7, TypeDomaine(), 0},
        {7, Cycles(11, 20), 0}, // outside the filter
    };
    for (const auto &c : cas)
        EXPECT_EQ(carte.GetSubstitution(c.Relation, c.Domaine), c.Attendu)
            << c.Relation << " " << c.Domaine.ToString().toStdString();
}

TEST(SubstitutionRessources, HorsDuFiltreRienNeChange) {
    TSubstitutionRessources carte(nullptr, Cycles(1, 10));
    carte.SetSubstitution(3, Cycles(20, 30), 9);
    // A write that misses the filter entirely does not even create an entry for the relation.
    EXPECT_EQ(carte.Nombre(), 0);
    EXPECT_FALSE(carte.Contient(3));
    // Within the filter only the cycles it holds change.
    carte.SetSubstitution(3, Cycles(8, 12), 9);
    EXPECT_EQ(carte.GetSubstitution(3, Cycles(8, 10)), 9u);
    // Of cycles 8 to 12 the filter keeps 8, 9 and 10; the relation's own vector shows that 11 was
    // not written.
    EXPECT_EQ(carte.Vecteur(3)->GetValeur(11), 0u);
}

TEST(SubstitutionRessources, LaCopieEstIndependante) {
    const TSubstitutionRessources source = CarteEssai(nullptr);
    TSubstitutionRessources copie = source.Cloner();
    // Changed in place: with a shared vector the source would read 99 on cycle 1 instead of 12.
    copie.Vecteur(7)->SetValeur(1, 99);
    copie.SetSubstitution(8, Cycles(1, 1), 5);
    EXPECT_EQ(source.GetSubstitution(7, Cycles(1, 1)), 12u);
    EXPECT_FALSE(source.Contient(8));
    EXPECT_EQ(copie.DomaineFiltre().Valeur, source.DomaineFiltre().Valeur);
}

TEST(SubstitutionRessources, TexteParSuiteDeCyclesSansLesRelationsDisparues) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeCours cours;
    base->XiCours->ValeursParDefautDe(cours);
    cours.Duree = 1;
    const uint32_t numeroCours = base->XiCours->Creer(cours);
    const uint32_t salle =
        base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    TypeRelationCoursRessource relation;
    base->XiRelationCoursRessource->ValeursParDefautDe(relation);
    relation.NumeroCours = numeroCours;
    relation.GenreRessource = TypeGenreRessource::Salle;
    relation.NumeroRessource = salle;
    const uint32_t numero = base->XiRelationCoursRessource->Creer(relation);

    TSubstitutionRessources carte = CarteEssai(base.get(), numero);
    carte.SetSubstitution(numero + 50, Cycles(1, 10), 3); // a relation that does not exist
    TSubstitutionRessources::TNommage nommage;
    nommage.NomRessource = [](TypeGenreRessource, uint32_t ANumero) {
        return QStringLiteral("R%1").arg(ANumero);
    };
    // %3 serves twice, as the room's number and inside the name that NomRessource makes from it.
    const QString debut = QStringLiteral("\n#%1 = Cours %2 ??? : #%3 (R%3) --> ")
                              .arg(numero)
                              .arg(numeroCours)
                              .arg(salle);
    // Each run of cycles with one substitute gives an entry. Cycles 5 to 10, which have none, and
    // the missing relation give nothing.
    EXPECT_EQ(carte.ToString(nommage), debut + QStringLiteral("#12 (R12) sur [1..2]") + debut +
                                           QStringLiteral("#15 (R15) sur [3..4]"));
    // One substitute over the whole filter is one entry.
    TSubstitutionRessources homogene(base.get(), Cycles(1, 10));
    homogene.SetSubstitution(numero, Cycles(1, 10), 4);
    EXPECT_EQ(homogene.ToString(nommage), debut + QStringLiteral("#4 (R4) sur [1..10]"));
    EXPECT_TRUE(TSubstitutionRessources(base.get(), Cycles(1, 10)).ToString().isEmpty());
}
