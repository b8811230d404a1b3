/*
 * Checks the display queries for classes, MEFs, forecast classes, establishments and pupils'
 * regimes by comparing the French text they return with literal strings. Each test starts from a
 * fresh base, writes the rows it needs through the tables, then asks a query for the text. The
 * numbers returned by Creer tie rows together, so a row has to exist before the link that names
 * it. The number 9999 is used for a row that was not created.
 */
#include "queries/structure/RequetesVisuClasse.h"
#include "queries/structure/RequetesVisuClassePrev.h"
#include "queries/structure/RequetesVisuEtablissement.h"
#include "queries/structure/RequetesVisuMEF.h"
#include "queries/structure/RequetesVisuRegimes.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/MEF.h"
#include "school/eleves/RegimeEleve.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/RelationClassePP.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base has to be declared before C and M: members are initialised in declaration order, and both
// references are bound through it.
struct TStructureEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuClasse &C = *Base->RequetesVisuClasse;
    TRequetesVisuMEF &M = *Base->RequetesVisuMEF;

    // Creates a MEF whose short label equals its formation and returns its number. The defaults
    // are filled in first so that they cannot overwrite the values set here.
    uint32_t MEF(const QString &AFormation, const QString &ASpecialite, const QString &ALong) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = AFormation;
        r.Specialite = ASpecialite;
        r.LibelleLong = ALong;
        return Base->XiMEF->Creer(r);
    }
    // Reads the stored class, lets AChanger alter that copy, then writes the whole record back, so
    // fields the callback leaves alone keep their stored values.
    void ModifierClasse(uint32_t AClasse, const std::function<void(TypeClasse &)> &AChanger) {
        TypeClasse r;
        Base->XiClasse->Lire(AClasse, r);
        AChanger(r);
        Base->XiClasse->Modifier(AClasse, r);
    }
};
} // namespace

// A class's notation genre ("Continue" for the yearly one, "Indéterminée" without row), its
// MEFs' long labels in the links' order, its principal teachers by name; the wishes of a
// missing class.
TEST_F(TStructureEssai, Classes) {
    const uint32_t a = Base->CreerClasse(u"3A"_s);
    ModifierClasse(a, [](TypeClasse &r) { r.GenreNotation = TypeGenreNotation::Annuelle; });
    EXPECT_EQ(C.StrNom(a), u"3A"_s);
    EXPECT_EQ(C.StrGenreNotation(a), u"Continue"_s);
    EXPECT_EQ(C.StrGenreNotation(9999), u"Indéterminée"_s);
    const uint32_t m1 = MEF(u"3EME"_s, QString(), u"Troisième"_s);
    const uint32_t m2 = MEF(u"3PRO"_s, QString(), u"Troisième pro"_s);
    // The links go in as m2 then m1, yet the text expected below starts with m1's label, so
    // insertion order is not the order shown.
    Base->XiRelationClasseMEF->Creer(TypeRelationClasseMEF{0, a, m2});
    Base->XiRelationClasseMEF->Creer(TypeRelationClasseMEF{0, a, m1});
    EXPECT_EQ(C.StrLibellesLongsMEF(a), u"Troisième, Troisième pro"_s);
    const uint32_t b = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"BERNARD"_s, u"L"_s));
    const uint32_t z = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ALLARD"_s, u"E"_s));
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, a, b});
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, a, z});
    EXPECT_EQ(C.StrProfesseursPrincipaux(a, MNP_Nom, u", "_s), u"ALLARD, BERNARD"_s);
    // A missing class keeps its place as an empty name and a repeated class is repeated: a, 9999,
    // a gives "3A", nothing, "3A", hence the two slashes.
    const uint32_t classes[] = {a, 9999, a};
    EXPECT_EQ(C.StrNoms(classes, u"/"_s), u"3A//3A"_s);
    EXPECT_EQ(C.StrMaxDemiJournees(9999), u"0-0"_s);
    EXPECT_EQ(C.StrJoursEcourtes(9999), u"*-*"_s);
}

// Formation and speciality, lists skipping missing MEFs, the long labels sorted, the levels.
TEST_F(TStructureEssai, Formations) {
    const uint32_t sans = MEF(u"2GT"_s, QString(), u"Seconde"_s);
    const uint32_t avec = MEF(u"1STI"_s, u"SIN"_s, u"Première STI"_s);
    EXPECT_EQ(M.StrFormationEtSpecialite(sans), u"2GT"_s);
    EXPECT_EQ(M.StrFormationEtSpecialite(avec), u"1STI/SIN"_s);
    // Here the unknown numbers 9999 and 0 vanish together with their separator, whereas StrNoms
    // leaves a gap for a missing class.
    const uint32_t liste[] = {9999, sans, 0, avec};
    EXPECT_EQ(M.StrFormations(liste), u"2GT, 1STI"_s);
    EXPECT_EQ(M.StrLibelles(liste, true), u"Seconde, Première STI"_s);
    EXPECT_EQ(M.StrLibellesLongs(liste), u"Première STI, Seconde"_s);
    EXPECT_TRUE(M.EstSansClasse(sans));
    EXPECT_EQ(M.Effectif(9999), 0u);
}

// A forecast class without MEF has "0" pupils planned; with two, their headcounts added up;
// names come in name order.
TEST_F(TStructureEssai, ClassesPrevisionnelles) {
    TRequetesVisuClassePrev &P = *Base->RequetesVisuClassePrev;
    // 2B is created before 2A, so the name order expected at the end cannot come from creation
    // order.
    const uint32_t b = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2B"_s, 0, false});
    const uint32_t a = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, false});
    EXPECT_EQ(P.StrEffectif(a), u"0"_s);
    const uint32_t m1 = MEF(u"2GT"_s, QString(), u"Seconde"_s);
    const uint32_t m2 = MEF(u"2PRO"_s, QString(), u"Seconde pro"_s);
    // The planned headcount sits on the link, not on the MEF or the class: 20 + 8 gives the 28
    // expected.
    Base->XiRelationClassePrevMEF->Creer(TypeRelationClassePrevMEF{0, a, m1, 20});
    Base->XiRelationClassePrevMEF->Creer(TypeRelationClassePrevMEF{0, a, m2, 8});
    EXPECT_EQ(P.StrEffectif(a), u"28"_s);
    EXPECT_EQ(P.StrFormations(a), u"2GT, 2PRO"_s);
    const uint32_t classes[] = {b, 9999, a};
    EXPECT_EQ(P.StrNomsParRangNom(classes, u", "_s), u"2A, 2B"_s);
}

// The full name: RNE, " - ", acronym, " ", name, " - ", town; the parts left out by option.
TEST_F(TStructureEssai, EtablissementsEtRegimes) {
    TRequetesVisuEtablissement &E = *Base->RequetesVisuEtablissement;
    const uint32_t ville = Base->XiVille->Creer(TypeVille{0, u"Lyon"_s, 0, QString()});
    const uint32_t coordonnees = Base->CreerCoordonnees(u"1 rue"_s);
    // The town hangs on the coordinates, which the establishment names by number, so StrVille has
    // to follow both steps. CreerCoordonnees sets only the address, hence the read, change and
    // write back.
    TypeCoordonnees c;
    Base->XiCoordonnees->Lire(coordonnees, c);
    c.NumeroVille = ville;
    Base->XiCoordonnees->Modifier(coordonnees, c);
    TypeEtablissement e{};
    e.Nom = u"Victor Hugo"_s;
    e.Sigle = u"LGT"_s;
    e.NumeroRNE = u"0690001A"_s;
    e.NumeroCoordonnees = coordonnees;
    const uint32_t n = Base->XiEtablissement->Creer(e);
    EXPECT_EQ(E.StrNomComplet(n, true, true), u"0690001A - LGT Victor Hugo - Lyon"_s);
    EXPECT_EQ(E.StrNomComplet(n, false, false), u"LGT Victor Hugo"_s);
    EXPECT_EQ(E.StrVille(n), u"Lyon"_s);
    // Qt compares a null and an empty QString as equal, so either result passes for a missing
    // establishment.
    EXPECT_EQ(E.StrNomComplet(9999, true, true), QString());

    TRequetesVisuRegimes &R = *Base->RequetesVisuRegimes;
    // The long label carries a blank at each end: StrRegime is expected to return it untouched,
    // StrRegimeEleve to return it trimmed.
    const uint32_t dp = Base->XiRegimeEleve->Creer(
        TypeRegimeEleve{0, u"DP"_s, u" Demi-pensionnaire "_s, {}, false, {}});
    EXPECT_EQ(R.StrRegime(dp, false), u"DP"_s);
    EXPECT_EQ(R.StrRegime(dp, true), u" Demi-pensionnaire "_s);
    const uint32_t eleve = Base->CreerEleve(u"MARTIN"_s);
    TypeEleve r;
    Base->XiEleve->Lire(eleve, r);
    r.ScolariteActive.NumeroRegimeEleve = dp;
    Base->XiEleve->Modifier(eleve, r);
    EXPECT_EQ(R.StrRegimeEleve(eleve), u"Demi-pensionnaire"_s);
}
