#include "core/objets/Guid.h"
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/FiltreChampBool.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"

#include "data/tables/index/AleatoireEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TypeDateDeJourCycle Date(uint32_t AJour, double ADate, bool AExceptionnel = false) {
    return TypeDateDeJourCycle{0, AJour, ADate, AExceptionnel};
}

using TIndexDates = TIndexComparaison<TypeDateDeJourCycle>;

TCardinalDynArray Liste(std::initializer_list<uint32_t> A) {
    TCardinalDynArray r;
    for (uint32_t n : A) r.append(n);
    return r;
}

} // namespace

TEST(IndexComparaison, OrdreParCleEtNumeroRecherchesSurPrefixe) {
    TXiDateDeJourCycle t;
    // Indexed after the first rows exist: they are taken in too.
    const uint32_t a = t.Ajouter(Date(2, 10));
    const uint32_t b = t.Ajouter(Date(1, 30));
    TIndexDates *ix = TIndexDates::CreerDepuisChamps(
        t, false, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")});
    const uint32_t c = t.Ajouter(Date(2, 10));
    const uint32_t d = t.Ajouter(Date(1, 20));
    const uint32_t e = t.Ajouter(Date(2, 5));
    EXPECT_EQ(ix->Numeros(), Liste({d, b, e, a, c}));
    EXPECT_EQ(ix->Nombre(), 5);

    TypeDateDeJourCycle cle = Date(2, 10);
    EXPECT_EQ(ix->NumeroDeCle(&cle), a);
    EXPECT_EQ(ix->NumerosDeCle(&cle), Liste({a, c}));
    EXPECT_EQ(ix->NombreDeCle(&cle, 1), 3);
    EXPECT_EQ(ix->NumerosDeCle(&cle, 1), Liste({e, a, c}));
    cle = Date(3, 0);
    EXPECT_EQ(ix->NumeroDeCle(&cle, 1), 0u);
    EXPECT_TRUE(ix->NumerosDeCle(&cle).isEmpty());

    cle = Date(1, 30);
    EXPECT_EQ(ix->LireDeCle(cle), b);
    cle = Date(1, 25);
    EXPECT_EQ(ix->LireDeCle(cle), 0u);
    EXPECT_EQ(cle.Date, 25);

    const struct {
        int32_t Rang;
        uint32_t Numero;
    } rangs[] = {{0, 0}, {-1, 0}, {1, d}, {5, c}, {6, 0}};
    for (const auto &r : rangs) EXPECT_EQ(ix->NumeroDeRang(r.Rang), r.Numero) << r.Rang;
    EXPECT_EQ(ix->RangDeNumero(e), 3);
    EXPECT_EQ(ix->RangDeNumero(9999), 0);
}

TEST(IndexComparaison, SuitModificationsSuppressionsEtVidage) {
    TXiDateDeJourCycle t;
    TIndexDates *ix = TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("Date")});
    const uint32_t a = t.Ajouter(Date(0, 1));
    const uint32_t b = t.Ajouter(Date(0, 2));
    const uint32_t c = t.Ajouter(Date(0, 3));
    EXPECT_TRUE(t.Modifier(a, Date(0, 4)));
    EXPECT_EQ(ix->Numeros(), Liste({b, c, a}));

    // Edited in place through the row's own pointer, then written with that pointer.
    auto *enPlace = const_cast<TypeDateDeJourCycle *>(t.Get(c));
    enPlace->Date = 0;
    EXPECT_TRUE(t.Modifier(c, *enPlace));
    EXPECT_EQ(ix->Numeros(), Liste({c, b, a}));

    t.SupprimerNumeros(Liste({b}));
    EXPECT_EQ(ix->Numeros(), Liste({c, a}));
    EXPECT_EQ(ix->RangDeNumero(b), 0);
    t.Vider();
    EXPECT_EQ(ix->Nombre(), 0);
    const uint32_t n = t.Ajouter(Date(0, 7));
    EXPECT_EQ(ix->Numeros(), Liste({n}));
}

TEST(IndexComparaison, UniqueRefuseLesDoublonsAussitot) {
    TXiDateDeJourCycle t;
    TIndexDates *ix =
        TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("NumeroJourDeCycle")});
    const uint32_t a = t.Ajouter(Date(1, 0));
    const uint32_t b = t.Ajouter(Date(2, 0));
    EXPECT_EQ(t.Ajouter(Date(1, 5)), 0u);
    EXPECT_EQ(GetResultatDernierAccesXi(), -2);
    EXPECT_FALSE(t.Modifier(b, Date(1, 0)));
    EXPECT_EQ(GetResultatDernierAccesXi(), -5);
    // The row's own key never collides with itself.
    EXPECT_TRUE(t.Modifier(a, Date(1, 9)));

    // Refused in place: the row keeps its content and the index still holds it.
    auto *enPlace = const_cast<TypeDateDeJourCycle *>(t.Get(b));
    enPlace->NumeroJourDeCycle = 3;
    EXPECT_TRUE(t.Modifier(b, *enPlace));
    enPlace->NumeroJourDeCycle = 1;
    EXPECT_FALSE(t.Modifier(b, *enPlace));
    EXPECT_EQ(ix->Nombre(), 2);
    EXPECT_EQ(ix->RangDeNumero(b), 2);
    EXPECT_EQ(t.NombreArticles(), 2);
}

TEST(IndexComparaison, ModeParArticleEtFiltre) {
    TXiDateDeJourCycle t;
    // Exceptional days are unique on their day, the others not, day 0 left out.
    const auto mode = [](const void *r) {
        const auto *d = static_cast<const TypeDateDeJourCycle *>(r);
        if (d->NumeroJourDeCycle == 0) return TypeModeIndexation::modeNonIndexe;
        return d->Exceptionnel ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    };
    TIndexDates *ix = TIndexDates::CreerDepuisChampsAvecMode(
        t, TAuxDeclIndex::ParArticle(mode), {QStringLiteral("NumeroJourDeCycle")},
        [](const void *r) { return static_cast<const TypeDateDeJourCycle *>(r)->Date >= 0; });
    const uint32_t a = t.Ajouter(Date(1, 0, true));
    const uint32_t b = t.Ajouter(Date(1, 0));
    const uint32_t c = t.Ajouter(Date(1, 0));
    EXPECT_EQ(t.Ajouter(Date(1, 0, true)), 0u);
    EXPECT_NE(t.Ajouter(Date(0, 0, true)), 0u);
    EXPECT_NE(t.Ajouter(Date(1, -1, true)), 0u);
    EXPECT_EQ(ix->Numeros(), Liste({a, b, c}));
    EXPECT_EQ(ix->ModeDe(t.Get(b)), TypeModeIndexation::modeNonUnique);
}

TEST(ParcoursIndex, ParcoursDepuisUneCleEtDeToutLIndex) {
    TXiDateDeJourCycle t;
    TIndexDates *ix = TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("Date")});
    const uint32_t a = t.Ajouter(Date(0, 30));
    const uint32_t b = t.Ajouter(Date(0, 10));
    const uint32_t c = t.Ajouter(Date(0, 20));

    TParcoursIndex p;
    TypeDateDeJourCycle cle = Date(0, 15);
    EXPECT_FALSE(p.InitSurCle(*ix, &cle));
    // The walk runs on to the end past the key.
    TypeDateDeJourCycle lu{};
    ASSERT_TRUE(p.LireSuivant(&lu));
    EXPECT_EQ(p.Numero, c);
    EXPECT_EQ(lu.Date, 20);
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.Numero, a);
    EXPECT_EQ(p.Rang, 3);
    EXPECT_FALSE(p.Suivant());
    cle = Date(0, 10);
    EXPECT_TRUE(p.InitSurCle(*ix, &cle));
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.Numero, b);

    TCardinalDynArray vus;
    for (TypeIter<TypeDateDeJourCycle> it(t, *ix); it.MoveNext();)
        vus.append(it.FArticle->Entete.Numero);
    EXPECT_EQ(vus, Liste({b, c, a}));
    vus.clear();
    t.SupprimerNumeros(Liste({b}));
    TypeIter<TypeDateDeJourCycle> it(t);
    while (it.MoveNext()) vus.append(it.FArticle->Entete.Numero);
    EXPECT_EQ(vus, Liste({a, c}));
    EXPECT_EQ(it.FArticle->Entete.Numero, 0u);
}

TEST(IndexComparaison, TrierNumeros_LesLignesDeLIndexDansSonOrdre) {
    TXiDateDeJourCycle t;
    // Exceptional days are left out.
    TIndexDates *ix = TIndexDates::CreerDepuisChampsAvecMode(
        t, TAuxDeclIndex::Unique(false), {QStringLiteral("Date")},
        [](const void *r) { return !static_cast<const TypeDateDeJourCycle *>(r)->Exceptionnel; });
    const uint32_t a = t.Ajouter(Date(0, 30));
    const uint32_t b = t.Ajouter(Date(0, 10));
    const uint32_t c = t.Ajouter(Date(0, 20, true));
    const uint32_t d = t.Ajouter(Date(0, 10));
    const uint32_t e = t.Ajouter(Date(0, 40));
    t.SupprimerNumeros(Liste({e}));
    const struct {
        TCardinalDynArray Source;
        bool SansDoublons;
        TCardinalDynArray Attendu;
    } cas[] = {
        {Liste({a, b, d}), false, Liste({b, d, a})},
        // Equal keys by number, whatever the order given.
        {Liste({d, a, b}), false, Liste({b, d, a})},
        // 0, a deleted row, a row outside the index and an unknown number are dropped.
        {Liste({0, a, e, c, 999, b}), false, Liste({b, a})},
        {Liste({a, b, a, b}), false, Liste({b, b, a, a})},
        {Liste({a, b, a, b}), true, Liste({b, a})},
        {Liste({}), true, Liste({})},
        // Nothing kept: the plain empty array, which compares with any other.
        {Liste({0, e, c, 999}), false, Liste({})},
        {Liste({0, e, c, 999}), false, TCardinalDynArray()},
    };
    for (const auto &k : cas) {
        TCardinalDynArray r{77};
        ix->TrierNumeros(r, k.Source, k.SansDoublons);
        EXPECT_EQ(r, k.Attendu) << k.Source.size();
        TCardinalDynArray r2 = k.Source;
        TrierNumerosSelonOrdre(*ix, r2, r2, k.SansDoublons);
        EXPECT_EQ(r2, k.Attendu);
    }
}

TEST(IndexComparaison, TrierNumerosSelon_StableAvecFiltreEtSansDoublons) {
    // Numbers above a table base of their own.
    TOptionsXi::SetBaseNumerosDiagnostic(true);
    TXiDateDeJourCycle t;
    TOptionsXi::SetBaseNumerosDiagnostic(false);
    const uint32_t a = t.Ajouter(Date(2, 0));
    const uint32_t b = t.Ajouter(Date(1, 0, true));
    const uint32_t c = t.Ajouter(Date(2, 0));
    const uint32_t d = t.Ajouter(Date(1, 0));
    const TComparaisonEnregistrements parJour = [](const void *A, const void *B) {
        return int32_t(static_cast<const TypeDateDeJourCycle *>(A)->NumeroJourDeCycle) -
               int32_t(static_cast<const TypeDateDeJourCycle *>(B)->NumeroJourDeCycle);
    };
    const TFiltreArticle ordinaires = [](const void *r) {
        return !static_cast<const TypeDateDeJourCycle *>(r)->Exceptionnel;
    };
    const struct {
        TCardinalDynArray Source;
        bool Filtre;
        bool SansDoublons;
        TCardinalDynArray Attendu;
    } cas[] = {
        // Equal rows keep the order given.
        {Liste({c, a, d, b}), false, false, Liste({d, b, c, a})},
        {Liste({c, a, d, b, 0, 99, t.Base() + 99}), true, false, Liste({d, c, a})},
        {Liste({a, c, a, d, c}), false, false, Liste({d, a, c, a, c})},
        {Liste({a, c, a, d, c}), false, true, Liste({d, a, c})},
        // Nothing kept: the plain empty array, which compares with any other.
        {Liste({b, 0, 99}), true, false, TCardinalDynArray()},
    };
    for (const auto &k : cas)
        EXPECT_EQ(TrierNumerosSelon(t, k.Source, parJour, k.Filtre ? ordinaires : TFiltreArticle(),
                                    k.SansDoublons),
                  k.Attendu);
}

TEST(IndexComparaison, CleUniqueSurDesDoublonsExistants_Refusee) {
    TXiDateDeJourCycle t;
    const uint32_t a = t.Ajouter(Date(1, 0));
    const uint32_t b = t.Ajouter(Date(2, 0));
    const uint32_t c = t.Ajouter(Date(1, 5));
    const uint32_t d = t.Ajouter(Date(2, 9));
    t.Ajouter(Date(3, 0));
    try {
        TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("NumeroJourDeCycle")});
        ADD_FAILURE();
    } catch (const EExceptionDetectionDoublon &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de tri (doublon) !"));
        EXPECT_EQ(e.Groupes(), (TGroupesDoublons{Liste({a, c}), Liste({b, d})}));
    }
    // The refused index is not a hook of the table: duplicates still go in.
    EXPECT_NE(t.Ajouter(Date(3, 1)), 0u);
    // A non-unique index and a unique one on distinct keys are fine.
    EXPECT_NO_THROW(
        TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("NumeroJourDeCycle")}));
    TIndexDates *ix = TIndexDates::CreerDepuisChamps(
        t, true, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")});
    EXPECT_NO_THROW(ix->VerifierOrdre());
    EXPECT_EQ(t.Ajouter(Date(1, 5)), 0u);
}

TEST(IndexComparaison, SuspendreEtRetablirLaCleUnique) {
    TXiDateDeJourCycle t;
    TIndexDates *ix =
        TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("NumeroJourDeCycle")});
    const uint32_t a = t.Ajouter(Date(1, 0));
    const uint32_t b = t.Ajouter(Date(2, 0));

    // Every row but the first of each group is deleted.
    const TTraitementDoublons supprimerLesSuivants = [&t](const TGroupesDoublons &AGroupes) {
        for (const TCardinalDynArray &g : AGroupes) t.SupprimerNumeros(g.mid(1));
    };
    ix->SuspendreCleUnique();
    ix->SuspendreCleUnique();
    const uint32_t c = t.Ajouter(Date(1, 7));
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(t.Modifier(b, Date(1, 3)));
    EXPECT_EQ(ix->Numeros(), Liste({a, b, c}));
    ix->RetablirCleUnique();
    EXPECT_TRUE(ix->CleUniqueSuspendue());
    TGroupesDoublons recus;
    ix->RetablirCleUnique([&](const TGroupesDoublons &AGroupes) {
        recus = AGroupes;
        supprimerLesSuivants(AGroupes);
    });
    EXPECT_EQ(recus, TGroupesDoublons{Liste({a, b, c})});
    EXPECT_FALSE(ix->CleUniqueSuspendue());
    EXPECT_EQ(t.TousLesNumeros(), Liste({a}));
    EXPECT_EQ(t.Ajouter(Date(1, 1)), 0u);

    // Duplicates left over, or nobody to handle them: raised, and the key refuses again.
    const struct {
        const char *Cas;
        TTraitementDoublons Traitement;
    } cas[] = {{"sans traitement", {}},
               {"traitement qui laisse tout", [](const TGroupesDoublons &) {}}};
    for (const auto &k : cas) {
        ix->SuspendreCleUnique();
        const uint32_t e = t.Ajouter(Date(1, 2));
        ASSERT_NE(e, 0u) << k.Cas;
        EXPECT_THROW(ix->RetablirCleUnique(k.Traitement), EExceptionDetectionDoublon) << k.Cas;
        EXPECT_FALSE(ix->CleUniqueSuspendue());
        EXPECT_THROW(ix->VerifierOrdre(), EExceptionDetectionDoublon);
        EXPECT_EQ(t.Ajouter(Date(1, 4)), 0u) << k.Cas;
        t.SupprimerNumeros(Liste({e}));
    }
    EXPECT_NO_THROW(ix->VerifierOrdre());
}

TEST(FiltreChampBool, FiltreOuDeclarationUniqueDUnIndex) {
    TXiDateDeJourCycle t;
    const uint32_t a = t.Ajouter(Date(1, 0, true));
    const uint32_t b = t.Ajouter(Date(1, 0, false));
    const uint32_t c = t.Ajouter(Date(1, 0, false));
    const QStringList jour{QStringLiteral("NumeroJourDeCycle")};
    const TInfosChamps &infos = t.GetInfosChamps();
    const auto creer = [&](const TAuxDeclIndex &ADecl, const TFiltreArticle &AFiltre = {}) {
        return TIndexDates::CreateDepuisComparateurChamps(
            t, TComparateurChamps::CreerDepuisChamps(jour, infos), ADecl, AFiltre);
    };
    // A filter alone: the rows it keeps, any uniqueness.
    EXPECT_EQ(creer(TAuxDeclIndex::Unique(false),
                    CreerFiltreChampBool(t, QStringLiteral("!Exceptionnel")))
                  ->Numeros(),
              Liste({b, c}));
    EXPECT_EQ(creer(TAuxDeclIndex::Unique(false), CreerFiltreChampBool(t, QString()))->Numeros(),
              Liste({a, b, c}));
    // With a uniqueness: only the kept rows are unique, the others are left out.
    TIndexComparaison_ *exceptionnels =
        creer(CreerFiltreChampBool(t, QStringLiteral("Exceptionnel"), true));
    EXPECT_TRUE(exceptionnels->EstUnique());
    EXPECT_EQ(exceptionnels->Numeros(), Liste({a}));
    EXPECT_NE(t.Ajouter(Date(1, 5, false)), 0u);
    EXPECT_EQ(t.Ajouter(Date(1, 5, true)), 0u);
    // No name: every row, as asked; here the rows already share a key.
    EXPECT_THROW(creer(CreerFiltreChampBool(t, QString(), true)), EExceptionDetectionDoublon);
    TIndexComparaison_ *tous = creer(CreerFiltreChampBool(t, QString(), false));
    EXPECT_FALSE(tous->EstUnique());
    EXPECT_EQ(tous->Nombre(), 4);
}

TEST(IndexComparaison, ChangementHorsCle_LEntreeResteEnPlace) {
    TXiDateDeJourCycle t;
    TIndexDates *ix =
        TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("NumeroJourDeCycle")});
    TIndexDates *unique = TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("Date")});
    const uint32_t a = t.Ajouter(Date(2, 1));
    const uint32_t b = t.Ajouter(Date(1, 2));
    EXPECT_EQ(ix->Numeros(), Liste({b, a}));
    // c is still pending in ix when it changes outside the key.
    const uint32_t c = t.Ajouter(Date(1, 3));
    EXPECT_TRUE(t.Modifier(c, Date(1, 3, true)));
    EXPECT_TRUE(t.Modifier(a, Date(2, 1, true)));
    EXPECT_EQ(ix->Numeros(), Liste({b, c, a}));
    EXPECT_EQ(unique->Numeros(), Liste({a, b, c}));
    // The key changes after that still move the entries.
    EXPECT_TRUE(t.Modifier(a, Date(0, 1)));
    EXPECT_TRUE(t.Modifier(c, Date(1, 0)));
    EXPECT_EQ(ix->Numeros(), Liste({a, b, c}));
    EXPECT_EQ(unique->Numeros(), Liste({c, a, b}));
    EXPECT_EQ(ix->RangDeNumero(c), 3);
    EXPECT_FALSE(t.Modifier(b, Date(1, 0)));
}

// Many rows and many changes, read now and then (a few pending rows merged one by one) or
// after long runs (merged in one pass): order, ranks and counts against the rows sorted
// directly.
TEST(IndexComparaison, GrandeTable_OrdreEtRangsApresChangementsEnNombre) {
    struct CasGrand {
        uint32_t Graine;
        int32_t Pas;
        // A read every so many steps.
        int32_t Lecture;
    };
    const CasGrand cas[] = {{1, 6000, 1}, {2, 6000, 7}, {3, 6000, 2500}};
    for (const CasGrand &c : cas) {
        SCOPED_TRACE(c.Graine);
        TXiDateDeJourCycle t;
        TIndexDates *ix =
            TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("NumeroJourDeCycle")});
        // Unique on the date, for exceptional days only.
        TIndexDates *exceptionnels = TIndexDates::CreerDepuisChampsAvecMode(
            t, TAuxDeclIndex::Unique(true), {QStringLiteral("Date")}, [](const void *ARecord) {
                return static_cast<const TypeDateDeJourCycle *>(ARecord)->Exceptionnel;
            });
        uint32_t alea = c.Graine;
        auto suivant = [&alea](uint32_t AMax) {
            alea = alea * 1664525u + 1013904223u;
            return (alea >> 8) % AMax;
        };
        for (int32_t k = 0; k < 2000; ++k) t.Ajouter(Date(suivant(50), double(k), suivant(4) == 0));
        auto verifier = [&] {
            for (TIndexDates *index : {ix, exceptionnels}) {
                TCardinalDynArray attendu;
                for (uint32_t n : t)
                    if (index == ix || t.GetExistant(n).Exceptionnel) attendu.append(n);
                std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
                    const TypeDateDeJourCycle &x = t.GetExistant(a), &y = t.GetExistant(b);
                    return index == ix ? x.NumeroJourDeCycle < y.NumeroJourDeCycle
                                       : x.Date < y.Date;
                });
                ASSERT_EQ(index->Nombre(), attendu.size());
                ASSERT_EQ(index->Numeros(), attendu);
                for (qsizetype r = 0; r < attendu.size(); ++r) {
                    ASSERT_EQ(index->NumeroDeRang(int32_t(r + 1)), attendu[r]);
                    ASSERT_EQ(index->RangDeNumero(attendu[r]), r + 1);
                }
            }
        };
        for (int32_t k = 0; k < c.Pas; ++k) {
            const uint32_t choix = suivant(10);
            const uint32_t n =
                t.NombreArticles()
                    ? t.NumeroDeRangCreation(int32_t(suivant(uint32_t(t.NombreArticles()))) + 1)
                    : 0;
            if (choix < 3 || n == 0) {
                t.Ajouter(Date(suivant(50), double(10000 + suivant(5000)), suivant(4) == 0));
            } else if (choix < 8) {
                TypeDateDeJourCycle d = t.GetExistant(n);
                if (choix < 5) d.NumeroJourDeCycle = suivant(50);
                if (choix == 6) d.Exceptionnel = !d.Exceptionnel;
                if (choix == 7) d.Date = double(10000 + suivant(5000));
                t.Modifier(n, d);
            } else {
                t.SupprimerNumeros(TCardinalDynArray{n});
            }
            if (k % c.Lecture == 0) {
                TypeDateDeJourCycle cle = Date(suivant(50), 0);
                EXPECT_EQ(ix->NombreDeCle(&cle, 1), ix->NumerosDeCle(&cle, 1).size());
            }
        }
        verifier();
        exceptionnels->VerifierOrdre();
    }
}

// A record edited in place, then written back and refused by one unique index: every
// index still holds the row, under its new content.
TEST(IndexComparaison, EditionSurPlaceRefuseeParUnIndex_LesAutresGardentLaLigne) {
    const struct {
        const char *Cas;
        TypeDateDeJourCycle Nouveau;
    } cas[] = {
        {"refusee par le second index", Date(3, 20)},
        {"refusee par le premier index", Date(2, 30)},
    };
    for (const auto &c : cas) {
        TXiDateDeJourCycle t;
        TIndexDates *jours =
            TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("NumeroJourDeCycle")});
        TIndexDates *dates = TIndexDates::CreerDepuisChamps(t, true, {QStringLiteral("Date")});
        const uint32_t a = t.Ajouter(Date(1, 10));
        const uint32_t b = t.Ajouter(Date(2, 20));
        auto *ligne = const_cast<TypeDateDeJourCycle *>(t.Get(a));
        *ligne = c.Nouveau;
        EXPECT_FALSE(t.ModifierArticle(a, ligne)) << c.Cas;
        EXPECT_EQ(GetResultatDernierAccesXi(), -5) << c.Cas;
        for (TIndexDates *ix : {jours, dates}) {
            EXPECT_EQ(ix->Nombre(), 2) << c.Cas;
            EXPECT_NE(ix->RangDeNumero(a), 0) << c.Cas;
            EXPECT_TRUE(ix->Numeros().contains(b)) << c.Cas;
        }
        EXPECT_EQ(jours->NumeroDeCle(&c.Nouveau), a) << c.Cas;
    }
}

// Walks in table order started before the table changes: the first row deleted before the
// first step, the rows after it are still visited.
TEST(ParcoursIndex, OrdreDeTable_PremiereLigneSupprimeeAvantLePremierPas) {
    TXiDateDeJourCycle t;
    const uint32_t a = t.Ajouter(Date(0, 1));
    const uint32_t b = t.Ajouter(Date(0, 2));
    const uint32_t c = t.Ajouter(Date(0, 3));

    TParcoursIndex p;
    p.Init(TIndexCreation(t));
    TEnumerateurNumerosXi e = GetEnumerateurNumeros(t);
    TypeIter<TypeDateDeJourCycle> it(t);
    t.SupprimerNumeros(Liste({a}));

    TCardinalDynArray parParcours, parEnumerateur, parIter;
    while (p.Suivant()) parParcours.append(p.Numero);
    while (e.MoveNext()) parEnumerateur.append(e.Current());
    while (it.MoveNext()) parIter.append(it.FArticle->Entete.Numero);
    EXPECT_EQ(parParcours, Liste({b, c}));
    EXPECT_EQ(parEnumerateur, Liste({b, c}));
    EXPECT_EQ(parIter, Liste({b, c}));
}

namespace {
// The dates a walk of the index on the date of the rows 10, 20, 30, 40 visits, AAction
// called at each step with the row and the count of rows visited (at most 20).
template <class F> std::vector<double> DatesParcourues(F AAction) {
    TXiDateDeJourCycle t;
    TIndexDates *ix = TIndexDates::CreerDepuisChamps(t, false, {QStringLiteral("Date")});
    for (double d : {10, 20, 30, 40}) t.Ajouter(Date(0, d));
    TParcoursIndex p;
    p.Init(*ix);
    std::vector<double> vus;
    while (p.Suivant() && vus.size() < 20) {
        vus.push_back(t.Get(p.Numero)->Date);
        AAction(t, p.Numero, vus.size());
    }
    return vus;
}
} // namespace

// A walk of a sorted index whose table changes at a step: it goes on after the row it
// stands on, each other row once.
TEST(ParcoursIndex, IndexTrie_ChangementsPendantLeParcours) {
    const struct {
        const char *Cas;
        void (*Action)(TXiDateDeJourCycle &ATable, uint32_t ACourant);
        std::vector<double> Attendu;
    } cas[] = {
        {"ligne courante supprimee",
         [](TXiDateDeJourCycle &t, uint32_t n) { t.SupprimerNumeros(Liste({n})); },
         {10, 20, 30, 40}},
        {"ligne creee avant la courante",
         [](TXiDateDeJourCycle &t, uint32_t) { t.Ajouter(Date(0, 5)); },
         {10, 20, 30, 40}},
        {"ligne d'avant supprimee",
         [](TXiDateDeJourCycle &t, uint32_t) { t.SupprimerNumeros(Liste({1})); },
         {10, 20, 30, 40}},
        {"numero de la courante repris par une ligne d'apres",
         [](TXiDateDeJourCycle &t, uint32_t n) {
             t.SupprimerNumeros(Liste({n}));
             t.Ajouter(Date(0, 50));
         },
         {10, 20, 30, 40, 50}},
        {"cle de la courante changee hors de l'ordre lu",
         [](TXiDateDeJourCycle &t, uint32_t n) { t.Modifier(n, Date(0, 25)); },
         {10, 20, 30, 40}},
    };
    for (const auto &c : cas) {
        const auto action = [&c](TXiDateDeJourCycle &t, uint32_t n, size_t k) {
            if (k == 2) c.Action(t, n);
        };
        EXPECT_EQ(DatesParcourues(action), c.Attendu) << c.Cas;
    }
}

// A walk that moves every row it visits ahead of the rows already visited: it goes on from
// the rank the row held, so each row comes once and the walk ends.
TEST(ParcoursIndex, IndexTrie_ChaqueLigneVisiteeDeplacee) {
    const struct {
        const char *Cas;
        // The new date of the row visited, the k-th.
        double (*NouvelleDate)(double ADate, size_t AK);
    } cas[] = {
        {"en tete", [](double, size_t k) { return -double(k); }},
        {"sa cle reecrite", [](double d, size_t) { return d; }},
    };
    for (const auto &c : cas) {
        const auto deplacer = [&c](TXiDateDeJourCycle &t, uint32_t n, size_t k) {
            t.Modifier(n, Date(0, c.NouvelleDate(t.Get(n)->Date, k)));
        };
        EXPECT_EQ(DatesParcourues(deplacer), (std::vector<double>{10, 20, 30, 40})) << c.Cas;
    }
}

namespace {
// 600 rows dated by a permutation of 1..600, so that their index order is not their number
// order and the entries fill several blocks (64 entries each after the first merge).
struct TTableParcourue {
    TXiDateDeJourCycle Table;
    TIndexDates *Index = TIndexDates::CreerDepuisChamps(Table, false, {QStringLiteral("Date")});
    std::vector<uint32_t> Ordre;
    TTableParcourue() {
        for (uint32_t n = 1; n <= 600; ++n) Table.Ajouter(Date(0, double((n * 7919u) % 601u)));
        for (uint32_t n : Index->Numeros()) Ordre.push_back(n);
    }
};

struct CasParcoursBlocs {
    const char *Cas;
    // The step (from 1) at which Action runs, given the row there.
    size_t Etape;
    void (*Action)(TTableParcourue &AT, uint32_t ACourant);
    std::vector<uint32_t> (*Attendu)(const TTableParcourue &AT);
};

std::vector<uint32_t> Sans(std::vector<uint32_t> A, std::initializer_list<uint32_t> ANumeros) {
    for (uint32_t n : ANumeros) A.erase(std::find(A.begin(), A.end(), n));
    return A;
}

const CasParcoursBlocs casParcoursBlocs[] = {
    {"rien ne change", 1, [](TTableParcourue &, uint32_t) {},
     [](const TTableParcourue &t) { return t.Ordre; }},
    {"suivante du meme bloc et une d'un autre bloc supprimees", 100,
     [](TTableParcourue &t, uint32_t) {
         t.Table.SupprimerNumeros(Liste({t.Ordre[100], t.Ordre[300]}));
     },
     [](const TTableParcourue &t) {
         return Sans(t.Ordre, {t.Ordre[100], t.Ordre[300]});
     }},
    {"premiere du bloc suivant supprimee a la fin d'un bloc", 64,
     [](TTableParcourue &t, uint32_t) { t.Table.SupprimerNumeros(Liste({t.Ordre[64]})); },
     [](const TTableParcourue &t) { return Sans(t.Ordre, {t.Ordre[64]}); }},
    {"ligne courante supprimee", 100,
     [](TTableParcourue &t, uint32_t n) { t.Table.SupprimerNumeros(Liste({n})); },
     [](const TTableParcourue &t) { return t.Ordre; }},
    {"ligne creee apres toutes", 100,
     [](TTableParcourue &t, uint32_t) { t.Table.Ajouter(Date(0, 1000)); },
     [](const TTableParcourue &t) {
         std::vector<uint32_t> r = t.Ordre;
         r.push_back(601);
         return r;
     }},
    {"ligne d'apres rendue par un rollback avec une cle d'apres toutes", 100,
     [](TTableParcourue &t, uint32_t) {
         const TypeDateDeJourCycle r = Date(0, 2000);
         t.Table.RestaurerArticle(t.Ordre[110], &r);
     },
     [](const TTableParcourue &t) {
         std::vector<uint32_t> r = Sans(t.Ordre, {t.Ordre[110]});
         r.push_back(t.Ordre[110]);
         return r;
     }},
    {"ligne d'apres reecrite avec sa cle", 100,
     [](TTableParcourue &t, uint32_t) {
         const TypeDateDeJourCycle r = *t.Table.Get(t.Ordre[101]);
         t.Table.Modifier(t.Ordre[101], r);
     },
     [](const TTableParcourue &t) { return t.Ordre; }},
    {"table videe", 100, [](TTableParcourue &t, uint32_t) { t.Table.Vider(); },
     [](const TTableParcourue &t) {
         return std::vector<uint32_t>(t.Ordre.begin(), t.Ordre.begin() + 100);
     }},
};
} // namespace

// A walk over an index of several blocks whose table changes at a step, inside a block or
// at its end: each step stands on the row the index holds at its rank, and the rows read
// are those the index holds after the change.
TEST(ParcoursIndex, IndexDePlusieursBlocs_ChangementsPendantLeParcours) {
    for (const CasParcoursBlocs &c : casParcoursBlocs) {
        TTableParcourue t;
        TParcoursIndex p;
        p.Init(*t.Index);
        std::vector<uint32_t> vus;
        while (p.Suivant() && vus.size() < 1000) {
            vus.push_back(p.Numero);
            ASSERT_EQ(t.Index->NumeroDeRang(p.Rang), p.Numero) << c.Cas << ' ' << vus.size();
            ASSERT_EQ(p.Article, t.Table.TCustomXi::GetArticle(p.Numero)) << c.Cas;
            if (vus.size() == c.Etape) c.Action(t, p.Numero);
        }
        EXPECT_EQ(vus, c.Attendu(t)) << c.Cas;
        EXPECT_EQ(p.Numero, 0u) << c.Cas;
    }
}

namespace {
struct TypeChampsSimples {
    uint32_t Cardinal;
    int32_t Entier;
    int64_t Grand;
    uint16_t Mot;
    int16_t Court;
    uint8_t Octet;
    int8_t Petit;
    bool Drapeau;
    double Jour;
    QString Nom;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeChampsSimples, TAV_CHAMP(Cardinal), TAV_CHAMP(Entier),
                             TAV_CHAMP(Grand), TAV_CHAMP(Mot), TAV_CHAMP(Court), TAV_CHAMP(Octet),
                             TAV_CHAMP(Petit), TAV_CHAMP(Drapeau), TAV_CHAMP_DATE(Jour),
                             TAV_CHAMP(Nom))

// An index declared by field names orders exactly as its field comparer, whatever the
// kinds and widths, signs, descending fields, prefixes of the key, and a text among them.
TEST(IndexComparaison, ComparaisonDesChampsCommeLeComparateur) {
    TXiDe<TypeChampsSimples> t(QStringLiteral("TXiChampsSimples"));
    const TypeChampsSimples bas{1,     -5,   -(int64_t(1) << 40), 2, -300, 7, -100,
                                false, -1.5, QStringLiteral("a")};
    const TypeChampsSimples haut{0xFFFFFFF0u, 3,   int64_t(1) << 40,   60000, 300, 250, 100,
                                 true,        2.5, QStringLiteral("b")};
    // Equal to bas on every field but the last ones.
    TypeChampsSimples presque = bas;
    presque.Jour = 9;
    presque.Nom = QStringLiteral("c");
    const QStringList cles[] = {
        {QStringLiteral("Cardinal")},
        {QStringLiteral("Entier")},
        {QStringLiteral("Grand")},
        {QStringLiteral("Mot")},
        {QStringLiteral("Court")},
        {QStringLiteral("Octet")},
        {QStringLiteral("Petit")},
        {QStringLiteral("Drapeau")},
        {QStringLiteral("Jour")},
        {QStringLiteral("!Entier")},
        {QStringLiteral("!Jour")},
        {QStringLiteral("Petit"), QStringLiteral("!Court"), QStringLiteral("Jour")},
        {QStringLiteral("Cardinal"), QStringLiteral("Nom")},
        {QStringLiteral("Nom^"), QStringLiteral("Entier")},
    };
    const std::pair<const TypeChampsSimples *, const TypeChampsSimples *> paires[] = {
        {&bas, &haut}, {&haut, &bas}, {&bas, &bas}, {&bas, &presque}, {&presque, &bas}};
    for (const QStringList &champs : cles) {
        const TComparateurChamps c =
            TComparateurChamps::CreerDepuisChamps(champs, t.GetInfosChamps());
        const TIndexComparaison_ *ix =
            TIndexComparaison_::CreateDepuisComparateurChamps(t, c, TAuxDeclIndex::Unique(false));
        for (const int32_t n : {0, 1, 2, 3, 4})
            for (const auto &[a, b] : paires)
                EXPECT_EQ(ix->Comparer(a, b, n), c.ComparerArticles(a, b, n))
                    << champs.join(u',').toStdString() << " n=" << n;
    }
}

namespace {
// One of a few values per field, their type's bounds included, so that keys repeat and
// signs and widths are all met.
template <class V> V ValeurEssai(TAleatoireEssai &AAlea) {
    const V valeurs[] = {std::numeric_limits<V>::min(), V(0), V(1), V(V(0) - V(1)),
                         std::numeric_limits<V>::max()};
    return valeurs[AAlea.Suivant(5)];
}
TypeChampsSimples LigneSimple(TAleatoireEssai &AAlea) {
    TypeChampsSimples l{};
    l.Cardinal = ValeurEssai<uint32_t>(AAlea);
    l.Entier = ValeurEssai<int32_t>(AAlea);
    l.Grand = ValeurEssai<int64_t>(AAlea);
    l.Mot = ValeurEssai<uint16_t>(AAlea);
    l.Court = ValeurEssai<int16_t>(AAlea);
    l.Octet = ValeurEssai<uint8_t>(AAlea);
    l.Petit = ValeurEssai<int8_t>(AAlea);
    l.Drapeau = AAlea.Suivant(2) == 1;
    l.Jour = double(AAlea.Suivant(3)) - 1;
    return l;
}
} // namespace

namespace {
struct TypeGuidEssai {
    uint32_t Numero;
    TGUID Guid;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeGuidEssai, TAV_CHAMP(Numero), TAV_CHAMP(Guid))

namespace {
// The live rows of ATable in the order AComparateur gives, ties by number.
template <class T>
TCardinalDynArray OrdreModele(const TXiDe<T> &ATable, const TComparateurChamps &AComparateur) {
    std::vector<uint32_t> modele;
    for (const uint32_t n : ATable) modele.push_back(n);
    std::sort(modele.begin(), modele.end(), [&](uint32_t a, uint32_t b) {
        const int32_t r = AComparateur.ComparerArticles(ATable.Contenu(a), ATable.Contenu(b), 0);
        return r < 0 || (r == 0 && a < b);
    });
    return TCardinalDynArray(modele.begin(), modele.end());
}

// GUIDs that differ in their first, middle or last byte, each one of AValeurs multiples of
// APas.
TypeGuidEssai LigneGuidParmi(TAleatoireEssai &AAlea, uint32_t AValeurs, uint32_t APas) {
    TypeGuidEssai l{AAlea.Suivant(3), TGUID{}};
    uint8_t octets[16] = {};
    for (const int32_t o : {0, 7, 15}) octets[o] = uint8_t(AAlea.Suivant(AValeurs) * APas);
    std::memcpy(&l.Guid, octets, sizeof octets);
    return l;
}
// Few GUIDs, the high bit included.
TypeGuidEssai LigneGuid(TAleatoireEssai &AAlea) { return LigneGuidParmi(AAlea, 3, 0x7F); }

// The index of AChamps over rows drawn by ALigne, through rows created before and after it,
// changes and deletions: its order and every search, on every prefix, against the rows
// sorted by the field comparer itself.
template <class T, class F> void VerifierRecherches(const QStringList &AChamps, F ALigne) {
    SCOPED_TRACE(AChamps.join(u',').toStdString());
    TXiDe<T> t(QStringLiteral("TXiEssai"));
    TAleatoireEssai alea{uint32_t(AChamps.size()) * 7919u};
    for (int32_t i = 0; i < 150; ++i) t.Ajouter(ALigne(alea));
    const TComparateurChamps c = TComparateurChamps::CreerDepuisChamps(AChamps, t.GetInfosChamps());
    const TIndexComparaison_ *ix =
        TIndexComparaison_::CreateDepuisComparateurChamps(t, c, TAuxDeclIndex::Unique(false));
    for (int32_t i = 0; i < 450; ++i) {
        const uint32_t choix = alea.Suivant(10);
        const uint32_t n =
            t.NumeroDeRangCreation(int32_t(alea.Suivant(uint32_t(t.NombreArticles()))) + 1);
        if (choix < 6 || t.NombreArticles() < 10)
            t.Ajouter(ALigne(alea));
        else if (choix < 8)
            t.Modifier(n, ALigne(alea));
        else
            t.SupprimerNumeros(Liste({n}));
        // Read now and then, so that rows are merged in batches and one by one.
        if (i % 37 == 0) ix->Nombre(), ix->NumeroDeRang(1);
    }
    std::vector<uint32_t> modele;
    for (const uint32_t n : t) modele.push_back(n);
    std::sort(modele.begin(), modele.end(), [&](uint32_t a, uint32_t b) {
        const int32_t r = c.ComparerArticles(t.Contenu(a), t.Contenu(b), 0);
        return r < 0 || (r == 0 && a < b);
    });
    EXPECT_EQ(ix->Numeros(), TCardinalDynArray(modele.begin(), modele.end()));
    std::vector<T> sondes;
    for (int32_t i = 0; i < 40; ++i) sondes.push_back(ALigne(alea));
    for (size_t i = 0; i < modele.size(); i += 9)
        sondes.push_back(*static_cast<const T *>(t.Contenu(modele[i])));
    for (const T &s : sondes)
        for (int32_t nombre = 0; nombre <= int32_t(AChamps.size()) + 1; ++nombre) {
            TCardinalDynArray egaux;
            int32_t avant = 0;
            for (uint32_t m : modele) {
                const int32_t r = c.ComparerArticles(t.Contenu(m), &s, nombre);
                if (r < 0) ++avant;
                if (r == 0) egaux.append(m);
            }
            bool egal = false;
            ASSERT_EQ(ix->RangDePremierNonInferieur(&s, nombre, &egal), avant + 1) << nombre;
            EXPECT_EQ(egal, !egaux.isEmpty());
            EXPECT_EQ(ix->NumerosDeCle(&s, nombre), egaux) << nombre;
            EXPECT_EQ(ix->NombreDeCle(&s, nombre), egaux.size());
            EXPECT_EQ(ix->NumeroDeCle(&s, nombre), egaux.isEmpty() ? 0u : egaux[0]);
        }
}
} // namespace

// Integer and GUID key fields are kept packed beside the entries and searched there. The
// last keys of each record are too wide to pack or hold a date, and take the comparer's
// path.
TEST(IndexComparaison, ClesEntieres_RecherchesCommeLeComparateur) {
    const QStringList cles[] = {
        {u"Cardinal"_s},
        {u"!Entier"_s},
        {u"Grand"_s},
        {u"Court"_s, u"Petit"_s},
        {u"Petit"_s, u"!Court"_s, u"Mot"_s, u"Octet"_s, u"Drapeau"_s},
        {u"!Grand"_s, u"Cardinal"_s, u"Entier"_s},
        {u"Grand"_s, u"Cardinal"_s, u"!Entier"_s, u"Mot"_s},
        {u"Octet"_s, u"Jour"_s},
    };
    for (const QStringList &champs : cles)
        VerifierRecherches<TypeChampsSimples>(champs, LigneSimple);
    for (const QStringList &champs :
         {QStringList{u"Guid"_s}, QStringList{u"!Guid"_s}, QStringList{u"Numero"_s, u"Guid"_s}})
        VerifierRecherches<TypeGuidEssai>(champs, LigneGuid);
}

namespace {
// Names that collation treats unlike their code points: case, accents, ligatures, hyphens
// and apostrophes that weigh only in a tie, spaces, the empty text, a character outside
// the basic plane.
TypeChampsSimples LigneTexte(TAleatoireEssai &AAlea) {
    static const char16_t *const noms[] = {u"",
                                           u"a",
                                           u"A",
                                           u"à",
                                           u"Saint-Étienne",
                                           u"saint etienne",
                                           u"SAINTETIENNE",
                                           u"Saint-Etienne",
                                           u"l'Isle",
                                           u"L'ISLE",
                                           u"lisle",
                                           u"Œuvre",
                                           u"oeuvre",
                                           u"Straße",
                                           u"strasse",
                                           u"Ébène",
                                           u"ebene",
                                           u"Côte",
                                           u"cote",
                                           u"coté",
                                           u"côté",
                                           u"Zoé",
                                           u"zoe-",
                                           u"𝒜lpha",
                                           u"alpha",
                                           u"a b",
                                           u"ab",
                                           u"a-b"};
    TypeChampsSimples l = LigneSimple(AAlea);
    l.Nom = QString::fromUtf16(noms[AAlea.Suivant(uint32_t(std::size(noms)))]);
    return l;
}
} // namespace

// Text key fields, alone, descending or among others: order and searches on every prefix,
// after changes and deletions, as the comparer says, ties broken by a hyphen included.
TEST(IndexComparaison, ClesTexte_RecherchesCommeLeComparateur) {
    using L = QStringList;
    for (const L &champs :
         {L{u"Nom"_s}, L{u"Nom^"_s}, L{u"!Nom"_s}, L{u"Nom^"_s, u"Octet"_s},
          L{u"Octet"_s, u"Nom"_s, u"Drapeau"_s}, L{u"Nom"_s, u"!Jour"_s, u"Nom^"_s}})
        VerifierRecherches<TypeChampsSimples>(champs, LigneTexte);
}

// A unique key met in key order (rows read from a file) checks the last entry only; the
// rows before it must still refuse their keys.
TEST(IndexComparaison, CleUniqueEnOrdre_DoublonsAvantLaFinRefuses) {
    for (const QString &champ : {u"Cardinal"_s, u"Jour"_s}) {
        SCOPED_TRACE(champ.toStdString());
        TXiDe<TypeChampsSimples> t(QStringLiteral("TXiChampsSimples"));
        const TComparateurChamps c =
            TComparateurChamps::CreerDepuisChamps({champ}, t.GetInfosChamps());
        const TIndexComparaison_ *ix =
            TIndexComparaison_::CreateDepuisComparateurChamps(t, c, TAuxDeclIndex::Unique(true));
        TypeChampsSimples l{};
        for (uint32_t i = 1; i <= 1000; ++i) {
            l.Cardinal = i * 2;
            l.Jour = i * 2;
            ASSERT_NE(t.Ajouter(l), 0u) << i;
        }
        for (const uint32_t refuse : {2u, 1000u, 1998u, 2000u}) {
            l.Cardinal = refuse;
            l.Jour = refuse;
            EXPECT_EQ(t.Ajouter(l), 0u) << refuse;
        }
        l.Cardinal = 999;
        l.Jour = 999;
        const uint32_t milieu = t.Ajouter(l);
        EXPECT_EQ(ix->RangDeNumero(milieu), 500);
        l.Cardinal = 2001;
        l.Jour = 2001;
        EXPECT_EQ(ix->RangDeNumero(t.Ajouter(l)), 1002);
        EXPECT_EQ(ix->Nombre(), 1002);
    }
}

namespace {
// Keys drawn from ranges a few times the row count, so that each unique key refuses some
// rows and most rows come out of key order.
TypeChampsSimples LigneUnique(TAleatoireEssai &AAlea) {
    TypeChampsSimples l{};
    l.Cardinal = AAlea.Suivant(6000);
    l.Entier = int32_t(AAlea.Suivant(80)) - 40;
    l.Octet = uint8_t(AAlea.Suivant(70));
    l.Mot = uint16_t(AAlea.Suivant(4));
    l.Jour = double(AAlea.Suivant(6000));
    l.Nom = QStringLiteral("Ligne %1").arg(AAlea.Suivant(6000));
    return l;
}
TypeGuidEssai LigneGuidUnique(TAleatoireEssai &AAlea) { return LigneGuidParmi(AAlea, 20, 13); }
// Integer keys wider than a packed key (136 bits): few values per field, bounds included.
TypeChampsSimples LigneUniqueLarge(TAleatoireEssai &AAlea) {
    TypeChampsSimples l{};
    l.Grand = ValeurEssai<int64_t>(AAlea);
    l.Cardinal = AAlea.Suivant(30);
    l.Entier = int32_t(AAlea.Suivant(8)) - 4;
    l.Octet = uint8_t(AAlea.Suivant(6));
    l.Court = ValeurEssai<int16_t>(AAlea);
    l.Mot = uint16_t(AAlea.Suivant(3));
    l.Petit = ValeurEssai<int8_t>(AAlea);
    return l;
}

// The unique indexes AUniques and the index ANonUnique of one table through a reading (rows
// created with no look-up between them), then changes, deletions and look-ups: each row
// created or changed exactly when no other row has its key in a unique index, every index in
// the order of its comparer then number, as a twin index declared after the rows orders,
// and each row found by its own unique keys.
template <class T, class F>
void VerifierClesUniques(const QList<QStringList> &AUniques, const QStringList &ANonUnique,
                         F ALigne) {
    TXiDe<T> t(QStringLiteral("TXiEssai"));
    std::vector<TComparateurChamps> comparateurs;
    std::vector<const TIndexComparaison_ *> index;
    const size_t uniques = size_t(AUniques.size());
    const QList<QStringList> cles = AUniques + QList<QStringList>{ANonUnique};
    for (size_t i = 0; i < size_t(cles.size()); ++i) {
        comparateurs.push_back(
            TComparateurChamps::CreerDepuisChamps(cles[qsizetype(i)], t.GetInfosChamps()));
        index.push_back(TIndexComparaison_::CreateDepuisComparateurChamps(
            t, comparateurs.back(), TAuxDeclIndex::Unique(i < uniques)));
    }
    // What the table should accept: no other live row with an equal unique key.
    const auto libre = [&](const T &ALigneEssai, uint32_t AIgnore) {
        for (const uint32_t n : t)
            for (size_t i = 0; i < uniques; ++i)
                if (n != AIgnore &&
                    comparateurs[i].ComparerArticles(t.Contenu(n), &ALigneEssai, 0) == 0)
                    return false;
        return true;
    };
    TAleatoireEssai alea{uint32_t(AUniques.size()) * 104729u};
    int32_t refus = 0;
    for (int32_t i = 0; i < 1500; ++i) {
        const T l = ALigne(alea);
        const bool attendu = libre(l, 0);
        refus += !attendu;
        ASSERT_EQ(t.Ajouter(l) != 0, attendu) << i;
    }
    EXPECT_GT(refus, 20);
    for (int32_t i = 0; i < 600; ++i) {
        const uint32_t choix = alea.Suivant(10);
        const uint32_t n =
            t.NumeroDeRangCreation(int32_t(alea.Suivant(uint32_t(t.NombreArticles()))) + 1);
        const T l = ALigne(alea);
        if (choix < 4) {
            ASSERT_EQ(t.Ajouter(l) != 0, libre(l, 0)) << i;
        } else if (choix < 7) {
            ASSERT_EQ(t.Modifier(n, l), libre(l, n)) << i;
        } else if (choix < 9) {
            t.SupprimerNumeros(Liste({n}));
        } else {
            // A look-up merges what waits: the rows that follow go in one by one.
            index[alea.Suivant(uint32_t(index.size()))]->NumeroDeCle(&l);
        }
    }
    for (size_t i = 0; i < index.size(); ++i) {
        std::vector<uint32_t> modele;
        for (const uint32_t n : t) modele.push_back(n);
        std::sort(modele.begin(), modele.end(), [&](uint32_t a, uint32_t b) {
            const int32_t r = comparateurs[i].ComparerArticles(t.Contenu(a), t.Contenu(b), 0);
            return r < 0 || (r == 0 && a < b);
        });
        const TCardinalDynArray attendu(modele.begin(), modele.end());
        EXPECT_EQ(index[i]->Numeros(), attendu) << i;
        const TIndexComparaison_ *jumeau = TIndexComparaison_::CreateDepuisComparateurChamps(
            t, comparateurs[i], TAuxDeclIndex::Unique(i < uniques));
        EXPECT_EQ(jumeau->Numeros(), attendu) << i;
        if (i < uniques) {
            for (const uint32_t n : modele) ASSERT_EQ(index[i]->NumeroDeCle(t.Contenu(n)), n) << i;
        }
    }
}
} // namespace

// Unique keys met out of key order (GUIDs, texts, dates, descending fields) wait for their
// place without missing a duplicate, whether packed, hashed by a digest of integer fields too
// wide to pack, or compared field by field.
TEST(IndexComparaison, ClesUniquesHorsOrdre_CommeUnModele) {
    VerifierClesUniques<TypeChampsSimples>(
        {{u"Grand"_s, u"Cardinal"_s, u"!Entier"_s, u"Octet"_s},
         {u"Cardinal"_s, u"Grand"_s, u"Court"_s, u"!Mot"_s, u"Petit"_s}},
        {u"Mot"_s, u"!Cardinal"_s}, LigneUniqueLarge);
    VerifierClesUniques<TypeChampsSimples>(
        {{u"Cardinal"_s}, {u"!Entier"_s, u"Octet"_s}, {u"Nom"_s}, {u"Jour"_s}},
        {u"Mot"_s, u"!Cardinal"_s}, LigneUnique);
    VerifierClesUniques<TypeGuidEssai>({{u"Guid"_s}, {u"Numero"_s, u"!Guid"_s}}, {u"Numero"_s},
                                       LigneGuidUnique);
}

// Date keys merged in bulk: in the order of the comparison (negative dates, -0 equal to +0,
// infinities, a descending date), ties by number, through merges of many rows and of a
// few; and rows with NaN dates, which compare equal to everything, merged without leaving
// the list, each held once.
TEST(IndexComparaison, ClesDates_FusionsCommeLaComparaison) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double dates[] = {-3.5, -0.0, 0.0, 1e-300, 2, 45000.25, 45000.5, -1e9, inf, -inf};
    struct Cas {
        const char *nom;
        QStringList champs;
        bool avecNaN;
    };
    const Cas cas[] = {
        {"jour puis date", {u"NumeroJourDeCycle"_s, u"Date"_s}, false},
        {"date décroissante puis jour", {u"!Date"_s, u"NumeroJourDeCycle"_s}, false},
        {"date seule", {u"Date"_s}, false},
        {"date seule, NaN", {u"Date"_s}, true},
        {"jour puis date, NaN", {u"NumeroJourDeCycle"_s, u"Date"_s}, true},
    };
    for (const Cas &c : cas) {
        TXiDateDeJourCycle t;
        TIndexDates *ix = TIndexDates::CreerDepuisChamps(t, false, c.champs);
        const bool decroissant = c.champs[0].startsWith(u'!');
        // The model: the comparison of the fields, -0 and +0 equal, then the number.
        const auto avant = [&](uint32_t a, uint32_t b) {
            const TypeDateDeJourCycle &x = *t.Get(a), &y = *t.Get(b);
            const auto dates = [&](double u, double v) { return decroissant ? v < u : u < v; };
            if (c.champs.size() == 1 || decroissant) {
                if (dates(x.Date, y.Date) || dates(y.Date, x.Date)) return dates(x.Date, y.Date);
                if (x.NumeroJourDeCycle != y.NumeroJourDeCycle && c.champs.size() > 1)
                    return x.NumeroJourDeCycle < y.NumeroJourDeCycle;
                return a < b;
            }
            if (x.NumeroJourDeCycle != y.NumeroJourDeCycle)
                return x.NumeroJourDeCycle < y.NumeroJourDeCycle;
            if (x.Date < y.Date || y.Date < x.Date) return x.Date < y.Date;
            return a < b;
        };
        TAleatoireEssai alea{7};
        // A large first merge, a few rows into many entries, then a large one again.
        for (const uint32_t lot : {300u, 12u, 400u}) {
            for (uint32_t i = 0; i < lot; ++i) {
                const bool sansDate = c.avecNaN && alea.Suivant(5) == 0;
                t.Ajouter(Date(alea.Suivant(4), sansDate ? nan : dates[alea.Suivant(10)]));
            }
            if (lot == 12u) {
                const TCardinalDynArray tous = t.TousLesNumeros();
                t.SupprimerNumeros(Liste({tous[alea.Suivant(uint32_t(tous.size()))]}));
            }
            TCardinalDynArray attendu = t.TousLesNumeros();
            const TCardinalDynArray numeros = ix->Numeros();
            ASSERT_EQ(numeros.size(), attendu.size()) << c.nom;
            if (c.avecNaN) {
                TCardinalDynArray tries = numeros;
                std::sort(tries.begin(), tries.end());
                EXPECT_EQ(tries, attendu) << c.nom;
                continue;
            }
            std::sort(attendu.begin(), attendu.end(), avant);
            EXPECT_EQ(numeros, attendu) << c.nom << " " << lot;
            for (const uint32_t n : attendu) {
                TypeDateDeJourCycle cle = *t.Get(n);
                EXPECT_TRUE(ix->NumerosDeCle(&cle).contains(n)) << c.nom;
            }
        }
    }
}

// A key too wide to pack, with rows first in key order and then out of it (a table read in
// creation order): every duplicate is refused, of a sorted row as of a waiting one, also
// through a change; a suspended key takes a duplicate and refuses again once re-established.
TEST(IndexComparaison, CleUniqueLargeHorsOrdre_DoublonsDesLignesTrieesRefuses) {
    TXiDe<TypeChampsSimples> t(QStringLiteral("TXiChampsSimples"));
    const TComparateurChamps c = TComparateurChamps::CreerDepuisChamps(
        {u"Grand"_s, u"Cardinal"_s, u"Court"_s, u"Entier"_s}, t.GetInfosChamps());
    TIndexComparaison_ *ix =
        TIndexComparaison_::CreateDepuisComparateurChamps(t, c, TAuxDeclIndex::Unique(true));
    const auto ligne = [](int64_t AGrand, uint32_t ACardinal) {
        TypeChampsSimples l{};
        l.Grand = AGrand;
        l.Cardinal = ACardinal;
        return l;
    };
    std::vector<uint32_t> tries, hors;
    for (int64_t i = 1; i <= 300; ++i) tries.push_back(t.Ajouter(ligne(i, 0)));
    // Out of key order: they wait, and past a few of them the sorted rows are hashed too.
    for (int64_t i = 300; i >= 1; --i) hors.push_back(t.Ajouter(ligne(i, 1)));
    ASSERT_EQ(std::count(hors.begin(), hors.end(), 0u), 0);
    // After the last sorted key again: appended.
    for (int64_t i = 1; i <= 5; ++i) ASSERT_NE(t.Ajouter(ligne(1000 + i, 0)), 0u);
    struct Cas {
        int64_t grand;
        uint32_t cardinal;
    };
    // The first, a middle and the last sorted rows; the first, a middle and the last waiting;
    // rows appended after them.
    for (const Cas &d : {Cas{1, 0}, Cas{150, 0}, Cas{300, 0}, Cas{300, 1}, Cas{77, 1}, Cas{1, 1},
                         Cas{1001, 0}, Cas{1005, 0}})
        EXPECT_EQ(t.Ajouter(ligne(d.grand, d.cardinal)), 0u) << d.grand << "/" << d.cardinal;
    // A sorted row takes a waiting row's key: refused; a free key: taken, its old one freed.
    EXPECT_FALSE(t.Modifier(tries[9], ligne(20, 1)));
    EXPECT_TRUE(t.Modifier(tries[9], ligne(10, 2)));
    EXPECT_EQ(t.Ajouter(ligne(10, 2)), 0u);
    const uint32_t libere = t.Ajouter(ligne(10, 0));
    EXPECT_NE(libere, 0u);
    // A waiting row deleted frees its key.
    t.SupprimerNumeros(Liste({hors[0]}));
    const uint32_t repris = t.Ajouter(ligne(300, 1));
    EXPECT_NE(repris, 0u);
    ix->SuspendreCleUnique();
    const uint32_t double_ = t.Ajouter(ligne(5, 0));
    EXPECT_NE(double_, 0u);
    ix->RetablirCleUnique([&](const TGroupesDoublons &AGroupes) {
        for (const TCardinalDynArray &g : AGroupes) t.SupprimerNumeros(Liste({g.last()}));
    });
    EXPECT_FALSE(t.Existe(double_));
    EXPECT_EQ(t.Ajouter(ligne(5, 0)), 0u);
    EXPECT_EQ(t.Ajouter(ligne(5, 1)), 0u);
    const TCardinalDynArray modele = OrdreModele(t, c);
    EXPECT_EQ(ix->Numeros(), modele);
    for (const uint32_t n : modele) EXPECT_EQ(ix->NumeroDeCle(t.Contenu(n)), n);
    // Merged, then out of order again: still refused.
    EXPECT_EQ(t.Ajouter(ligne(150, 1)), 0u);
    EXPECT_EQ(t.Ajouter(ligne(150, 0)), 0u);
}

// The creations a whole-table read hands over in one call reach a filtered index as the
// rows stand then: a row filtered out, a row deleted, a freed slot taken again.
TEST(IndexComparaison, LectureGroupee_IndexFiltreEtModeFixe) {
    TXiDe<TypeChampsSimples> t(QStringLiteral("TXiChampsSimples"));
    const TComparateurChamps c =
        TComparateurChamps::CreerDepuisChamps({u"Cardinal"_s}, t.GetInfosChamps());
    const TIndexComparaison_ *tous =
        TIndexComparaison_::CreateDepuisComparateurChamps(t, c, TAuxDeclIndex::Unique(false));
    const TIndexComparaison_ *filtre = TIndexComparaison_::CreateDepuisComparateurChamps(
        t, c, TAuxDeclIndex::Unique(false),
        [](const void *A) { return static_cast<const TypeChampsSimples *>(A)->Drapeau; });
    std::vector<uint32_t> numeros;
    {
        const TLectureGroupee lecture(&t);
        for (uint32_t i = 0; i < 40; ++i) {
            TypeChampsSimples l{};
            l.Cardinal = 100 - i;
            l.Drapeau = i % 3 == 0;
            numeros.push_back(t.Ajouter(l));
        }
        t.SupprimerNumeros(Liste({numeros[3], numeros[4]}));
        TypeChampsSimples l{};
        l.Cardinal = 7;
        l.Drapeau = true;
        t.Ajouter(l);
        l.Cardinal = 8;
        t.Ajouter(l);
    }
    for (const TIndexComparaison_ *ix : {tous, filtre}) {
        std::vector<uint32_t> modele;
        for (const uint32_t n : t)
            if (ix == tous || static_cast<const TypeChampsSimples *>(t.Contenu(n))->Drapeau)
                modele.push_back(n);
        std::sort(modele.begin(), modele.end(), [&](uint32_t a, uint32_t b) {
            const uint32_t x = static_cast<const TypeChampsSimples *>(t.Contenu(a))->Cardinal;
            const uint32_t y = static_cast<const TypeChampsSimples *>(t.Contenu(b))->Cardinal;
            return x < y || (x == y && a < b);
        });
        EXPECT_EQ(ix->Numeros(), TCardinalDynArray(modele.begin(), modele.end()));
    }
}
