/*
 * Tests the context used to evaluate one course: which places and days it lets through, the store
 * of places blocked by related courses, cloning, and the smallest and largest value of a list. The
 * fixture builds a base with four weeks and one teacher, then a context on that base. Tests of the
 * store link courses to that teacher, fill CoursAEvaluer and RessourceAEvaluer by hand, open the
 * store, compute, and read back by key or by rank. Opening comes before computing: an opening
 * starts from an empty store, and a closed one answers null.
 */
#include "calc/noyau/ContexteContraintesCours.h"

#include "calc/noyau/EcoleCalculEssai.h"

#include "core/socle/Exceptions.h"
#include "core/systeme/Path.h"
#include "data/transactions/JournalTransactions.h"
#include "data/transactions/TransactionBase.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;

// Turns an array of week domains, indexed by place of the day, into the set of places whose domain
// is not empty. AGenants must hold at least ANombre entries.
std::set<int32_t> PlacesGenantes(const TypeDomaine *AGenants, int32_t ANombre) {
    std::set<int32_t> r;
    for (int32_t q = 0; q < ANombre; ++q)
        if (!AGenants[q].EstVide()) r.insert(q);
    return r;
}

struct ContexteCoursEssai : TEcoleCalculEssai {
    uint32_t Prof = 0;
    std::unique_ptr<TContexteContraintesCours> C;
    uint32_t PlacesParJour = 0;

    void SetUp() override {
        SemainesAB(4);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        C = std::make_unique<TContexteContraintesCours>(*Base, false);
        PlacesParJour = C->InfoBase.PlacesParJour;
    }
    // Creates a course that runs in weeks 1 to 4 and returns its number. APlace counts through the
    // whole cycle, not within a day: with 8 places a day, 11 is place 3 of the second day.
    uint32_t CoursPlace(uint32_t ADuree, uint32_t APlace) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &r) {
            r.Duree = ADuree;
            r.Place = APlace;
            r.DomaineCours = Semaines(1, 4);
        });
        return c;
    }
    const TypeRelationCoursRessource &Relation(uint32_t ANumero) {
        return Base->XiRelationCoursRessource->GetExistant(ANumero);
    }
};

} // namespace

TEST_F(ContexteCoursEssai, PlacesOuJoursAEvaluer) {
    // With a single place a day, place 1 would already lie on day 1 and the table of cases below
    // would not hold.
    ASSERT_GE(PlacesParJour, 2u);
    for (uint32_t p : {0u, 1u, PlacesParJour + 1, 100u}) {
        EXPECT_TRUE(C->PlaceEstAEvaluer(p));
        EXPECT_TRUE(C->JourEstAEvaluer(p));
        EXPECT_TRUE(C->JourDeLaPlaceEstAEvaluer(p));
    }
    C->OptionsEvaluation.Inclure(oeAvecPlaceUnique);
    C->CoursAEvaluer.PlaceUnique = PlacesParJour + 1;
    C->CoursAEvaluerPlus.JourUnique = 1;
    struct Cas {
        uint32_t Valeur;
        bool Place, Jour, JourDeLaPlace;
    };
    // With 8 places a day the sole place is 9, on day 1. Value 9 is that place and lies on that
    // day, but is not day 1; value 1 is the day but, as a place, lies on day 0; value 8 is another
    // place of day 1; value 0 matches nothing.
    for (const Cas &c : {Cas{PlacesParJour + 1, true, false, true}, Cas{1, false, true, false},
                         Cas{PlacesParJour, false, false, true}, Cas{0, false, false, false}}) {
        EXPECT_EQ(C->PlaceEstAEvaluer(c.Valeur), c.Place) << c.Valeur;
        EXPECT_EQ(C->JourEstAEvaluer(c.Valeur), c.Jour) << c.Valeur;
        EXPECT_EQ(C->JourDeLaPlaceEstAEvaluer(c.Valeur), c.JourDeLaPlace) << c.Valeur;
    }
}

// A related course of duration d at day place s blocks the start places of the evaluated
// course that would run into it.
TEST_F(ContexteCoursEssai, PlacesGenantesDUnCousin) {
    struct Cas {
        uint32_t DureeCousin, PlaceCousin, DureeEvalue;
        std::set<int32_t> Attendues;
    };
    // For a cousin at s of duration d and an evaluated duration e, the blocked starts run from s -
    // e + 1, cut at 0, to s + d - 1. First case: 3 - 3 + 1 = 1 to 3 + 2 - 1 = 4. Second case: -2
    // is cut to 0, so 0 alone.
    const Cas cas[] = {
        {2, 3, 3, {1, 2, 3, 4}},
        {1, 0, 3, {0}},
        {1, 1, 1, {1}},
    };
    for (const Cas &c : cas) {
        const uint32_t evalue = CoursPlace(c.DureeEvalue, 0);
        LierAuCours(*Base, evalue, GProf, Prof);
        // On the second day: the day's place is what counts.
        const uint32_t cousin = CoursPlace(c.DureeCousin, PlacesParJour + c.PlaceCousin);
        const uint32_t rel = LierAuCours(*Base, cousin, GProf, Prof);
        C->CoursAEvaluer.Numero = evalue;
        C->CoursAEvaluer.Duree = c.DureeEvalue;
        C->RessourceAEvaluer = {GProf, Prof};
        C->OuvrirPlacesOuCousinGenant();
        C->RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(Relation(rel), cousin,
                                                                        false);
        const TypeDomaine *g = C->GetPlacesGenantesPourRelationCoursCousinEtCours(rel, cousin);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(PlacesGenantes(g, int32_t(PlacesParJour)), c.Attendues) << c.PlaceCousin;
        EXPECT_EQ(g[*c.Attendues.begin()], Semaines(1, 4));
    }
    C->FermerPlacesOuCousinGenant();
    EXPECT_FALSE(C->GerePlacesOuCousinGenant());
    EXPECT_EQ(C->GetPlacesGenantesPourRelationCoursCousinEtCours(1, 1), nullptr);
}

// The store walks in key order; a key computed twice keeps its first record; nothing of it
// enters the base's journal.
TEST_F(ContexteCoursEssai, MagasinTrieSansDoubleNiJournal) {
    const uint32_t evalue = CoursPlace(1, 0);
    LierAuCours(*Base, evalue, GProf, Prof);
    C->CoursAEvaluer.Numero = evalue;
    C->CoursAEvaluer.Duree = 1;
    C->RessourceAEvaluer = {GProf, Prof};
    std::vector<uint32_t> cousins, relations;
    for (uint32_t place : {2u, 5u, 7u, 9u}) {
        cousins.push_back(CoursPlace(1, place));
        relations.push_back(LierAuCours(*Base, cousins.back(), GProf, Prof));
    }
    IBaseTrans &stockage = *Base->Stockage();
    const size_t entrees = stockage.Journal().NombreEntrees();
    {
        // The transaction is open so that a write to the base would have a journal to land in. The
        // count is checked once before the rollback, which could otherwise hide added entries.
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        C->OuvrirPlacesOuCousinGenant();
        // Computed out of order, so the sorted reading below cannot come from the order of
        // insertion.
        for (size_t i : {2u, 0u, 3u, 1u})
            C->RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(Relation(relations[i]),
                                                                            cousins[i], false);
        EXPECT_EQ(stockage.Journal().NombreEntrees(), entrees);
        tr->Rollback();
    }
    EXPECT_EQ(stockage.Journal().NombreEntrees(), entrees);
    const TPlacesOuCousinGenant &t = *C->TablePlacesOuCousinGenant();
    ASSERT_EQ(t.Count(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(t.Enregistrement(i).NumeroCousin, cousins[size_t(i)]);

    // The cousin moved: a second computation of the same key changes nothing.
    TypeCours r = Base->XiCours->GetExistant(cousins[0]);
    r.Place = 3;
    Base->XiCours->Modifier(cousins[0], r);
    C->RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(Relation(relations[0]),
                                                                    cousins[0], false);
    EXPECT_EQ(t.Count(), 4);
    // Place 2 is where the cousin stood at the first computation; a fresh record would say 3.
    EXPECT_EQ(PlacesGenantes(t.Enregistrement(0).Genants, int32_t(PlacesParJour)),
              std::set<int32_t>{2});
    // A new opening starts empty.
    C->OuvrirPlacesOuCousinGenant();
    EXPECT_EQ(C->TablePlacesOuCousinGenant()->Count(), 0);
}

TEST_F(ContexteCoursEssai, ClonesEtTables) {
    C->OptionsEvaluation.Inclure(oeAvecDiagnostic);
    C->CoursAEvaluer = {12, 2, 5, 3};
    C->RessourceAEvaluer = {GProf, Prof};
    C->CoursAEvaluerPlus.Frequence = TypeGenrePeriode::SemaineA;
    C->NumerosMatieresAEvaluer = TypeEnsembleCardinal{4, 6};
    // These three get non-zero values to show below that a clone starts with them at zero.
    C->GroupeSalles = 8;
    C->CustomDbg = 9;
    C->IncrementNbSallesNecessaire = 2;
    C->InfosDP(3, 2).ServicesLibres = 5;
    C->InfosDJ(20, 62).DJApres.push_back({1, 2});
    C->OuvrirPlacesOuCousinGenant();
    auto cliques = std::make_shared<TCliquesParJour>();
    // The list has one entry, for day 0, that gives two cliques. The day after has no entry and
    // counts as one clique.
    cliques->emplace_back([] { return TypeCliquesJour{{1}, {2}}; });
    C->SetCliquesParJour(cliques);
    const auto clone = C->Cloner();
    auto *c = dynamic_cast<TContexteContraintesCours *>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->StrOptionsEvaluation(), C->StrOptionsEvaluation());
    EXPECT_EQ(c->CoursAEvaluer.Numero, 12u);
    EXPECT_EQ(c->CoursAEvaluerPlus.Frequence, TypeGenrePeriode::SemaineA);
    EXPECT_EQ(c->NumerosMatieresAEvaluer, (TypeEnsembleCardinal{4, 6}));
    EXPECT_EQ(c->TablePlacesOuCousinGenant(), C->TablePlacesOuCousinGenant());
    // The cliques are shared, and a pooled total counts by them.
    EXPECT_EQ(c->CliquesParJour(), cliques.get());
    std::unique_ptr<TCumulParPlace> cumul =
        TCumulParPlace::Instancier(c->InfoBase, c->CliquesParJour());
    EXPECT_EQ(cumul->NombreCliques(0), 2);
    EXPECT_EQ(cumul->NombreCliques(int32_t(PlacesParJour)), 1);
    TCumulParPlace::Liberer(cumul);
    EXPECT_EQ(c->InfosDP(3, 2).ServicesLibres, 5u);
    EXPECT_EQ(c->InfosDJ(20, 62).DJApres.size(), 1u);
    EXPECT_EQ(c->GroupeSalles, 0u);
    EXPECT_EQ(c->CustomDbg, 0);
    EXPECT_EQ(c->IncrementNbSallesNecessaire, 0);

    C->ViderInfosDJ();
    C->ViderInfosDP();
    EXPECT_TRUE(C->InfosDJ(20, 62).DJApres.empty());
    EXPECT_EQ(C->InfosDP(3, 2).ServicesLibres, 0u);
    // InfosDJ accepts 20 and 62 above, and 21 as first index is already out of range; InfosDP
    // refuses 63 as second index.
    EXPECT_THROW(C->InfosDJ(21, 1), ERangeError);
    EXPECT_THROW(C->InfosDP(0, 63), ERangeError);
    // The clone's store stays readable once the opener closes its own.
    C->FermerPlacesOuCousinGenant();
    EXPECT_TRUE(c->GerePlacesOuCousinGenant());
}

TEST_F(ContexteCoursEssai, LienDUneRelationHorsClasse) {
    const uint32_t cours = CoursPlace(1, 0);
    const uint32_t rel = LierAuCours(*Base, cours, GProf, Prof);
    // The relation joins a teacher while a class is under evaluation, so both calls must hand back
    // the domain they were given.
    C->RessourceAEvaluer = {TypeGenreRessource::Classe, 1};
    EXPECT_EQ(C->DomaineLienStdRcr(rel, 0, Semaines(1, 3)), Semaines(1, 3));
    EXPECT_EQ(C->DomaineLienStdRcrMemeJour(rel, Semaines(2, 3)), Semaines(2, 3));
}

TEST(ContexteContraintes, ListesVides) {
    // Written as try and catch because the message is checked as well as the type; FAIL covers the
    // case where nothing is thrown.
    try {
        MinimumListe({});
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), u"Minimum d'une liste vide !"_s);
    }
    try {
        MaximumListe({});
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), u"Maximum d'une liste vide !"_s);
    }
    EXPECT_EQ(MinimumListe({4, 2, 9}), 2u);
    EXPECT_EQ(MaximumListe({4, 2, 9}), 9u);
}
