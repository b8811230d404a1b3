/*
 * Checks how the contract of a class, and then of a group, is worked out from stored rows. The
 * fixture gets a base and several contracts for the test, and its helpers write classes,
 * divisions, class parts and groups that point at them. A class reaches its contract through its
 * division, and a group is judged by the contracts of its components. The tests then compare what
 * the queries return, and what they write to their output argument, with tables of expected cases.
 */
#include "school/requetes/RequetesContrat.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order, so Base must stay first: Q, D and the four
// contracts are all read from it or created in it.
struct TRequetesContratEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesContrat &Q = *Base->RequetesContrat;
    const uint32_t D = Base->XiContrat->NumeroContratInitial();
    const uint32_t A = Contrat(u"1"_s);
    const uint32_t B = Contrat(u"2"_s);
    const uint32_t C = Contrat(u"4"_s);
    const uint32_t K3 = Contrat(u"3"_s);
    // Initialised after the contracts, so Contrat must not use it while the fixture is being
    // built. Classe, Partie and Groupe share it, which keeps their generated names distinct.
    int32_t FNumero = 0;

    uint32_t Contrat(const QString &ACode) {
        TypeContrat r{};
        r.Code = ACode;
        return Base->XiContrat->Creer(r);
    }
    // A class attached to a division of that contract; without division for contract 0.
    uint32_t Classe(uint32_t AContrat) {
        const QString nom = u"C%1"_s.arg(++FNumero);
        const uint32_t classe = Base->CreerClasse(nom);
        // Leaves the class with no division, the case for which ContratDeClasse is expected to
        // fall back to the initial contract.
        if (AContrat == 0) return classe;
        TypeDivisionGEP division{};
        division.Nom = nom;
        division.NumeroEtablissementBase =
            Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        division.NumeroContrat = AContrat;
        // The stored record is read back and written whole, so only the division number changes.
        TypeClasse r = Base->XiClasse->GetExistant(classe);
        r.NumeroDivisionGEP = Base->XiDivisionGEP->Creer(division);
        Base->XiClasse->Modifier(classe, r);
        return classe;
    }
    // Each call creates its own partition, so two parts of one class never share one. The counter
    // moves twice: from 4, the partition is P5 and the part P6.
    uint32_t Partie(uint32_t AClasse) {
        TypePartition partition;
        Base->XiPartition->ValeursParDefautDe(partition);
        partition.NumeroClasse = AClasse;
        partition.Nom = u"P%1"_s.arg(++FNumero);
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = Base->XiPartition->Creer(partition);
        r.Nom = u"P%1"_s.arg(++FNumero);
        return Base->XiPartieDeClasse->Creer(r);
    }
    void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
        // The record takes the number before the genre, the reverse of this helper's parameters.
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
    }
    // AContrat is the contract stored on the group itself and may differ from those of its
    // classes. An empty list gives a group with no component.
    uint32_t Groupe(uint32_t AContrat, const std::vector<uint32_t> &AClasses) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = u"G%1"_s.arg(++FNumero);
        r.NumeroContrat = AContrat;
        const uint32_t groupe = Base->XiGroupe->Creer(r);
        for (const uint32_t classe : AClasses)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
        return groupe;
    }
};
} // namespace

TEST_F(TRequetesContratEssai, ContratDeClasse) {
    EXPECT_EQ(Q.ContratDeClasse(Classe(A)), A);
    EXPECT_EQ(Q.ContratDeClasse(Classe(0)), D);
    // No class has number 999 here; an unknown class is expected to give the initial contract too.
    EXPECT_EQ(Q.ContratDeClasse(999), D);
}

// Contracts by name, so a failing case reads: 'a' .. 'c', '3' the code-"3" one, 'D' the
// initial one, '-' a class without division.
TEST_F(TRequetesContratEssai, ContratDuGroupe) {
    const auto contrat = [&](char ANom) -> uint32_t {
        switch (ANom) {
        case 'a': return A;
        case 'b': return B;
        case 'c': return C;
        case '3': return K3;
        case 'D': return D;
        default: return 0;
        }
    };
    // The sortie column holds the contract expected from the classes, even when conforme is false:
    // group 'c' with classes "aa" is refused yet gives 'a'. Code "3" alone is not enough for
    // code3: 'D' with "33" gives '3' but is refused, so code3 is false.
    const struct {
        char groupe;
        const char *classes;
        bool conforme;
        char sortie;
        bool code3;
    } cas[] = {
        {'a', "", false, 'D', false},   // no class
        {'a', "ab", false, 'D', false}, // the classes disagree
        {'a', "aa", true, 'a', false},
        {'c', "aa", false, 'a', false}, // another contract than the classes'
        {'c', "33", true, '3', true},   // ... accepted when theirs has code "3"
        {'3', "33", true, '3', true},
        {'D', "aa", false, 'a', false}, // the group holds the initial contract
        {'D', "33", false, '3', false},
        {'a', "a-", false, 'D', false}, // a class without division
        {'a', "-a", false, 'D', false},
    };
    for (const auto &c : cas) {
        std::vector<uint32_t> classes;
        // Every letter creates a new class, so "aa" means two different classes under one
        // contract, not one class listed twice.
        for (const char *p = c.classes; *p; ++p) classes.push_back(Classe(contrat(*p)));
        const uint32_t groupe = Groupe(contrat(c.groupe), classes);
        // A value no case expects, so a query that left the output unwritten would fail the
        // comparison below.
        uint32_t sortie = 777;
        EXPECT_EQ(Q.ContratDuGroupeConforme(groupe, sortie), c.conforme)
            << c.groupe << " " << c.classes;
        EXPECT_EQ(sortie, contrat(c.sortie)) << c.groupe << " " << c.classes;
        EXPECT_EQ(Q.ContratDuGroupeEstCode3(groupe), c.code3) << c.groupe << " " << c.classes;
    }
    // For an unknown group the output must stay as the caller set it, unlike the refused groups
    // above, where it is written.
    uint32_t sortie = 777;
    EXPECT_FALSE(Q.ContratDuGroupeConforme(999, sortie));
    EXPECT_EQ(sortie, 777u);
    EXPECT_FALSE(Q.ContratDuGroupeEstCode3(999));
}

// A class-part component stands for its class.
TEST_F(TRequetesContratEssai, ComposantesDuGroupe) {
    const uint32_t classeA = Classe(A), classeB = Classe(B);
    // Building this table already writes the parts to the base, before any group exists.
    const struct {
        const char *cas;
        std::vector<TypeGenreRessourceEtNumero> composantes;
        bool conforme;
        uint32_t sortie;
    } cas[] = {
        {"partie seule", {{TypeGenreRessource::PartieDivision, Partie(classeA)}}, true, A},
        {"partie et sa classe",
         {{TypeGenreRessource::Classe, classeA},
          {TypeGenreRessource::PartieDivision, Partie(classeA)}},
         true,
         A},
        {"partie d'une classe d'un autre contrat",
         {{TypeGenreRessource::Classe, classeA},
          {TypeGenreRessource::PartieDivision, Partie(classeB)}},
         false,
         D},
    };
    for (const auto &c : cas) {
        // Created without classes so that the components can be of either genre. The group always
        // holds contract A, so in the last case it is the part of classeB that brings in B, and
        // the disagreement gives D.
        const uint32_t groupe = Groupe(A, {});
        for (const TypeGenreRessourceEtNumero &composante : c.composantes)
            Composante(groupe, composante.Genre, composante.Numero);
        uint32_t sortie = 777;
        EXPECT_EQ(Q.ContratDuGroupeConforme(groupe, sortie), c.conforme) << c.cas;
        EXPECT_EQ(sortie, c.sortie) << c.cas;
    }
}
