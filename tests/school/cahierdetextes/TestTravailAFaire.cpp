/*
 * Exercises the table of works to do and the table of their links to pupils, on a test base built
 * anew for each test. A work row is created first, then a link row joins it to a pupil with a
 * handed-in flag and an external link to the copy. The cases cover the unique pair of work and
 * pupil, the references a link needs, the order of the lists and when a handed-in copy counts as
 * available.
 */
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreRenduTAF.h"
#include "school/etablissement/FichierExterne.h"
#include "school/suivi/LienExterne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order and the later ones go through Base, so it must stay
// first.
struct TTravailEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiTravailAFaire &T = *Base->XiTravailAFaire;
    TXiRelationTravailAFaireEleve &R = *Base->XiRelationTravailAFaireEleve;
    uint32_t Zoe = Base->CreerEleve(u"Zoé"_s), Adam = Base->CreerEleve(u"Adam"_s);
    uint32_t Fichier =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, u"copie.pdf"_s, 10, u"ab"_s});

    uint32_t Travail(TDateTime ADate, TypeGenreRenduTAF ARendu = GRTAF_AucunRendu) {
        TypeTravailAFaire r{};
        r.Date = ADate;
        r.GenreRendu = ARendu;
        r.PourTous = true;
        return T.Creer(r);
    }
    uint32_t Donner(uint32_t ATravail, uint32_t AEleve, bool ARendu = false,
                    TypeNatureLienExterne ANature = DJ_URL, uint32_t AFichier = 0,
                    const QString &AAdresse = QString()) {
        TypeRelationTravailAFaireEleve r{};
        r.NumeroTravailAFaire = ATravail;
        r.NumeroEleve = AEleve;
        r.EstRendu = ARendu;
        r.LienExterne.NatureDocument = ANature;
        r.LienExterne.NumeroFichierExterne = AFichier;
        r.LienExterne.AdressePhysique = AAdresse;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TTravailEssai, TravauxEtEleves) {
    const uint32_t t = Travail(45000.5, GRTAF_RenduDorvane), u = Travail(45001);
    EXPECT_EQ(T.GetDate(t), 45000.5);
    EXPECT_EQ(T.GetGenreRendu(t), GRTAF_RenduDorvane);
    EXPECT_TRUE(T.GetPourTous(t));
    // An unknown number reads as neutral values and throws nothing.
    EXPECT_EQ(T.GetDate(999), 0.0);
    EXPECT_EQ(T.GetGenreRendu(999), GRTAF_AucunRendu);
    EXPECT_FALSE(T.GetPourTous(999));

    const uint32_t tz = Donner(t, Zoe, true), ta = Donner(t, Adam), uz = Donner(u, Zoe);
    // A work is given once to a pupil; both are required.
    EXPECT_THROW(Donner(t, Zoe), EExceptionCreationImpossible);
    EXPECT_THROW(Donner(999, Zoe), EExceptionReferencementInvalide);
    EXPECT_THROW(Donner(t, 999), EExceptionReferencementInvalide);
    // The pair of u and Adam is still free, so only the missing file 999 can cause the refusal.
    // The 0 read for that pair below shows that no row was left behind.
    EXPECT_THROW(Donner(u, Adam, false, DJ_Fichier, 999), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroDeRelation(t, Adam), ta);
    EXPECT_EQ(R.NumeroDeRelation(u, Adam), 0u);
    EXPECT_EQ(R.NumerosDeEleve(Zoe), TableauCardinal({tz, uz}));
    // By pupil number: Zoé was made first.
    EXPECT_EQ(R.NumerosDuTravail(t), TableauCardinal({tz, ta}));
    EXPECT_EQ(R.ElevesDuTravail(t), TypeListeCardinal({Zoe, Adam}));
    EXPECT_EQ(R.NumerosDuTravailRendus(t, true), TypeEnsembleCardinal({tz}));
    EXPECT_EQ(R.NumerosDuTravailRendus(t, false), TypeEnsembleCardinal({ta}));
    EXPECT_TRUE(R.GetEstRendu(tz));
    EXPECT_FALSE(R.GetVerrouille(tz));
    // The row uz still refers to u, which blocks the deletion.
    EXPECT_THROW(T.Supprimer(TableauCardinal({u})), EExceptionReferencementArticleSurSuppression);
}

// A copy counts only when it is handed in and the field matching its nature is filled: a file
// number for DJ_Fichier, an address for DJ_LienCloud. The second case has an address but file
// number 0, so it fails; the URL and kiosk natures fail even with an address.
TEST_F(TTravailEssai, CopieRendueDisponible) {
    const QString nuage = u"https://nuage/copie"_s;
    struct Cas {
        bool rendu;
        TypeNatureLienExterne nature;
        uint32_t fichier;
        QString adresse;
        bool disponible;
    };
    const Cas cas[] = {
        {true, DJ_Fichier, Fichier, QString(), true},
        {true, DJ_Fichier, 0, u"copie.pdf"_s, false},
        {false, DJ_Fichier, Fichier, QString(), false},
        {true, DJ_LienCloud, 0, nuage, true},
        {true, DJ_LienCloud, 0, QString(), false},
        {true, DJ_URL, 0, nuage, false},
        {true, DJ_LienKiosque, 0, nuage, false},
    };
    for (const Cas &c : cas) {
        // Each case needs a new work, since a second link from Zoé to the same work would throw.
        const uint32_t n = Donner(Travail(45000), Zoe, c.rendu, c.nature, c.fichier, c.adresse);
        EXPECT_EQ(R.CopieRendueDisponible(n), c.disponible) << n;
        EXPECT_EQ(R.GetNatureDocument(n), c.nature);
        EXPECT_EQ(R.GetNumeroFichierExterne(n), c.fichier);
        EXPECT_EQ(R.GetAdressePhysique(n), c.adresse);
    }
    EXPECT_FALSE(R.CopieRendueDisponible(999));
    EXPECT_EQ(R.GetAdressePhysique(999), QString());
}
