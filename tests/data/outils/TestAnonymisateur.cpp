/*
 * Runs the anonymiser on in-memory tables that stand for the database and record what is written
 * back. The random source is passed in as a function that takes an exclusive upper bound. Zero and
 * Dernier give fixed draws, so exact texts can be expected, while Suite gives varied draws for
 * checking properties that hold whatever comes out. AnonymiserBase takes the tables of people, the
 * other named tables and the contact details, and the tests then inspect the rows, the finished
 * identifiers and the traces.
 */
#include "data/outils/Anonymisateur.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows of (surname, first name), and the rows finished.
class TTableNominativeEssai : public TObjetInterfacable, public ITableNominativeAnonymisable {
    TAV_INTERFACES(TTableNominativeEssai, TObjetInterfacable, ITableNominativeAnonymisable)
public:
    explicit TTableNominativeEssai(std::initializer_list<std::pair<QString, QString>> ALignes)
        : TObjetInterfacable(false) {
        // Identifiers start at 1 in the order listed, and QMap returns its keys ascending, so the
        // tests can name rows by position and expect Finalises in that order.
        uint32_t n = 0;
        for (const auto &l : ALignes) Lignes.insert(++n, l);
    }
    QMap<uint32_t, std::pair<QString, QString>> Lignes;
    QList<uint32_t> Finalises;

    TCardinalDynArray DonnerArticles() override { return Lignes.keys(); }
    // The comparison is exact and case-sensitive: searching for MARTIN does not find a row still
    // holding Martin.
    TCardinalDynArray DonnerArticlesDeNom(const QString &ANom) override {
        TCardinalDynArray r;
        for (auto it = Lignes.cbegin(); it != Lignes.cend(); ++it)
            if (it->first == ANom) r.append(it.key());
        return r;
    }
    // value() yields an empty pair for an unknown identifier without adding a row, whereas the
    // setters use [] and would create one.
    QString GetNom(uint32_t A) override { return Lignes.value(A).first; }
    void SetNom(uint32_t A, const QString &ANom) override { Lignes[A].first = ANom; }
    QString GetPrenom(uint32_t A) override { return Lignes.value(A).second; }
    void SetPrenom(uint32_t A, const QString &APrenom) override { Lignes[A].second = APrenom; }
    void Finaliser(uint32_t A) override { Finalises.append(A); }
};

class TCoordonneesAAnonymiser : public TObjetInterfacable, public ITableCoordonneesAnonymisable {
    TAV_INTERFACES(TCoordonneesAAnonymiser, TObjetInterfacable, ITableCoordonneesAnonymisable)
public:
    TCoordonneesAAnonymiser() : TObjetInterfacable(false) {}
    QStringList Adresses, Telephones;
    QString Site;
    // There is a single row, so the accessors below ignore the identifier they are given.
    TCardinalDynArray DonnerArticles() override { return {1}; }
    QStringList GetAdresses(uint32_t) override { return Adresses; }
    void SetAdresses(uint32_t, const QStringList &A) override { Adresses = A; }
    QStringList GetTelephones(uint32_t) override { return Telephones; }
    void SetTelephones(uint32_t, const QStringList &A) override { Telephones = A; }
    QString GetSiteInternet(uint32_t) override { return Site; }
    void SetSiteInternet(uint32_t, const QString &A) override { Site = A; }
};

uint32_t Zero(uint32_t) { return 0; }
// The last value below the bound, and 123456 for the phones' six digits.
uint32_t Dernier(uint32_t ABorne) { return ABorne == 1000000 ? 123456 : ABorne - 1; }
// A fixed pseudo-random sequence per seed.
TypeAleatoire Suite(uint32_t AGraine) {
    return [x = AGraine * 2654435761u + 1](uint32_t ABorne) mutable {
        x = x * 1103515245u + 12345u;
        return (x >> 8) % ABorne;
    };
}

} // namespace

TEST(VersionAleatoire, Forme) {
    struct Cas {
        const char *Texte;
        bool Chiffres, PremierMot;
        uint32_t (*Aleatoire)(uint32_t);
        const char *Attendu;
    };
    // With Zero, consonants become b and vowels a; with Dernier they become z and y, so Lycee
    // gives Babaa or Zyzyy, keeping its capital. Short words such as de, la and des stay. With
    // Chiffres set, ABC stays and 123 becomes 999. With PremierMot set, the leading 12 stays,
    // whereas the same address without it starts with 00.
    const Cas cas[] = {
        {"Lycee de la Ville", false, false, Zero, "Babaa de la Babba"},
        {"Lycee de la Ville", false, false, Dernier, "Zyzyy de la Zyzzy"},
        {"ABC-123", true, false, Dernier, "ABC-999"},
        {"12 Rue des Lilas", false, true, Dernier, "12 rue des Zyzyz"},
        {"12 Rue des Lilas", false, false, Zero, "00 rue des Babab"},
        // Accented letters go through US-ASCII: a "?" in upper case.
        {"Bât. B", false, false, Dernier, "Z?t. Z"},
        {"Élan", false, true, Zero, "?bab"},
        {"", false, false, Zero, ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(TAnonymisateurUtils::VersionAleatoire(QString::fromUtf8(c.Texte), c.Chiffres,
                                                        c.PremierMot, c.Aleatoire),
                  QString::fromUtf8(c.Attendu));
    }
}

// Whatever the draws: one former surname, one new one, taken from the pool, each serving one
// former surname; first names from the base's own; markers gone; every row finished.
TEST(Anonymisateur, PermutationDesNoms) {
    const QSet<QString> noms{u"MARTIN"_s, u"DUPONT"_s, u"DURAND"_s, u"BERNARD"_s};
    const QSet<QString> prenoms{u"Paul"_s, u"Jean"_s, u"Anne"_s, u"Luc"_s};
    for (uint32_t graine = 1; graine <= 25; ++graine) {
        SCOPED_TRACE(graine);
        // Martin and MARTIN must count as one surname across the two tables. The other rows bring
        // a marker before a surname, a missing first name and a wholly empty row.
        TTableNominativeEssai eleves{{u"Martin"_s, u"paul"_s},
                                     {u"dupont"_s, u"JEAN"_s},
                                     {u"¥¥Durand"_s, QString()},
                                     {QString(), QString()}};
        TTableNominativeEssai parents{{u"MARTIN"_s, u"anne"_s}, {u"Bernard"_s, u"luc"_s}};
        bool anonymisee = false;
        TAnonymisateur a([&](bool A) { anonymisee = A; }, Suite(graine));
        ITableNominativeAnonymisable *const individus[] = {&eleves, &parents};
        a.AnonymiserBase(individus, {}, nullptr);

        EXPECT_TRUE(anonymisee);
        // The total of 6 is the number of rows in both tables, the empty one included; the 4
        // distinct surnames leave it out.
        EXPECT_EQ(a.Traces().value(0), u"4 noms propres différents sur un total de 6\r\n"_s);
        // Both rows held the same former surname, so they must share the new one, even across
        // tables.
        EXPECT_EQ(eleves.Lignes[1].first, parents.Lignes[1].first);
        const QSet<QString> nouveaux{eleves.Lignes[1].first, eleves.Lignes[2].first,
                                     eleves.Lignes[3].first, parents.Lignes[2].first};
        // Four former surnames must yield four different new ones: if one were given twice, the
        // set would shrink to three.
        EXPECT_EQ(nouveaux, noms);
        EXPECT_EQ(eleves.Lignes[4], (std::pair<QString, QString>()));
        EXPECT_TRUE(eleves.Lignes[3].second.isEmpty());
        // Only rows 1 and 2 had a first name among the pupils, and the parents have no further
        // rows.
        for (const uint32_t k : {1u, 2u}) {
            EXPECT_TRUE(prenoms.contains(eleves.Lignes[k].second))
                << eleves.Lignes[k].second.toStdString();
            EXPECT_TRUE(prenoms.contains(parents.Lignes[k].second));
        }
        // The arrow in the filter selects the line where MARTIN is the former surname, not one
        // where it is the new one. value(0) gives an empty string when nothing matches, so the
        // check fails without reading out of range.
        const QString martin = a.Traces().filter(u"MARTIN ->"_s).value(0);
        EXPECT_TRUE(martin.endsWith(u" (2 fois)"_s)) << martin.toStdString();
        EXPECT_EQ(eleves.Finalises, (QList<uint32_t>{1, 2, 3, 4}));
        EXPECT_EQ(parents.Finalises, (QList<uint32_t>{1, 2}));
    }
}

// One distinct surname: drawn at once, every row keeps it in upper case.
TEST(Anonymisateur, UnSeulNom) {
    TTableNominativeEssai eleves{{u"Lenoir"_s, u"eve"_s}, {u"lenoir"_s, u"max"_s}};
    // No callback is supplied here, so the run must also work with an empty one.
    TAnonymisateur a({}, Zero);
    ITableNominativeAnonymisable *const individus[] = {&eleves};
    a.AnonymiserBase(individus, {}, nullptr);
    EXPECT_EQ(eleves.Lignes[1].first, u"LENOIR"_s);
    EXPECT_EQ(eleves.Lignes[2].first, u"LENOIR"_s);
    EXPECT_EQ(eleves.Lignes[1].second, u"Eve"_s);
}

// Establishments by the random text of their name; contact details by their shape.
TEST(Anonymisateur, EtablissementsEtCoordonnees) {
    TTableNominativeEssai etablissements{{u"Lycee de la Ville"_s, QString()}};
    TCoordonneesAAnonymiser coordonnees;
    coordonnees.Adresses = {u"12 Rue des Lilas"_s, QString(), u"Bât. B"_s};
    coordonnees.Telephones = {u"0123456789"_s, u"12 34"_s, u"standard"_s};
    coordonnees.Site = u"https://www.Lycee-Hugo.fr"_s;
    TAnonymisateur a({}, Dernier);
    ITableNominativeAnonymisable *const autres[] = {&etablissements};
    a.AnonymiserBase({}, autres, &coordonnees);

    EXPECT_EQ(etablissements.Lignes[1].first, u"Zyzyy de la Zyzzy"_s);
    EXPECT_EQ(etablissements.Finalises, QList<uint32_t>{1});
    EXPECT_EQ(coordonnees.Adresses, (QStringList{u"12 rue des Zyzyz"_s, QString(), u"Z?t. Z"_s}));
    // Dernier answers 123456 for the six digits, and they fill the number from its right end,
    // giving 654321. In the ten-digit number 01 stays and 99 comes before them. The four-digit one
    // uses only 1, 2, 3 and 4 and keeps its space, and a text without digits is unchanged.
    EXPECT_EQ(coordonnees.Telephones, (QStringList{u"0199654321"_s, u"43 21"_s, u"standard"_s}));
    // The last letter of the pool each time: the letters reversed, the fixed parts kept.
    EXPECT_EQ(coordonnees.Site, u"https://www.oguhe-ecyl.fr"_s);
    EXPECT_TRUE(a.Traces().contains(u"Lycee de la Ville -> Zyzyy de la Zyzzy"_s));
    EXPECT_TRUE(a.Traces().contains(u"https://www.Lycee-Hugo.fr -> https://www.oguhe-ecyl.fr"_s));
}
