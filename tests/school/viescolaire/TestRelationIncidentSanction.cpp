/*
 * Checks the links between incidents and the measures taken for them, a measure being a punishment
 * or a sanction told apart by its genre. The fixture creates the rows and Lien joins an incident
 * to a measure, so a refusal comes from the link itself. One test reads the links back from both
 * ends and by their own number; the other tries missing references and deletions of linked rows.
 */
#include "school/viescolaire/RelationIncidentSanction.h"

#include "school/viescolaire/IncidentEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

namespace {
// The parent fixture is built first, so Base is ready when R is bound, and Eleve1 is set before a
// measure needs a pupil.
struct TMesuresDIncidentEssai : TIncidentsEssai {
    TXiRelationIncidentSanction &R = *Base->XiRelationIncidentSanction;
    uint32_t Eleve1 = Eleve(u"Durand"_s);
    uint32_t Bagarre = Incident(Jour(2024, 3, 11)), Vol = Incident(Jour(2024, 3, 12));

    uint32_t Punition() {
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        // The count of natures grows with each call, so two punishments made in one test get
        // natures with different labels.
        n.Libelle = u"Retenue %1"_s.arg(Base->XiNaturePunition->NombreArticles());
        TypePunition r{};
        r.NumeroEleve = Eleve1;
        r.NumeroNaturePunition = Base->XiNaturePunition->Creer(n);
        return Base->XiPunition->Creer(r);
    }
    uint32_t Sanction() {
        TypeNatureSanction n;
        Base->XiNatureSanction->ValeursParDefautDe(n);
        n.Libelle = u"Blâme %1"_s.arg(Base->XiNatureSanction->NombreArticles());
        TypeSanction r;
        Base->XiSanction->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        r.NumeroNatureSanction = Base->XiNatureSanction->Creer(n);
        return Base->XiSanction->Creer(r);
    }
    uint32_t Lien(uint32_t AIncident, TypeGenreRessourcePunitionSanction AGenre,
                  uint32_t ARessource) {
        // The first field goes in as 0; the link is then known by the number Creer returns.
        return R.Creer(TypeRelationIncidentSanction{0, AIncident, AGenre, ARessource});
    }
};
} // namespace

TEST_F(TMesuresDIncidentEssai, PunitionsEtSanctions) {
    const uint32_t s = Sanction(), p1 = Punition(), p2 = Punition();
    const uint32_t ls = Lien(Bagarre, GRPS_Sanction, s);
    // p2 is linked before p1, so the expected order lp1, lp2 can't come from the order of linking.
    const uint32_t lp2 = Lien(Bagarre, GRPS_Punition, p2);
    const uint32_t lp1 = Lien(Bagarre, GRPS_Punition, p1);
    const uint32_t volP1 = Lien(Vol, GRPS_Punition, p1);
    // Both numbers exist, but the same incident, genre and punishment are already joined by lp1.
    // The line above shows that the same punishment may serve another incident.
    EXPECT_THROW(Lien(Bagarre, GRPS_Punition, p1), EExceptionCreationImpossible);

    EXPECT_EQ(R.RelationIncidentRessource(Bagarre, GRPS_Punition, p1), lp1);
    // The sanction is linked to Bagarre alone, and 0 stands for no link.
    EXPECT_EQ(R.RelationIncidentRessource(Vol, GRPS_Sanction, s), 0u);
    // The punishments first, each kind by measure.
    const TCardinalDynArray punitions{lp1, lp2};
    // ls was created first but is expected last, after the punishments.
    EXPECT_EQ(R.RelationsDIncident(Bagarre), punitions + TCardinalDynArray{ls});
    EXPECT_EQ(R.RelationsDIncidentEtGenre(Bagarre, GRPS_Punition), punitions);
    EXPECT_EQ(R.RelationsDIncidentEtGenre(Vol, GRPS_Sanction).size(), 0);
    EXPECT_EQ(R.RelationsDeRessource(p1, GRPS_Punition), (TCardinalDynArray{lp1, volP1}));
    EXPECT_EQ(R.IncidentsDeRessource(p1, GRPS_Punition), TypeEnsembleCardinal({Bagarre, Vol}));
    EXPECT_EQ(R.IncidentsDeRessource(s, GRPS_Sanction), TypeEnsembleCardinal({Bagarre}));
    EXPECT_EQ(R.RessourcesDIncident(Bagarre, GRPS_Punition), TypeEnsembleCardinal({p1, p2}));
    EXPECT_EQ(R.RessourcesDIncident(Bagarre, GRPS_Sanction), TypeEnsembleCardinal({s}));
    EXPECT_EQ(R.GetGenreRessource(ls), GRPS_Sanction);
    EXPECT_EQ(R.GetNumeroRessource(ls), s);
    // An unknown link reads as a punishment numbered 0, so the genre alone doesn't prove that the
    // link exists; the number does.
    EXPECT_EQ(R.GetGenreRessource(999), GRPS_Punition);
    EXPECT_EQ(R.GetNumeroRessource(999), 0u);
}

// The measure is looked up in the table of its genre.
TEST_F(TMesuresDIncidentEssai, References) {
    const uint32_t s = Sanction(), p = Punition();
    EXPECT_EQ(Base->TableDeGenre(GRPS_Punition), Base->XiPunition);
    EXPECT_EQ(Base->TableDeGenre(GRPS_Sanction), Base->XiSanction);
    // Each row has one bad reference and is otherwise valid. Punishments and sanctions are
    // numbered in separate tables, so the absent measure is taken above both: with s = 1 and p = 1
    // it is 2.
    const struct {
        const char *cas;
        uint32_t incident;
        TypeGenreRessourcePunitionSanction genre;
        uint32_t ressource;
    } refuses[] = {
        {"sans incident", 0, GRPS_Sanction, s},
        {"incident absent", 999, GRPS_Sanction, s},
        {"sans mesure", Bagarre, GRPS_Punition, 0},
        {"sanction absente", Bagarre, GRPS_Sanction, std::max(s, p) + 1},
        {"punition absente", Bagarre, GRPS_Punition, std::max(s, p) + 1},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Lien(c.incident, c.genre, c.ressource), EExceptionReferencementInvalide)
            << c.cas;
    // Without this link nothing would hold the two rows deleted below; it blocks deletion at both
    // ends, the sanction and the incident.
    Lien(Bagarre, GRPS_Sanction, s);
    EXPECT_THROW(Base->XiSanction->Supprimer({s}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(I.Supprimer({Bagarre}), EExceptionReferencementArticleSurSuppression);
}
