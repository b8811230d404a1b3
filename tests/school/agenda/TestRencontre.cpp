/*
 * Checks meeting sessions, the meetings in them, the priority drawn from the two wishes, and the
 * event families that give agenda entries their colour. The fixture fixes the clock and the bounds
 * of the school year, because the default day of a session is computed from both. Times are
 * minutes since midnight and dates carry the time as a fraction of a day. The later tests build a
 * small set of sessions and meetings, then compare whole lists, so both content and order count.
 */
#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/Rencontres.h"
#include "school/agenda/SessionRencontre.h"

#include "school/BaseEcoleEssai.h"
#include "school/HorlogeEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/EtatCours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/Type3Etats.h"
#include "school/types/VoeuRencontre.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// Base is declared first, since the table references are taken from it.
struct TRencontresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSessionRencontre &Sessions = *Base->XiSessionRencontre;
    TXiRencontre &Rencontres = *Base->XiRencontre;
    // 0.75 of a day is 18:00, so the clock starts with a time part that the default session day
    // has to drop.
    THorlogeEssai Horloge{J(2021, 11, 10) + 0.75};

    // The year runs from 1 September 2021 to 1 July 2022. These bounds limit the default day of a
    // session, so they must be set before any defaults are read.
    void SetUp() override {
        Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(J(2022, 7, 1));
    }
    // By default a session starts at 1020, which is 17:00, and lasts two hours.
    uint32_t Session(const QString &ALibelle, TDateTime AJour, uint32_t ADebut = 1020,
                     uint32_t ADuree = 120) {
        TypeSessionRencontre r;
        Sessions.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Jour = AJour;
        r.DebutSession = ADebut;
        r.Duree = ADuree;
        return Sessions.Creer(r);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    // Gives back an unwritten row, so a test can alter it or check that creating it is refused.
    TypeRencontre Nouvelle(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
        TypeRencontre r;
        Rencontres.ValeursParDefautDe(r);
        r.NumeroSessionRencontre = ASession;
        r.NumeroEleve = AEleve;
        r.NumeroProfesseur = AProfesseur;
        return r;
    }
};
} // namespace

// The two wishes do not weigh the same: if one side finds the meeting indispensable and the other
// wishes it, the value is 2 when the teacher insists and 3 when the pupil does. Two optional
// wishes, or a refusal on either side, give 0.
TEST(PrioritesRencontre, SelonLesVoeux) {
    const struct {
        TypeVoeuRencontre Professeur, Eleve;
        int32_t Valeur;
        TypePrioriteRencontre Priorite;
    } cas[] = {
        {Souhaite, Indispensable, 3, PR3},      {Indispensable, Souhaite, 2, PR2},
        {Indispensable, Indispensable, 1, PR1}, {Facultatif, Souhaite, 8, PR8},
        {Facultatif, Facultatif, 0, PR8},       {Souhaite, PasRencontre, 0, PR8},
        {PasRencontre, Indispensable, 0, PR8},  {Souhaite, Facultatif, 7, PR7},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(PrioriteSelonVoeux(c.Professeur, c.Eleve), c.Valeur)
            << int(c.Professeur) << ' ' << int(c.Eleve);
        // Value 0 and value 8 both end as PR8, so the priority alone cannot tell an unwanted
        // meeting from one of the lowest rank.
        EXPECT_EQ(PrioriteDeValeur(PrioriteSelonVoeux(c.Professeur, c.Eleve)), c.Priorite);
    }
    // Values outside 1 to 8 fall back to the lowest priority instead of raising.
    for (const int32_t v : {0, 9, -1, 1000}) EXPECT_EQ(PrioriteDeValeur(v), PR8) << v;
    EXPECT_EQ(PrioriteDeValeur(1), PR1);
}

// A base holds any number of families made by users but a single one for the establishment, and
// the latter is protected from change.
TEST(FamillesEvenementAgenda, OrigineLibellesEtCouleurs) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiFamilleEvenementAgenda &f = *base->XiFamilleEvenementAgenda;
    TypeFamilleEvenementAgenda r;
    f.ValeursParDefautDe(r);
    EXPECT_EQ(r.Couleur, TColor(0xF0CAA6));
    // The red part sits in the low byte: 0xA6 is 166, 0xCA is 202 and 0xF0 is 240, so the
    // hexadecimal form reads blue, green, red.
    EXPECT_EQ(r.Couleur, CouleurRGB(166, 202, 240));
    EXPECT_EQ(r.OrigineCreation, OCFEA_Utilisateur);
    EXPECT_EQ(f.NumeroFamilleEtablissement(), 0u);

    r.Libelle = u"Sorties"_s;
    const uint32_t sorties = f.Creer(r);
    r.Libelle = u"Examens"_s;
    r.Couleur = 0x123456;
    const uint32_t examens = f.Creer(r);
    r.Libelle = u"Établissement"_s;
    r.OrigineCreation = OCFEA_Etablissement;
    const uint32_t etablissement = f.Creer(r);
    // The label is new, so the refusal comes from the origin: an establishment family already
    // exists.
    r.Libelle = u"Autre établissement"_s;
    EXPECT_THROW(f.Creer(r), EExceptionCreationImpossible);
    // Differs from an existing label just by its capital, which is enough to be a duplicate.
    EXPECT_THROW(f.Creer(TypeFamilleEvenementAgenda{0, OCFEA_Utilisateur, u"examens"_s, 0}),
                 EExceptionCreationImpossible);

    EXPECT_EQ(f.NumeroFamilleEtablissement(), etablissement);
    // Two user families exist, yet the answer is 0, so this lookup is no way to reach a user's
    // family.
    EXPECT_EQ(f.PremiereFamilleDOrigine(OCFEA_Utilisateur), 0u);
    // An unknown family counts as neither editable nor deletable, just like the establishment's
    // own.
    const struct {
        uint32_t Famille;
        bool Permis;
    } droits[] = {{sorties, true}, {etablissement, false}, {999, false}};
    for (const auto &c : droits) {
        EXPECT_EQ(f.EstModifiable(c.Famille), c.Permis) << c.Famille;
        EXPECT_EQ(f.EstSupprimable(c.Famille), c.Permis) << c.Famille;
    }

    const uint32_t donnees[] = {sorties, 999, examens};
    // Labels are sorted, not kept in the order of the numbers given, and the unknown number 999 is
    // skipped without leaving a separator.
    EXPECT_EQ(f.StrLibelles(donnees, u", "_s), u"Examens, Sorties"_s);
    const uint32_t vide = f.Creer(TypeFamilleEvenementAgenda{0, OCFEA_Utilisateur, u""_s, 0});
    const uint32_t avecVide[] = {vide, sorties};
    EXPECT_EQ(f.StrLibelles(avecVide, u", "_s), u"Sorties"_s);

    EXPECT_EQ(f.CouleurDeFamille(examens), TColor(0x123456));
    EXPECT_EQ(f.CouleurDeFamille(999), TXiFamilleEvenementAgenda::CouleurParDefaut());
    EXPECT_EQ(f.LibelleDeFamille(999), QString());
}

// The default day is today's date, brought back inside the school year when the clock is outside
// it.
TEST_F(TRencontresEssai, SessionParDefaut) {
    const struct {
        TDateTime Maintenant, Jour;
    } cas[] = {
        {J(2021, 11, 10) + 0.75, J(2021, 11, 10)}, // the time is dropped
        {J(2022, 8, 20) + 0.5, J(2022, 7, 1)},     // after the year: its last date
        {J(2021, 6, 1), J(2021, 9, 1)},            // before it: its first date
    };
    for (const auto &c : cas) {
        // The clock is set before the defaults are read, since they take the day from it at that
        // moment.
        Horloge.Regler(c.Maintenant);
        TypeSessionRencontre r;
        Sessions.ValeursParDefautDe(r);
        EXPECT_EQ(r.Jour, c.Jour) << c.Maintenant;
        EXPECT_EQ(r.DebutSession, 1020u);
        EXPECT_EQ(r.Duree, 120u);
        EXPECT_EQ(r.DureeRencontreParDefaut, 5u);
        EXPECT_EQ(r.NumeroPeriodeCalendrier, Base->XiPeriodeCalendrier->NumeroPeriodePredefinie());
        // Guards the comparison above, which would also hold if both numbers were 0.
        EXPECT_NE(r.NumeroPeriodeCalendrier, 0u);
        EXPECT_EQ(r.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
        EXPECT_EQ(r.ChoixClasseRencontre, GCCR_SelonContexte);
        EXPECT_FALSE(r.SansProfesseurAbsent);
    }
    // The default row is written as it is.
    EXPECT_NE(Session(u"Soirée"_s, J(2021, 11, 10)), 0u);
    TypeSessionRencontre r;
    Sessions.ValeursParDefautDe(r);
    // The same label as the session just written except for the capital, hence a duplicate.
    r.Libelle = u"soirée"_s;
    EXPECT_THROW(Sessions.Creer(r), EExceptionCreationImpossible);
    // A fresh label, so that the refusal that follows can only come from the missing period.
    r.Libelle = u"Sans période"_s;
    r.NumeroPeriodeCalendrier = 0;
    EXPECT_THROW(Sessions.Creer(r), EExceptionReferencementInvalide);
}

// Covers the hours a session touches on the clock, then the searches by date, where the time of
// day must not count.
TEST_F(TRencontresEssai, HeuresEtJoursDesSessions) {
    // Counts clock hours touched, not the duration: 1050 + 60 runs from 17:30 to 18:30 and touches
    // two hours, while 1020 + 120 ends exactly at 19:00 and also gives two. A session of no length
    // still counts one.
    const struct {
        uint32_t Debut, Duree, Heures;
    } cas[] = {
        {1020, 120, 2}, {1050, 60, 2}, {1020, 0, 1}, {0, 0, 1}, {1020, 1, 1}, {1020, 61, 2},
    };
    int32_t i = 0;
    for (const auto &c : cas) {
        // The counter keeps the labels apart, as two sessions may not share one.
        const uint32_t s = Session(u"S"_s + QString::number(++i), J(2021, 12, 1), c.Debut, c.Duree);
        EXPECT_EQ(Sessions.NombreHeuresDeSession(s), c.Heures) << c.Debut << '+' << c.Duree;
    }
    EXPECT_EQ(Sessions.NombreHeuresDeSession(999), 0u);
    // An absent session answers true here although the default row holds false, so this is not the
    // default value.
    EXPECT_TRUE(Sessions.SansProfesseurAbsent(999));
    EXPECT_EQ(Sessions.LibelleDeSession(999), QString());
    // Unlike the reads above, there is no neutral day to give back, so the lookup raises.
    EXPECT_THROW(Sessions.JourDeSession(999), EExceptionArticleInexistant);

    // Removes the sessions of the table above, otherwise they would appear in the lists that
    // follow.
    Sessions.Vider();
    const uint32_t novembre = Session(u"Novembre"_s, J(2021, 11, 10) + 0.7);
    const uint32_t mars = Session(u"Mars"_s, J(2022, 3, 15));
    const uint32_t juin = Session(u"Juin"_s, J(2022, 6, 20) + 0.2);
    // The time of day is stored and returned as given; it is the searches that set it aside.
    EXPECT_EQ(Sessions.JourDeSession(novembre), J(2021, 11, 10) + 0.7);
    // Whole days: a session later on the first or last day is inside.
    EXPECT_EQ(Sessions.SessionsHorsDates(J(2021, 11, 10) + 0.9, J(2022, 3, 15)),
              TableauCardinal({juin}));
    // Both bounds moved inward by one day: the 10th of November and the 20th of June now fall
    // outside, and March stays in.
    EXPECT_EQ(Sessions.SessionsHorsDates(J(2021, 11, 11), J(2022, 6, 19)),
              TableauCardinal({novembre, juin}));
    // The limit is late on 15 March while the session is at midnight that day, and it is still
    // included.
    EXPECT_EQ(Sessions.SessionsAPartirDe(J(2022, 3, 15) + 0.99), TableauCardinal({mars, juin}));
    EXPECT_EQ(
        Sessions.SessionsDePeriodeCalendrier(Base->XiPeriodeCalendrier->NumeroPeriodePredefinie()),
        TableauCardinal({novembre, mars, juin}));
}

// The default meeting names the reserved teacher, a placeholder that Creer refuses. Every caller
// thus has to choose a real teacher before writing.
TEST_F(TRencontresEssai, RencontreParDefautEtProfesseurReserve) {
    const uint32_t session = Session(u"Soirée"_s, J(2021, 11, 10));
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    const uint32_t reserve = Base->XiProfesseur->PremierProfesseurReserve();
    ASSERT_NE(reserve, 0u);

    TypeRencontre r;
    Rencontres.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroProfesseur, reserve);
    // Places of a day run from 0 to 1439, so 1440 cannot be a real start and marks a meeting not
    // yet placed.
    EXPECT_EQ(r.Place, 1440u);
    EXPECT_EQ(r.Duree, 5u);
    EXPECT_EQ(r.Etat, APoser);
    EXPECT_EQ(r.VoeuEleve, Souhaite);
    EXPECT_EQ(r.VoeuProfesseur, Souhaite);
    EXPECT_TRUE(r.EstExtraite);
    EXPECT_TRUE(r.EstIndispensable);
    EXPECT_EQ(r.AEuLieu, TE_Inconnu);

    // A caller that sets no teacher is refused, also once the forbidden values are declared
    // again after a read; so are a missing pupil and a missing session.
    EXPECT_THROW(Rencontres.Creer(Nouvelle(session, eleve, reserve)),
                 EExceptionReferencementInvalide);
    Base->DeclarerValeursInterdites();
    EXPECT_THROW(Rencontres.Creer(Nouvelle(session, eleve, reserve)),
                 EExceptionReferencementInvalide);
    // From here the teacher is valid, so each refusal points to the pupil or the session alone.
    const uint32_t prof = Professeur(u"Martin"_s);
    EXPECT_THROW(Rencontres.Creer(Nouvelle(session, 0, prof)), EExceptionReferencementInvalide);
    EXPECT_THROW(Rencontres.Creer(Nouvelle(999, eleve, prof)), EExceptionReferencementInvalide);
    const uint32_t rencontre = Rencontres.Creer(Nouvelle(session, eleve, prof));
    EXPECT_FALSE(Rencontres.EstPlacee(rencontre));
    // A meeting stores no day in this row; the answer is the day of its session.
    EXPECT_EQ(Rencontres.JourDeRencontre(rencontre), J(2021, 11, 10));

    // An absent meeting: the default row's values, or an exception where the lookup raises.
    EXPECT_FALSE(Rencontres.EstPlacee(999));
    EXPECT_EQ(Rencontres.PlaceDeRencontre(999), 1440u);
    EXPECT_EQ(Rencontres.DureeDeRencontre(999), 5u);
    // The exception among these reads: 0, and not the reserved teacher that the default row names.
    EXPECT_EQ(Rencontres.ProfesseurDeRencontre(999), 0u);
    EXPECT_FALSE(Rencontres.DepasseHeure(999, 1070));
    EXPECT_FALSE(Rencontres.EstPlaceeHorsBornes(999, 0, 0));
    EXPECT_THROW(Rencontres.EstExtraite(999), EExceptionArticleInexistant);
    EXPECT_THROW(Rencontres.ValidationVoeuProf(999), EExceptionArticleInexistant);
    EXPECT_THROW(Rencontres.JourDeRencontre(999), EExceptionArticleInexistant);
    EXPECT_THROW(Rencontres.EstRencontreNonVoulue(999), EExceptionArticleInexistant);
    EXPECT_THROW(Rencontres.PrioriteDeRencontre(999), EExceptionArticleInexistant);
}

// Four meetings with different wishes, states and sessions, used first for the checks on one
// meeting and then for the lists. Adding or reordering a meeting here changes nearly every
// expected list below.
TEST_F(TRencontresEssai, VoeuxHeuresEtListes) {
    const uint32_t soiree = Session(u"Soirée"_s, J(2021, 11, 10));
    const uint32_t autre = Session(u"Autre"_s, J(2022, 3, 10));
    const uint32_t durand = Base->CreerEleve(u"Durand"_s), petit = Base->CreerEleve(u"Petit"_s);
    const uint32_t martin = Professeur(u"Martin"_s), leroy = Professeur(u"Leroy"_s);

    // Wished by the teacher and indispensable to the pupil, which gives 3 in the table of wishes,
    // hence PR3.
    TypeRencontre r = Nouvelle(soiree, durand, martin);
    r.VoeuProfesseur = Souhaite;
    r.VoeuEleve = Indispensable;
    r.Duree = 15;
    const uint32_t voulue = Rencontres.Creer(r);
    EXPECT_EQ(Rencontres.PrioriteDeRencontre(voulue), PR3);
    EXPECT_FALSE(Rencontres.EstRencontreNonVoulue(voulue));
    // The start is passed in and just the duration comes from the meeting, so a place can be tried
    // before it is given.
    EXPECT_TRUE(Rencontres.DepasseHeure(voulue, 1070));  // 17:50 + 15 runs past 18:00
    EXPECT_FALSE(Rencontres.DepasseHeure(voulue, 1045)); // 1060 is not past 1080
    EXPECT_FALSE(Rencontres.DepasseHeure(voulue, 1065)); // ends on the hour

    r = Nouvelle(soiree, petit, martin);
    // Two optional wishes are enough to make a meeting unwanted, even though nobody refused it.
    r.VoeuProfesseur = r.VoeuEleve = Facultatif;
    r.EstExtraite = false;
    r.EstIndispensable = false;
    const uint32_t facultative = Rencontres.Creer(r);
    EXPECT_EQ(Rencontres.PrioriteDeRencontre(facultative), PR8);
    EXPECT_TRUE(Rencontres.EstRencontreNonVoulue(facultative));

    r = Nouvelle(soiree, durand, leroy);
    // The pupil's wish stays at its default, Souhaite, so the teacher's refusal alone makes the
    // meeting unwanted.
    r.VoeuProfesseur = PasRencontre;
    r.Etat = EnEchec;
    const uint32_t refusee = Rencontres.Creer(r);
    EXPECT_TRUE(Rencontres.EstRencontreNonVoulue(refusee));

    r = Nouvelle(autre, durand, leroy);
    r.Etat = Pose;
    // Occupies 1100 to 1110, the interval the bounds below are tested against.
    r.Place = 1100;
    r.Duree = 10;
    const uint32_t placee = Rencontres.Creer(r);
    EXPECT_TRUE(Rencontres.EstPlacee(placee));
    // Touching both bounds is still inside. In the next two checks the meeting starts one minute
    // too early, then ends one minute too late.
    EXPECT_FALSE(Rencontres.EstPlaceeHorsBornes(placee, 1100, 1110));
    EXPECT_TRUE(Rencontres.EstPlaceeHorsBornes(placee, 1101, 1200));
    EXPECT_TRUE(Rencontres.EstPlaceeHorsBornes(placee, 1000, 1109));
    EXPECT_FALSE(Rencontres.EstPlaceeHorsBornes(voulue, 2000, 2000)); // not placed

    EXPECT_EQ(Rencontres.RencontresDEleve(durand), TableauCardinal({voulue, refusee, placee}));
    EXPECT_EQ(Rencontres.RencontresDEleveDansSession(durand, soiree),
              TableauCardinal({voulue, refusee}));
    // Teacher 0 means any teacher, so the result equals the list of the pupil's meetings in that
    // session.
    EXPECT_EQ(Rencontres.RencontresDeSessionEleveProfesseur(soiree, durand, 0),
              TableauCardinal({voulue, refusee}));
    EXPECT_EQ(Rencontres.RencontresDeSessionEleveProfesseur(soiree, durand, leroy),
              TableauCardinal({refusee}));
    EXPECT_EQ(Rencontres.RencontresDeProfesseurDansSession(martin, soiree),
              TableauCardinal({voulue, facultative}));
    // Extracted first, then failures before the meetings to place.
    EXPECT_EQ(Rencontres.RencontresDeSession(soiree),
              TableauCardinal({refusee, voulue, facultative}));
    // Not the order of RencontresDeSession: the failed meeting no longer comes before the one
    // still to place, but the meeting that is not extracted stays last.
    EXPECT_EQ(Rencontres.RencontresAPlacerDeSession(soiree, false),
              TableauCardinal({voulue, refusee, facultative}));
    // The flag keeps extracted meetings only, which drops the optional one.
    EXPECT_EQ(Rencontres.RencontresAPlacerDeSession(soiree, true),
              TableauCardinal({voulue, refusee}));
    // The single meeting of this session is already placed, so none is left to place.
    EXPECT_TRUE(Rencontres.RencontresAPlacerDeSession(autre, false).isEmpty());
    EXPECT_EQ(Rencontres.RencontresEnEchecExtraitesDeSession(soiree), TableauCardinal({refusee}));
    // Martin has two meetings in the session and is listed once; the same goes for Durand in the
    // list of pupils.
    EXPECT_EQ(Rencontres.ProfesseursDeSession(soiree), TableauCardinal({martin, leroy}));
    EXPECT_EQ(Rencontres.ElevesDeSession(soiree), TableauCardinal({durand, petit}));
    EXPECT_TRUE(Rencontres.EleveARencontreDansSession(petit, soiree));
    EXPECT_FALSE(Rencontres.EleveARencontreDansSession(petit, autre));
    EXPECT_TRUE(Rencontres.ProfesseurARencontreVoulueDansSession(martin, soiree));
    // Leroy's one meeting in this session is refused, and his placed meeting does not count
    // because it belongs to the other session.
    EXPECT_FALSE(Rencontres.ProfesseurARencontreVoulueDansSession(leroy, soiree));
    // Counted over both sessions: the flag is true by default and was cleared on the optional
    // meeting alone, so 3 of 4 remain.
    EXPECT_EQ(Rencontres.NombreRencontresIndispensables(), 3u);
}
