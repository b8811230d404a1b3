/*
 * Checks how a pupil's answer to a homework is stored, from a full round trip through older record
 * layouts down to single bytes. AppuisRendu makes the pupil and the homework that a record must
 * point to, and LienKiosque gives the same stored link to the layouts that carry one. The
 * old-layout test sends each version through one lambda that builds a target base, reads one
 * record and returns the result.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetRelationTravailAFaireEleve.h"

#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Eleve.h"

#include <gtest/gtest.h>

namespace {

const QString KTagRendu = QStringLiteral("RELATIONTRAVAILAFAIREELEVE");

struct TAppuisRendu {
    uint32_t Eleve, Travail;
};
// The numbers returned belong to ABase alone; a stored record needs idents instead, which the
// caller gets with IdentDeNumero.
TAppuisRendu AppuisRendu(TBaseEcoleEssai &ABase) {
    TAppuisRendu a{};
    a.Eleve = ABase.CreerEleve(QStringLiteral("Rendu"));
    TypeTravailAFaire t = ABase.XiTravailAFaire->Defaut();
    t.Date = 45001;
    t.Libelle = QStringLiteral("Exercice");
    a.Travail = ABase.XiTravailAFaire->Creer(t);
    return a;
}

TypeNetLienExterne LienKiosque() {
    return {3, QStringLiteral("Manuel 😀"), QStringLiteral("https://exemple"),
            QStringLiteral("{\"k\":1}"), 0};
}

} // namespace

// The copy handed in, as a kiosk link, and the three flags travel.
TEST(NetRelationTravailAFaireEleve, AllerRetour) {
    TBasesEcole b;
    const TAppuisRendu a = AppuisRendu(*b.Base);
    TypeRelationTravailAFaireEleve r = b.Base->XiRelationTravailAFaireEleve->Defaut();
    r.NumeroEleve = a.Eleve;
    r.NumeroTravailAFaire = a.Travail;
    // A quarter of a day is exact in binary, so the date can come back equal without a tolerance.
    r.DateRealisation = 45002.25;
    r.LienExterne.Initialiser();
    r.LienExterne.NatureDocument = DJ_LienKiosque;
    r.LienExterne.LibellePublie = QStringLiteral("Manuel 😀");
    r.LienExterne.DataLienKiosque = QStringLiteral("{\"k\":1}");
    r.EstRendu = r.Verrouille = r.EstFaitSelonLEleve = true;
    b.Base->XiRelationTravailAFaireEleve->Creer(r);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The target needs a pupil of the same name as the one
                                      // AppuisRendu made in the source, and he has to exist before
                                      // RetirerEleves runs.
                                      ACible.Base->CreerEleve(QStringLiteral("Rendu"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 27 an empty link and neither handed in nor locked; from 27 to 2017 the link kept and
// not yet the pupil's word; the nature read from the low byte, an external file 0 accepted.
TEST(NetRelationTravailAFaireEleve, FormesAnciennes) {
    // Each factory must give its record ident 6, which is looked up after the reading. The article
    // is returned by value because the base that holds it is destroyed when the lambda ends.
    const auto lire = [](const TypeVersion &AVersion, const auto &AFabriquer) {
        TBasesEcole cible(false, AVersion);
        const TAppuisRendu a = AppuisRendu(*cible.Base);
        const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
        const uint32_t travail = cible.Base->XiTravailAFaire->IdentDeNumero(a.Travail);
        const QString erreurs =
            cible.Lire(FichierAncien(KTagRendu, QList{AFabriquer(eleve, travail)}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiRelationTravailAFaireEleve &t = *cible.Base->XiRelationTravailAFaireEleve;
        const TypeRelationTravailAFaireEleve *r = t.Get(t.NumeroDeIdent(6));
        // EXPECT is needed here: an ASSERT macro leaves with a bare return, which does not compile
        // in a lambda that returns a value. The test for null below then covers the failing case.
        EXPECT_NE(r, nullptr);
        return r ? *r : TypeRelationTravailAFaireEleve{};
    };
    {
        SCOPED_TRACE("26");
        const TypeRelationTravailAFaireEleve r =
            lire(TypeVersion{26, 0, 0, 0}, [](uint32_t AEleve, uint32_t ATravail) {
                return TypeNetRelationTravailAFaireEleveAvant27{6, AEleve, ATravail, 45003};
            });
        EXPECT_EQ(r.DateRealisation, 45003.0);
        EXPECT_TRUE(r.LienExterne.LibellePublie.isEmpty());
        EXPECT_EQ(r.LienExterne.NumeroFichierExterne, 0u);
        EXPECT_FALSE(r.EstRendu);
        EXPECT_FALSE(r.Verrouille);
    }
    {
        SCOPED_TRACE("27");
        const TypeRelationTravailAFaireEleve r =
            lire(TypeVersion{27, 0, 0, 0}, [](uint32_t AEleve, uint32_t ATravail) {
                return TypeNetRelationTravailAFaireEleveAvant2017{
                    6, AEleve, ATravail, 45004, LienKiosque(), true, true};
            });
        EXPECT_EQ(r.LienExterne.NatureDocument, DJ_LienKiosque);
        EXPECT_EQ(r.LienExterne.DataLienKiosque, QStringLiteral("{\"k\":1}"));
        EXPECT_TRUE(r.EstRendu);
        EXPECT_TRUE(r.Verrouille);
        // The layout before 2017 ends with two flags, so this third one has no stored value to
        // take.
        EXPECT_FALSE(r.EstFaitSelonLEleve);
    }
    {
        SCOPED_TRACE("2017");
        const TypeRelationTravailAFaireEleve r =
            lire(TypeVersion{2017, 0, 0, 0}, [](uint32_t AEleve, uint32_t ATravail) {
                return TypeNetRelationTravailAFaireEleve{
                    6, AEleve, ATravail, 45005, LienKiosque(), true, false, true};
            });
        // The record holds true, false, true, so the middle flag swapped with either neighbour
        // would show up here.
        EXPECT_TRUE(r.EstRendu);
        EXPECT_FALSE(r.Verrouille);
        EXPECT_TRUE(r.EstFaitSelonLEleve);
    }
}

// The nature is written back as its ordinal in two bytes.
TEST(NetRelationTravailAFaireEleve, OctetsDuLien) {
    TypeNetRelationTravailAFaireEleve r{};
    r.Ident = 1;
    r.LienExterne = LienKiosque();
    const QByteArray octets = OctetsEnregistrement(r);
    // The link starts at byte 20: three 4-byte numbers (record, pupil, homework) make 12, and the
    // 8-byte date follows. Nature 3 with the low byte first gives 03 00.
    EXPECT_EQ(octets.mid(20, 2).toHex(), QByteArray("0300"));
    EXPECT_EQ(CasStockageFaux(KTagRendu, {{PKV_TAV, {19, 0, 0, 0}, false},
                                          {PKV_DORVANE, {11, 0, 0, 0}, true},
                                          {PKV_DORVANE, {10, 0, 0, 0}, false}})
                  .toStdString(),
              "");
}
