#include "calc/grille/GrilleEssai.h"
#include "calc/grille/RangeurBlocs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace grille_essai;

namespace {

// Courses of one block each, in the band given.
struct TBlocs {
    std::vector<std::unique_ptr<TInfoCours>> Cours;
    QList<TInfoBloc *> Blocs;

    TInfoBloc *Ajouter(TypeHoraire ADebut, TypeHoraire ADuree, TypeCouloirs ACouloirs,
                       int32_t ATranche = 1, TypeGenreRef AGenre = 7) {
        auto c = std::make_unique<TInfoCours>(AGenre, uint32_t(Cours.size() + 1),
                                              Pos({ATranche}, ADebut, ADuree, ACouloirs));
        TInfoBloc *b = c->InstancierInfoBloc(ATranche);
        Cours.push_back(std::move(c));
        Blocs.append(b);
        return b;
    }
};

// The tab of the arranger's group 0 that holds ABloc, -1 when none.
int32_t OngletDe(const TRangeurBlocs &R, TInfoBloc *ABloc, int32_t AGroupe = 0) {
    for (int32_t t = 0; t < R.NbOngletsDansGroupe(AGroupe); ++t)
        if (R.GetBlocsOnglet(AGroupe, t).contains(ABloc)) return t;
    return -1;
}

} // namespace

TEST(RangeurBlocs, GroupesOngletsEtIsoles) {
    TBlocs s;
    TInfoBloc *a = s.Ajouter(1, 2, {0});
    TInfoBloc *b = s.Ajouter(2, 2, {0});
    TInfoBloc *c = s.Ajouter(1, 3, {1});
    // The same position in another band meets nothing: each band is arranged alone.
    TInfoBloc *autre = s.Ajouter(1, 2, {0}, 2);
    TRangeurBlocsParCliques r;
    r.Ranger(s.Blocs);
    EXPECT_EQ(r.GetBlocsIsoles(), (QList<TInfoBloc *>{c, autre}));
    ASSERT_EQ(r.NbGroupesOnglets(), 1);
    EXPECT_EQ(r.NbOngletsDansGroupe(0), 2);
    EXPECT_EQ(r.GetBlocsOnglet(0, 0), (QList<TInfoBloc *>{a}));
    EXPECT_EQ(r.GetBlocsOnglet(0, 1), (QList<TInfoBloc *>{b}));
    EXPECT_EQ(r.GetOngletCourant(0), 0);
    const TypePosition &enveloppe = r.Groupe(0).PositionEnveloppe;
    EXPECT_EQ(enveloppe.HoraireDebut, 1);
    EXPECT_EQ(enveloppe.Duree, 3);
    EXPECT_EQ(enveloppe.Tranches, (TypeEnsembleInteger{1}));

    // Outside the counts: nothing read nor written (AddressSanitizer watches).
    EXPECT_EQ(r.NbOngletsDansGroupe(1), 0);
    EXPECT_TRUE(r.GetBlocsOnglet(0, 2).isEmpty());
    EXPECT_TRUE(r.GetBlocsOnglet(0, -1).isEmpty());
    EXPECT_TRUE(r.GetBlocsOnglet(3, 0).isEmpty());
    r.SetOngletCourant(0, 5);
    r.SetOngletCourant(4, 1);
    r.SetOngletCourant(-1, 0);
    EXPECT_EQ(r.GetOngletCourant(0), 0);
    r.SetOngletCourant(0, 1);
    EXPECT_EQ(r.GetBlocsOngletCourant(0), (QList<TInfoBloc *>{b}));

    // A copy keeps its own tabs; the same class makes an empty arranger.
    TRangeurBlocsParCliques copie;
    copie.CopierRangement(r);
    r.SetOngletCourant(0, 0);
    EXPECT_EQ(copie.GetOngletCourant(0), 1);
    EXPECT_EQ(copie.GetBlocsIsoles(), r.GetBlocsIsoles());
    const std::unique_ptr<TRangeurBlocs> meme = r.CreateMemeClasse();
    EXPECT_NE(dynamic_cast<TRangeurBlocsParCliques *>(meme.get()), nullptr);
    EXPECT_EQ(meme->NbGroupesOnglets(), 0);

    // No block: no group, the queries answer their empty values.
    r.Ranger({});
    EXPECT_EQ(r.NbGroupesOnglets(), 0);
    EXPECT_TRUE(r.GetBlocsIsoles().isEmpty());
    EXPECT_EQ(r.GetOngletCourant(0), -1);
    EXPECT_TRUE(r.GetBlocsOnglet(0, 0).isEmpty());
    copie.Vider();
    EXPECT_EQ(copie.NbGroupesOnglets(), 0);
}

TEST(RangeurBlocs, EnveloppesFusionnees) {
    TBlocs s;
    TInfoBloc *p = s.Ajouter(1, 2, {0, 2});
    TInfoBloc *q = s.Ajouter(2, 2, {0, 2});
    TInfoBloc *r = s.Ajouter(1, 3, {1});
    TRangeurBlocsParCliques rangeur;
    rangeur.Ranger(s.Blocs);
    EXPECT_TRUE(rangeur.GetBlocsIsoles().isEmpty());
    ASSERT_EQ(rangeur.NbGroupesOnglets(), 1);
    ASSERT_EQ(rangeur.NbOngletsDansGroupe(0), 2);
    EXPECT_EQ(rangeur.GetBlocsOnglet(0, 0), (QList<TInfoBloc *>{p, r}));
    EXPECT_EQ(rangeur.GetBlocsOnglet(0, 1), (QList<TInfoBloc *>{q}));
    EXPECT_EQ(rangeur.Groupe(0).PositionEnveloppe.Couloirs, (TypeCouloirs{0, 1, 2}));

    // Two isolated blocks whose lanes interleave stay isolated.
    TBlocs t;
    t.Ajouter(1, 2, {0, 2});
    t.Ajouter(1, 2, {1});
    rangeur.Ranger(t.Blocs);
    EXPECT_EQ(rangeur.GetBlocsIsoles().size(), 2);
    EXPECT_EQ(rangeur.NbGroupesOnglets(), 0);
}

TEST(RangeurBlocs, DureesNullesEtTagsImposes) {
    // A course of no row is laid as one row: the arrangement completes.
    TBlocs s;
    TInfoBloc *nul = s.Ajouter(2, 0, {0});
    TInfoBloc *long_ = s.Ajouter(1, 3, {0});
    TRangeurBlocsParCliques r;
    EXPECT_NO_THROW(r.Ranger(s.Blocs));
    ASSERT_EQ(r.NbGroupesOnglets(), 1);
    EXPECT_EQ(OngletDe(r, nul) + OngletDe(r, long_), 1);
    EXPECT_EQ(nul->FInfoCours->Position.Duree, 0);

    // One tag for both: they cannot share a lane nor take two, the group keeps no tab.
    r.SetFuncTagImpose([](TypeGenreRef) { return TypeTag(5); });
    r.Ranger(s.Blocs);
    ASSERT_EQ(r.NbGroupesOnglets(), 1);
    EXPECT_EQ(r.NbOngletsDansGroupe(0), 0);
    EXPECT_TRUE(r.GetBlocsIsoles().isEmpty());
}

TEST(RangeurBlocs, OngletCourantEtTri) {
    // Three blocks on one cell: three tabs.
    TBlocs s;
    TInfoBloc *x = s.Ajouter(1, 2, {0});
    TInfoBloc *y = s.Ajouter(1, 2, {0});
    TInfoBloc *z = s.Ajouter(1, 2, {0});
    TRangeurBlocsParCliques r;
    r.Ranger(s.Blocs);
    ASSERT_EQ(r.NbOngletsDansGroupe(0), 3);
    const QList<TInfoBloc *> ordre{r.GetBlocsOnglet(0, 0).first(), r.GetBlocsOnglet(0, 1).first(),
                                   r.GetBlocsOnglet(0, 2).first()};

    struct TCas {
        const char *Nom;
        TypeMarqueBloc Marque2; // the block of tab 2
        TypeMarqueBloc Marque1; // the block of tab 1
        bool Visible1;          // tab 1's block was visible before
        bool Defaut0;           // the default prioritiser accepts tab 0's block
        int32_t Attendu;
    } cas[] = {
        {"rien", cBlocNormal, cBlocNormal, false, false, 0},
        {"sélection en 2", cBlocSelectionne, cBlocNormal, false, false, 2},
        {"marqué et visible en 1", cBlocSelectionne, cBlocGenant, true, false, 1},
        {"marqué non visible en 1", cBlocNormal, cBlocGenant, false, true, 1},
        {"visible en 1, défaut en 0", cBlocNormal, cBlocNormal, true, true, 0},
        {"visible en 1", cBlocNormal, cBlocNormal, true, false, 1},
    };
    for (const TCas &k : cas) {
        r.Ranger(s.Blocs);
        ordre[2]->Marquer(k.Marque2);
        ordre[1]->Marquer(k.Marque1);
        ordre[0]->Marquer(cBlocNormal);
        TypeDictionnaireMarques visibles;
        if (k.Visible1) visibles.insert(ordre[1]->PseudoHash(true), cBlocNormal);
        r.SetPrioriseurOngletDefaut(
            k.Defaut0 ? TypePrioriseurBloc([&](TInfoBloc *B) { return B == ordre[0]; })
                      : TypePrioriseurBloc());
        r.SetBlocsVisibles(visibles);
        EXPECT_EQ(r.GetOngletCourant(0), k.Attendu) << k.Nom;
    }
    for (TInfoBloc *b : s.Blocs) b->Marquer(cBlocNormal);

    // The visible blocks are those of the current tabs, with their marks.
    r.SetOngletCourant(0, 1);
    ordre[1]->Marquer(cBlocGenant);
    const TypeDictionnaireMarques visibles = r.GetBlocsVisibles();
    EXPECT_EQ(visibles.size(), 1);
    EXPECT_EQ(visibles.value(ordre[1]->PseudoHash(true)), cBlocGenant);

    // MontrerOngletSi changes only groups whose current tab fails the predicate.
    EXPECT_FALSE(r.MontrerOngletSi([&](TInfoBloc *B) { return B == ordre[1]; }));
    EXPECT_TRUE(r.MontrerOngletSi([&](TInfoBloc *B) { return B == ordre[2]; }));
    EXPECT_EQ(r.GetOngletCourant(0), 2);

    // Sorting: without a prioritiser the lane order stays; with one, its blocks first, then
    // the longer tabs, then the higher course numbers.
    r.Ranger(s.Blocs);
    r.Trier();
    EXPECT_EQ(r.GetBlocsOnglet(0, 0).first(), ordre[0]);
    int32_t evaluations = 0;
    r.SetPrioriseurTriOnglets([&](TInfoBloc *B) {
        ++evaluations;
        return B == y;
    });
    r.Trier();
    EXPECT_EQ(evaluations, 3);
    EXPECT_EQ(r.GetBlocsOnglet(0, 0).first(), y);
    EXPECT_EQ(r.GetBlocsOnglet(0, 1).first(), z); // number 3 before number 1
    EXPECT_EQ(r.GetBlocsOnglet(0, 2).first(), x);
    EXPECT_EQ(r.GetOngletCourant(0), 0);
}
