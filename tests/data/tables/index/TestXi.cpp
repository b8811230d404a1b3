/*
 * Exercises a typed in-memory table and its indexes: row numbering, refusals by a unique key,
 * filtered and custom orders, access by rank, and lookup by text key. Most tests create a few
 * rows, keep the numbers that Creer returns, and compare them with the ordered number lists the
 * indexes give back. A refusal shows as 0 or false, and its reason is read from
 * GetResultatDernierAccesXi right after the call, since that value describes the last access. Row
 * numbers come from creation order and reuse, so inserting a creation in a test shifts the numbers
 * expected after it.
 */
#include "data/tables/index/TablesLocales.h"
#include "data/tables/index/UtilRechercheArticle.h"

#include <gtest/gtest.h>

namespace {

// A managed record with a non-zero default.
struct TypeMoyenneSousMatiere {
    uint32_t NumeroEleve;
    uint32_t NumeroSousMatiere;
    double Moyenne;
    bool EstExtrait;
    QString Libelle;
};

} // namespace

TAV_INFO_TYPE_ENREGISTREMENT(TypeMoyenneSousMatiere, TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroSousMatiere), TAV_CHAMP(Moyenne),
                             TAV_CHAMP(EstExtrait), TAV_CHAMP(Libelle))

namespace {

class TXiMoyenneSousMatiere : public TXiC<TypeMoyenneSousMatiere> {
public:
    TIndexComparaison<TypeMoyenneSousMatiere> *FCle;
    TXiMoyenneSousMatiere() : TXiC(QStringLiteral("TXiMoyenneSousMatiere")) {
        // Uniqueness bears on the pair, not on each field: (1, 1), (1, 2) and (2, 1) live
        // together, while a second (1, 2) is refused.
        FCle =
            CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroSousMatiere")});
    }

protected:
    void ValeursParDefautDe(TypeMoyenneSousMatiere &ARecord) const override {
        // The clearing comes before the assignment so that -1 is what stays in Moyenne; a failed
        // Lire is expected to give that -1 together with an empty Libelle.
        ViderArticle(&ARecord);
        ARecord.Moyenne = -1;
    }
};

// Moyenne is fixed at 10, so a -1 read back can come only from the table's default values, not
// from a row made here.
TypeMoyenneSousMatiere Moyenne(uint32_t AEleve, uint32_t ASousMatiere,
                               const QString &ALibelle = QString(), bool AExtrait = true) {
    return TypeMoyenneSousMatiere{AEleve, ASousMatiere, 10, AExtrait, ALibelle};
}

} // namespace

TEST(Xi, LignesNumeroteesDepuisUn_RefusSansException) {
    TXiMoyenneSousMatiere t;
    EXPECT_EQ(t.Creer(Moyenne(1, 1, QStringLiteral("a"))), 1u);
    EXPECT_EQ(t.Creer(Moyenne(1, 2)), 2u);
    EXPECT_EQ(t.Creer(Moyenne(2, 1)), 3u);
    // A unique key refuses quietly: 0, or false, and the table is unchanged.
    EXPECT_EQ(t.Creer(Moyenne(1, 2)), 0u);
    EXPECT_EQ(GetResultatDernierAccesXi(), -2);
    // Row 3 holds (2, 1); giving it (1, 1) would collide with row 1. The code differs from that of
    // a refused creation: -5 here, -2 above.
    EXPECT_FALSE(t.Modifier(3, Moyenne(1, 1)));
    EXPECT_EQ(GetResultatDernierAccesXi(), -5);
    EXPECT_EQ(t.NombreArticles(), 3);

    EXPECT_TRUE(t.SupprimerNumero(2));
    EXPECT_FALSE(t.SupprimerNumero(2));
    // The number freed by the removal is taken again: the new row gets 2, not 4.
    EXPECT_EQ(t.Creer(Moyenne(3, 3)), 2u);

    // Filled with 10 and "x" beforehand, so the checks after the failed read prove that the record
    // was overwritten and not merely left alone.
    TypeMoyenneSousMatiere lu = Moyenne(9, 9, QStringLiteral("x"));
    EXPECT_FALSE(t.Lire(7, lu));
    EXPECT_EQ(lu.Moyenne, -1);
    EXPECT_TRUE(lu.Libelle.isEmpty());
    EXPECT_TRUE(t.Lire(1, lu));
    EXPECT_EQ(lu.Libelle, QStringLiteral("a"));

    TCardinalDynArray vus;
    for (auto it = t.GetEnumerator(); it.MoveNext();) vus.append(it.FArticle->Entete.Numero);
    EXPECT_EQ(vus, Numeros({1, 2, 3}));
    vus.clear();
    // The same rows by key: row 1 is (1, 1), row 3 is (2, 1) and row 2, reused, is (3, 3), hence
    // 1, 3, 2.
    for (auto it = t.GetEnumerator(*t.FCle); it.MoveNext();) vus.append(it.FArticle->Entete.Numero);
    EXPECT_EQ(vus, Numeros({1, 3, 2}));

    // Emptying also restarts the numbering and frees the keys: the next row is number 1 again.
    t.Vider();
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.FCle->Nombre(), 0);
    EXPECT_EQ(t.Creer(Moyenne(1, 2)), 1u);
}

TEST(Xi, ReferencesDeClasseEtFaceTypee) {
    TXiMoyenneSousMatiere t;
    TClass c = t.ClasseTable();
    // The test class declares no class reference of its own, so the table answers with that of
    // TXiC.
    EXPECT_EQ(c, TXiC<TypeMoyenneSousMatiere>::ClassType());
    EXPECT_EQ(c->ClassName(), QStringLiteral("TXiC"));
    EXPECT_EQ(c->ClassParent(), TXi<TypeMoyenneSousMatiere>::ClassType());
    EXPECT_TRUE(c->InheritsFrom(TXiCourant::ClassType()));
    EXPECT_FALSE(TXi<TypeLigneAffichage>::ClassType()->InheritsFrom(
        TXi<TypeMoyenneSousMatiere>::ClassType()));
}

TEST(Xi, IndexDeclaresParNomsFiltreEtComparaison) {
    TXi<TypeMoyenneSousMatiere> t(QStringLiteral("TXiMoyennes"));
    // In a key, "!" reverses the order: the extracted rows have sub-subjects 5, 2 and 1, giving d,
    // c, a. In a filter, as for the next index, it negates the boolean.
    auto *extraits =
        t.CreerIndex(false, {QStringLiteral("!NumeroSousMatiere")}, QStringLiteral("EstExtrait"));
    auto *autres =
        t.CreerIndex(false, {QStringLiteral("NumeroEleve")}, QStringLiteral("!EstExtrait"));
    // By pupil only when asked for one key, then by sub-subject.
    auto *parEleve = t.CreerIndex(true, [](const TypeMoyenneSousMatiere &A,
                                           const TypeMoyenneSousMatiere &B, int32_t ANombre) {
        // The fields are compared rather than subtracted, because a difference of unsigned numbers
        // would wrap. With ANombre at 1 the second field is ignored, so rows of one pupil count as
        // equal.
        if (A.NumeroEleve != B.NumeroEleve) return A.NumeroEleve < B.NumeroEleve ? -1 : 1;
        if (ANombre == 1 || A.NumeroSousMatiere == B.NumeroSousMatiere) return 0;
        return A.NumeroSousMatiere < B.NumeroSousMatiere ? -1 : 1;
    });
    // Rows of pupil 0 stay out of this one.
    auto *sauf0 = t.CreerIndexAvecMode(
        [](const TypeMoyenneSousMatiere &M) {
            // The mode is chosen row by row: d, of pupil 0, is stored in the table but absent from
            // this index.
            return M.NumeroEleve == 0 ? TypeModeIndexation::modeNonIndexe
                                      : TypeModeIndexation::modeNonUnique;
        },
        {QStringLiteral("NumeroEleve")});
    const uint32_t a = t.Creer(Moyenne(2, 1));
    const uint32_t b = t.Creer(Moyenne(1, 3, QString(), false));
    const uint32_t c = t.Creer(Moyenne(1, 2));
    const uint32_t d = t.Creer(Moyenne(0, 5));
    EXPECT_EQ(t.Creer(Moyenne(1, 2, QStringLiteral("doublon"))), 0u);

    EXPECT_EQ(extraits->Numeros(), Numeros({d, c, a}));
    EXPECT_EQ(autres->Numeros(), Numeros({b}));
    EXPECT_EQ(parEleve->Numeros(), Numeros({d, c, b, a}));
    TypeMoyenneSousMatiere cle = Moyenne(1, 0);
    // Limited to one key field, the search ignores sub-subject 0 and finds both rows of pupil 1;
    // the full key (1, 0) on the next line matches no row and gives 0.
    EXPECT_EQ(parEleve->NumerosDeCle(&cle, 1), Numeros({c, b}));
    EXPECT_EQ(parEleve->NumeroDeCle(&cle), 0u);
    // b and c share pupil 1, and equal keys come out by row number: 2 before 3.
    EXPECT_EQ(sauf0->Numeros(), Numeros({b, c, a}));

    // A row that leaves the filter leaves the index.
    TypeMoyenneSousMatiere m = *t.Get(c);
    m.EstExtrait = false;
    ASSERT_TRUE(t.Modifier(c, m));
    EXPECT_EQ(extraits->Numeros(), Numeros({d, a}));
    EXPECT_EQ(autres->Numeros(), Numeros({b, c}));
}

TEST(Xi, FiltresMalDeclares) {
    TXi<TypeMoyenneSousMatiere> t(QStringLiteral("TXiMoyennes"));
    const struct {
        const char *Filtre;
        const char *Message;
    } cas[] = {
        {"EstVisible", "Erreur lors de la création de l'index : Champ \"EstVisible\" inexistant ou "
                       "infos RTTI non "
                       "renseignées ! : "},
        {"!Moyenne",
         "Erreur lors de la création de l'index : le champ \"Moyenne\" n'est pas un booléen"},
    };
    for (const auto &c : cas) {
        try {
            t.CreerIndex(false, {QStringLiteral("NumeroEleve")}, QString::fromUtf8(c.Filtre));
            // Reached only if CreerIndex did not throw, which is the failure this test looks for.
            ADD_FAILURE() << c.Filtre;
        } catch (const EExceptionErreurCreationIndex &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    // Nothing was declared: rows go in without a hook.
    EXPECT_EQ(t.Creer(Moyenne(1, 1)), 1u);
}

TEST(XiC, ArticleDeRang_ZeroEtEnregistrementVideHorsBornes) {
    TXiMoyenneSousMatiere t;
    const uint32_t a = t.Creer(Moyenne(2, 1, QStringLiteral("deux")));
    const uint32_t b = t.Creer(Moyenne(1, 1, QStringLiteral("un")));
    t.Creer(Moyenne(3, 1));
    // Removed so that rank 3 lies just past the end of both orders, although a third row once
    // existed.
    t.SupprimerNumero(3);
    const struct {
        const TIndexComparaison_ *Ordre;
        int32_t Rang;
        uint32_t Numero;
        const char *Libelle;
    } cas[] = {
        {nullptr, 1, a, "deux"}, {nullptr, 2, b, "un"},  {nullptr, 3, 0, ""}, {nullptr, 0, 0, ""},
        {t.FCle, 1, b, "un"},    {t.FCle, 2, a, "deux"}, {t.FCle, 3, 0, ""},  {t.FCle, -1, 0, ""},
    };
    for (const auto &c : cas) {
        // Starts with pupil 7 and "avant", so a rank out of bounds must actively empty the record
        // to pass.
        TypeMoyenneSousMatiere lu = Moyenne(7, 7, QStringLiteral("avant"));
        EXPECT_EQ(t.ArticleDeRang(c.Ordre, c.Rang, lu), c.Numero) << c.Rang;
        EXPECT_EQ(lu.Libelle, QString::fromLatin1(c.Libelle)) << c.Rang;
        if (!c.Numero) {
            EXPECT_EQ(lu.NumeroEleve, 0u);
        }
    }
    EXPECT_EQ(t.IndexCreation().Numeros(), Numeros({a, b}));

    // The cursor walks the same orders.
    auto &courant = t.Courant();
    ASSERT_TRUE(courant.AccederParRang(t.FCle, 2));
    EXPECT_EQ(courant.Contenu().Libelle, QStringLiteral("deux"));
    // Key (1, 1) already belongs to row b, so creating from the cursor's content is refused.
    courant.Contenu() = Moyenne(1, 1);
    EXPECT_EQ(courant.CreerEtAcceder(), 0u);
    EXPECT_LT(GetResultatDernierAccesXi(), 1);
}

TEST(XiC, TableDAffichage_OrdresEtChampsDuConstructeur) {
    TAffichageEssai t;
    const uint32_t r2 = t.Creer(Ligne(10, QStringLiteral("Rubrique 2")));
    const uint32_t r1 = t.Creer(Ligne(11, QStringLiteral("Rubrique 1"), 0, false));
    const uint32_t x = t.Creer(Ligne(1, QStringLiteral("x"), r1));
    const uint32_t y = t.Creer(Ligne(2, QStringLiteral("y"), r2));
    const uint32_t w = t.Creer(Ligne(3, QStringLiteral("w"), r2));
    EXPECT_EQ(t.Creer(Ligne(3, QStringLiteral("cle deja prise"))), 0u);
    t.MajTri();
    // Children follow their parent, sorted by label: w comes before y though y was created first.
    // The display order keeps r1 but leaves out its child x.
    EXPECT_EQ(t.FOrdreTri->Numeros(), Numeros({r1, x, r2, w, y}));
    EXPECT_EQ(t.FOrdreAffichage->Numeros(), Numeros({r1, r2, w, y}));
    TypeLigneAffichage cle{};
    cle.FNumeroArticlePere = r2;
    TCardinalDynArray fils = t.FOrdreFils->NumerosDeCle(&cle);
    EXPECT_EQ(fils, Numeros({y, w}));
    // The list is both source and destination: the children y, w are put in display order in
    // place.
    t.FOrdreAffichage->TrierNumeros(fils, fils, false);
    EXPECT_EQ(fils, Numeros({w, y}));
}

TEST(UtilRechercheArticle, CleExacteOuSansCasseNiAccents) {
    TXi<TypeMoyenneSousMatiere> t(QStringLiteral("TXiMoyennes"));
    auto *exact = t.CreerIndex(false, {QStringLiteral("Libelle")});
    auto *sansCasse = t.CreerIndex(false, {QStringLiteral("Libelle^")});
    const uint32_t e = t.Creer(Moyenne(1, 1, QStringLiteral("Élève")));
    const uint32_t f = t.Creer(Moyenne(1, 2, QStringLiteral("eleve")));
    // With SansCasse false, "ELEVE" still finds f, but "élève" finds e: accents count and case
    // does not. With true both rows match, and the lower number, e, is returned.
    const struct {
        const char *Cle;
        bool SansCasse;
        uint32_t Numero;
    } cas[] = {
        {"eleve", false, f}, {"ELEVE", false, f}, {"élève", false, e},
        {"ELEVE", true, e},  {"eleves", true, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TUtilRechercheArticle<TypeMoyenneSousMatiere>::TrouverNumeroDIndex(
                      Moyenne(0, 0, QString::fromUtf8(c.Cle)), *exact, *sansCasse, c.SansCasse),
                  c.Numero)
            << c.Cle;
}
