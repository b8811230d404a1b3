/*
 * Exercises the row store behind the typed tables: how row numbers are given, freed and reused,
 * what reading an absent number yields, and how hooks, a journal and a saved state follow the
 * changes. The helper hook and journal turn the calls they receive into short strings, so a test
 * compares one ordered list. GetResultatDernierAccesXi takes no table, so the tests read it
 * directly after the call it describes. The last test is driven by a list of cases, pairing an
 * action on a 300-row table with the rows expected afterwards.
 */
#include "data/tables/coeur/IndexCreation.h"
#include "data/tables/coeur/TablesEssai.h"

#include "core/types/InfoChamp.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Value initialisation leaves the other fields at zero, so Ident is 0 and the table alone decides
// the number.
TypeJourDeCycle Jour(int32_t AIndice, const QString &ANom = QString()) {
    TypeJourDeCycle r{};
    r.Indice = AIndice;
    r.NomAffiche = ANom;
    return r;
}

// On a fresh table row n gets Indice n and the name "jour n". On a table that already has rows the
// two drift apart, because the counter starts at 1 again.
void Remplir(TXiJourDeCycle &ATable, int32_t ANombre) {
    for (int32_t i = 1; i <= ANombre; ++i)
        ATable.Ajouter(Jour(i, QStringLiteral("jour %1").arg(i)));
}

// Refuses the creation or change of a record whose Indice is the refused value, and keeps
// what it was told.
class TAccrocheEssai : public TAccrocheXi {
public:
    // No row built in these tests has Indice -1, so the hook accepts everything until a test sets
    // another value.
    int32_t FRefuse = -1;
    QStringList FEvenements;

    // Returning false vetoes the creation. The record arrives untyped, so this hook may be
    // attached only to tables of TypeJourDeCycle.
    bool AccepterCreation(uint32_t, const void *ARecord) override {
        return static_cast<const TypeJourDeCycle *>(ARecord)->Indice != FRefuse;
    }
    void Creation(uint32_t ANumero, const void *) override {
        FEvenements << QStringLiteral("c%1").arg(ANumero);
    }
    bool AccepterModification(uint32_t, const void *, const void *ANouveau) override {
        return static_cast<const TypeJourDeCycle *>(ANouveau)->Indice != FRefuse;
    }
    // Called while both images are available: changing row 1 from Indice 1 to 10 gives "m1:1>10",
    // then ApresModification gives "a1:10".
    void AvantModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) override {
        FEvenements << QStringLiteral("m%1:%2>%3")
                           .arg(ANumero)
                           .arg(static_cast<const TypeJourDeCycle *>(AAncien)->Indice)
                           .arg(static_cast<const TypeJourDeCycle *>(ANouveau)->Indice);
    }
    void ApresModification(uint32_t ANumero, const void *ARecord) override {
        FEvenements << QStringLiteral("a%1:%2").arg(ANumero).arg(
            static_cast<const TypeJourDeCycle *>(ARecord)->Indice);
    }
    void Suppression(uint32_t ANumero, const void *) override {
        FEvenements << QStringLiteral("s%1").arg(ANumero);
    }
    // Emptying is reported as a single "v", with no "s" entry for the rows that disappear.
    void Vidage() override { FEvenements << QStringLiteral("v"); }
};

// Keeps every journal entry with the before-image's Indice.
class TJournalEssai : public IJournalXi {
public:
    QStringList FEntrees;
    void Noter(TCustomXi &, TypeOperationJournalXi AOperation, uint32_t ANumero,
               const void *AAvant) override {
        // Indexed by the value of the operation, without a bounds check, so the order must follow
        // the enumeration and a new operation needs its name here.
        static const char *const noms[] = {"etat", "creation", "modification", "suppression"};
        QString e = QString::fromLatin1(noms[int(AOperation)]);
        // A state entry concerns the table and not a row, so its number is left out.
        if (AOperation != TypeOperationJournalXi::ojEtat) e += QStringLiteral(" %1").arg(ANumero);
        // The before-image is null when there is no earlier row, as for a creation, and the suffix
        // is then omitted.
        if (AAvant)
            e += QStringLiteral(" avant=%1")
                     .arg(static_cast<const TypeJourDeCycle *>(AAvant)->Indice);
        FEntrees << e;
    }
};

} // namespace

TEST(CustomXi, NumerosLibresRepris_LePlusPetitDAbord) {
    TXiJourDeCycle t;
    Remplir(t, 7);
    EXPECT_EQ(t.TousLesNumeros(), (TCardinalDynArray{1, 2, 3, 4, 5, 6, 7}));
    // The numbers are given out of order on purpose: the freed 3 and 5 must come back in ascending
    // order below.
    EXPECT_EQ(t.SupprimerNumeros(TCardinalDynArray{5, 3}), 2);
    EXPECT_EQ(GetResultatDernierAccesXi(), 1);
    EXPECT_FALSE(t.Existe(3));
    EXPECT_FALSE(t.Existe(5));
    EXPECT_EQ(t.NombreArticles(), 5);
    EXPECT_EQ(t.TousLesNumeros(), (TCardinalDynArray{1, 2, 4, 6, 7}));
    // Ranks in number order skip the empty slots.
    const TIndexCreation creation(t);
    // The live numbers are 1, 2, 4, 6, 7, so 6 has rank 4 and rank 3 is number 4. Ranks run from 1
    // to 5; 0 is the answer for a deleted number and for ranks 0 and 6.
    EXPECT_EQ(creation.RangDeNumero(6), 4);
    EXPECT_EQ(creation.RangDeNumero(5), 0);
    EXPECT_EQ(creation.NumeroDeRang(3), 4u);
    EXPECT_EQ(creation.NumeroDeRang(5), 7u);
    EXPECT_EQ(creation.NumeroDeRang(0), 0u);
    EXPECT_EQ(creation.NumeroDeRang(6), 0u);

    // Free numbers are used up before the table grows: 3, then 5, then 8, the first number past
    // the old end.
    EXPECT_EQ(t.Ajouter(Jour(30)), 3u);
    EXPECT_EQ(t.Ajouter(Jour(50)), 5u);
    EXPECT_EQ(t.Ajouter(Jour(80)), 8u);
    EXPECT_EQ(t.Get(3)->Indice, 30);

    std::vector<uint32_t> vus;
    for (TEnumerateurNumerosXi e = GetEnumerateurNumeros(t); e.MoveNext();)
        vus.push_back(e.Current());
    EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CustomXi, ZeroEtHorsBornes_NeSontJamaisDesArticles) {
    TXiJourDeCycle t;
    EXPECT_EQ(t.TousLesNumeros(), TCardinalDynArray{});
    Remplir(t, 2);
    // Zero, the first number after the last row, a distant one and the largest uint32_t, where
    // arithmetic on the number could wrap.
    for (uint32_t n : {0u, 3u, 1000u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(t.Existe(n)) << n;
        EXPECT_EQ(t.Get(n), nullptr) << n;
        EXPECT_EQ(t.GetArticle(n, TypeModeAcces::maNil), nullptr) << n;
    }
    EXPECT_EQ(GetNombreArticles(nullptr), 0);
    EXPECT_EQ(GetNombreArticles(&t), 2);
    // The result keeps the order of the request and drops the absent 0 and 9, so it is {2, 1} and
    // not sorted.
    EXPECT_EQ(t.NumerosExistants(TCardinalDynArray{2, 0, 9, 1}), (TCardinalDynArray{2, 1}));
    EXPECT_NO_THROW(t.VerifierExistence(2));
    // With the second argument true, number 0 is accepted as "no row"; without it, the same number
    // throws.
    EXPECT_NO_THROW(t.VerifierExistence(0, true));
    EXPECT_THROW(t.VerifierExistence(0), EExceptionArticleInexistant);
}

TEST(CustomXi, ArticleAbsent_SelonLeMode) {
    TXiSanction t;
    TypeSanction s = t.Defaut();
    s.Motif = QStringLiteral("retard");
    ASSERT_EQ(t.Ajouter(s), 1u);
    // A try block rather than EXPECT_THROW, because the fields of the exception are checked too.
    // FAIL is reached only if nothing is thrown.
    try {
        t.GetArticle(7, TypeModeAcces::maExistant);
        FAIL();
    } catch (const EExceptionArticleInexistant &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Article inexistant TXiSanction"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EExceptionArticleInexistant"));
        EXPECT_EQ(e.Numero(), 7u);
        EXPECT_EQ(e.NomTable(), QStringLiteral("TXiSanction"));
    }
    EXPECT_THROW(t.GetExistant(0), EExceptionArticleInexistant);
    // The blank article holds the default record, at number 0, for any absent number.
    for (TypeModeAcces mode : {TypeModeAcces::maVide, TypeModeAcces::maVideBis}) {
        const TArticle<TypeSanction> *vide = t.GetArticle(9, mode);
        ASSERT_NE(vide, nullptr);
        EXPECT_EQ(vide->Entete.Numero, 0u);
        EXPECT_EQ(vide->Contenu.DateDemande, TXiSanction::KAujourdhui);
        EXPECT_EQ(vide->Contenu.Sursis, TXiSanction::KSansSursis);
        // Compares addresses: within one mode, the blank article is the same object for 0 and for
        // 9, so callers share it.
        EXPECT_EQ(t.GetArticle(0, mode), vide);
    }
    EXPECT_EQ(t.GetArticle(1, TypeModeAcces::maExistant)->Contenu.Motif, QStringLiteral("retard"));
}

TEST(CustomXi, EnregistrementParDefaut_EtEnregistrementVide) {
    TXiSanction t;
    // Every field starts away from both its cleared and its default value, so a field left
    // untouched would show.
    TypeSanction r{7, 1.5, 9, QStringLiteral("x")};
    t.InitialiserArticle(&r);
    EXPECT_EQ(r.Ident, 0u);
    EXPECT_EQ(r.DateDemande, TXiSanction::KAujourdhui);
    EXPECT_EQ(r.Sursis, TXiSanction::KSansSursis);
    EXPECT_TRUE(r.Motif.isEmpty());
    // ViderArticle bypasses ValeursParDefautDe: the date goes from 45000 to 0 and Sursis from 2 to
    // 0.
    t.ViderArticle(&r);
    EXPECT_EQ(r.DateDemande, 0.0);
    EXPECT_EQ(r.Sursis, 0);

    // Lire of an absent row gives the default record and false.
    TypeSanction lu{3, 2.0, 4, QStringLiteral("y")};
    EXPECT_FALSE(t.Lire(5, lu));
    EXPECT_EQ(lu.DateDemande, TXiSanction::KAujourdhui);
    EXPECT_TRUE(lu.Motif.isEmpty());

    // Generic access for code that does not know the record.
    const TCustomXi &generique = t;
    EXPECT_EQ(generique.TailleEnregistrement(), int32_t(sizeof(TypeSanction)));
    // The buffer starts as the cleared record, not the default one, hence Sursis 0 and not 2. It
    // holds a QString, so it must be returned through LibererEnregistrement; freeing the raw
    // memory would skip the string's destructor.
    void *tampon = generique.AllouerEnregistrement();
    EXPECT_EQ(static_cast<TypeSanction *>(tampon)->Sursis, 0);
    static_cast<TypeSanction *>(tampon)->Motif = QStringLiteral("libéré avec le tampon");
    generique.LibererEnregistrement(tampon);
    // The field is declared as Motif, so finding it as "motif" shows that the lookup ignores case.
    EXPECT_NE(generique.GetInfosChamps().GetInfoChamp(QStringLiteral("motif")), nullptr);
}

TEST(CustomXi, AdressesStablesQuandLaTableGrandit) {
    TXiJourDeCycle t;
    t.Ajouter(Jour(1, QStringLiteral("premier")));
    // Both pointers are taken before the table grows by 5000 rows and must still be valid
    // afterwards. Code that holds a record pointer across an insertion relies on this.
    const TypeJourDeCycle *premier = t.Get(1);
    const TArticle<TypeJourDeCycle> *article = t.GetArticle(1, TypeModeAcces::maNil);
    Remplir(t, 5000);
    EXPECT_EQ(t.Get(1), premier);
    EXPECT_EQ(t.GetArticle(1, TypeModeAcces::maNil), article);
    EXPECT_EQ(premier->NomAffiche, QStringLiteral("premier"));
    EXPECT_EQ(&article->Contenu, premier);
    EXPECT_EQ(article->Entete.Numero, 1u);
    // Number 1 was already taken, so the filled rows are 2 to 5001 and the last one carries the
    // name "jour 5000".
    EXPECT_EQ(t.GetExistant(5001).NomAffiche, QStringLiteral("jour 5000"));
}

TEST(CustomXi, AccrochesRefusentEtSuivent) {
    TXiJourDeCycle t;
    TAccrocheEssai h;
    h.FRefuse = 99;
    t.AjouterAccroche(&h);
    EXPECT_EQ(t.Ajouter(Jour(1)), 1u);
    // A vetoed creation returns 0, which is never a row number, and sets the result to -2.
    EXPECT_EQ(t.Ajouter(Jour(99)), 0u);
    EXPECT_EQ(GetResultatDernierAccesXi(), -2);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.Ajouter(Jour(2)), 2u); // the refused creation consumed no number

    struct Cas {
        uint32_t Numero;
        int32_t Indice;
        bool Ecrit;
        int32_t Resultat;
    };
    // Row 1 is written (1), row 2 is vetoed by the hook (-5), and 3 and 0 do not exist (-4). The
    // codes let a caller tell a refusal from an absent row, as both return false.
    for (const Cas &c : {Cas{1, 10, true, 1}, Cas{2, 99, false, -5}, Cas{3, 30, false, -4},
                         Cas{0, 30, false, -4}}) {
        EXPECT_EQ(t.Modifier(c.Numero, Jour(c.Indice)), c.Ecrit) << c.Numero;
        EXPECT_EQ(GetResultatDernierAccesXi(), c.Resultat) << c.Numero;
    }
    EXPECT_EQ(t.Get(2)->Indice, 2);
    EXPECT_THROW(t.ModifierArticleXi(4, Jour(1)), EExceptionArticleInexistant);

    // An absent number does not stop the deletion: 2 goes, 4 is skipped, the count is 1 and the
    // result -3 reports the incomplete request.
    EXPECT_EQ(t.SupprimerNumeros(TCardinalDynArray{4, 2}), 1);
    EXPECT_EQ(GetResultatDernierAccesXi(), -3);
    t.Vider();
    EXPECT_EQ(h.FEvenements, (QStringList{"c1", "c2", "m1:1>10", "a1:10", "s2", "v"}));
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_FALSE(t.Existe(1));
    // Emptying restarts the numbering at 1. This creation is the seventh event; the one after
    // RetirerAccroche must not add an eighth.
    EXPECT_EQ(t.Ajouter(Jour(5)), 1u);
    t.RetirerAccroche(&h);
    t.Ajouter(Jour(6));
    EXPECT_EQ(h.FEvenements.size(), 7);
}

TEST(CustomXi, ToutChangementPasseParLeJournal) {
    // Declared before the table, so it is destroyed after it and the pointer given to SetJournal
    // stays valid for the table's whole life.
    TJournalEssai j;
    TXiJourDeCycle t;
    t.SetJournal(&j);
    t.Ajouter(Jour(1));
    t.Ajouter(Jour(2));
    t.Modifier(2, Jour(20));
    t.SupprimerNumeros(TCardinalDynArray{1});
    t.Ajouter(Jour(3));
    t.Vider();
    // Creations and deletions note the table state first, since they change which numbers are
    // free; a modification does not. Emptying notes one state, then a deletion per row with its
    // before-image. Number 1 was reused, so its last image is 3.
    EXPECT_EQ(j.FEntrees,
              (QStringList{"etat", "creation 1", "etat", "creation 2", "modification 2 avant=2",
                           "etat", "suppression 1 avant=1", "etat", "creation 1", "etat",
                           "suppression 1 avant=3", "suppression 2 avant=20"}));
    // Refusals and absent rows change nothing, so they note nothing.
    TAccrocheEssai h;
    h.FRefuse = 7;
    t.AjouterAccroche(&h);
    j.FEntrees.clear();
    t.Ajouter(Jour(7));
    t.Modifier(5, Jour(1));
    t.SupprimerNumeros(TCardinalDynArray{5});
    EXPECT_TRUE(j.FEntrees.isEmpty());
}

TEST(CustomXi, EtatRestaure_RendLesNumerosLibres) {
    TXiDateDeJourCycle t;
    for (int i = 0; i < 4; ++i) t.Ajouter(TypeDateDeJourCycle{0, uint32_t(i), 1.0 + i, false});
    t.SupprimerNumeros(TCardinalDynArray{2});
    // Saved with rows 1, 3, 4 and number 2 free. The two creations that follow take 2 and 5; once
    // they are undone and the state restored, the same two numbers must come out again.
    const TEtatXi etat = t.SauverEtat();
    // What a rollback does: give back the rows, then the header.
    const uint32_t repris = t.Ajouter(TypeDateDeJourCycle{});
    const uint32_t nouveau = t.Ajouter(TypeDateDeJourCycle{});
    EXPECT_EQ(repris, 2u);
    EXPECT_EQ(nouveau, 5u);
    t.SupprimerNumeros(TCardinalDynArray{repris, nouveau});
    t.RestaurerEtat(etat);
    EXPECT_EQ(t.NombreArticles(), 3);
    EXPECT_EQ(t.Ajouter(TypeDateDeJourCycle{}), 2u);
    EXPECT_EQ(t.Ajouter(TypeDateDeJourCycle{}), 5u);
}

TEST(CustomXi, BaseDeNumerosDiagnostic) {
    // The option is read when a table is constructed: a and b keep their bases after it is
    // switched off. It is shared by the whole program, so leaving it on would shift the numbers
    // other tests expect.
    TOptionsXi::SetBaseNumerosDiagnostic(true);
    TXiJourDeCycle a;
    TXiJourDeCycle b;
    TOptionsXi::SetBaseNumerosDiagnostic(false);
    EXPECT_GE(a.Base(), 10000u);
    EXPECT_EQ(a.Base() % 1000, 0u);
    // If a starts at 10000, b starts at 11000 and the first row of a is 10001. A number from one
    // table is therefore absent from the other, which exposes mix-ups. The base itself is not a
    // row, and ranks still start at 1.
    EXPECT_EQ(b.Base(), a.Base() + 1000);
    const uint32_t n = a.Ajouter(Jour(1));
    EXPECT_EQ(n, a.Base() + 1);
    b.Ajouter(Jour(2));
    EXPECT_FALSE(b.Existe(n));
    EXPECT_FALSE(a.Existe(a.Base()));
    EXPECT_EQ(a.RangDeNumero(n), 1);
    EXPECT_EQ(TIndexCreation(a).NumeroDeRang(1), n);
    EXPECT_EQ(a.TousLesNumeros(), TCardinalDynArray{n});
}

namespace {
// A table class that checks its own writes: the typed operations must reach its overrides.
class TXiJourDeCycleControle : public TXiJourDeCycle {
public:
    int Creations = 0, Modifications = 0;
    // Counts the call, then delegates to the base class, which does the write. The typed Ajouter
    // must arrive here through the virtual call.
    uint32_t CreerArticle(const void *ARecord) override {
        ++Creations;
        return TXiJourDeCycle::CreerArticle(ARecord);
    }
    bool ModifierArticle(uint32_t ANumero, const void *ARecord) override {
        ++Modifications;
        return TXiJourDeCycle::ModifierArticle(ANumero, ARecord);
    }
};
} // namespace

TEST(CustomXi, LesOperationsTypeesPassentParLesRedefinitions) {
    TXiJourDeCycleControle t;
    TypeJourDeCycle r = t.Defaut();
    const uint32_t n = t.Ajouter(r);
    ASSERT_NE(n, 0u);
    r.Indice = 4;
    EXPECT_TRUE(t.Modifier(n, r));
    EXPECT_TRUE(t.ModifierArticleXi(n, r));
    EXPECT_EQ(t.Creations, 1);
    // Modifier and ModifierArticleXi both go through ModifierArticle, hence 2.
    EXPECT_EQ(t.Modifications, 2);
}

namespace {
// Rows across two blocks of slots (256 each), then one kind of change; what every number
// must read afterwards: its Indice when live.
struct CasLectures {
    const char *Cas;
    // Runs on a table holding rows 1 to 300, where Indice equals the number.
    void (*Action)(TXiJourDeCycle &ATable);
    std::map<uint32_t, int32_t> (*Attendu)();
};

// Both bounds are included, and n maps to n, as in the starting table.
std::map<uint32_t, int32_t> Lignes(uint32_t ADe, uint32_t AA) {
    std::map<uint32_t, int32_t> r;
    for (uint32_t n = ADe; n <= AA; ++n) r[n] = int32_t(n);
    return r;
}

// What a rollback does to rows created since AEtat, the last first.
void AnnulerCreations(TXiJourDeCycle &ATable, uint32_t ADe, uint32_t AA, const TEtatXi &AEtat) {
    // ADe must be at least 1: n is unsigned and would wrap below 0 instead of ending the loop. The
    // state comes last, after the rows it does not count are gone.
    for (uint32_t n = AA; n >= ADe; --n) ATable.AnnulerCreation(n);
    ATable.RestaurerEtat(AEtat);
}

const CasLectures casLectures[] = {
    {"lignes supprimees, dont la premiere et la derniere d'un bloc",
     [](TXiJourDeCycle &t) {
         // 256 ends the first block and 257 opens the second, while 1 and 300 are the first and
         // last rows.
         t.SupprimerNumeros(TCardinalDynArray{1, 256, 257, 300});
     },
     [] {
         auto r = Lignes(1, 300);
         for (uint32_t n : {1u, 256u, 257u, 300u}) r.erase(n);
         return r;
     }},
    {"numeros supprimes puis repris",
     [](TXiJourDeCycle &t) {
         // One number in each block. Reuse is smallest first, so 1005 lands on 5 and 1260 on 260.
         t.SupprimerNumeros(TCardinalDynArray{5, 260});
         t.Ajouter(Jour(1005));
         t.Ajouter(Jour(1260));
     },
     [] {
         auto r = Lignes(1, 300);
         r[5] = 1005;
         r[260] = 1260;
         return r;
     }},
    {"table videe puis remplie de nouveau",
     [](TXiJourDeCycle &t) {
         t.Vider();
         t.Ajouter(Jour(7));
     },
     [] {
         return std::map<uint32_t, int32_t>{{1, 7}};
     }},
    {"creations sur des numeros libres puis au-dela, annulees",
     [](TXiJourDeCycle &t) {
         TCardinalDynArray supprimes;
         for (uint32_t n = 251; n <= 300; ++n) supprimes.append(n);
         t.SupprimerNumeros(supprimes);
         const TEtatXi etat = t.SauverEtat();
         // Sixty creations against fifty free numbers: 251 to 300 are reused, then 301 to 310 are
         // new. All are undone from 310 down, leaving rows 1 to 250.
         for (int32_t i = 0; i < 60; ++i) t.Ajouter(Jour(2000 + i));
         AnnulerCreations(t, 251, 310, etat);
     },
     [] { return Lignes(1, 250); }},
    {"table videe puis rendue, de la plus haute a la plus basse",
     [](TXiJourDeCycle &t) {
         const TEtatXi etat = t.SauverEtat();
         std::vector<TypeJourDeCycle> avant;
         // Copies the records, since the table's own rows do not survive Vider. Row n sits at
         // avant[n - 1].
         for (uint32_t n = 1; n <= 300; ++n) avant.push_back(*t.Get(n));
         t.Vider();
         for (uint32_t n = 300; n >= 1; --n) t.RestaurerArticle(n, &avant[n - 1]);
         t.RestaurerEtat(etat);
     },
     [] { return Lignes(1, 300); }},
    {"table videe, creations annulees puis une nouvelle ligne",
     [](TXiJourDeCycle &t) {
         t.Vider();
         // Saved after emptying, so restoring it describes an empty table and the next creation
         // gets number 1 again.
         const TEtatXi etat = t.SauverEtat();
         for (int32_t i = 0; i < 3; ++i) t.Ajouter(Jour(4000 + i));
         AnnulerCreations(t, 1, 3, etat);
         t.Ajouter(Jour(3000));
     },
     [] {
         return std::map<uint32_t, int32_t>{{1, 3000}};
     }},
};
} // namespace

// Every read by number (live or not, in or past the slots) agrees with the rows after
// deletions, reuse, emptying and the rollback primitives.
TEST(CustomXi, LecturesParNumeroApresChaqueGenreDeChangement) {
    for (const CasLectures &c : casLectures) {
        TXiJourDeCycle t;
        for (int32_t i = 1; i <= 300; ++i) t.Ajouter(Jour(i));
        c.Action(t);
        const std::map<uint32_t, int32_t> attendu = c.Attendu();
        std::vector<uint32_t> numeros;
        // Runs past the two blocks, which end at 512, so unused slots and numbers beyond the slots
        // are both read.
        for (uint32_t n = 0; n <= 600; ++n) numeros.push_back(n);
        numeros.push_back(0xFFFFFFFFu);
        for (uint32_t n : numeros) {
            const auto it = attendu.find(n);
            const bool vivant = it != attendu.end();
            EXPECT_EQ(t.Existe(n), vivant) << c.Cas << ' ' << n;
            const TypeJourDeCycle *r = t.Get(n);
            // ASSERT rather than EXPECT, because r is dereferenced below when the row is expected
            // to be live.
            ASSERT_EQ(r != nullptr, vivant) << c.Cas << ' ' << n;
            if (vivant) {
                EXPECT_EQ(r->Indice, it->second) << c.Cas << ' ' << n;
                const TArticle<TypeJourDeCycle> *a = t.GetArticle(n);
                ASSERT_NE(a, nullptr) << c.Cas << ' ' << n;
                EXPECT_EQ(a->Entete.Numero, n) << c.Cas;
                EXPECT_EQ(&a->Contenu, r) << c.Cas;
            } else {
                EXPECT_EQ(t.GetArticle(n), nullptr) << c.Cas << ' ' << n;
                EXPECT_THROW(t.GetArticle(n, TypeModeAcces::maExistant),
                             EExceptionArticleInexistant)
                    << c.Cas << ' ' << n;
                EXPECT_EQ(t.GetArticle(n, TypeModeAcces::maVide)->Entete.Numero, 0u) << c.Cas;
            }
        }
        std::vector<uint32_t> vus, attendus;
        for (uint32_t n : t) vus.push_back(n);
        // The map iterates in ascending key order, so the comparison also checks that the table
        // enumerates its live numbers in that order, without gaps or repeats.
        for (const auto &[n, indice] : attendu) attendus.push_back(n);
        EXPECT_EQ(vus, attendus) << c.Cas;
        EXPECT_EQ(t.NombreArticles(), int32_t(attendu.size())) << c.Cas;
    }
}
