/*
 * Checks the teacher service: creation with its linked rows, the setters of the constraints, the
 * half-board days and the disciplines. Each test gets a new served base with five cycle days, acts
 * through the service and reads the tables back through the fixture's helpers. The days are
 * created before any teacher, because a new teacher is linked to the half-board days that exist at
 * that moment. The constraints sit in a row of their own, reached through the number held by the
 * teacher's row.
 */
#include "services/professeurs/ServiceProfesseur.h"

#include "services/support/BaseServieEssai.h"

#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A served base of five cycle days, half board on the first, second and fourth.
struct TProfesseurs : ::testing::Test {
    TBaseServie Servie;
    // Refers into Servie, which must therefore be declared first.
    TBaseEcoleEssai &Base = *Servie.Base;
    TPtr<IServiceProfesseur> Service;

    void SetUp() override {
        for (int32_t i = 0; i < 5; ++i) {
            TypeJourDeCycle j = Base.XiJourDeCycle->Defaut();
            j.Indice = i;
            // Half board concerns indices 0, 1 and 3, the list expected after a creation.
            j.ConcerneParDemiPension = i == 0 || i == 1 || i == 3;
            Base.XiJourDeCycle->Creer(j);
        }
        Service = DonnerService<IServiceProfesseur>(Base);
    }
    // Releases the service while the served base still exists.
    void TearDown() override { Service.reset(); }

    uint32_t Creer(const QString &ANom) {
        uint32_t n = 0;
        Service->Creer(ANom, u"Anne"_s, n);
        return n;
    }
    // Reads both rows afresh at each call, so a test sees the values as they stand after the
    // setters.
    TypeContraintesProfesseur Contraintes(uint32_t AProfesseur) {
        return Base.XiContraintesProfesseur->GetExistant(
            Base.XiProfesseur->GetExistant(AProfesseur).NumeroContraintes);
    }
    // Turns the teacher's half-board rows into day indices, sorted so that the comparison does not
    // depend on the order of the rows.
    QList<int32_t> JoursDemiPension(uint32_t AProfesseur) {
        QList<int32_t> r;
        for (const uint32_t l : Base.XiRelationRessourceJourDemiPension->RelationsDeRessource(
                 AProfesseur, TypeGenreRessource::Professeur))
            r.append(Base.XiRelationRessourceJourDemiPension->IndiceJourDeRelation(l));
        std::sort(r.begin(), r.end());
        return r;
    }
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline d = Base.XiDiscipline->Defaut();
        d.Nom = d.Libelle = ANom;
        return Base.XiDiscipline->Creer(d);
    }
};

} // namespace

// A new teacher has his own constraints row at the table's defaults and takes part in half
// board on every day it concerns.
TEST_F(TProfesseurs, Creation) {
    const uint32_t p = Creer(u"MARTIN"_s);
    const TypeProfesseur t = Base.XiProfesseur->GetExistant(p);
    EXPECT_EQ(t.Nom, u"MARTIN"_s);
    EXPECT_EQ(t.Prenom, u"Anne"_s);
    const TypeContraintesProfesseur k = Contraintes(p);
    EXPECT_EQ(k.MaxMatinsTravailles, 8u);
    EXPECT_EQ(k.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, Base.ParametresGrille->GetPlacesParSequence());
    EXPECT_EQ(JoursDemiPension(p), (QList<int32_t>{0, 1, 3}));
    // With a shared row, changing one teacher's constraints would change the other's too.
    EXPECT_NE(Base.XiProfesseur->GetExistant(Creer(u"DURAND"_s)).NumeroContraintes,
              t.NumeroContraintes)
        << "one constraints row per teacher";
}

// Each setter writes its field, bringing a value into range rather than refusing it.
TEST_F(TProfesseurs, ContraintesBorneesSansRefus) {
    // Limits are read from the grid rather than written as numbers; in the shortened-days case
    // below, jours + 4 must come back as jours.
    const uint32_t jours = Base.ParametresGrille->GetJoursOuvresParCycle();
    const uint32_t places = Base.ParametresGrille->GetPlacesParJour();
    // Keeps places - 1 above zero, so the shortened-hours case does not end up testing 0.
    ASSERT_GT(places, 1u);
    using C = TypeContraintesProfesseur;
    // Appel makes the calls on a teacher and Attendu judges the constraints row that results.
    struct Cas {
        const char *Nom;
        std::function<void(IServiceProfesseur &, uint32_t)> Appel;
        std::function<bool(const C &)> Attendu;
    };
    const Cas cas[] = {
        {"jour abaisse matin et après-midi",
         [](IServiceProfesseur &S, uint32_t P) {
             // The half-day limits are set before the day's: lowering the day to 6 then brings the
             // morning from 7 to 6 and leaves the afternoon at 4, already within it.
             S.ModifierMaxHeuresMatin(P, 7);
             S.ModifierMaxHeuresApresMidi(P, 4);
             S.ModifierMaxHeuresParJour(P, 6);
         },
         [](const C &K) { return K.MaxHeuresMatin == 6 && K.MaxHeuresApresMidi == 4; }},
        {"jour 0 ne touche rien",
         [](IServiceProfesseur &S, uint32_t P) {
             // A day limit of 0 is stored but does not pull the morning down: 7 stays 7.
             S.ModifierMaxHeuresMatin(P, 7);
             S.ModifierMaxHeuresParJour(P, 0);
         },
         [](const C &K) { return K.MaxHeuresMatin == 7 && K.MaxHeuresParJour == 0; }},
        {"matin borné par le jour",
         [](IServiceProfesseur &S, uint32_t P) {
             // The reverse order of the first case: the day is already at 6 when the morning asks
             // for 9, so 6 is stored.
             S.ModifierMaxHeuresParJour(P, 6);
             S.ModifierMaxHeuresMatin(P, 9);
         },
         [](const C &K) { return K.MaxHeuresMatin == 6; }},
        {"jours écourtés bornés par le cycle",
         [&](IServiceProfesseur &S, uint32_t P) { S.ModifierJoursEcourtesMatin(P, jours + 4); },
         [&](const C &K) { return K.JoursEcourtesAuPlusTotGarantis == jours; }},
        {"heures écourtées sous la journée",
         [&](IServiceProfesseur &S, uint32_t P) {
             // One value asks for the whole day and is brought down to places - 1; the other is
             // already at that limit and is kept.
             S.ModifierHeuresEcourteesApresMidi(P, places);
             S.ModifierHeuresEcourteesMatin(P, places - 1);
         },
         [&](const C &K) {
             return K.NombreHeuresEcourteesAuPlusTard == places - 1 &&
                    K.NombreHeuresEcourteesAuPlusTot == places - 1;
         }},
        {"demi-journées et jours libres gardés tels quels",
         [](IServiceProfesseur &S, uint32_t P) {
             // 12 is above the default of 8 seen at creation and is stored unchanged, so this
             // field is not brought into range like the others.
             S.ModifierMaxMatinsTravailles(P, 12);
             S.ModifierDemiJoursLibresGarantis(P, 3);
             S.ModifierTravailEnDemiJournee(P, true);
         },
         [](const C &K) {
             return K.MaxMatinsTravailles == 12 && K.DemiJoursLibresGarantis == 3 &&
                    K.TravailEnDemiJournee;
         }},
    };
    for (const Cas &c : cas) {
        // A new teacher for each case, so no limit set by one case can affect the next.
        const uint32_t p = Creer(QString::fromLatin1(c.Nom));
        c.Appel(*Service, p);
        EXPECT_TRUE(c.Attendu(Contraintes(p))) << c.Nom;
    }
}

// The half-board days replace the teacher's, days half board does not concern left out; the
// disciplines become exactly those given.
TEST_F(TProfesseurs, DemiPensionEtDisciplines) {
    const uint32_t p = Creer(u"MARTIN"_s);
    const uint32_t profs[] = {p};
    // The teacher starts with days 0, 1 and 3. Asking for 1, 2 and 3 drops 0, which is not in the
    // list, and 2, which half board does not concern; 1 and 3 remain.
    Service->ModifierJoursConcernesDemiPensionTableau(profs, TIntegerDynArray{1, 2, 3},
                                                      OOT_AnnulerSiErreur);
    EXPECT_EQ(JoursDemiPension(p), (QList<int32_t>{1, 3}));

    const uint32_t a = Discipline(u"A"_s), b = Discipline(u"B"_s), c = Discipline(u"C"_s);
    // Durations are fractions of a day: 1/24 is one hour and 2/24 two.
    const TypeDuree heure{1.0 / 24};
    {
        const uint32_t d[] = {a, b, c};
        // Parallel to the array above: each duration goes with the discipline at the same index.
        const TypeDuree h[] = {heure, heure, heure};
        Service->SubstituerDisciplinesParDisciplineNumeros(p, d, h, false);
    }
    EXPECT_EQ(Base.XiRelationProfesseurDiscipline->DisciplinesDuProfesseur(p).size(), 3);
    const uint32_t une[] = {b};
    const TypeDuree deux[] = {TypeDuree{2.0 / 24}};
    // Replaces the three disciplines by b alone, whose contribution goes from one hour to two.
    // With the flag at true, the teacher's service quota must also read 2/24.
    Service->SubstituerDisciplinesParDisciplineNumerosTableau(profs, une, deux, true,
                                                              OOT_AnnulerSiErreur);
    EXPECT_EQ(Base.XiRelationProfesseurDiscipline->DisciplinesDuProfesseur(p),
              (TCardinalDynArray{b}));
    EXPECT_EQ(Base.XiRelationProfesseurDiscipline->ApportHoraire(p, b).Valeur, 2.0 / 24);
    EXPECT_EQ(Base.XiProfesseur->GetExistant(p).QuotiteService.Valeur, 2.0 / 24);

    // Two durations for a single discipline: the call must throw before it touches the rows, so b
    // is still there.
    const TypeDuree aucune[] = {heure, heure};
    EXPECT_ANY_THROW(Service->SubstituerDisciplinesParDisciplineNumeros(p, une, aucune, false));
    EXPECT_EQ(Base.XiRelationProfesseurDiscipline->DisciplinesDuProfesseur(p),
              (TCardinalDynArray{b}))
        << "arrays of two lengths change nothing";
}
