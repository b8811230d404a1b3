/*
 * Tests digital textbooks and the two tables that link them to owners and to the classes or groups
 * using them. A textbook needs a teacher, and a link needs both a textbook and a live owner or
 * resource, so the helpers are called in that order. In both link tables the textbook, genre and
 * number form a unique key; owner links also have a unique activation key. A referenced teacher or
 * textbook cannot be deleted.
 */
#include "school/enseignements/IManuel.h"
#include "school/enseignements/RelationIManuelProprietaire.h"
#include "school/enseignements/RelationIManuelRessource.h"

#include "school/BaseEcoleEssai.h"
#include "school/tables/TableEcole.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/echanges/TypesExportation.h"
#include "school/enseignements/GenreProprietaireIManuel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The three references point to tables held by Base, which must therefore be declared before them.
struct TManuelsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiIManuel &Manuels = *Base->XiIManuel;
    TXiRelationIManuelProprietaire &Proprietaires = *Base->XiRelationIManuelProprietaire;
    TXiRelationIManuelRessource &Ressources = *Base->XiRelationIManuelRessource;

    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Paul"_s));
    }
    uint32_t Manuel(uint32_t AProfesseur, const QString &ATitre) {
        TypeIManuel r{};
        r.NumeroProfesseur = AProfesseur;
        r.Titre = ATitre;
        return Manuels.Creer(r);
    }
    // Fields not set here, among them Statut, keep their defaults; the owner test later compares
    // that status with the one read for a missing row.
    uint32_t Proprietaire(uint32_t AManuel, TypeGenreProprietaireIManuel AGenre,
                          uint32_t AProprietaire, const QString &ACle) {
        TypeRelationIManuelProprietaire r;
        Proprietaires.ValeursParDefautDe(r);
        r.NumeroIManuel = AManuel;
        r.GenreProprietaire = AGenre;
        r.NumeroProprietaire = AProprietaire;
        r.CleActivation = ACle;
        return Proprietaires.Creer(r);
    }
    uint32_t Ressource(uint32_t AManuel, TypeGenreRessource AGenre, uint32_t ARessource) {
        return Ressources.Creer(TypeRelationIManuelRessource{0, AManuel, AGenre, ARessource});
    }
};
} // namespace

TEST_F(TManuelsEssai, ManuelsDeProfesseur) {
    const uint32_t martin = Professeur(u"Martin"_s), durand = Professeur(u"Durand"_s);
    const uint32_t a = Manuel(martin, u"Maths 6e"_s), b = Manuel(durand, u"Histoire"_s),
                   c = Manuel(martin, u"Maths 5e"_s);
    EXPECT_EQ(Manuels.ManuelsDeProfesseur(martin), (TCardinalDynArray{a, c}));
    EXPECT_EQ(Manuels.ManuelsDeProfesseur(durand), TCardinalDynArray{b});
    EXPECT_THROW(Manuel(0, u"Sans"_s), EExceptionReferencementInvalide);
    // Textbook b still names this teacher, and that reference blocks the deletion.
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{durand}),
                 EExceptionReferencementArticleSurSuppression);
}

// Owners: one row per textbook and owner, a teacher and a pupil of one number apart; a key
// activates once, its case heeded; a missing row reads the new-key state.
TEST_F(TManuelsEssai, Proprietaires) {
    // A teacher and a pupil of one number, so that the genre alone tells them apart.
    uint32_t prof = Professeur(u"Martin"_s), eleve = Base->CreerEleve(u"Durand"_s);
    while (eleve < prof) eleve = Base->CreerEleve(u"Durand"_s, u"E%1"_s.arg(eleve));
    while (prof < eleve) prof = Professeur(u"P%1"_s.arg(prof));
    // The loops above create rows on whichever side lags until the numbers meet. If one side
    // stepped over the other, the test would stop here, as the checks on genre mean nothing with
    // two different numbers.
    ASSERT_EQ(prof, eleve);
    const uint32_t homonyme = prof;
    const uint32_t m = Manuel(prof, u"Maths"_s), n = Manuel(prof, u"Physique"_s);

    const uint32_t rp = Proprietaire(m, PIM_Professeur, homonyme, u"CLE-1"_s);
    const uint32_t re = Proprietaire(m, PIM_Eleve, eleve, u"CLE-2"_s);
    // Differs from the previous key only in case and is accepted, so the comparison must not fold
    // case.
    const uint32_t rn = Proprietaire(n, PIM_Eleve, eleve, u"cle-2"_s);
    // This teacher has no link to n yet, so only the activation key, already used for m, can cause
    // the refusal.
    EXPECT_THROW(Proprietaire(n, PIM_Professeur, prof, u"CLE-1"_s), EExceptionCreationImpossible);
    // The reverse case: the activation key is new, but this pupil already has a row for m.
    EXPECT_THROW(Proprietaire(m, PIM_Eleve, eleve, u"CLE-3"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Proprietaire(m, PIM_Eleve, 0, u"CLE-4"_s), EExceptionReferencementInvalide);
    EXPECT_THROW(Proprietaire(0, PIM_Eleve, eleve, u"CLE-5"_s), EExceptionReferencementInvalide);

    EXPECT_EQ(Proprietaires.NumeroRelation(m, PIM_Eleve, eleve), re);
    // Textbook n is linked to the pupil of that number, not to the teacher, so the genre makes the
    // lookup fail with 0.
    EXPECT_EQ(Proprietaires.NumeroRelation(n, PIM_Professeur, homonyme), 0u);
    EXPECT_EQ(Proprietaires.NumeroRelationDeCle(u"CLE-2"_s), re);
    EXPECT_EQ(Proprietaires.NumeroRelationDeCle(u"cle-2"_s), rn);
    EXPECT_EQ(Proprietaires.NumeroRelationDeCle(u"CLE-9"_s), 0u);
    EXPECT_EQ(Proprietaires.RelationsDeProprietaire(homonyme, PIM_Professeur),
              TCardinalDynArray{rp});
    EXPECT_EQ(Proprietaires.RelationsDeProprietaire(eleve, PIM_Eleve), (TCardinalDynArray{re, rn}));
    EXPECT_EQ(Proprietaires.RelationsDIManuel(m), (TCardinalDynArray{rp, re}));

    // No row 999 exists, so the helper supplies a default row in place of a null result.
    const TypeRelationIManuelProprietaire absent = LigneOuParDefaut(Proprietaires, 999);
    EXPECT_EQ(absent.Statut, 4);
    EXPECT_EQ(absent.DateFinValidite, 0.0);
    // A row just created and a missing row read the same status, so the status alone does not tell
    // whether a link exists.
    EXPECT_EQ(Proprietaires.Get(rp)->Statut, 4);
}

TEST_F(TManuelsEssai, Ressources) {
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t m = Manuel(prof, u"Maths"_s), n = Manuel(prof, u"Physique"_s);
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    // The group starts from the table's defaults, and both of its names receive the same text.
    TypeGroupe g;
    Base->XiGroupe->ValeursParDefautDe(g);
    g.NomTav = g.NomDorvane = u"G1"_s;
    const uint32_t groupe = Base->XiGroupe->Creer(g);
    using G = TypeGenreRessource;

    // The class is linked to both textbooks and the group to the first only, which gives each
    // lookup below a row to find and one to reject.
    const uint32_t mc = Ressource(m, G::Classe, classe), mg = Ressource(m, G::Groupe, groupe),
                   nc = Ressource(n, G::Classe, classe);
    EXPECT_THROW(Ressource(m, G::Classe, classe), EExceptionCreationImpossible);
    EXPECT_THROW(Ressource(m, G::Groupe, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Ressource(m, G::Classe, 999), EExceptionReferencementInvalide);
    EXPECT_EQ(Ressources.NumeroRelation(m, G::Groupe, groupe), mg);
    EXPECT_EQ(Ressources.NumeroRelation(n, G::Groupe, groupe), 0u);
    EXPECT_EQ(Ressources.RelationsDeRessource(classe, G::Classe), (TCardinalDynArray{mc, nc}));
    EXPECT_EQ(Ressources.RelationsDIManuel(m).size(), 2);
    // The class link nc still refers to n, so the textbook cannot go before its links.
    EXPECT_THROW(Manuels.Supprimer(TCardinalDynArray{n}),
                 EExceptionReferencementArticleSurSuppression);
}
