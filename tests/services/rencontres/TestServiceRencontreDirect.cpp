/*
 * Exercises the service that places, locks, resizes, shifts, copies and deletes meetings, and that
 * records their wishes and subjects. The tests mostly write rows straight into the table, call the
 * service through Direct or Services.Api, then read the rows back. A refusal shows as a false
 * answer, a list of refused meetings or an exception; where it must leave no trace, a snapshot of
 * the base taken before the call is compared with one taken after. Places are minutes of the day,
 * and 1440 marks a meeting that is off the grid.
 */
#include "services/rencontres/ServiceRencontreDirect.h"

#include "services/cours/ServiceCoursLocal.h"
#include "services/placement/ServicePlacementParBatch.h"
#include "services/rencontres/ServicesRencontresEssai.h"
#include "services/support/InstantaneBase.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/cours/Matiere.h"

#include "data/tables/coeur/NotificationXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A session from 17:00 for two hours (its last minute 18:59); teacher P and guardian R.
struct TEssaiRencontreDirect : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    // A reference into Services, which therefore has to be declared first.
    IServiceRencontreDirect &Direct = *Services.Direct;
    uint32_t Session = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    uint32_t P = Outils.Professeur();
    uint32_t R = Outils.Responsable();

    // A row written as given, consistent with its session or not.
    uint32_t Rencontre(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                       uint32_t AProfesseur = 0, uint32_t AResponsable = 0) {
        // Zero for the teacher or the guardian means the fixture's own P or R, so meetings made
        // with the defaults compete for the same two people.
        TypeRencontre r = Outils.Nouvelle(Session, Outils.Eleve(), AProfesseur ? AProfesseur : P);
        r.Etat = AEtat;
        r.Place = APlace;
        r.Duree = ADuree;
        // Writing through the table passes by the placing rules of the service, which lets a test
        // start from overlapping meetings or from one outside its session.
        const uint32_t n = Base->XiRencontre->Creer(r);
        Outils.Assister(n, AResponsable ? AResponsable : R);
        return n;
    }
    const TypeRencontre &Ligne(uint32_t ARencontre) const {
        return Base->XiRencontre->GetExistant(ARencontre);
    }
    uint32_t Matiere(const QString &ACode) { return MatiereEssai(*Base, ACode); }
};

// The three fields a placement can change, compared together so that a test also notices a field
// that should have stayed as it was.
struct TypeEtatRencontre {
    TypeEtatCours Etat;
    uint32_t Place;
    uint32_t Duree;
    bool operator==(const TypeEtatRencontre &) const = default;
};

TypeEtatRencontre EtatDe(const TypeRencontre &ARencontre) {
    return {ARencontre.Etat, ARencontre.Place, ARencontre.Duree};
}

// 24 * 60, one past the last minute of a day (1439), so it can't be mistaken for a real place.
constexpr uint32_t Hors = 1440;
// The two options are not interchangeable. Deposer lets a locked meeting be taken off the grid, be
// it the one asked for or one in its way; Deplacer lets the locked meeting asked for change place.
const TypeOptionsPoseRencontre Aucune{};
const TypeOptionsPoseRencontre Deposer{cRencontreDeposerVerrous};
const TypeOptionsPoseRencontre Deplacer{cRencontreDeplacerVerrous};

// The meeting M, and B of the same teacher (or, with BParResponsable, of another teacher and
// the same guardian) when BEtat is given; the call, its answer and both rows after it.
struct CasPlacer {
    const char *Nom;
    TypeEtatRencontre M;
    std::optional<TypeEtatRencontre> B;
    bool BParResponsable;
    TypeEtatCours Etat;
    // A Duree of 0 keeps the one in the row: a 10 minute meeting placed at 1130 with 0 is still 10
    // minutes long.
    uint32_t Place, Duree;
    TypeOptionsPoseRencontre Options;
    // In the cases below, false goes with both rows left exactly as they were.
    bool Reponse;
    TypeEtatRencontre MApres;
    // Must be given whenever B is, as the test dereferences it without looking.
    std::optional<TypeEtatRencontre> BApres;
};

// clang-format off
const CasPlacer CasDePlacer[] = {
    // Name, M, B, B by guardian; the call: state, place, duration, options; answer, M and B after.
    {"inchangee hors de la session", {Pose, 600, 10}, {}, false,
     Pose, 600, 10, Aucune, true, {Pose, 600, 10}, {}},
    {"fin egale a la fin de session", {APoser, Hors, 10}, {}, false,
     Pose, 1130, 0, Aucune, true, {Pose, 1130, 10}, {}},
    {"une minute de trop", {APoser, Hors, 10}, {}, false,
     Pose, 1131, 0, Aucune, false, {APoser, Hors, 10}, {}},
    {"avant le debut", {APoser, Hors, 10}, {}, false,
     Pose, 1019, 0, Aucune, false, {APoser, Hors, 10}, {}},
    {"duree pres de la limite", {APoser, Hors, 10}, {}, false,
     Pose, 1030, 0xFFFFFFF0u, Aucune, false, {APoser, Hors, 10}, {}},
    {"au-dela du jour", {APoser, Hors, 10}, {}, false,
     Pose, 5000, 0, Aucune, false, {APoser, Hors, 10}, {}},
    {"pose a 1440", {APoser, Hors, 10}, {}, false,
     Pose, Hors, 0, Aucune, false, {APoser, Hors, 10}, {}},
    {"a poser ailleurs qu'a 1440", {Pose, 1030, 10}, {}, false,
     APoser, 1040, 0, Aucune, false, {Pose, 1030, 10}, {}},
    {"non placee avec une place", {APoser, 1030, 10}, {}, false,
     Pose, 1050, 0, Aucune, false, {APoser, 1030, 10}, {}},
    {"verrouiller ne fait pas de place", {Pose, 1030, 10}, TypeEtatRencontre{Pose, 1035, 10}, false,
     Impose, 1030, 0, Aucune, true, {Impose, 1030, 10}, TypeEtatRencontre{Pose, 1035, 10}},
    {"deverrouiller sur place", {Impose, 1030, 10}, {}, false,
     Pose, 1030, 10, Aucune, true, {Pose, 1030, 10}, {}},
    {"deplacer verrouillee sans option", {Impose, 1030, 10}, {}, false,
     Impose, 1050, 0, Deposer, false, {Impose, 1030, 10}, {}},
    {"deplacer verrouillee avec option", {Impose, 1030, 10}, {}, false,
     Impose, 1050, 0, Deplacer, true, {Impose, 1050, 10}, {}},
    {"allonger verrouillee sans option", {Impose, 1030, 10}, {}, false,
     Impose, 1030, 20, Aucune, false, {Impose, 1030, 10}, {}},
    {"deposer verrouillee sans option", {Impose, 1030, 10}, {}, false,
     APoser, Hors, 0, Deplacer, false, {Impose, 1030, 10}, {}},
    {"deposer verrouillee avec option", {Impose, 1030, 10}, {}, false,
     APoser, Hors, 0, Deposer, true, {APoser, Hors, 10}, {}},
    {"deposer placee", {Pose, 1030, 10}, {}, false,
     EnEchec, Hors, 0, Aucune, true, {EnEchec, Hors, 10}, {}},
    {"genante du professeur deposee", {APoser, Hors, 10}, TypeEtatRencontre{Pose, 1030, 10}, false,
     Pose, 1035, 0, Aucune, true, {Pose, 1035, 10}, TypeEtatRencontre{APoser, Hors, 10}},
    {"genante du responsable deposee", {APoser, Hors, 10}, TypeEtatRencontre{Pose, 1030, 10}, true,
     Pose, 1035, 0, Aucune, true, {Pose, 1035, 10}, TypeEtatRencontre{APoser, Hors, 10}},
    {"contigue sans gene", {APoser, Hors, 10}, TypeEtatRencontre{Impose, 1030, 10}, false,
     Pose, 1040, 0, Aucune, true, {Pose, 1040, 10}, TypeEtatRencontre{Impose, 1030, 10}},
    {"genante verrouillee refuse", {APoser, Hors, 10}, TypeEtatRencontre{Impose, 1030, 10}, false,
     Pose, 1035, 0, Aucune, false, {APoser, Hors, 10}, TypeEtatRencontre{Impose, 1030, 10}},
    {"genante verrouillee forcee", {APoser, Hors, 10}, TypeEtatRencontre{Impose, 1030, 10}, false,
     Pose, 1035, 0, Deposer, true, {Pose, 1035, 10}, TypeEtatRencontre{APoser, Hors, 10}},
    {"duree allongee sur une genante", {Pose, 1020, 10}, TypeEtatRencontre{Pose, 1030, 10}, false,
     Pose, 1020, 15, Aucune, true, {Pose, 1020, 15}, TypeEtatRencontre{APoser, Hors, 10}},
};
// clang-format on

} // namespace

// The session ends at 1020 + 120 = 1140, exclusive: 1130 + 10 fits and 1131 + 10 does not. The
// duration 0xFFFFFFF0 is there for unsigned wrap-around: added to 1030 in 32 bits it gives 1014,
// which would look like an end inside the session. A call that changes nothing is accepted even at
// 600, outside the session, and locking in place unplaces nobody, even over an overlap.
TEST_F(TEssaiRencontreDirect, PlacerSelonLesCas) {
    for (const CasPlacer &c : CasDePlacer) {
        SCOPED_TRACE(c.Nom);
        const uint32_t m = Rencontre(c.M.Etat, c.M.Place, c.M.Duree);
        uint32_t b = 0;
        // B shares one person with M, either the guardian or the teacher, so each case shows which
        // of them causes the clash.
        if (c.B)
            b = c.BParResponsable
                    ? Rencontre(c.B->Etat, c.B->Place, c.B->Duree, Outils.Professeur(), R)
                    : Rencontre(c.B->Etat, c.B->Place, c.B->Duree, P, Outils.Responsable());
        EXPECT_EQ(Services.Api->Placer(m, c.Etat, c.Place, c.Duree, false, c.Options), c.Reponse);
        EXPECT_TRUE(EtatDe(Ligne(m)) == c.MApres);
        if (c.B) {
            EXPECT_TRUE(EtatDe(Ligne(b)) == *c.BApres);
        }
        // The next case uses P and R again, so rows left here would get in its way. Without a B
        // its number is 0, which Supprimer refuses, hence the array of one.
        Direct.Supprimer(b ? TCardinalDynArray{m, b} : TCardinalDynArray{m});
    }
}

// The solver's two writes through the grids' interface: a state and a place into the row, and
// the unplacing form taking the meeting off the grid.
TEST_F(TEssaiRencontreDirect, LeResoluteurEcritEtDeposeParLAPI) {
    // Starting from EnEchec shows that a failed meeting can be placed again; once unplaced it is
    // APoser, not back to EnEchec.
    const uint32_t m = Rencontre(EnEchec, Hors, 10);
    EXPECT_TRUE(Services.Api->Placer(m, Pose, 1100, 0, false, {}));
    EXPECT_TRUE(EtatDe(Ligne(m)) == (TypeEtatRencontre{Pose, 1100, 10}));
    EXPECT_TRUE(Services.Api->Deposer(m, {}));
    EXPECT_TRUE(EtatDe(Ligne(m)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_THROW(Services.Api->Placer(999, Pose, 1100, 0, false, {}), EExceptionArticleInexistant);
}

// The room asked for runs from 1035 to 1045. The locked meeting (1030 to 1040) is in the way
// through teacher P, the simple one (1040 to 1050) through guardian R, and the one at 1100 is
// clear of it.
TEST_F(TEssaiRencontreDirect, FairePlaceAvecEtSansForcer) {
    const uint32_t m = Rencontre(APoser, Hors, 10);
    const uint32_t verrou = Rencontre(Impose, 1030, 10, P, Outils.Responsable());
    const uint32_t simple = Rencontre(Pose, 1040, 10, Outils.Professeur(), R);
    const uint32_t loin = Rencontre(Pose, 1100, 10, P, Outils.Responsable());
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_FALSE(Direct.FairePlace(m, 1035, 10, false));
    // The unlocked meeting could have been moved, yet it too must stay: room is made completely or
    // not at all.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_TRUE(Direct.FairePlace(m, 1035, 10, true));
    EXPECT_EQ(Ligne(verrou).Etat, APoser);
    EXPECT_EQ(Ligne(simple).Etat, APoser);
    EXPECT_EQ(Ligne(loin).Etat, Pose);
    // Room is made; the meeting itself does not move.
    EXPECT_TRUE(EtatDe(Ligne(m)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_THROW(Direct.FairePlace(999, 1035, 10, false), EExceptionArticleInexistant);
}

TEST_F(TEssaiRencontreDirect, VerrouillerEtDeverrouillerSautentLesAutres) {
    const uint32_t pose = Rencontre(Pose, 1030, 10), impose = Rencontre(Impose, 1050, 10),
                   aPoser = Rencontre(APoser, Hors, 10);
    // Locking only turns Pose into Impose, and unlocking does the reverse. An unplaced meeting
    // keeps its state, and an unknown number raises nothing here, unlike in Placer or Supprimer.
    Direct.Verrouiller(TCardinalDynArray{pose, 999, aPoser});
    EXPECT_EQ(Ligne(pose).Etat, Impose);
    EXPECT_EQ(Ligne(aPoser).Etat, APoser);
    Direct.Deverrouiller(TCardinalDynArray{impose, 999, aPoser});
    EXPECT_EQ(Ligne(impose).Etat, Pose);
    EXPECT_EQ(Ligne(aPoser).Etat, APoser);
}

// Refused: M1 grows onto a locked meeting, M3 past the session's end; the missing meeting is
// skipped, the unplaced one only takes the duration.
TEST_F(TEssaiRencontreDirect, ModifierDureesRendLesRefusees) {
    // At 20 minutes, m1 would end at 1050, over the locked meeting of the same teacher at 1045,
    // and m3 at 1150, past 1140. m4 ends at 1090 and is free to grow.
    const uint32_t m1 = Rencontre(Pose, 1030, 10);
    Rencontre(Impose, 1045, 10, P, Outils.Responsable());
    const uint32_t m2 = Rencontre(APoser, Hors, 10);
    const uint32_t m3 = Rencontre(Pose, 1130, 10, Outils.Professeur(), Outils.Responsable());
    const uint32_t m4 = Rencontre(Pose, 1070, 10);
    // The 42 is a leftover that must not survive: the list is expected to hold the refused
    // meetings of the call and nothing else.
    TCardinalDynArray refusees{42};
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // Caught by hand because the message is checked as well as the type.
    try {
        Direct.ModifierDurees(TCardinalDynArray{m1, m2}, 0, refusees, {});
        ADD_FAILURE() << "a zero duration was taken";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"durée nulle"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    Direct.ModifierDurees(TCardinalDynArray{m1, m2, 999, m3, m4}, 20, refusees, {});
    EXPECT_EQ(refusees, (TCardinalDynArray{m1, m3}));
    EXPECT_EQ(Ligne(m1).Duree, 10u);
    EXPECT_TRUE(EtatDe(Ligne(m2)) == (TypeEtatRencontre{APoser, Hors, 20}));
    EXPECT_TRUE(EtatDe(Ligne(m4)) == (TypeEtatRencontre{Pose, 1070, 20}));
}

// The session moves one hour earlier in the row's eyes only through the stored start: each
// meeting is shifted, unplaced when it would cross a clock hour or meet a hard unavailability.
TEST_F(TEssaiRencontreDirect, DecalerApresModificationDuDebut) {
    // The start passed below equals the stored one, so the shift is 0 and only the checks act.
    // 1010 + 15 = 1025 crosses 17:00 (1020) and is unplaced; 1000 + 15 = 1015 stays within its
    // hour and keeps its place.
    const uint32_t franchit = Rencontre(Pose, 1010, 15, Outils.Professeur(), Outils.Responsable());
    const uint32_t reste = Rencontre(Pose, 1000, 15, Outils.Professeur(), Outils.Responsable());
    const uint32_t p2 = Outils.Professeur();
    const uint32_t indispo = Rencontre(Impose, 1030, 10, p2, Outils.Responsable());
    // Covers exactly the ten minutes of the meeting at 1030, which is unplaced although it is
    // locked.
    CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, p2, 1030, 1039);
    Direct.RecalerPlaceApresModifDebutSession(Session, 1020);
    EXPECT_TRUE(EtatDe(Ligne(franchit)) == (TypeEtatRencontre{APoser, Hors, 15}));
    EXPECT_TRUE(EtatDe(Ligne(reste)) == (TypeEtatRencontre{Pose, 1000, 15}));
    EXPECT_TRUE(EtatDe(Ligne(indispo)) == (TypeEtatRencontre{APoser, Hors, 10}));

    // A start lowered from 60 to 0: a meeting at 0 goes to |0 - 60|.
    const uint32_t tot = CreerSessionEssai(*Base, {60, 1380, 0, 0});
    TypeRencontre r = Outils.Nouvelle(tot, Outils.Eleve(), Outils.Professeur());
    r.Etat = Pose;
    r.Place = 0;
    r.Duree = 5;
    const uint32_t aZero = Base->XiRencontre->Creer(r);
    // The shift is the new start less the stored one, 0 - 60 = -60, which would bring this meeting
    // to 40. The service reads the old start from the session row, so that row must still hold it
    // at the time of the call.
    r.Place = 100;
    const uint32_t refusee = Base->XiRencontre->Creer(r);
    Direct.RecalerPlaceApresModifDebutSession(tot, 0);
    EXPECT_EQ(Ligne(aZero).Place, 60u);
    // 40 lies before the start still stored: the meeting stays.
    EXPECT_EQ(Ligne(refusee).Place, 100u);
    EXPECT_THROW(Direct.RecalerPlaceApresModifDebutSession(999, 0), EExceptionArticleInexistant);
}

// One meeting starts before 1020 and the other ends at 1135 + 10 = 1145, past 1140. A meeting only
// partly outside is unplaced too, and so is a locked one.
TEST_F(TEssaiRencontreDirect, DepositionnerHorsSessionEtSession) {
    const uint32_t dedans = Rencontre(Pose, 1030, 10);
    const uint32_t avantDebut = Rencontre(Impose, 1000, 10, Outils.Professeur());
    const uint32_t apresFin = Rencontre(Pose, 1135, 10, Outils.Professeur());
    Direct.DepositionnerHorsSession(Session);
    EXPECT_EQ(Ligne(dedans).Etat, Pose);
    EXPECT_TRUE(EtatDe(Ligne(avantDebut)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_TRUE(EtatDe(Ligne(apresFin)) == (TypeEtatRencontre{APoser, Hors, 10}));
    // Now the session is cleared, including the meeting that lay within its bounds.
    Direct.DepositionnerSession(Session);
    EXPECT_TRUE(EtatDe(Ligne(dedans)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_THROW(Direct.DepositionnerSession(999), EExceptionArticleInexistant);
    EXPECT_THROW(Direct.DepositionnerHorsSession(999), EExceptionArticleInexistant);
}

// Whether a meeting is to be held follows the two wishes; one not to be held forgets whether
// it took place and leaves the grid, locked or not.
TEST_F(TEssaiRencontreDirect, LesVoeuxDecidentSiLaRencontreEstTenue) {
    struct Cas {
        TypeVoeuRencontre Eleve, Professeur;
        bool Tenue;
    };
    // Held means that neither side said PasRencontre and at least one wished for more than
    // Facultatif. A refusal wins even over Indispensable.
    const Cas cas[] = {{Facultatif, Facultatif, false},
                       {PasRencontre, Indispensable, false},
                       {Souhaite, PasRencontre, false},
                       {Facultatif, Souhaite, true},
                       {Indispensable, Facultatif, true}};
    for (const Cas &c : cas) {
        // The pupil's wish is the tens digit and the teacher's the units, enough to find the
        // failing pair.
        SCOPED_TRACE(int(c.Eleve) * 10 + int(c.Professeur));
        const uint32_t m = Rencontre(Impose, 1030, 10);
        // Set before the wishes, so that the answer is there to be forgotten when the meeting is
        // no longer held.
        Direct.ModifierAEuLieu(m, TE_Oui);
        Direct.ModifierVoeuProfesseur(m, c.Professeur);
        Direct.ModifierVoeuEleve(m, c.Eleve);
        EXPECT_EQ(Ligne(m).EstIndispensable, c.Tenue);
        EXPECT_EQ(Ligne(m).AEuLieu, c.Tenue ? TE_Oui : TE_Inconnu);
        EXPECT_EQ(Ligne(m).Etat, c.Tenue ? Impose : APoser);
        Direct.Supprimer(TCardinalDynArray{m});
    }
    // Clearing the flag directly also forgets whether the meeting took place, but leaves it on the
    // grid, unlike the change made through the wishes.
    const uint32_t m = Rencontre(Pose, 1030, 10);
    Direct.ModifierAEuLieu(m, TE_Non);
    Direct.ModifierEstIndispensable(m, false);
    EXPECT_EQ(Ligne(m).AEuLieu, TE_Inconnu);
    EXPECT_EQ(Ligne(m).Etat, Pose);
    EXPECT_THROW(Direct.ModifierVoeuEleve(999, Souhaite), EExceptionArticleInexistant);
}

TEST_F(TEssaiRencontreDirect, UnVoeuChangeEfface_ouGardeLaValidation) {
    const uint32_t m = Rencontre(APoser, Hors, 10);
    // Both validations are set first so that the two kinds of setter can be told apart: the plain
    // ones keep the validation, the EtValidation ones clear it along with the new wish.
    Direct.ModifierValidationVoeuEleve(m, true);
    Direct.ModifierValidationVoeuProf(m, true);
    Direct.ModifierVoeuEleve(m, Indispensable);
    Direct.ModifierVoeuProfesseur(m, Indispensable);
    EXPECT_TRUE(Ligne(m).ValidationVoeuEleve);
    EXPECT_TRUE(Ligne(m).ValidationVoeuProf);
    Direct.ModifierVoeuEleveEtValidation(m, Souhaite);
    Direct.ModifierVoeuProfesseurEtValidation(m, Souhaite);
    EXPECT_FALSE(Ligne(m).ValidationVoeuEleve);
    EXPECT_FALSE(Ligne(m).ValidationVoeuProf);
    // A missing meeting is skipped by the validations only.
    Direct.ModifierValidationVoeuEleve(999, true);
    Direct.ModifierValidationVoeuProf(999, true);

    // The array form: a missing meeting fails, the others change.
    const uint32_t n = Rencontre(APoser, Hors, 10);
    const TPtr<IResultat> r = Direct.ModifierVoeuEleveEtValidationTableau(
        TCardinalDynArray{m, 999, n}, Facultatif, 0, OOT_ContinuerSiErreur);
    // Errors are gathered in the result rather than thrown, and n, which comes after the missing
    // meeting, must still be treated.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Ligne(m).VoeuEleve, Facultatif);
    EXPECT_EQ(Ligne(n).VoeuEleve, Facultatif);
    // With OOT_AnnulerSiErreur the same kind of error raises, and m, which comes before the
    // missing meeting, must show no change either.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_ANY_THROW(
        Direct.ModifierAEuLieuTableau(TCardinalDynArray{m, 999}, TE_Oui, OOT_AnnulerSiErreur));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiRencontreDirect, CreerDupliquerSupprimer) {
    // The duration is set to 12 so that the new meeting can be seen to take it from its session.
    TypeSessionRencontre s = Base->XiSessionRencontre->GetExistant(Session);
    s.DureeRencontreParDefaut = 12;
    Base->XiSessionRencontre->Modifier(Session, s);
    uint32_t cree = 0;
    Direct.Creer(Session, Outils.Eleve(), P, cree);
    EXPECT_TRUE(EtatDe(Ligne(cree)) == (TypeEtatRencontre{APoser, Hors, 12}));
    EXPECT_TRUE(Ligne(cree).EstIndispensable);
    EXPECT_THROW(Direct.Creer(999, Outils.Eleve(), P, cree), EExceptionArticleInexistant);

    const uint32_t source = Rencontre(Impose, 1030, 10);
    Direct.ModifierVoeuProfesseur(source, Indispensable);
    const uint32_t maths = Matiere(u"MAT"_s);
    Direct.ModifierMatiere(source, maths);
    uint32_t copie = 0;
    // The copy takes the duration, the wish and the subject, but not the place, the lock or the
    // guardian: it starts unplaced with nobody attending.
    Direct.Dupliquer(source, copie);
    EXPECT_TRUE(EtatDe(Ligne(copie)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_EQ(Ligne(copie).VoeuProfesseur, Indispensable);
    EXPECT_EQ(Base->XiRelationRencontreMatiere->MatieresDeRencontre(copie, false),
              TCardinalDynArray{maths});
    EXPECT_TRUE(Base->XiRelationRencontreResponsable->RelationsDeRencontre(copie).isEmpty());

    // A missing meeting refuses the whole array before anything goes.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Direct.Supprimer(TCardinalDynArray{source, 999}), EExceptionArticleInexistant);
    EXPECT_THROW(Direct.Supprimer(TCardinalDynArray{source, 0}), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // Deleting a meeting takes its subject rows and its guardians' attendance with it, so no row
    // is left pointing to a meeting that is gone.
    Direct.Supprimer(TCardinalDynArray{source, copie});
    EXPECT_FALSE(Base->XiRencontre->Existe(source));
    EXPECT_TRUE(Base->XiRelationRencontreMatiere->RelationsDeMatiere(maths).isEmpty());
    EXPECT_TRUE(Base->XiRelationRencontreResponsable->RelationsDeResponsable(R).isEmpty());
}

// The subjects shown per row: U is the user's shown subject, 0 none; the empty subject hides.
TEST_F(TEssaiRencontreDirect, MatieresMontrees) {
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    // Zero means no shown subject and the empty one means hidden, so the expected pairs only make
    // sense if the two differ.
    ASSERT_NE(vide, 0u);
    const uint32_t a = Matiere(u"A"_s), b = Matiere(u"B"_s), c = Matiere(u"C"_s),
                   d = Matiere(u"D"_s);
    const TXiRelationRencontreMatiere &liens = *Base->XiRelationRencontreMatiere;
    using Ligne_ = std::pair<uint32_t, uint32_t>; // (subject, shown subject)
    const auto lignes = [&](uint32_t ARencontre) {
        std::vector<Ligne_> r;
        // In the order the rows were made.
        TCardinalDynArray numeros = liens.RelationsDeRencontre(ARencontre);
        std::sort(numeros.begin(), numeros.end());
        for (const uint32_t l : numeros)
            r.emplace_back(liens.GetExistant(l).NumeroMatiere,
                           liens.GetExistant(l).NumeroMatiereUtilisateur);
        return r;
    };
    // Two rows about A and B that show nothing special, written straight to the table so that each
    // case starts from the same known state.
    const auto avecDeux = [&] {
        const uint32_t m = Rencontre(APoser, Hors, 10);
        Base->XiRelationRencontreMatiere->Creer(TypeRelationRencontreMatiere{0, m, a, 0});
        Base->XiRelationRencontreMatiere->Creer(TypeRelationRencontreMatiere{0, m, b, 0});
        return m;
    };
    struct Cas {
        const char *Nom;
        std::vector<uint32_t> Montrer, Conserver;
        std::vector<Ligne_> Apres;
    };
    // An empty list hides every row, whereas a list holding just the empty subject puts the rows
    // back to their own subjects; among others the empty subject is ignored. The order of the
    // request does not count: {d, c} gives C to the first row and D to the second. A kept subject
    // stays on its own row, so with A kept, D goes to the row about B.
    const Cas cas[] = {
        {"une seule pour deux lignes", {c}, {}, {{a, c}, {b, vide}}},
        {"les naturelles", {b, a}, {}, {{a, 0}, {b, 0}}},
        {"la vide seule", {vide}, {}, {{a, 0}, {b, 0}}},
        {"aucune", {}, {}, {{a, vide}, {b, vide}}},
        {"la vide parmi d'autres", {d, c, vide}, {}, {{a, c}, {b, d}}},
        {"une conservee", {d}, {a}, {{a, a}, {b, d}}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t m = avecDeux();
        Direct.ModifierMatieresUtilisateur(m, k.Montrer, k.Conserver);
        EXPECT_EQ(lignes(m), k.Apres);
    }

    // One row given {C, D}: a carrier row is made for D.
    const uint32_t m = Rencontre(APoser, Hors, 10);
    Direct.ModifierMatiere(m, a);
    Direct.ModifierMatieresUtilisateur(m, std::vector<uint32_t>{d, c}, {});
    EXPECT_EQ(lignes(m), (std::vector<Ligne_>{{a, c}, {0, d}}));
    // Back to nothing shown: the carrier goes.
    Direct.ModifierMatiereUtilisateur(m, vide);
    EXPECT_EQ(lignes(m), (std::vector<Ligne_>{{a, 0}}));
    // One shown subject on a meeting without rows makes a carrier; clearing it removes it.
    Direct.ModifierMatiere(m, 0);
    EXPECT_TRUE(lignes(m).empty());
    Direct.ModifierMatiereUtilisateur(m, c);
    // A carrier is about no subject (0) and exists just for what it shows, which is why clearing
    // that removes the whole row.
    EXPECT_EQ(lignes(m), (std::vector<Ligne_>{{0, c}}));
    Direct.ModifierMatiereUtilisateur(m, 0);
    EXPECT_TRUE(lignes(m).empty());
    EXPECT_THROW(Direct.ModifierMatiere(m, 999), EExceptionArticleInexistant);
}

// Every operation of the service is built: none answers "routine non construite".
TEST_F(TEssaiRencontreDirect, OperationsNonConstruites) {
    EXPECT_TRUE(TServiceRencontreDirect::OperationsNonConstruites().isEmpty());
}

// A meeting batch replayed on the base through this service: every meeting at its place, or,
// when one pose is refused, nothing of the batch.
TEST_F(TEssaiRencontreDirect, UnBatchRejoueLaisseChaqueRencontreASaPlace) {
    ::Creer<TServicePlacementParBatch>(&Services.Liste, Base.get());
    ::Creer<TServiceCoursLocal>(&Services.Liste, Base.get());
    // The list can only hand out this interface once the service has been registered in it, so the
    // two creations come first.
    const auto rejeu = Services.Liste.GetService<IServicePlacementParBatch>();
    // Builds one pose of a batch: the place to give, or Hors to unplace, and whether the solver
    // failed on the meeting.
    const auto pose = [](uint32_t ARencontre, uint32_t APlace, bool AEchec) {
        return TPose<TypePlacementRencontre>::PourCours(
            ARencontre, TypePlacementRencontre{APlace, {}, AEchec}, 0);
    };
    const uint32_t m1 = Rencontre(APoser, Hors, 10), m2 = Rencontre(EnEchec, Hors, 10),
                   m3 = Rencontre(Pose, 1100, 10), m4 = Rencontre(APoser, Hors, 10);
    {
        // m1 runs from 1040 to 1050 and m2 from 1050 to 1060: they share P and R but only touch,
        // so both are placed. m3 and m4 both get Hors, and the failure flag alone decides between
        // APoser and EnEchec.
        TBatchPosesRencontres batch(false);
        batch.Ajouter(pose(m3, Hors, false));
        batch.Ajouter(pose(m1, 1040, false));
        batch.Ajouter(pose(m2, 1050, false));
        batch.Ajouter(pose(m4, Hors, true));
        rejeu->PlacerBatchRencontres(batch);
    }
    EXPECT_TRUE(EtatDe(Ligne(m1)) == (TypeEtatRencontre{Pose, 1040, 10}));
    EXPECT_TRUE(EtatDe(Ligne(m2)) == (TypeEtatRencontre{Pose, 1050, 10}));
    EXPECT_TRUE(EtatDe(Ligne(m3)) == (TypeEtatRencontre{APoser, Hors, 10}));
    EXPECT_TRUE(EtatDe(Ligne(m4)) == (TypeEtatRencontre{EnEchec, Hors, 10}));

    // Locked at 1050 to 1060, m2 now blocks the pose of m3 at 1055. The pose of m4 at 1100 is
    // acceptable and comes first, so the test shows that work already done is undone.
    Direct.Verrouiller(TCardinalDynArray{m2});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    TBatchPosesRencontres conflit(false);
    conflit.Ajouter(pose(m4, 1100, false));
    conflit.Ajouter(pose(m3, 1055, false));
    EXPECT_THROW(rejeu->PlacerBatchRencontres(conflit), EPlacementRefuseRencontre);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

namespace {

// Refuses the write that would place meeting AInterdite; every other notice goes on to the
// table's own listener.
class TNotificationRefusante : public INotificationXi {
public:
    TNotificationRefusante(INotificationXi *ASuivante, uint32_t AInterdite)
        : FSuivante(ASuivante), FInterdite(AInterdite) {}
    // Answers true for any table so that it gets the notices; whether the next listener wants them
    // is asked separately before passing them on.
    bool AEcouteurs(const TCustomXi &) const override { return true; }
    void Notifier(TCustomXi &ATable, TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                  const void *ARecords) override {
        // Matches only a notice about that one meeting, sent before the change. Writes to other
        // meetings get through, so the one in the way can be unplaced before the failure.
        if (AOperation == cNotifAvantModification && ANumeros == TCardinalDynArray{FInterdite})
            throw EOperationNonApplicable(u"écriture refusée"_s);
        if (FSuivante && FSuivante->AEcouteurs(ATable))
            FSuivante->Notifier(ATable, AOperation, ANumeros, ARecords);
    }

private:
    // Not owned: the listener passed in must outlive this object.
    INotificationXi *FSuivante;
    uint32_t FInterdite;
};

} // namespace

// Room made for a meeting whose write then fails: the meetings unplaced for it come back.
TEST_F(TEssaiRencontreDirect, UneEcritureRefuseeRemetLesGenantes) {
    const uint32_t m = Rencontre(APoser, Hors, 10);
    const uint32_t genante = Rencontre(Pose, 1030, 10, P, Outils.Responsable());
    // Kept both to pass notices on to it and to put it back at the end.
    INotificationXi *avant = Base->XiRencontre->Notification();
    TNotificationRefusante refus(avant, m);
    Base->XiRencontre->SetNotification(&refus);
    const TInstantaneBase instantane = TInstantaneBase::Prendre(*Base);
    // 1035 overlaps the meeting at 1030 of the same teacher, so that one is unplaced first; then
    // the write of m throws, and the base must be as it was before the call.
    EXPECT_THROW(Direct.Placer(m, Pose, 1035, 0, false, {}), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(instantane, TInstantaneBase::Prendre(*Base)), QString());
    // The refusing listener is local to this test while the base belongs to the fixture, so the
    // table must not keep a pointer to it.
    Base->XiRencontre->SetNotification(avant);
    EXPECT_TRUE(EtatDe(Ligne(genante)) == (TypeEtatRencontre{Pose, 1030, 10}));
}
