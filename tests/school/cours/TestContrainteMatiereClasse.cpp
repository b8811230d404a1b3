/*
 * Checks the constraints between two subjects of a class: which kinds exclude each other, how the
 * kinds are labelled, and how constraint rows are stored and searched. The first two tests need no
 * base, as they call free functions and constants. The others create classes and subjects, then
 * constraints that refer to them by number. A row is identified by class, first subject, second
 * subject and kind, so the order of the subjects matters, and only some kinds treat the swapped
 * pair as its counterpart.
 */
#include "school/cours/ContrainteMatiereClasse.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The relation is symmetric among real kinds but not for Rien: MemeJournee against Rien is
// exclusive, while Rien against MemeJournee is not. Callers must therefore mind the order of the
// arguments when one may be Rien.
TEST(IncompatibiliteMatiereClasse, Exclusives) {
    const struct {
        TypeIncompatibiliteMatiereClasse A, B;
        bool Exclusives;
    } cas[] = {
        {MemeDemiJournee, MaxHJournee, false},
        {MaxHDemiJournee, MaxHJournee, false},
        {MemeJournee, MaxHJournee, true},
        {MemeDemiJournee, MemeJournee, true},
        {OrdreHebdo, MemeJournee, false},
        {SuccessionImposee, EcartDj, true},
        {EcartDj, SuccessionImposee, true},
        {OrdreHebdo, SuccessionImposee, true},
        {SuccessionImposee, MemeJournee, false},
        {SuccessionInterdite, MaxHDemiJournee, false},
        {SuccessionInterdite, MemeJournee, true},
        {MaxHJournee, SuccessionInterdite, false},
        {MemeJournee, Rien, true},
        {Rien, MemeJournee, false},
        {MemeJournee, MemeJournee, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(IncompatibilitesExclusives(c.A, c.B), c.Exclusives)
            << int(c.A) << "," << int(c.B);

    // Symmetric for every pair of kinds other than Rien; exactly the listed pairs coexist.
    int coexistantes = 0;
    // The loops rely on the enumeration running without gaps from MemeDemiJournee up to Rien,
    // which must stay last.
    for (int a = MemeDemiJournee; a < Rien; ++a)
        for (int b = MemeDemiJournee; b < Rien; ++b) {
            const auto A = TypeIncompatibiliteMatiereClasse(a),
                       B = TypeIncompatibiliteMatiereClasse(b);
            EXPECT_EQ(IncompatibilitesExclusives(A, B), IncompatibilitesExclusives(B, A))
                << a << "," << b;
            // Requiring a < b counts each pair once and leaves out a kind paired with itself. The
            // 4 pairs without OrdreHebdo or SuccessionImposee are in the table above: MaxHJournee
            // with MemeDemiJournee, MaxHDemiJournee and SuccessionInterdite, then
            // SuccessionInterdite with MaxHDemiJournee.
            if (a < b && !IncompatibilitesExclusives(A, B)) ++coexistantes;
        }
    // OrdreHebdo with 7 kinds, SuccessionImposee with 5, and 4 pairs among the others.
    EXPECT_EQ(coexistantes, 7 + 5 + 4);
}

TEST(IncompatibiliteMatiereClasse, EnsemblesEtLibelles) {
    // Pins the storage size of the set, so that adding kinds until it needs more than two bytes is
    // noticed here.
    EXPECT_EQ(sizeof(TypeIncompatibilitesMatiereClasse), 2u);
    EXPECT_TRUE(IncompatibilitesOrientees.Contient(SuccessionInterdite));
    EXPECT_TRUE(IncompatibilitesOrientees.Contient(OrdreHebdo));
    EXPECT_FALSE(IncompatibilitesOrientees.Contient(MemeJournee));
    EXPECT_TRUE(IncompatibilitesDeDistance.Contient(EcartDj));
    EXPECT_FALSE(IncompatibilitesDeDistance.Contient(MaxHJournee));
    EXPECT_TRUE(IncompatibilitesMaxHeures.Contient(MaxHDemiJournee));

    // gsiAucune has an empty short text but a long one, so an empty short label does not mean an
    // unknown value.
    const struct {
        TypeGenreSuccessionImposee Genre;
        const char16_t *Court, *Long;
    } cas[] = {{gsiAucune, u"", u"Aucun"},
               {gsiDemiJournee, u"1/2 jou.", u"demi-journée successive"},
               {gsiJplus1, u"1 jou.", u"journée successive"}};
    for (const auto &c : cas) {
        EXPECT_EQ(TexteRessourceDe(LibellesCourtsSuccessionImposee, c.Genre),
                  QString::fromUtf16(c.Court));
        EXPECT_EQ(TexteRessourceDe(LibellesLongsSuccessionImposee, c.Genre),
                  QString::fromUtf16(c.Long));
    }
}

namespace {
// The initialisers run in declaration order and create rows, so Base has to stay first and the
// classes and subjects after it.
struct TContraintesMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiContrainteMatiereClasse &C = *Base->XiContrainteMatiereClasse;
    uint32_t A = Base->CreerClasse(u"3A"_s), B = Base->CreerClasse(u"3B"_s);
    uint32_t M1 = Matiere(u"FRANCAIS"_s), M2 = Matiere(u"MATHS"_s), M3 = Matiere(u"EPS"_s);

    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = m.Code = ALibelle;
        return Base->XiMatiere->Creer(m);
    }
    // Goes through Creer, so the key and reference checks apply and a refused row throws out of
    // this helper. On success the article number is returned.
    uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                        TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures = 0) {
        TypeContrainteMatiereClasse r;
        C.ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroMatiere1 = AMatiere1;
        r.NumeroMatiere2 = AMatiere2;
        r.Incompatibilite = AGenre;
        r.MaxHeures = AMaxHeures;
        return C.Creer(r);
    }
};
} // namespace

TEST_F(TContraintesMatieresEssai, LignesRefusees) {
    Contrainte(A, M1, M2, MemeJournee);
    EXPECT_THROW(Contrainte(A, M1, M2, MemeJournee), EExceptionCreationImpossible);
    // Another kind, the swapped pair and every class are other rows.
    Contrainte(A, M1, M2, MaxHJournee, 3);
    Contrainte(A, M2, M1, MemeJournee);
    // Class 0 is accepted and stands for every class, whereas subject 0 is refused in the table
    // below.
    Contrainte(0, M1, M2, MemeJournee);
    // The reserved empty class and empty subject are existing rows, yet a constraint may not name
    // them; they are refused with the same exception as a missing number.
    const struct {
        const char *Cas;
        uint32_t Classe, Matiere1, Matiere2;
    } cas[] = {
        {"empty class", Base->XiClasse->NumeroClasseVide(), M1, M2},
        {"empty first subject", B, Base->XiMatiere->NumeroMatiereVide(), M2},
        {"empty second subject", B, M1, Base->XiMatiere->NumeroMatiereVide()},
        {"no first subject", B, 0, M2},
        {"no second subject", B, M1, 0},
        {"missing class", 999, M1, M2},
        {"missing subject", B, M1, 999},
    };
    for (const auto &c : cas)
        EXPECT_THROW(Contrainte(c.Classe, c.Matiere1, c.Matiere2, MemeJournee),
                     EExceptionReferencementInvalide)
            << c.Cas;
    // Four rows were accepted; the duplicate and the seven bad references left nothing behind.
    EXPECT_EQ(C.NombreArticles(), 4);

    // A subject a row names cannot go.
    EXPECT_ANY_THROW(Base->XiMatiere->Supprimer({M2}));
    EXPECT_TRUE(Base->XiMatiere->Existe(M2));
}

TEST_F(TContraintesMatieresEssai, LigneVide) {
    // Filling the fields with values other than their defaults shows that they are really reset.
    TypeContrainteMatiereClasse r{7, 7, 7, 7, MemeJournee, 7, gsiJplus1};
    C.ValeursParDefautDe(r);
    EXPECT_EQ(r.Incompatibilite, Rien);
    EXPECT_EQ(r.GenreSuccessionImposee, gsiAucune);
    EXPECT_EQ(r.Ident, 0u);
    EXPECT_EQ(r.NumeroClasse, 0u);
    EXPECT_EQ(r.MaxHeures, 0u);
}

TEST_F(TContraintesMatieresEssai, Recherches) {
    // The names tell the rows apart: the class, the first and second subject, then a letter for
    // the kind. For instance a21j is class A, M2 then M1, MemeJournee.
    const uint32_t a12j = Contrainte(A, M1, M2, MemeJournee);
    const uint32_t a12h = Contrainte(A, M1, M2, MaxHJournee, 4);
    const uint32_t a21j = Contrainte(A, M2, M1, MemeJournee);
    const uint32_t a12o = Contrainte(A, M1, M2, OrdreHebdo);
    const uint32_t a21o = Contrainte(A, M2, M1, OrdreHebdo);
    const uint32_t a13s = Contrainte(A, M1, M3, SuccessionInterdite);
    const uint32_t b12j = Contrainte(B, M1, M2, MemeJournee);
    const uint32_t b33 = Contrainte(B, M3, M3, MemeDemiJournee);

    EXPECT_EQ(C.NumeroDeContrainte(A, M1, M2, MaxHJournee), a12h);
    EXPECT_EQ(C.NumeroDeContrainte(A, M1, M2, DeuxJours), 0u);
    uint32_t n = 99;
    // Class B holds M1 then M2 only; the swapped order is not found, and n goes from 99 to 0.
    EXPECT_FALSE(C.ExisteContrainte(B, M2, M1, MemeJournee, n));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(C.ExisteContrainte(B, M1, M2, MemeJournee, n));
    EXPECT_EQ(n, b12j);

    // Oriented kinds and a subject twice have no symmetric row.
    const struct {
        // Only a12j and a21j answer each other. The pair a12o and a21o is also swapped, but
        // OrdreHebdo is oriented. For b12j and a12h no swapped row of the same kind exists, and
        // b33 would be its own mirror.
        uint32_t Ligne;
        bool Existe;
        uint32_t Symetrique;
    } symetriques[] = {{a12j, true, a21j}, {a21j, true, a12j}, {a12o, false, 0}, {a21o, false, 0},
                       {a13s, false, 0},   {b12j, false, 0},   {b33, false, 0},  {a12h, false, 0}};
    for (const auto &c : symetriques) {
        n = 99;
        EXPECT_EQ(C.ExisteSymetrique(*C.Get(c.Ligne), n), c.Existe) << c.Ligne;
        EXPECT_EQ(n, c.Symetrique) << c.Ligne;
    }

    // Class A by second subject, then kind.
    EXPECT_EQ(C.ListeDeClasse(A), (TCardinalDynArray{a21j, a21o, a12j, a12h, a12o, a13s}));
    // By second subject, then class.
    EXPECT_EQ(C.ListeDeMatiere1(M1), (TCardinalDynArray{a12j, a12h, a12o, b12j, a13s}));
    EXPECT_EQ(C.ListeDeMatiere2(M1), (TCardinalDynArray{a21j, a21o}));
    EXPECT_EQ(C.ListeDeMatieres(M1, M2), (TCardinalDynArray{a12j, a12h, a12o, b12j}));
    // The pair is ordered: a13s has M1 first and M3 second, so asking for M3 then M1 finds
    // nothing.
    EXPECT_TRUE(C.ListeDeMatieres(M3, M1).isEmpty());

    // The row naming M3 twice counts once.
    TypeEnsembleCardinal attendu;
    attendu.Assign({a13s, b33});
    EXPECT_EQ(C.EnsembleDeMatiere(M3), attendu);
    attendu.Assign({M2, M3});
    // The subject may stand on either side of a row, and its partners are gathered once each: five
    // rows with M2 and one with M3 over both classes give two subjects. For class B only M2
    // remains.
    EXPECT_EQ(C.MatieresIncompatiblesDeClasse(A, M1), attendu);
    EXPECT_EQ(C.MatieresIncompatibles(M1), attendu);
    attendu.Assign({M2});
    EXPECT_EQ(C.MatieresIncompatiblesDeClasse(B, M1), attendu);

    EXPECT_EQ(C.NumeroClasseDe(b12j), B);
    EXPECT_EQ(C.MaxHeuresDe(a12h), 4u);
    // An absent row reads as 0, which for the class is also the value meaning every class.
    EXPECT_EQ(C.NumeroClasseDe(999), 0u);
    EXPECT_EQ(C.MaxHeuresDe(0), 0u);
}
