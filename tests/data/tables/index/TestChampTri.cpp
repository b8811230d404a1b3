/*
 * Checks the two kinds of computed field a table can declare: a sort position, and a boolean
 * worked out from the row and, if asked, its parent. Calculer derives the values for the whole
 * table and writes back those that changed, through the table's normal modification path, so
 * indexes, journal and hooks all see the writes. The tests therefore look at three things: the
 * stored values, the order the indexes give, and the row numbers the journal collected. Most use
 * TAffichageEssai, where visibility is computed before positions; the others declare their fields
 * on a bare TXi.
 */
#include "data/tables/index/TablesLocales.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A row to build: Pere counts from 1 in the order of the list, and 0 means no parent.
struct TLigneArbre {
    uint32_t Pere;
    const char *Nom;
};

// Builds the rows of ALignes (numbers 1, 2, ... above the table's base, parents given the
// same way), with no sort position yet.
void Remplir(TAffichageEssai &ATable, std::initializer_list<TLigneArbre> ALignes) {
    // Counts the rows from 1, which also keeps the unique key on NumeroRessource satisfied. A
    // parent of 0 is passed on as 0 without the base added, so that it still means top level.
    uint32_t ressource = 0;
    for (const TLigneArbre &l : ALignes)
        ATable.Creer(
            Ligne(++ressource, QString::fromLatin1(l.Nom), l.Pere ? ATable.Base() + l.Pere : 0));
}

// The numbers by sort position, less the table's base.
TCardinalDynArray OrdreDesPositions(const TAffichageEssai &ATable) {
    // Slots start at 0, so a position that no row holds shows as 0 in the result.
    TCardinalDynArray r(ATable.NombreArticles(), 0);
    for (uint32_t n : ATable) {
        const int32_t p = ATable.Get(n)->FValeurTri;
        // Positions start at 1. A row not yet sorted has 0, which would index before the start of
        // the list.
        if (p >= 1 && p <= r.size()) r[p - 1] = n - ATable.Base();
    }
    return r;
}

} // namespace

TEST(ChampTri, AvecParente_OrdreArborescent) {
    // In the first case the top level is A (2) then B (1). Row 4 follows its parent 2; under row 1
    // come a (5), its own child k (6), then z (3), which gives 2, 4, 1, 5, 6, 3.
    const struct {
        const char *Cas;
        std::initializer_list<TLigneArbre> Lignes;
        TCardinalDynArray Ordre;
    } cas[] = {
        {"freres par nom, enfants sous leur parent",
         {{0, "B"}, {0, "A"}, {1, "z"}, {2, "y"}, {1, "a"}, {5, "k"}},
         Numeros({2, 4, 1, 5, 6, 3})},
        // A child numbered before its parent still follows it.
        {"enfant avant son parent", {{3, "x"}, {3, "w"}, {0, "p"}}, Numeros({3, 2, 1})},
        {"noms egaux par numero", {{0, "m"}, {0, "m"}, {1, "m"}, {2, "m"}}, Numeros({1, 3, 2, 4})},
        // A missing parent, or the row itself, stands for the top level.
        {"parent absent ou soi-meme", {{9, "c"}, {2, "b"}, {0, "a"}}, Numeros({3, 2, 1})},
        // Rows whose parents form a cycle follow the tree, from the smallest number.
        {"cycle de parents", {{2, "a"}, {1, "b"}, {0, "c"}}, Numeros({3, 1, 2})},
    };
    // Also with numbers above a table base of their own.
    for (const bool baseDiagnostic : {false, true})
        for (const auto &c : cas) {
            // The option acts when a table is constructed, so it is set just before and cleared
            // just after; t keeps the base it was given.
            TOptionsXi::SetBaseNumerosDiagnostic(baseDiagnostic);
            TAffichageEssai t;
            TOptionsXi::SetBaseNumerosDiagnostic(false);
            ASSERT_EQ(t.Base() != 0, baseDiagnostic);
            Remplir(t, c.Lignes);
            t.FChampTri->Calculer();
            EXPECT_EQ(OrdreDesPositions(t), c.Ordre) << c.Cas;
            // The index on the position field must agree with the stored values, which shows that
            // it followed each write. Its numbers include the base, hence the subtraction.
            TCardinalDynArray ordre = t.FOrdreTri->Numeros();
            for (uint32_t &n : ordre) n -= t.Base();
            EXPECT_EQ(ordre, c.Ordre) << c.Cas;
        }
}

TEST(ChampTri, NEcritQueCeQuiChange_ParLaModificationDeLaTable) {
    TAffichageEssai t;
    Remplir(t, {{0, "c"}, {0, "a"}, {2, "b"}, {0, "d"}});
    TJournalEcritures journal;
    t.SetJournal(&journal);
    t.FChampTri->Calculer();
    // The writes come in position order: a (2), its child b (3), c (1), d (4).
    EXPECT_EQ(journal.FModifies, Numeros({2, 3, 1, 4}));
    EXPECT_EQ(t.FOrdreTri->Numeros(), Numeros({2, 3, 1, 4}));

    // Already in order: nothing written.
    journal.FModifies.clear();
    t.FChampTri->Calculer();
    EXPECT_TRUE(journal.FModifies.isEmpty());

    // One rename moves one row: only the rows whose position changed are written.
    TypeLigneAffichage l = *t.Get(4);
    l.StrNom = QStringLiteral("b0");
    ASSERT_TRUE(t.Modifier(4, l));
    // Emptied after the rename, so that what follows holds the writes of the sort alone.
    journal.FModifies.clear();
    t.FChampTri->Calculer();
    // The order goes from 2, 3, 1, 4 to 2, 3, 4, 1: row 4 takes position 3 and row 1 position 4,
    // while rows 2 and 3 keep theirs.
    EXPECT_EQ(journal.FModifies, Numeros({4, 1}));
    EXPECT_EQ(t.FOrdreTri->Numeros(), Numeros({2, 3, 4, 1}));

    // A row moved under another parent keeps its position until the next sort.
    l = *t.Get(3);
    l.FNumeroArticlePere = 1;
    ASSERT_TRUE(t.Modifier(3, l));
    journal.FModifies.clear();
    t.FChampTri->Calculer();
    // Row 3 now follows row 1 instead of row 2, so 4, 1 and 3 move to positions 2, 3 and 4.
    EXPECT_EQ(journal.FModifies, Numeros({4, 1, 3}));
    EXPECT_EQ(OrdreDesPositions(t), Numeros({2, 4, 1, 3}));

    // A deleted row leaves a gap: positions are packed again; deleting the last one
    // leaves the others in order.
    t.SupprimerNumero(4);
    journal.FModifies.clear();
    t.FChampTri->Calculer();
    // Row 4 held position 2. Rows 1 and 3 close the gap, going from 3 and 4 to 2 and 3.
    EXPECT_EQ(journal.FModifies, Numeros({1, 3}));
    EXPECT_EQ(OrdreDesPositions(t), Numeros({2, 1, 3}));
    t.SupprimerNumero(3);
    journal.FModifies.clear();
    t.FChampTri->Calculer();
    EXPECT_TRUE(journal.FModifies.isEmpty());
    // The journal is declared after the table and destroyed before it, so it is detached here
    // rather than left as a dangling pointer.
    t.SetJournal(nullptr);
}

TEST(ChampTri, MoinsDeDeuxLignes_RienNEstEcrit) {
    TAffichageEssai t;
    t.FChampTri->Calculer();
    const uint32_t n = t.Creer(Ligne(1, QStringLiteral("seul")));
    t.FChampTri->Calculer();
    // With fewer than two rows nothing is written: a lone row keeps the 0 it was created with and
    // does not get position 1.
    EXPECT_EQ(t.Get(n)->FValeurTri, 0);
}

TEST(ChampTri, SansParente_ParLaComparaisonPuisLeNumero) {
    TXi<TypeLigneAffichage> t(QStringLiteral("TXiLignes"));
    auto *ordre = t.CreerIndex(false, {QStringLiteral("FValeurTri")});
    // By resource number, descending; the name is ignored.
    TPtr<IChampTri> tri = t.CreerChampTri(
        QStringLiteral("FValeurTri"), [](const TypeLigneAffichage &A, const TypeLigneAffichage &B) {
            // The sign gives the order, so the values are made signed before the subtraction. With
            // 5 in A and 7 in B the result is 2, which puts 7 first. The difference has to fit in
            // an int32_t.
            return int32_t(B.NumeroRessource) - int32_t(A.NumeroRessource);
        });
    // Every row names row 1 as its parent. In tree order row 1 would come first; here 7 leads, the
    // two 5s follow by number, then 1.
    for (uint32_t r : {5u, 7u, 5u, 1u}) t.Creer(Ligne(r, QString(), 1));
    tri->Calculer();
    EXPECT_EQ(ordre->Numeros(), Numeros({2, 1, 3, 4}));
    // The parent field means nothing here.
    EXPECT_EQ(t.Get(2)->FValeurTri, 1);
}

TEST(ChampTri, DeclarationsRefusees) {
    TXi<TypeLigneAffichage> t(QStringLiteral("TXiLignes"));
    // Both callbacks are valid, so a refusal in the cases that use them can come only from the
    // field.
    const auto egal = [](const TypeLigneAffichage &, const TypeLigneAffichage &) { return 0; };
    const auto vrai = [](uint32_t, const TypeLigneAffichage &) { return true; };
    const struct {
        const char *Cas;
        std::function<void()> Declarer;
        const char *Debut;
    } cas[] = {
        {"champ absent", [&] { t.CreerChampTri(QStringLiteral("Rang"), egal); },
         "Erreur lors de la création de l'index : Champ \"Rang\" inexistant"},
        {"tri sur un texte", [&] { t.CreerChampTri(QStringLiteral("StrNom"), egal); },
         "Erreur lors de la création de l'index : le champ \"StrNom\" n'est pas un entier"},
        {"parent booleen",
         [&] {
             t.CreerChampTriAvecParente(QStringLiteral("FValeurTri"), QStringLiteral("FVisible"),
                                        egal);
         },
         "Erreur lors de la création de l'index : le champ \"FVisible\" n'est pas un entier"},
        {"calcul sur un entier",
         [&] { t.CreerCalculChampBool(QStringLiteral("FValeurTri"), vrai); },
         "Erreur lors de la création de l'index : le champ \"FValeurTri\" n'est pas un booléen"},
        {"description nulle",
         [&] { CreerChampTri(t, static_cast<const TInfoChamp *>(nullptr), {}); },
         "Erreur lors de la création de l'index : Champ \"\" inexistant"},
    };
    for (const auto &c : cas) {
        try {
            c.Declarer();
            ADD_FAILURE() << c.Cas;
        } catch (const EExceptionErreurCreationIndex &e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Debut)))
                << c.Cas << ": " << e.what();
        }
    }
    // A description works as well as a name.
    t.Creer(Ligne(2, QString()));
    t.Creer(Ligne(1, QString()));
    // The lookup finds FValeurTri from a lower-case name. This form compares raw record pointers,
    // hence the casts to the row type. Resources 2 and 1 are sorted ascending, so row 1 ends at
    // position 2.
    CreerChampTri(t, t.GetInfosChamps().GetInfoChamp(QStringLiteral("fvaleurtri")),
                  [](const void *A, const void *B) {
                      return int32_t(static_cast<const TypeLigneAffichage *>(A)->NumeroRessource) -
                             int32_t(static_cast<const TypeLigneAffichage *>(B)->NumeroRessource);
                  })
        ->Calculer();
    EXPECT_EQ(t.Get(1)->FValeurTri, 2);
}

// A unique key on the position field: the rows exchange positions while they are
// rewritten, which the key must not refuse.
TEST(ChampTri, CleUniqueSurLaPosition) {
    // Resources by row number; the rows start at positions 1 to 4. In the first case row 1 must
    // take position 4 while row 4 still holds it, so writing one row at a time passes through a
    // duplicate.
    const struct {
        const char *Cas;
        std::vector<uint32_t> Ressources;
    } cas[] = {
        {"inversees", {4, 3, 2, 1}},
        {"decalees", {2, 3, 4, 1}},
        {"deux echangees", {1, 3, 2, 4}},
    };
    for (const auto &c : cas) {
        TXi<TypeLigneAffichage> t(QStringLiteral("TXiLignes"));
        auto *positions = t.CreerIndex(true, {QStringLiteral("FValeurTri")});
        TPtr<IChampTri> tri =
            t.CreerChampTri(QStringLiteral("FValeurTri"),
                            [](const TypeLigneAffichage &A, const TypeLigneAffichage &B) {
                                return int32_t(A.NumeroRessource) - int32_t(B.NumeroRessource);
                            });
        // Distinct starting positions, since the unique key would refuse the creation of a second
        // row at 0.
        int32_t position = 0;
        for (uint32_t r : c.Ressources) {
            TypeLigneAffichage l = Ligne(r, QString());
            l.FValeurTri = ++position;
            ASSERT_NE(t.Creer(l), 0u);
        }
        tri->Calculer();
        // The resources are a permutation of 1 to 4 sorted ascending, so each row's position must
        // equal its resource.
        for (uint32_t n : t)
            EXPECT_EQ(t.Get(n)->FValeurTri, int32_t(t.Get(n)->NumeroRessource)) << c.Cas;
        // The key must be back in force after the sort, with no duplicate left behind; the refused
        // write below confirms it.
        EXPECT_FALSE(positions->CleUniqueSuspendue()) << c.Cas;
        EXPECT_TRUE(positions->Doublons().isEmpty()) << c.Cas;
        // The key refuses duplicates again.
        TypeLigneAffichage l = *t.Get(1);
        l.FValeurTri = t.Get(2)->FValeurTri;
        EXPECT_FALSE(t.ModifierArticle(1, &l)) << c.Cas;
    }
}

// A write that a hook refuses leaves that row's position as it was: reported once the
// other positions are written.
TEST(ChampTri, PositionRefuseeSignalee) {
    // Accepts everything except a change to one chosen row. It is declared before the table, so it
    // outlives it.
    class TRefusLigne : public TAccrocheXi {
    public:
        // No row here has number 0, so nothing is refused until a number is set.
        uint32_t Refusee = 0;
        bool AccepterCreation(uint32_t, const void *) override { return true; }
        void Creation(uint32_t, const void *) override {}
        bool AccepterModification(uint32_t ANumero, const void *, const void *) override {
            return ANumero != Refusee;
        }
        void AvantModification(uint32_t, const void *, const void *) override {}
        void ApresModification(uint32_t, const void *) override {}
        void Suppression(uint32_t, const void *) override {}
        void Vidage() override {}
    } refus;
    TAffichageEssai t;
    Remplir(t, {{0, "d"}, {0, "c"}, {0, "b"}, {0, "a"}});
    t.AjouterAccroche(&refus);
    refus.Refusee = 2;
    EXPECT_THROW(t.FChampTri->Calculer(), EExceptionModificationImpossible);
    t.RetirerAccroche(&refus);
    // The sorted order is 4, 3, 2, 1. Row 2 is refused and keeps 0, so the third slot is empty,
    // yet row 1, which comes after it, still gets position 4.
    EXPECT_EQ(OrdreDesPositions(t), Numeros({4, 3, 0, 1}));
    EXPECT_EQ(t.Get(2)->FValeurTri, 0);
    EXPECT_EQ(t.Get(3)->FValeurTri, 2);
}

TEST(ChampTri, UnChampQuiSurvitASaTableNeFaitRien) {
    TPtr<IChampTri> tri;
    TPtr<IMajChampBool> calcul;
    {
        TAffichageEssai t;
        Remplir(t, {{0, "b"}, {0, "a"}});
        // These copies keep the field objects alive once the table is gone.
        tri = t.FChampTri;
        calcul = t.FMajVisibilite;
    }
    // The visibility function captured the table's this pointer, so calling it now would read a
    // destroyed object. Both calls have to return without touching a row.
    tri->Calculer();
    calcul->Calculer();
}

TEST(CalculChampBool, SansParente_NEcritQueLesValeursChangees) {
    TXi<TypeLigneAffichage> t(QStringLiteral("TXiLignes"));
    auto *visibles =
        t.CreerIndex(false, {QStringLiteral("NumeroRessource")}, QStringLiteral("FVisible"));
    // Captured by reference, so raising it later changes what the next Calculer works out.
    uint32_t seuil = 2;
    TPtr<IMajChampBool> calcul = t.CreerCalculChampBool(
        QStringLiteral("FVisible"),
        [&seuil](uint32_t, const TypeLigneAffichage &L) { return L.NumeroRessource >= seuil; });
    for (uint32_t r : {1u, 2u, 3u}) t.Creer(Ligne(r, QString()));
    TJournalEcritures journal;
    t.SetJournal(&journal);
    calcul->Calculer();
    // Ligne creates rows visible, so with a threshold of 2 only row 1 changes. Raising it to 3
    // then changes only row 2, as row 1 is already hidden.
    EXPECT_EQ(journal.FModifies, Numeros({1}));
    EXPECT_EQ(visibles->Numeros(), Numeros({2, 3}));
    seuil = 3;
    journal.FModifies.clear();
    calcul->Calculer();
    EXPECT_EQ(journal.FModifies, Numeros({2}));
    EXPECT_EQ(visibles->Numeros(), Numeros({3}));
    t.SetJournal(nullptr);
}

TEST(CalculChampBool, AvecParente_LesParentsAvantLesEnfants) {
    TAffichageEssai t;
    // 1 under 2 under 3; 3 folded, then unfolded.
    t.Creer(Ligne(1, QStringLiteral("a"), 2));
    t.Creer(Ligne(2, QStringLiteral("b"), 3));
    t.Creer(Ligne(3, QStringLiteral("c"), 0, false));
    t.Creer(Ligne(4, QStringLiteral("d")));
    t.MajTri();
    // Row 3 has no parent and stays visible, but it is folded, so 2 is hidden. Row 1 is hidden
    // too: its parent 2 is unfolded but not visible.
    EXPECT_EQ(t.FOrdreAffichage->Numeros(), Numeros({3, 4}));
    EXPECT_FALSE(t.Get(1)->FVisible);

    TypeLigneAffichage l = *t.Get(3);
    l.FEstDeploye = true;
    ASSERT_TRUE(t.Modifier(3, l));
    TJournalEcritures journal;
    t.SetJournal(&journal);
    // The first MajTri gave positions to hidden rows as well, so unfolding row 3 causes visibility
    // writes and no position writes.
    t.MajTri();
    // One pass is enough: the parent's new value is in the table when its child is computed.
    EXPECT_EQ(journal.FModifies, Numeros({2, 1}));
    EXPECT_EQ(t.FOrdreAffichage->Numeros(), Numeros({3, 2, 1, 4}));
    t.SetJournal(nullptr);

    TypeLigneAffichage lu{};
    // Ranks count from 1 in the filtered order 3, 2, 1, 4, so rank 2 is row 2; its record is
    // copied into lu.
    EXPECT_EQ(t.ArticleDeRang(t.FOrdreAffichage, 2, lu), 2u);
    EXPECT_EQ(lu.StrNom, QStringLiteral("b"));
}
