#include "calc/rencontres/EvaluateurRencontre.h"

#include "calc/SessionRencontreEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// The meeting M of teacher P with guardian R in a session from 17:00.
struct TEssaiEvaluateurRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    uint32_t Session = 0, P = 0, R = 0, M = 0;

    void SetUp() override {
        Base->ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        Session = CreerSession(120);
        P = Outils.Professeur();
        R = Outils.Responsable();
        M = Rencontre(Session, P, 1440, 10, EnEchec);
        Outils.Assister(M, R);
    }
    uint32_t CreerSession(uint32_t ADuree) {
        return CreerSessionEssai(*Base, {1020, ADuree, 0, 0});
    }
    uint32_t Rencontre(uint32_t ASession, uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree,
                       TypeEtatCours AEtat) {
        TypeRencontre r = Outils.Nouvelle(ASession, Outils.Eleve(), AProfesseur);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        return Base->XiRencontre->Creer(r);
    }
    void Modifier(uint32_t ARencontre, auto AChanger) {
        TypeRencontre r = Base->XiRencontre->GetExistant(ARencontre);
        AChanger(r);
        Base->XiRencontre->Modifier(ARencontre, r);
    }
    int32_t NonUrgence(uint32_t ARencontre) const {
        return Base->XiRencontre->GetExistant(ARencontre).NonUrgence;
    }
};

// The urgency from the lead of the best place, the count of possible places and the wishes;
// ties keep the earlier place; no place at all, or exactly one, saturate as they should.
TEST_F(TEssaiEvaluateurRencontre, MeilleurePlaceEtUrgence) {
    struct Cas {
        const char *nom;
        uint32_t dureeSession;
        bool cousine; // a placed meeting of the teacher at 1040 for 10 minutes
        TypeVoeuRencontre voeuProf, voeuEleve;
        uint32_t place;
        int32_t urgence;
    };
    const Cas cas[] = {
        // Every start scores 0: the first wins; the 111 starts of 1020 to 1130 but the 9 that
        // straddle 18:00.
        {"égalité", 120, false, Souhaite, Souhaite, 1020, 102 * 102 + 0},
        // 1030 and 1050 both score -50 (one start from the cousin): the earlier wins, with no
        // lead; 19 more starts overlap the cousin.
        {"égalité autour d'une rencontre", 120, true, Indispensable, Indispensable, 1030,
         83 * 83 - 5000000},
        {"session trop courte", 5, false, Indispensable, Indispensable, 1440,
         10 * (-10 * 10 + 1) - 5000000},
        {"une seule place", 10, false, PasRencontre, Souhaite, 1020, -Max + 1 + 2000000},
        {"voeux facultatifs", 5, false, Facultatif, Facultatif, 1440, 10 * (-100 + 1) + 2000000},
        {"souhait et indispensable", 5, false, Souhaite, Indispensable, 1440,
         10 * (-100 + 1) - 3000000},
    };
    for (const Cas &c : cas) {
        const uint32_t session = CreerSession(c.dureeSession);
        Modifier(M, [&](TypeRencontre &r) {
            r.NumeroSessionRencontre = session;
            r.VoeuProfesseur = c.voeuProf;
            r.VoeuEleve = c.voeuEleve;
            r.NonUrgence = 0;
        });
        const uint32_t cousine = c.cousine ? Rencontre(session, P, 1040, 10, Pose) : 0;
        TEvaluateurRencontre e(*Base);
        EXPECT_EQ(e.MeilleurePlaceRencontre(M, 0, 1440, {}, {}, true), c.place) << c.nom;
        EXPECT_EQ(NonUrgence(M), c.urgence) << c.nom;
        // Without the update the row stays; the place is the same.
        Modifier(M, [](TypeRencontre &r) { r.NonUrgence = 7; });
        EXPECT_EQ(e.EvaluerRencontreAvecDuree(M, 10, false, {}), c.place) << c.nom;
        EXPECT_EQ(NonUrgence(M), 7) << c.nom;
        if (cousine) Base->XiRencontre->Supprimer({cousine});
    }
}

// The bounds given narrow the range; the values and the diagnostics come back from the
// whole evaluation.
TEST_F(TEssaiEvaluateurRencontre, BornesEtResultats) {
    TEvaluateurRencontre e(*Base);
    EXPECT_EQ(e.MeilleurePlaceRencontre(M, 1100, 1200, {}, {}, false), 1100u);
    EXPECT_EQ(e.MeilleurePlaceRencontre(M, 1075, 1080, {}, {}, false), 1080u); // 1075-1079 straddle
    EXPECT_EQ(e.MeilleurePlaceRencontre(M, 1131, 1139, {}, {}, false), 1440u); // past the end
    TValeursPlaces *v = nullptr;
    TDiagnostics *d = nullptr;
    EXPECT_EQ(e.EvaluerRencontre(M, true, {}, v, d), 1020u);
    EXPECT_EQ(v, &e.Valeurs());
    EXPECT_EQ(d, &e.Diagnostics());
    EXPECT_EQ(e.EvaluerRencontre(M, false, {}, v, d), 1020u);
    EXPECT_EQ(d, nullptr);
}

// The cousins share the teacher or a guardian within the session, whatever their state; the
// meetings in the way overlap the slot, a locked one refused unless forced.
TEST_F(TEssaiEvaluateurRencontre, CousinsEtGenants) {
    const uint32_t verrouillee = Rencontre(Session, P, 1040, 10, Impose);
    const uint32_t posee = Rencontre(Session, Outils.Professeur(), 1050, 5, Pose);
    Outils.Assister(posee, R);
    const uint32_t accolee = Rencontre(Session, P, 1030, 10, Pose); // ends where M would start
    const uint32_t ailleurs = Rencontre(CreerSession(60), P, 1045, 10, Pose);
    const uint32_t etrangere = Rencontre(Session, Outils.Professeur(), 1045, 10, Pose);
    EXPECT_EQ(TEvaluateurRencontre::CousinsRencontre(*Base, M, false),
              (TCardinalDynArray{verrouillee, posee, accolee}));
    EXPECT_EQ(TEvaluateurRencontre::CousinsRencontre(*Base, M, true),
              (TCardinalDynArray{M, verrouillee, posee, accolee}));

    TypeEnsembleCardinal genants;
    EXPECT_FALSE(TEvaluateurRencontre::RencontresADeposer(*Base, M, 1040, 0, false, genants));
    EXPECT_TRUE(TEvaluateurRencontre::RencontresADeposer(*Base, M, 1040, 15, true, genants));
    EXPECT_TRUE(genants.Contains(verrouillee));
    EXPECT_TRUE(genants.Contains(posee));
    EXPECT_FALSE(genants.Contains(accolee));
    EXPECT_FALSE(genants.Contains(ailleurs));
    EXPECT_FALSE(genants.Contains(etrangere));
    genants.Clear();
    EXPECT_TRUE(TEvaluateurRencontre::RencontresADeposer(*Base, M, 1050, 0, false, genants));
    EXPECT_EQ(genants.Count(), 1);
}

// The guardian's check at the meeting's own place, and the hard unavailability of a person.
TEST_F(TEssaiEvaluateurRencontre, ResponsableEtIndisponibiliteDure) {
    TEvaluateurRencontre e(*Base);
    EXPECT_TRUE(e.PlaceRencontreImpossiblePourResponsable(M, 999999));
    EXPECT_TRUE(e.PlaceRencontreImpossiblePourResponsable(999999, R));
    EXPECT_FALSE(e.PlaceRencontreImpossiblePourResponsable(M, R)); // not placed
    Modifier(M, [](TypeRencontre &r) {
        r.Place = 1040;
        r.Etat = Pose;
    });
    EXPECT_FALSE(e.PlaceRencontreImpossiblePourResponsable(M, R));
    const uint32_t autre = Rencontre(Session, Outils.Professeur(), 1045, 10, Pose);
    Outils.Assister(autre, R);
    EXPECT_TRUE(e.PlaceRencontreImpossiblePourResponsable(M, R));

    CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, P, 1090, 1094);
    CreerIndisponibiliteEssai(*Base, Session, GR_Session, Session, 1100, 1104);
    struct Cas {
        uint32_t place;
        bool dure;
    };
    // The session's own unavailability is not a person's.
    for (const Cas c : {Cas{1085, true}, Cas{1094, true}, Cas{1095, false}, Cas{1080, false}})
        EXPECT_EQ(e.PresenceIndisponibiliteDure(M, c.place), c.dure) << c.place;
}

} // namespace
