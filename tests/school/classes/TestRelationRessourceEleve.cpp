/*
 * Checks dated memberships that tie pupils to resources such as classes and class parts. The
 * fixture creates two classes and two pupils, and its helpers add memberships and parts starting
 * from table defaults. The tests then ask the same rows from several sides, by pupil, by resource,
 * by genre and by date range, and check which rows come back and in what order. They also cover
 * the unique key, broken references, reversed dates and the comparison of two parts' pupils.
 */
#include "school/classes/RelationRessourceEleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using enum TypeGenreRessource;

TDateTime Jour(int AAnnee, int AMois, int AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

struct TAppartenancesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationRessourceEleve &R = *Base->XiRelationRessourceEleve;
    uint32_t A = Base->CreerClasse(u"6A"_s);
    uint32_t B = Base->CreerClasse(u"6B"_s);
    uint32_t E1 = Base->CreerEleve(u"Durand"_s);
    uint32_t E2 = Base->CreerEleve(u"Martin"_s);
    // Leaving out AFin makes the membership open-ended.
    uint32_t Lier(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                  TDateTime AFin = DateInfinie) {
        TypeRelationRessourceEleve r;
        R.ValeursParDefautDe(r);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return R.Creer(r);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse p;
        Base->XiPartieDeClasse->ValeursParDefautDe(p);
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        p.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(p);
    }
};
} // namespace

TEST_F(TAppartenancesEssai, ParDefautEtUnicite) {
    TypeRelationRessourceEleve r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreRessource, Classe);
    EXPECT_EQ(r.DateDebut, 0.0);
    EXPECT_EQ(r.DateFin, DateInfinie);
    // This is 2 to the power 63, which a double holds exactly. Pinning the number catches a change
    // of the constant that the comparison above would miss.
    EXPECT_EQ(r.DateFin, 9223372036854775808.0);

    const uint32_t n = Lier(E1, Classe, A, Jour(2018, 9, 3), Jour(2019, 1, 31));
    // The lookup takes the end day, not the start day, since the end day is part of the key.
    EXPECT_EQ(R.NumeroRelation(Classe, A, E1, Jour(2019, 1, 31)), n);
    // One membership of a pupil in a resource per end day.
    EXPECT_THROW(Lier(E1, Classe, A, Jour(2018, 10, 1), Jour(2019, 1, 31)),
                 EExceptionCreationImpossible);
    // Same pupil and class, but the end is now DateInfinie instead of 31 January 2019, so the key
    // differs and the row is accepted.
    EXPECT_NO_THROW(Lier(E1, Classe, A, Jour(2019, 3, 1)));
    EXPECT_THROW(Lier(999, Classe, A, 0.0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(E1, Classe, 999, 0.0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(E1, Groupe, 0, 0.0), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiClasse->Supprimer(TCardinalDynArray{A}),
                 EExceptionReferencementArticleSurSuppression);
}

// Both bounds belong to a membership; one without end meets whatever ends on or after its
// start.
TEST_F(TAppartenancesEssai, RencontreDesDates) {
    // The first membership is closed, from 1 September 2018 to 31 August 2019; the second starts
    // on 1 February 2019 and has no end. The cases probe the bounds themselves and ranges that
    // stop or start one day outside them.
    const uint32_t annee = Lier(E1, Classe, A, Jour(2018, 9, 1), Jour(2019, 8, 31));
    const uint32_t ouverte = Lier(E2, Classe, A, Jour(2019, 2, 1));
    const struct {
        uint32_t relation;
        TDateTime debut, fin;
        bool rencontre;
    } cas[] = {
        {annee, Jour(2019, 8, 31), Jour(2019, 8, 31), true},
        {annee, Jour(2018, 9, 1), Jour(2018, 9, 1), true},
        {annee, Jour(2019, 9, 1), Jour(2019, 9, 30), false},
        {annee, Jour(2018, 8, 1), Jour(2018, 8, 31), false},
        {ouverte, Jour(2019, 2, 1), Jour(2019, 2, 1), true},
        {ouverte, Jour(2030, 1, 1), DateInfinie, true},
        {ouverte, 0.0, Jour(2019, 1, 31), false},
    };
    // Four queries must give the same answer for each case: by relation, by resource, by pupil and
    // resource, and by pupil for any class.
    for (const auto &c : cas) {
        EXPECT_EQ(R.RelationRencontreDates(c.relation, c.debut, c.fin), c.rencontre)
            << c.relation << " " << c.debut;
        EXPECT_EQ(R.RelationsDeRessourceEntreDates(Classe, A, c.debut, c.fin).contains(c.relation),
                  c.rencontre);
        // Each pupil holds a single class membership here, so the question about any class has the
        // same answer as the one about this relation.
        const uint32_t eleve = c.relation == annee ? E1 : E2;
        EXPECT_EQ(R.EleveEstDansRessourceEntreDates(eleve, Classe, A, c.debut, c.fin), c.rencontre);
        EXPECT_EQ(R.EleveAUneClasseEntreDates(eleve, c.debut, c.fin), c.rencontre);
    }
    // A missing relation meets nothing, not even the widest range.
    EXPECT_FALSE(R.RelationRencontreDates(999, 0.0, DateInfinie));
}

TEST_F(TAppartenancesEssai, ElevesEtRessources) {
    const uint32_t p = Partie(A, 0, u"G1"_s);
    // E1 is in A until 20 December, in B from 21 December to 6 January, then in A again from 7
    // January. E2 stays in A all year, and E1 also belongs to part p with no end.
    const uint32_t l1 = Lier(E1, Classe, A, Jour(2018, 9, 3), Jour(2018, 12, 20));
    const uint32_t l2 = Lier(E1, Classe, A, Jour(2019, 1, 7), Jour(2019, 7, 5));
    const uint32_t l3 = Lier(E1, Classe, B, Jour(2018, 12, 21), Jour(2019, 1, 6));
    const uint32_t l4 = Lier(E2, Classe, A, Jour(2018, 9, 3), Jour(2019, 7, 5));
    const uint32_t l5 = Lier(E1, PartieDivision, p, Jour(2018, 9, 3));

    // A pupil with two rows in the resource is listed once.
    EXPECT_EQ(R.ElevesDeRessource(A, Classe), TCardinalDynArray({E1, E2}));
    // The range is exactly E1's stay in B, which leaves only E2 in A.
    EXPECT_EQ(R.ElevesDeRessourceEntreDates(A, Classe, Jour(2018, 12, 21), Jour(2019, 1, 6)),
              TCardinalDynArray({E2}));
    // A appears once although both l1 and l2 lead to it.
    EXPECT_EQ(R.RessourcesDEleveEntreDates(Classe, E1, 0.0, DateInfinie),
              TCardinalDynArray({A, B}));
    EXPECT_EQ(R.RessourcesDEleveEntreDates(Classe, E1, Jour(2019, 1, 1), Jour(2019, 1, 1)),
              TCardinalDynArray({B}));
    EXPECT_EQ(R.RelationsDeRessource(A, Classe), TCardinalDynArray({l1, l2, l4}));
    EXPECT_EQ(R.RelationsDEleveEtRessource(E1, Classe, A), TCardinalDynArray({l1, l2}));
    EXPECT_EQ(R.RelationsDEleveDeGenre(Classe, E1), TCardinalDynArray({l1, l2, l3}));
    // The two days straddle the move: l1 ends on the first and l3 starts on the second, so both
    // are met.
    EXPECT_EQ(R.RelationsDEleveEntreDates(E1, Classe, Jour(2018, 12, 20), Jour(2018, 12, 21)),
              TCardinalDynArray({l1, l3}));
    EXPECT_EQ(R.RelationsDEleveDeGenreEntreDates(Classe, E1, Jour(2019, 2, 1), DateInfinie),
              TCardinalDynArray({l2}));
    EXPECT_EQ(R.RelationsDEleveEntreDatesTousGenres(E1, Jour(2019, 2, 1), Jour(2019, 2, 1)),
              TCardinalDynArray({l2, l5}));
    // Rows of class A come before those of B, so l4 precedes l3 though it was created after it.
    EXPECT_EQ(R.RelationsDeGenreEntreDates(Classe, Jour(2018, 12, 20), Jour(2018, 12, 21)),
              TCardinalDynArray({l1, l4, l3}));
    // l1 ends on 20 December, after the range starts, so it still counts; l3 falls within the
    // range but belongs to B.
    EXPECT_EQ(R.RelationsDEleveEtRessourceEntreDates(E1, Classe, A, Jour(2018, 12, 1), DateInfinie),
              TCardinalDynArray({l1, l2}));
    const TypeGenreRessource genres[] = {PartieDivision, Classe};
    // The expected pairs follow the order of the genres passed in. On 2 January the class is B,
    // through l3.
    EXPECT_EQ(R.RessourcesDEleveADate(E1, genres, Jour(2019, 1, 2)),
              QList<TypeGenreRessourceEtNumero>({{PartieDivision, p}, {Classe, B}}));
    // l5 points to a part created with partition number 0, and l4 to a class rather than a part.
    EXPECT_TRUE(R.EstRelationPartieGaev(l5) == false && !R.EstRelationPartieGenereeParEleve(l5));
    EXPECT_FALSE(R.EstRelationPartieGaev(l4));
}

TEST_F(TAppartenancesEssai, Incoherences) {
    // Creation accepts a start after the end; the row is only reported by the query for incoherent
    // relations.
    const uint32_t mauvaise = Lier(E1, Classe, A, Jour(2019, 2, 1), Jour(2019, 1, 1));
    Lier(E2, Classe, A, Jour(2019, 1, 1), Jour(2019, 2, 1));
    EXPECT_EQ(R.RelationsDeGenreIncoherentes(Classe), TCardinalDynArray({mauvaise}));
    EXPECT_TRUE(R.RelationsDeGenreIncoherentes(PartieDivision).isEmpty());
}

TEST_F(TAppartenancesEssai, PartiesOntMemesEleves) {
    const uint32_t p1 = Partie(A, 0, u"P1"_s);
    const uint32_t p2 = Partie(A, 0, u"P2"_s);
    const uint32_t E3 = Base->CreerEleve(u"Petit"_s);
    // Both parts get the same pupils with the same dates, which is what equality requires below.
    for (const uint32_t p : {p1, p2}) {
        Lier(E1, PartieDivision, p, Jour(2018, 9, 3));
        Lier(E2, PartieDivision, p, Jour(2018, 9, 3), Jour(2019, 1, 31));
    }
    EXPECT_TRUE(R.PartiesOntMemesEleves(p1, p2));
    const uint32_t plus = Lier(E3, PartieDivision, p2, Jour(2018, 9, 3));
    EXPECT_FALSE(R.PartiesOntMemesEleves(p1, p2));
    // Removing the extra pupil makes the parts equal again, so the last check depends on the date
    // change alone.
    R.Supprimer(TCardinalDynArray{plus});
    TypeRelationRessourceEleve r = *R.Get(R.NumeroRelation(PartieDivision, p2, E1, DateInfinie));
    // Moving one start by a single day is enough to make the parts differ: the dates are compared,
    // not just the pupils.
    r.DateDebut = Jour(2018, 9, 4);
    R.Modifier(R.NumeroRelation(PartieDivision, p2, E1, DateInfinie), r);
    EXPECT_FALSE(R.PartiesOntMemesEleves(p1, p2));
}
