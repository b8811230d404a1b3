/*
 * Checks the table of the subjects chosen by pupils, where a row ties a pupil to a subject with a
 * rank, a kind of year and a modality. The tests cover the refused duplicates and references, the
 * queries on one pupil, and the queries on groups of pupils. The fixture creates three pupils and
 * three subjects, and the Option helper adds rows with the current year and no modality unless
 * told otherwise. Most queries take the kind of year, so rows of another year serve as decoys.
 */
#include "school/cours/RelationMatiereEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/GenreAnnee.h"
#include "school/requetes/RequetesEleveCorrespondance.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TOptionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationMatiereEleve &R = *Base->XiRelationMatiereEleve;
    uint32_t Ana = Base->CreerEleve(u"ANA"_s), Bob = Base->CreerEleve(u"BOB"_s),
             Cid = Base->CreerEleve(u"CID"_s);
    uint32_t Lat = Matiere(u"LAT"_s), Grec = Matiere(u"GREC"_s), Ang = Matiere(u"ANG"_s);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Libelle = r.Code = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // Takes pupil before subject, while the record stores the subject first.
    uint32_t Option(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre,
                    TypeModaliteDElection AModalite = SansModalite,
                    TypeGenreAnnee AAnnee = IA_EnCours) {
        return R.Creer(TypeRelationMatiereEleve{0, AMatiere, AEleve, AOrdre, AAnnee, AModalite});
    }
};
} // namespace

TEST_F(TOptionsEssai, LignesRefusees) {
    // Lat may appear twice for Ana in one year because both the rank and the modality differ.
    Option(Ana, Lat, 1, Obligatoire);
    Option(Ana, Lat, 3, Facultative);
    Option(Ana, Lat, 1, Obligatoire, IA_Previsionnelle); // another year kind
    const struct {
        const char *Cas;
        TypeRelationMatiereEleve Ligne;
    } cas[] = {
        {"same pupil and rank", {0, Grec, Ana, 1, IA_EnCours, Normale}},
        {"same pupil, subject and modality", {0, Lat, Ana, 2, IA_EnCours, Obligatoire}},
    };
    for (const auto &c : cas) EXPECT_THROW(R.Creer(c.Ligne), EExceptionCreationImpossible) << c.Cas;
    const struct {
        const char *Cas;
        TypeRelationMatiereEleve Ligne;
    } references[] = {
        {"placeholder subject",
         {0, Base->XiMatiere->NumeroMatiereVide(), Bob, 1, IA_EnCours, Sans}},
        {"no subject", {0, 0, Bob, 1, IA_EnCours, Sans}},
        {"no pupil", {0, Lat, 0, 1, IA_EnCours, Sans}},
    };
    for (const auto &c : references)
        EXPECT_THROW(R.Creer(c.Ligne), EExceptionReferencementInvalide) << c.Cas;
    // Only the three rows created at the top are counted.
    EXPECT_EQ(R.NombreArticles(), 3);
}

TEST_F(TOptionsEssai, MatieresEtLibelles) {
    const uint32_t r1 = Option(Ana, Lat, 1, Obligatoire);
    Option(Ana, Ang, 2, Sans);
    const uint32_t r3 = Option(Ana, Lat, 3, Facultative);
    Option(Ana, Grec, 1, Academique, IA_Precedente);
    Option(Bob, Grec, 2, Academique);

    // Lat is chosen at ranks 1 and 3 but is listed once, at the place of its first rank. The count
    // on the next line is likewise 2, not 3.
    EXPECT_EQ(R.MatieresDeLEleve(Ana, IA_EnCours), TableauCardinal({Lat, Ang}));
    EXPECT_EQ(R.NombreMatieresDeLEleve(Ana, IA_EnCours), 2);
    EXPECT_EQ(R.MatieresDeLEleve(Ana, IA_Precedente), TableauCardinal({Grec}));
    EXPECT_EQ(R.MatieresDeLEleveDOrdre(Ana, IA_EnCours, 3), TableauCardinal({Lat}));
    // Rank 0 means no filter on the rank. Unlike MatieresDeLEleve, this list keeps one entry per
    // row, so Lat comes twice.
    EXPECT_EQ(R.MatieresDeLEleveDOrdre(Ana, IA_EnCours, 0), TableauCardinal({Lat, Ang, Lat}));
    EXPECT_EQ(R.RelationsDeLEleveAPartirDeLOrdre(Ana, IA_EnCours, 3), TableauCardinal({r3}));
    EXPECT_EQ(R.PremiereRelationDeLEleveEtMatiere(IA_EnCours, Ana, Lat), r1);
    EXPECT_EQ(R.RelationsDeLEleveEtMatiere(IA_EnCours, Ana, Lat), TableauCardinal({r1, r3}));
    EXPECT_EQ(R.MatiereDOrdre(IA_EnCours, Ana, 2), Ang);
    // No year is given here, so the row of IA_Precedente counts with the three of the current
    // year.
    EXPECT_EQ(R.RelationsDeLEleve(Ana).size(), 4);
    EXPECT_EQ(R.RelationsDeLaMatiere(Grec).size(), 2);
    // Grec has two rows, but Ana's belongs to the previous year; only Bob's is counted.
    EXPECT_EQ(R.NombreRelationsDeLaMatiereDAnnee(Grec, IA_EnCours), 1);
    EXPECT_EQ(R.MatieresDAnnee(IA_EnCours), TypeEnsembleCardinal({Lat, Grec, Ang}));

    const struct {
        TypeModaliteDElection Modalite;
        uint32_t Matiere, Ordre;
        QString Libelle;
    } libelles[] = {
        {Obligatoire, Lat, 1, u"(O)"_s},
        {Facultative, Lat, 3, u"(F)"_s},
        {Sans, Ang, 2, QString()},
        {SansModalite, Lat, 2, QString()}, // no such row
    };
    for (const auto &c : libelles) {
        // For the last case Ana has Ang at rank 2, not Lat, and the lookup falls back to
        // SansModalite with an empty label.
        EXPECT_EQ(R.ModaliteDElection(IA_EnCours, Ana, c.Matiere, c.Ordre), c.Modalite);
        EXPECT_EQ(R.LibelleModaliteDElection(IA_EnCours, Ana, c.Matiere, c.Ordre), c.Libelle);
    }
    EXPECT_EQ(R.LibelleModaliteDElection(IA_EnCours, Bob, Grec, 2), u"(L)"_s);
    EXPECT_EQ(R.NumeroMatiereDeRelation(999), 0u);
    EXPECT_EQ(R.OrdreDeRelation(999), 0u);
}

TEST_F(TOptionsEssai, ElevesEtRangs) {
    Option(Ana, Lat, 1);
    Option(Bob, Lat, 2);
    Option(Bob, Ang, 1);
    Option(Cid, Lat, 2, SansModalite, IA_Previsionnelle);
    // Ana is listed twice on purpose, to show which answers count entries and which build sets.
    const uint32_t tous[] = {Ana, Bob, Cid, Ana};

    EXPECT_EQ(R.ElevesDeLaMatiere(Lat, IA_EnCours, 2), TypeEnsembleCardinal({Bob}));
    EXPECT_EQ(R.ElevesDeLaMatiere(Lat, IA_EnCours, 0), TypeEnsembleCardinal({Ana, Bob}));
    EXPECT_EQ(R.ElevesDeLaMatiere(Lat, IA_Previsionnelle, 0), TypeEnsembleCardinal({Cid}));
    // Counts entries of the list, not distinct pupils: Ana, Bob and Ana again make 3. Cid's Lat is
    // for another year.
    EXPECT_EQ(R.NombreElevesAvecMatiere(Lat, tous, IA_EnCours), 3);
    EXPECT_EQ(R.ElevesSansMatiere(tous, IA_EnCours), TypeEnsembleCardinal({Cid}));
    EXPECT_EQ(R.MatieresDesEleves(tous, IA_EnCours), TypeEnsembleCardinal({Lat, Ang}));
    EXPECT_EQ(R.MatieresDesElevesDOrdre(tous, IA_EnCours, 1), TypeEnsembleCardinal({Lat, Ang}));
    EXPECT_EQ(R.OrdreMaximum(tous, IA_EnCours), 2u);

    const uint32_t cid[] = {Cid}, lat[] = {Lat}, ang[] = {Ang};
    EXPECT_FALSE(R.UnEleveAUneMatiere(cid, IA_EnCours));
    EXPECT_TRUE(R.UnEleveAUneMatiere(tous, IA_EnCours));
    // Cid has no row for the current year, and an empty selection gives 0 as its highest rank.
    EXPECT_EQ(R.OrdreMaximum(cid, IA_EnCours), 0u);
    // True when one of the pupils has one of the subjects at rank Premier or above. Ang is held at
    // rank 1 only, so it passes from 0 or 1 and fails from 2; Lat passes from 2 thanks to Bob and
    // fails from 3.
    const struct {
        std::span<const uint32_t> Eleves, Matieres;
        uint32_t Premier;
        bool Attendu;
    } apartir[] = {
        {cid, lat, 1, false}, // no row: the maximum rank is 0
        {tous, ang, 2, false}, {tous, ang, 1, true},  {tous, lat, 2, true},
        {tous, ang, 0, true},  {tous, lat, 3, false},
    };
    for (const auto &c : apartir)
        EXPECT_EQ(R.MatieresDesElevesAPartirDeLOrdre(c.Eleves, c.Matieres, c.Premier, IA_EnCours),
                  c.Attendu)
            << c.Premier;
    // A rank read from a file may be huge: the answer does not walk the ranks below it.
    Option(Cid, Ang, 4000000000u);
    EXPECT_TRUE(R.MatieresDesElevesAPartirDeLOrdre(cid, ang, 3, IA_EnCours));
    EXPECT_FALSE(R.MatieresDesElevesAPartirDeLOrdre(cid, lat, 3, IA_EnCours));
}
