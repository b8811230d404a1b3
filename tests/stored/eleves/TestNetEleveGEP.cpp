/*
 * Checks how the imported pupils are stored: enciphered from 27, in clear before, and in three
 * layouts chosen by version. One helper fills a pupil for the write and read back, while a
 * template fills the same few fields in whichever old or current record a test asks for. Files
 * made from those records are read into a base of the matching version, and the single pupil found
 * there is compared field by field.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetEleveGEP.h"

#include "school/eleves/EleveGEP.h"
#include "school/eleves/Provenance.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEleveGEP = QStringLiteral("ELEVEGEP");

// An imported pupil with a value in every stored field, its division and origin included.
void CreerEleveGEPComplet(TBaseEcoleEssai &ABase) {
    TypeEleveGEP e;
    // Must come before the assignments below. It also supplies NumeroEtablissementBase, which
    // nothing here sets and which the division reuses.
    ABase.XiEleveGEP->ValeursParDefautDe(e);
    e.Nom = QStringLiteral("DURAND");
    e.NomDeNaissance = QStringLiteral("MARTIN 😀");
    e.Prenom = QStringLiteral("Léa");
    e.Prenom3 = QStringLiteral("Iris");
    e.NumeroDansEtablissement = QStringLiteral("E-12");
    e.NumeroNational = QStringLiteral("123456789AB");
    e.InfoNaissance.Date = 39000;
    e.InfoNaissance.Sexe = true;
    e.InfoAnneeEnCours.Redoublant = true;
    e.InfoAnneeEnCours.DateDebutScolarite = 45170;
    e.InfoAnneePrecedente.NomClasse = QStringLiteral("4B");
    TypeDivisionGEP d{};
    d.Nom = QStringLiteral("3A");
    d.NumeroEtablissementBase = e.NumeroEtablissementBase;
    d.NumeroContrat = ABase.XiContrat->NumeroContratInitial();
    // The division is created before the pupil because the pupil refers to it by the number Creer
    // returns. The same holds for the origin below.
    e.NumeroDivision = ABase.XiDivisionGEP->Creer(d);
    e.NumeroProvenance = ABase.XiProvenance->Creer(
        TypeProvenance{0, QStringLiteral("Collège voisin"), QStringLiteral("CV"), QString()});
    e.DateSortieEtablissement = 45500;
    e.AdhesionTransport = true;
    e.IdPrv = 31;
    // The half gives the value a fractional part to carry through the file.
    e.DateModifSconet = 45001.5;
    ABase.XiEleveGEP->Creer(e);
}

// Works for each pupil layout since it uses only fields they share; what it does not set stays as
// value initialisation leaves it. The establishment is named by its identifier in ACible, so the
// record should be read into that same base for the reference to resolve.
template <class TNet> TNet EleveGEPAncien(const TBasesEcole &ACible) {
    TNet r{};
    r.Ident = 4;
    r.Nom = QStringLiteral("DURAND");
    r.Prenom = QStringLiteral("Léa");
    r.InfoAnneeEnCours.Redoublant = true;
    r.IdPrv = 9;
    const TXiEtablissementBase &e = *ACible.Base->XiEtablissementBase;
    r.IdentEtablissementBase = e.IdentDeNumero(e.NumeroEtablissementBasePrincipal());
    return r;
}

// Null when there is no pupil or more than one, so a test that asserts a non-null result also
// checks that exactly one was read.
const TypeEleveGEP *SeulLuEleveGEP(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiEleveGEP->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiEleveGEP->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

TEST(NetEleveGEP, AllerRetourChiffre) {
    TBasesEcole b;
    CreerEleveGEPComplet(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QByteArray element = TableDeSection(b.Ecrire(), KTagEleveGEP);
    // Without this an empty element would pass the next check, since it contains no name at all.
    ASSERT_FALSE(element.isEmpty());
    EXPECT_FALSE(element.contains(QByteArrayLiteral("DURAND")));
}

// The layout of each version, where the table is stored at all, and the enciphering exactly
// from 27.
TEST(NetEleveGEP, CoucheSelonVersionEtProduit) {
    struct Cas {
        TypeVersion version;
        TypeProduitOrlek produit;
        int couche; // -1 absent, 0 current, 1 before 27, 2 before 26
        bool chiffre;
    };
    // The current layout starts at 27, the one before it serves 26.5, and 25 or 10 take the
    // oldest. For PKV_DIZUDO the table appears between 19 and 20, and PKV_DORVANE has none at 19.
    for (const Cas &c :
         {Cas{{2017, 0, 2, 10}, PKV_TAV, 0, true}, Cas{{27, 0, 0, 0}, PKV_TAV, 0, true},
          Cas{{26, 5, 0, 0}, PKV_TAV, 1, false}, Cas{{25, 0, 0, 0}, PKV_TAV, 2, false},
          Cas{{10, 0, 0, 0}, PKV_TAV, 2, false}, Cas{{19, 0, 0, 0}, PKV_DIZUDO, -1, false},
          Cas{{19, 0, 0, 0}, PKV_DORVANE, -1, false}, Cas{{20, 0, 0, 0}, PKV_DIZUDO, 2, false}}) {
        // Adds version and product to a failure message, which otherwise would not tell which case
        // of the loop failed.
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.produit));
        TBasesEcole b(false, c.version, c.produit);
        TNetXi *t = b.Net->Table(KTagEleveGEP);
        ASSERT_EQ(t != nullptr, c.couche >= 0);
        if (!t) continue;
        // A cast also succeeds on a derived class, so the two casts expected to fail count as much
        // as the one expected to succeed.
        EXPECT_EQ(dynamic_cast<TNetEleveGEP *>(t) != nullptr, c.couche == 0);
        EXPECT_EQ(dynamic_cast<TNetEleveGEPAvant27 *>(t) != nullptr, c.couche == 1);
        EXPECT_EQ(dynamic_cast<TNetEleveGEPAvant26 *>(t) != nullptr, c.couche == 2);
        if (c.couche == 0) {
            // Passing the base makes the file in that base's own form, enciphered or not. Both
            // cases that get here expect enciphering, so "DURAND" must not appear.
            const QByteArray f = FichierAncien<TypeNetEleveGEP>(
                b, KTagEleveGEP, {EleveGEPAncien<TypeNetEleveGEP>(b)});
            EXPECT_EQ(f.contains(QByteArrayLiteral("DURAND")), !c.chiffre);
        }
    }
    // The other side of the limit: 26.9 is still below 27, so the name must be readable in the
    // file.
    TBasesEcole b(false, {26, 9, 0, 0});
    const QByteArray f = FichierAncien<TypeNetEleveGEPAvant27>(
        b, KTagEleveGEP, {EleveGEPAncien<TypeNetEleveGEPAvant27>(b)});
    EXPECT_TRUE(f.contains(QByteArrayLiteral("DURAND")));
}

// 26 reads an empty birth name; below 26 the exit regime is dropped and the rest read.
TEST(NetEleveGEP, CouchesAnciennes) {
    {
        TBasesEcole cible(false, {26, 5, 0, 0});
        auto r = EleveGEPAncien<TypeNetEleveGEPAvant27>(cible);
        r.NumeroNational = QStringLiteral("N-1");
        ASSERT_EQ(
            cible.Lire(FichierAncien<TypeNetEleveGEPAvant27>(KTagEleveGEP, {r})).toStdString(), "");
        const TypeEleveGEP *lu = SeulLuEleveGEP(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_TRUE(lu->NomDeNaissance.isEmpty());
        EXPECT_EQ(lu->NumeroNational, QStringLiteral("N-1"));
        EXPECT_EQ(lu->IdPrv, 9u);
    }
    TBasesEcole cible(false, {25, 0, 0, 0});
    auto r = EleveGEPAncien<TypeNetEleveGEPAvant26>(cible);
    // Given a value to show that dropping the exit regime raises no error: the text returned by
    // Lire must still be empty.
    r.InfoAnneeEnCours.IdentRegimeSortie = 77;
    r.InfoAnneeEnCours.DateFinScolarite = 45400;
    ASSERT_EQ(cible.Lire(FichierAncien<TypeNetEleveGEPAvant26>(KTagEleveGEP, {r})).toStdString(),
              "");
    const TypeEleveGEP *lu = SeulLuEleveGEP(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_TRUE(lu->InfoAnneeEnCours.Redoublant);
    EXPECT_EQ(lu->InfoAnneeEnCours.DateFinScolarite, 45400.0);
    // The identifier written by the template must come back as the base's own number for its main
    // establishment.
    EXPECT_EQ(lu->NumeroEtablissementBase,
              cible.Base->XiEtablissementBase->NumeroEtablissementBasePrincipal());
}

// The base establishment is required, the division is not.
TEST(NetEleveGEP, EtablissementBaseObligatoire) {
    struct Cas {
        bool sansEtablissement;
        int erreurs;
    };
    for (const Cas &c : {Cas{true, 1}, Cas{false, 0}}) {
        TBasesEcole cible(false, {26, 0, 0, 0});
        auto r = EleveGEPAncien<TypeNetEleveGEPAvant27>(cible);
        r.IdentDivision = 0;
        // Identifier 0 names nothing. For the establishment that costs one conversion error; for
        // the division, 0 in both cases, it costs none.
        if (c.sansEtablissement) r.IdentEtablissementBase = 0;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetEleveGEPAvant27>(KTagEleveGEP, {r}));
        EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), c.erreurs)
            << erreurs.toStdString();
        // The pupil is kept even when its establishment is reported as an error.
        ASSERT_NE(SeulLuEleveGEP(cible), nullptr);
        EXPECT_EQ(SeulLuEleveGEP(cible)->NumeroDivision, 0u);
    }
}
