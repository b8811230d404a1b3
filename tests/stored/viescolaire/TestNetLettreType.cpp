/*
 * Checks that letter templates survive storage: written and read back whole, read from records of
 * the current and the older layout, and adjusted after reading according to the base's version.
 * One helper fills rows of the table, another fills stored records with matching values. The
 * records are packed under the table's tag and read into a base opened at a chosen version, then
 * the resulting rows are copied out in number order. The external file is created before the
 * reading, so that a record's identifier can name it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetLettreType.h"

#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include <gtest/gtest.h>

namespace {

const QString KTagLettreType = QStringLiteral("LETTRETYPE");

// Returns the table number of the new external file, which a row of the table holds directly; a
// stored record needs its identifier instead, so the reading tests pass the result through
// IdentDeNumero.
uint32_t FichierModele(TBaseEcoleEssai &ABase, const QString &ANom) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, ANom, 0, QString()});
}

TypeLettreTypeCP Modele(uint32_t AFichier, const QString &ALibelle) {
    TypeLettreTypeCP l{};
    l.OrigineCreation_ = 0;
    l.Libelle = ALibelle;
    l.Categorie_ = 3;
    l.DelaiLettreTypeSuivante = 8;
    l.NumeroFichierExterne = AFichier;
    l.DateCreation = 45000.5;
    l.GenreDestinataire_ = 2;
    l.GenreCible_ = 1;
    l.ProposeeParDefaut = true;
    l.ProduitsUtilisateurs = {PKV_TAV};
    l.OptionsVisibilite_ = 5;
    l.FichierPresent = true;
    // Set as a reading leaves it, so the row written and the row read back can be equal.
    l.EstExtrait = true;
    l.AvecEntete = false;
    return l;
}

// Works for both layouts because it touches only members they share; the rest stay
// value-initialised. Category, recipient genre and products are fixed, so two records made here
// are of the same kind, which CochageParDefaut relies on.
template <class TNet> TNet Stocke(uint32_t AIdent, uint32_t AFichier, const QString &ALibelle) {
    TNet n{};
    n.Ident = AIdent;
    n.Libelle = ALibelle;
    n.Categorie_ = 3;
    n.IdentFichierExterne = AFichier;
    n.GenreDestinataire_ = 2;
    n.ProposeeParDefaut = true;
    n.ProduitsUtilisateurs = {PKV_TAV};
    return n;
}

QList<TypeLettreTypeCP> Modeles(const TBaseEcoleEssai &ABase) {
    QList<TypeLettreTypeCP> r;
    for (const uint32_t n : ABase.XiLettreType->TousLesNumeros())
        r.append(*ABase.XiLettreType->GetArticleExistant(n));
    return r;
}

} // namespace

// Every field travels, the document through the external files; EstExtrait is not stored and
// every template read is extracted.
TEST(NetLettreType, AllerRetour) {
    TBasesEcole b;
    b.Base->XiLettreType->Creer(Modele(FichierModele(*b.Base, QStringLiteral("convocation 😀.cou")),
                                       QStringLiteral("Convocation 😀")));
    TypeLettreTypeCP sans =
        Modele(FichierModele(*b.Base, QStringLiteral("b.cou")), QStringLiteral("Bulletin"));
    // These three flags are the opposite of the first template's, so both values of each make the
    // round trip.
    sans.ProposeeParDefaut = sans.FichierPresent = false;
    sans.AvecEntete = true;
    b.Base->XiLettreType->Creer(sans);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A template of the current layout is never reported by its reading, a missing document
// giving 0; the older layout reports it, and gives every template its header.
TEST(NetLettreType, References) {
    for (const TypeVersion &version : {TNetBase::VersionProgramme(), TypeVersion{25, 0, 0, 0}}) {
        SCOPED_TRACE(version.EnChaine().toStdString());
        TBasesEcole cible(false, version);
        const uint32_t fichier = cible.Base->XiFichierExterne->IdentDeNumero(
            FichierModele(*cible.Base, QStringLiteral("a.cou")));
        const bool ancienne = version < TypeVersion{26};
        const QString erreurs =
            ancienne
                ? cible.Lire(FichierAncien<TypeNetLettreTypeVUZAvant26_0_0>(
                      KTagLettreType,
                      {Stocke<TypeNetLettreTypeVUZAvant26_0_0>(1, fichier, QStringLiteral("A")),
                       Stocke<TypeNetLettreTypeVUZAvant26_0_0>(2, 999, QStringLiteral("B"))}))
                : cible.Lire(FichierAncien<TypeNetLettreTypeCP>(
                      KTagLettreType, {Stocke<TypeNetLettreTypeCP>(1, fichier, QStringLiteral("A")),
                                       Stocke<TypeNetLettreTypeCP>(2, 999, QStringLiteral("B"))}));
        EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = 999")), ancienne)
            << erreurs.toStdString();
        const QList<TypeLettreTypeCP> l = Modeles(*cible.Base);
        ASSERT_EQ(l.size(), 2) << erreurs.toStdString();
        EXPECT_NE(l[0].NumeroFichierExterne, 0u);
        EXPECT_EQ(l[1].NumeroFichierExterne, 0u);
        for (const TypeLettreTypeCP &m : l) {
            EXPECT_TRUE(m.EstExtrait);
            EXPECT_EQ(m.AvecEntete, ancienne);
        }
    }
}

// Below 26.0.1.3 only the first template proposed by default of a kind (recipient genre,
// category, products) stays proposed; another kind keeps its own; from 26.0.1.3 nothing
// changes.
TEST(NetLettreType, CochageParDefaut) {
    for (const auto &[version, verifie] :
         {std::pair{TypeVersion{26, 0, 0, 5}, true}, std::pair{TypeVersion{26, 0, 1, 3}, false}}) {
        SCOPED_TRACE(version.EnChaine().toStdString());
        TBasesEcole cible(false, version);
        const uint32_t fichier = cible.Base->XiFichierExterne->IdentDeNumero(
            FichierModele(*cible.Base, QStringLiteral("a.cou")));
        // Same as the others but for category 4 instead of 3, which makes it another kind.
        TypeNetLettreTypeCP autre = Stocke<TypeNetLettreTypeCP>(3, fichier, QStringLiteral("C"));
        autre.Categorie_ = 4;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetLettreTypeCP>(
            KTagLettreType, {Stocke<TypeNetLettreTypeCP>(1, fichier, QStringLiteral("A")),
                             Stocke<TypeNetLettreTypeCP>(2, fichier, QStringLiteral("B")), autre}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const QList<TypeLettreTypeCP> l = Modeles(*cible.Base);
        ASSERT_EQ(l.size(), 3);
        EXPECT_TRUE(l[0].ProposeeParDefaut);
        EXPECT_EQ(l[1].ProposeeParDefaut, !verifie);
        EXPECT_TRUE(l[2].ProposeeParDefaut);
    }
}

TEST(NetLettreType, VersionsSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagLettreType, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                               {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                               {PKV_TAV, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
