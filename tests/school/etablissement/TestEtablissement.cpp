/*
 * Exercises establishments together with the genre, zone and contact tables they refer to. The
 * fixture opens one test base per test and creates rows through a short helper. The tests then
 * follow the links both ways: from an establishment to its genre, zone or contact, and from those
 * back to the establishments using them. They also fix what each table answers for a missing row
 * and which predefined rows are protected.
 */
#include "school/etablissement/Etablissement.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/OrigineCreationGenreEtablissement.h"
#include "school/etablissement/OrigineCreationZone.h"
#include "school/etablissement/StatutEtablissement.h"
#include "school/etablissement/UtilisationEtablissement.h"
#include "school/etablissement/Zone.h"
#include "school/lieux/Coordonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base is declared first because the three references below are taken from it while the fixture is
// being built; moving it after them would read an unset pointer.
struct TEtablissementsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEtablissement &E = *Base->XiEtablissement;
    TXiGenreEtablissement &G = *Base->XiGenreEtablissement;
    TXiZone &Z = *Base->XiZone;
    // A reference left at 0 means none, so a test names only the links it needs. The status is
    // SE_Prive on purpose: it differs from the SE_Public that a missing row gives.
    uint32_t Creer(const QString &ANom, const QString &ARNE, uint32_t AGenre = 0,
                   uint32_t AZone = 0, uint32_t ACoordonnees = 0) {
        TypeEtablissement r{};
        r.Nom = ANom;
        r.NumeroRNE = ARNE;
        r.NumeroGenreEtablissement = AGenre;
        r.NumeroZone = AZone;
        r.NumeroCoordonnees = ACoordonnees;
        r.Statut = SE_Prive;
        r.Utilisation = TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof};
        return E.Creer(r);
    }
};
} // namespace

TEST_F(TEtablissementsEssai, NumeroRNE) {
    // An empty RNE number is not a key: two establishments may both lack one, while "0751234A" can
    // be held only once.
    const uint32_t a = Creer(u"Collège A"_s, QString());
    const uint32_t b = Creer(u"Collège B"_s, QString());
    const uint32_t c = Creer(u"Lycée C"_s, u"0751234A"_s);
    EXPECT_NE(a, b);
    EXPECT_THROW(Creer(u"Lycée D"_s, u"0751234A"_s), EExceptionCreationImpossible);
    // The row is copied before it is changed, so the refused Modifier is given a full record in
    // which only the RNE number collides.
    TypeEtablissement r = *E.Get(a);
    r.NumeroRNE = u"0751234A"_s;
    EXPECT_THROW(E.Modifier(a, r), EExceptionModificationImpossible);

    // Rows without an RNE number exist at this point, yet searching for the empty number finds
    // none of them.
    EXPECT_EQ(E.NumeroDeRNE(QString()), 0u);
    EXPECT_EQ(E.NumeroDeRNE(u"0751234A"_s), c);
    EXPECT_EQ(E.NumeroDeRNE(u"0999999Z"_s), 0u);
    EXPECT_EQ(E.GetNumeroRNE(c), u"0751234A"_s);
    EXPECT_EQ(E.GetStatut(c), SE_Prive);
    // A missing establishment reads as SE_Public with an empty name and raises nothing.
    EXPECT_EQ(E.GetStatut(99), SE_Public);
    EXPECT_EQ(E.GetNom(99), QString());
    EXPECT_EQ(E.EtablissementsDeNom(u"Collège B"_s), TableauCardinal({b}));
}

TEST_F(TEtablissementsEssai, References) {
    const uint32_t genre = G.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, u"LP"_s, u"300"_s});
    const uint32_t zone = Z.Creer(TypeZone{0, OCZ_Utilisateur, u"Nord"_s});
    const uint32_t coordonnees = Base->CreerCoordonnees(u"1 rue"_s);
    const uint32_t e = Creer(u"LP Nord"_s, QString(), genre, zone, coordonnees);
    const uint32_t libre = Creer(u"Sans rien"_s, QString());
    // Adding 10 gives a number that no row has; unlike 0, it is a broken reference and is refused.
    EXPECT_THROW(Creer(u"X"_s, QString(), genre + 10), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(u"X"_s, QString(), 0, zone + 10), EExceptionReferencementInvalide);
    // The three referenced tables are reached through their common base class, so one loop can try
    // the same deletion on each.
    const struct {
        const char *nom;
        TXiClientServeur_ *table;
        uint32_t numero;
    } references[] = {{"genre", &G, genre},
                      {"zone", &Z, zone},
                      {"coordonnées", Base->XiCoordonnees, coordonnees}};
    // Establishment e uses all three rows, so each deletion must be refused; the lookups after the
    // loop rely on the rows still being there.
    for (const auto &r : references)
        EXPECT_THROW(r.table->Supprimer(TCardinalDynArray{r.numero}),
                     EExceptionReferencementArticleSurSuppression)
            << r.nom;

    EXPECT_EQ(E.EtablissementsDuGenre(genre), TableauCardinal({e}));
    EXPECT_EQ(E.EtablissementsDeZone(zone), TableauCardinal({e}));
    EXPECT_EQ(E.EtablissementsDeCoordonnees(coordonnees), TableauCardinal({e}));
    // A missing row or establishment reads as the contact table's default record.
    TypeCoordonnees lues;
    E.LireCoordonnees(e, lues);
    EXPECT_EQ(lues.Adresse1, u"1 rue"_s);
    TypeCoordonnees defaut;
    Base->XiCoordonnees->ValeursParDefautDe(defaut);
    // Two ways to have no contact: libre exists with reference 0, and 999 is no establishment at
    // all.
    for (const uint32_t n : {libre, 999u}) {
        E.LireCoordonnees(n, lues);
        EXPECT_EQ(lues.Adresse1, defaut.Adresse1) << n;
        EXPECT_EQ(lues.Ident, 0u) << n;
    }
    // Zone 0 lists the establishments without a zone, which includes the principal one that the
    // test base creates itself.
    EXPECT_EQ(E.EtablissementsDeZone(0), TableauCardinal({Base->EtablissementPrincipal, libre}));
    EXPECT_EQ(E.GetNumeroGenreEtablissement(e), genre);
    EXPECT_EQ(E.GetNumeroZone(e), zone);
    EXPECT_EQ(E.GetNumeroZone(99), 0u);
}

TEST_F(TEtablissementsEssai, GenresEtZones) {
    const uint32_t vide = G.NumeroGenreEtablissementInitial();
    const uint32_t college =
        G.Creer(TypeGenreEtablissement{0, OCGE_Pre_College, u"COLLEGE"_s, u"340"_s});
    const uint32_t premier =
        G.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, u"CLG"_s, u"340"_s});
    const uint32_t user = G.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, u"EREA"_s, {}});
    // Labels are compared without regard to case: "erea" collides with "EREA".
    EXPECT_THROW(G.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, u"erea"_s, {}}),
                 EExceptionCreationImpossible);
    // The label is new here, so it is the predefined origin, already held by the college genre,
    // that is refused. Several genres may share the user origin.
    EXPECT_THROW(G.Creer(TypeGenreEtablissement{0, OCGE_Pre_College, u"Autre"_s, {}}),
                 EExceptionCreationImpossible);
    // Two genres of one code: the first in index order, by number.
    EXPECT_EQ(G.NumeroDeCodeSIECLE(u"340"_s), std::min(college, premier));
    EXPECT_EQ(G.NumeroDeCodeSIECLE(u"999"_s), 0u);
    EXPECT_EQ(G.NumeroDeLibelle(u"EREA"_s), user);
    EXPECT_EQ(G.GetLibelle(college), u"COLLEGE"_s);
    EXPECT_EQ(G.GetLibelle(99), QString());

    const uint32_t etranger = Z.Creer(TypeZone{0, OCZ_Pre_Etranger, u"Étranger"_s});
    const uint32_t zone = Z.Creer(TypeZone{0, OCZ_Utilisateur, u"Sud"_s});
    // Zones follow the same two rules as genres: "SUD" collides with "Sud", and a predefined
    // origin is held by one row.
    EXPECT_THROW(Z.Creer(TypeZone{0, OCZ_Utilisateur, u"SUD"_s}), EExceptionCreationImpossible);
    EXPECT_THROW(Z.Creer(TypeZone{0, OCZ_Pre_Etranger, u"Ailleurs"_s}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(Z.GetLibelle(zone), u"Sud"_s);
    EXPECT_EQ(Z.GetLibelle(99), QString());

    // The two tables answer differently for a missing row: an absent genre counts as modifiable
    // and deletable, an absent zone as neither. Predefined rows and the initial genre are locked
    // in both respects.
    const struct {
        const char *nom;
        TXiClientServeur_ *table;
        uint32_t numero;
        bool modifiable, supprimable;
    } cas[] = {
        {"genre vide", &G, vide, false, false},        {"genre collège", &G, college, false, false},
        {"genre utilisateur", &G, user, true, true},   {"genre absent", &G, 99, true, true},
        {"zone étranger", &Z, etranger, false, false}, {"zone utilisateur", &Z, zone, true, true},
        {"zone absente", &Z, 99, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(c.table->EstModifiable(c.numero), c.modifiable) << c.nom;
        EXPECT_EQ(c.table->EstSupprimable(c.numero), c.supprimable) << c.nom;
    }
    EXPECT_TRUE(G.EstGenrePredefini(vide));
    EXPECT_FALSE(G.EstGenrePredefini(user));
    Z.Supprimer(TCardinalDynArray{zone});
    EXPECT_FALSE(Z.Existe(zone));
}
