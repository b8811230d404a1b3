#include "school/occupation/RequetesContraintes.h"

#include "school/requetes/ElevesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/ContraintesRessources.h"
#include "school/classes/Salle.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The pupil queries' school (6A halved into A1, A2; group G), a teacher, a room of three
// occurrences, a staff member and the first three days of the cycle.
struct TRequetesContraintesEssai : TElevesEssai {
    TRequetesContraintes *R = nullptr;
    TXiRelationRessourceJourDemiPension *Jours = nullptr;
    uint32_t Prof = 0, Salle = 0, Personnel = 0;
    uint32_t Jour[3] = {};

    void SetUp() override {
        TElevesEssai::SetUp();
        R = Base->RequetesContraintes;
        Jours = Base->XiRelationRessourceJourDemiPension;
        TypeProfesseur p = Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s);
        p.NombreDOccurences = 2;
        TypeContraintesProfesseur cp =
            *Base->XiContraintesProfesseur->GetArticleExistant(p.NumeroContraintes);
        cp.MaxHeuresParJour = 6;
        cp.JoursLibresGarantis = 1;
        cp.NombreHeuresEcourteesAuPlusTot = 0;
        cp.NombreHeuresEcourteesAuPlusTard = 3;
        Base->XiContraintesProfesseur->Modifier(p.NumeroContraintes, cp);
        Prof = Base->XiProfesseur->Creer(p);
        TypeContraintesClasse cc = *Base->XiContraintesClasse->GetArticleExistant(Contraintes(A));
        cc.TravailEnDemiJournee = true;
        cc.MaxHeuresMatin = 4;
        cc.NombreHeuresEcourteesAuPlusTot = 2;
        cc.NombreHeuresEcourteesAuPlusTard = 0;
        Base->XiContraintesClasse->Modifier(Contraintes(A), cc);
        Salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 3, 30, 0, false, {}, 0});
        TypePersonnel pe;
        Base->XiPersonnel->ValeursParDefautDe(pe);
        pe.Nom = u"BLANC"_s;
        pe.NumeroAuthentifiant = pe.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
        Personnel = Base->XiPersonnel->Creer(pe);
        for (int32_t i = 0; i < 3; ++i) {
            Jour[i] = Base->XiJourDeCycle->NumeroDIndice(i);
            if (!Jour[i])
                Jour[i] = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, i, true, {}, false, {}});
        }
    }
    uint32_t Contraintes(uint32_t AClasse) {
        return Base->XiClasse->GetArticleExistant(AClasse)->NumeroContraintes;
    }
    uint32_t DemiPension(GR AGenre, uint32_t ANumero, int32_t AJour) {
        return Jours->Creer(TypeRelationRessourceJourDemiPension{0, AGenre, ANumero, Jour[AJour]});
    }
};

} // namespace

// Each genre's record: a part takes its class's constraints under its own number, genre
// Classe and one occurrence; a group and a room carry only their occurrences; a gone
// resource or another genre gives the zero record.
TEST_F(TRequetesContraintesEssai, ContraintesParGenre) {
    const struct {
        GR genre;
        uint32_t numero;
        GR genreAttendu;
        uint32_t numeroAttendu, occurrences;
        bool demiJournee;
        uint32_t maxJour, maxMatin, joursLibres, ecourteesTot, ecourteesTard;
    } cas[] = {
        {GR::Professeur, Prof, GR::Professeur, Prof, 2, false, 6, 0, 1, 0, 3},
        {GR::Classe, A, GR::Classe, A, 1, true, 0, 4, 0, 2, 0},
        {GR::PartieDivision, A1, GR::Classe, A1, 1, true, 0, 4, 0, 2, 0},
        {GR::Groupe, G, GR::Groupe, G, 1, false, 0, 0, 0, 0, 0},
        {GR::Salle, Salle, GR::Salle, Salle, 3, false, 0, 0, 0, 0, 0},
        {GR::Personnel, Personnel, GR::Professeur, 0, 0, false, 0, 0, 0, 0, 0},
        {GR::Eleve, Anne, GR::Professeur, 0, 0, false, 0, 0, 0, 0, 0},
        {GR::Classe, 999, GR::Professeur, 0, 0, false, 0, 0, 0, 0, 0},
        {GR::PartieDivision, 999, GR::Professeur, 0, 0, false, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cas) {
        const TypeContraintesRessource r = R->ContraintesDeRessource(c.genre, c.numero);
        const auto nom = std::to_string(int(c.genre)) + " " + std::to_string(c.numero);
        EXPECT_EQ(r.Genre, c.genreAttendu) << nom;
        EXPECT_EQ(r.NumeroArticle, c.numeroAttendu) << nom;
        EXPECT_EQ(r.NombreDOccurences, c.occurrences) << nom;
        EXPECT_EQ(R->TravailEnDemiJourneeDeRessource(c.genre, c.numero), c.demiJournee) << nom;
        EXPECT_EQ(R->MaxHeuresParJourDeRessource(c.genre, c.numero), c.maxJour) << nom;
        EXPECT_EQ(R->MaxHeuresMatinDeRessource(c.genre, c.numero), c.maxMatin) << nom;
        EXPECT_EQ(R->JoursLibresGarantisDeRessource(c.genre, c.numero), c.joursLibres) << nom;
        EXPECT_EQ(R->NombreHeuresEcourteesAuPlusTotDeRessource(c.genre, c.numero), c.ecourteesTot)
            << nom;
        EXPECT_EQ(R->NombreHeuresEcourteesAuPlusTardDeRessource(c.genre, c.numero), c.ecourteesTard)
            << nom;
    }
}

// Kept as the queries have it: a teacher or a class without its constraint row is a
// damaged base, and both queries raise.
TEST_F(TRequetesContraintesEssai, ContraintesAbsentesLevent) {
    EXPECT_THROW(R->ContraintesDuProfesseur(999), EExceptionArticleInexistant);
    EXPECT_THROW(R->ContraintesDeLaClasse(999), EExceptionArticleInexistant);
    EXPECT_EQ(R->ContraintesDeLaClasse(A).MaxHeuresMatin, 4u);
}

// The half-board days: ascending and once each; a part takes its class's; a group, a
// room and a pupil never have any; a row whose day went is left out; a second row for one
// resource and day is refused.
TEST_F(TRequetesContraintesEssai, JoursDemiPension) {
    DemiPension(GR::Classe, A, 2);
    const uint32_t a0 = DemiPension(GR::Classe, A, 0);
    DemiPension(GR::Professeur, Prof, 1);
    DemiPension(GR::Personnel, Personnel, 0);
    DemiPension(GR::Groupe, G, 0);
    DemiPension(GR::Salle, Salle, 0);
    DemiPension(GR::Eleve, Anne, 0);
    EXPECT_THROW(DemiPension(GR::Classe, A, 0), std::exception);
    EXPECT_EQ(Jours->NumeroDeRelation(GR::Classe, A, Jour[0]), a0);
    EXPECT_EQ(Jours->NumeroDeRelation(GR::Classe, B, Jour[0]), 0u);
    EXPECT_EQ(Jours->IndiceJourDeRelation(a0), 0);
    EXPECT_EQ(Jours->IndiceJourDeRelation(999), -1);

    const struct {
        GR genre;
        uint32_t numero;
        TIntegerDynArray jours;
    } cas[] = {
        {GR::Classe, A, {0, 2}},     {GR::PartieDivision, A2, {0, 2}},
        {GR::Classe, B, {}},         {GR::PartieDivision, B1, {}},
        {GR::Professeur, Prof, {1}}, {GR::Personnel, Personnel, {0}},
        {GR::Groupe, G, {}},         {GR::Salle, Salle, {}},
        {GR::Eleve, Anne, {}},       {GR::PartieDivision, 999, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R->JoursDemiPensionDeRessource(c.genre, c.numero), c.jours)
            << int(c.genre) << " " << c.numero;
        for (int32_t j = 0; j < 3; ++j)
            EXPECT_EQ(R->EstJourDemiPension(j, c.genre, c.numero), c.jours.contains(j))
                << int(c.genre) << " " << c.numero << " " << j;
    }

    // The day is required; a row whose day went from under it (as a damaged base holds) is
    // ignored.
    EXPECT_THROW(Base->XiJourDeCycle->Supprimer(TCardinalDynArray{Jour[2]}), std::exception);
    FaireEtAnnuler(*Base, [&] {
        Base->XiJourDeCycle->SupprimerNumeros(TCardinalDynArray{Jour[2]});
        EXPECT_EQ(R->JoursDemiPensionDeRessource(GR::Classe, A), TIntegerDynArray{0});
        EXPECT_FALSE(R->EstJourDemiPension(2, GR::PartieDivision, A1));
    });
    EXPECT_EQ(R->JoursDemiPensionDeRessource(GR::Classe, A), (TIntegerDynArray{0, 2}));
}
