/*
 * Checks the texts that the display queries give for council sessions, their time rows, the
 * councils placed in them and the meetings of another kind of session. Each test creates its own
 * rows through the fixture and the shared helpers, then compares the text with a literal or with
 * one built from other queries. Councils get their dates and hours from the session's days and
 * time rows, so these are created before the texts are read. The number 9999 names no row: an
 * empty text is the usual answer, but the date of a meeting session throws.
 */
#include "queries/conseils/RequetesVisuConseilDeClasse.h"
#include "queries/conseils/RequetesVisuHoraireSession.h"
#include "queries/conseils/RequetesVisuRencontre.h"
#include "queries/conseils/RequetesVisuSessionConseil.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuProfesseur.h"

#include "school/agenda/RencontresEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "core/dates/Times.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/HoraireSession.h"
#include "school/conseils/SessionConseil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The references are bound while the fixture is constructed, so the parent class must have made
// Base by then and must not replace it afterwards.
struct TConseilsVisuEssai : TAnneeScolaireEssai {
    TRequetesVisuHoraireSession &H = *Base->RequetesVisuHoraireSession;
    TRequetesVisuSessionConseil &S = *Base->RequetesVisuSessionConseil;
    TRequetesVisuConseilDeClasse &C = *Base->RequetesVisuConseilDeClasse;

    // Creates one time row for a place of the session and returns its number. APosition says
    // whether it is the start or the end of that place, and AEcran sets the flag that the Ecran
    // display looks at.
    uint32_t Horaire(uint32_t ASession, uint32_t APlace, TypePositionPlage APosition,
                     uint32_t AHeures, uint32_t AMinutes, bool AEcran = true) {
        // Zero hours and zero minutes are stored as 0.0, which the tests expect to read as never
        // entered, so this helper cannot create a time of midnight.
        return Base->XiHoraireSession->Creer(TypeHoraireSession{
            0,
            ASession,
            APlace,
            APosition,
            AHeures || AMinutes ? TCustomTime::EncoderHeures(AHeures, AMinutes) : 0.0,
            {AEcran, true}});
    }
};
} // namespace

// A time is written hh, the hour separator, nn; a time never entered is empty whatever the
// flags, a hidden one only when the display is asked.
TEST_F(TConseilsVisuEssai, HorairesDeSession) {
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    const uint32_t huit = Horaire(session, 0, H_Debut, 8, 5);
    const uint32_t cache = Horaire(session, 1, H_Debut, 9, 0, false);
    const uint32_t vide = Horaire(session, 2, H_Debut, 0, 0);
    // parAffichage decides whether the display flag counts: the hidden row gives 09h00 when it is
    // false and an empty text when it is true. The row with no time is empty both ways.
    const struct {
        uint32_t horaire;
        bool parAffichage;
        const char16_t *texte;
    } cas[] = {{huit, false, u"08h05"}, {huit, true, u"08h05"}, {cache, false, u"09h00"},
               {cache, true, u""},      {vide, false, u""},     {vide, true, u""},
               {9999, false, u""}};
    for (const auto &c : cas)
        EXPECT_EQ(H.StrHoraire(c.horaire, c.parAffichage, Ecran), QString::fromUtf16(c.texte))
            << c.horaire << ' ' << c.parAffichage;
    // Both calls look up the same hidden row by session, place and position; the Affiche variant
    // respects the flag, the plain one ignores it.
    EXPECT_EQ(H.StrHoraireDePlaceAffiche(session, 1, H_Debut), QString());
    EXPECT_EQ(H.StrHoraireDePlace(session, 1, H_Debut), u"09h00"_s);
    // The session's start is the 08h05 entered for place 0, and a session without time rows has an
    // empty one.
    EXPECT_EQ(S.StrHeureDebut(session), u"08h05"_s);
    const uint32_t sansHoraire = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    EXPECT_EQ(S.StrHeureDebut(sansHoraire), QString());
}

// Dates and times of a placed council only; the end is the end of the last place, else the
// start of the next place of the day, never past the day.
TEST_F(TConseilsVisuEssai, DatesEtHeuresDesConseils) {
    // Starts exist for places 0 to 3 but an end for place 0 alone, so the cases cover an end row,
    // the next start used as the end, and no end at all.
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    Horaire(session, 0, H_Debut, 17, 0);
    Horaire(session, 0, H_Fin, 17, 30);
    Horaire(session, 1, H_Debut, 17, 30);
    Horaire(session, 2, H_Debut, 18, 0);
    Horaire(session, 3, H_Debut, 18, 30);
    // Day 1 (Tuesday), place 0.
    const uint32_t mardi = CreerConseil(*Base, session, 4, Pose, 1);
    // Place 1 has no end row, so its council runs from 17h30 to the start of place 2, 18h00.
    // Impose counts as placed, just as Pose does.
    const uint32_t sansFin = CreerConseil(*Base, session, 1, Impose, 1);
    // Place 4 already falls on Tuesday the 7th, so place 3 is the last of Monday. No later start
    // of that day can serve as its end, and the text stays empty.
    const uint32_t dernier = CreerConseil(*Base, session, 3, Pose, 1);
    // Place 0 has both a start and an end, yet the APoser state alone keeps the date and both
    // hours empty.
    const uint32_t nonPlace = CreerConseil(*Base, session, 0, APoser, 1);
    const struct {
        uint32_t conseil;
        const char16_t *date, *debut, *fin;
    } cas[] = {{mardi, u"20211207", u"17h00", u"17h30"},
               {sansFin, u"20211206", u"17h30", u"18h00"},
               {dernier, u"20211206", u"18h30", u""},
               {nonPlace, u"", u"", u""},
               {9999, u"", u"", u""}};
    for (const auto &c : cas) {
        EXPECT_EQ(C.StrDateConseil(c.conseil, u"yyyymmdd"_s), QString::fromUtf16(c.date))
            << c.conseil;
        EXPECT_EQ(C.StrHeureDebutConseil(c.conseil), QString::fromUtf16(c.debut)) << c.conseil;
        EXPECT_EQ(C.StrHeureFinConseil(c.conseil), QString::fromUtf16(c.fin)) << c.conseil;
    }
    EXPECT_EQ(C.StrClassesConseilNumero(9999, u", "_s), QString());
    EXPECT_EQ(C.StrAutreParticipantPourUnConseil(9999, u", "_s), QString());
    // A teacher with no council has two empty texts, not "0".
    const auto [nombre, obligatoires] = C.StrNbConseilsProfesseur(0, 9999, true);
    EXPECT_TRUE(nombre.isEmpty() && obligatoires.isEmpty());
}

// Limits, marking period and the labels of several sessions in label order, duplicates kept.
TEST_F(TConseilsVisuEssai, TextesDesSessions) {
    // T2 is created first and has the earlier dates, so T1 can come first in the joined text only
    // through its label.
    const uint32_t t2 =
        CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10), [](TypeSessionConseil &r) {
            r.Libelle = u"T2"_s;
            r.NbMaxConseils = 12;
        });
    CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    const uint32_t t1 = CreerSessionConseil(*Base, J(2022, 3, 7), J(2022, 3, 11),
                                            [](TypeSessionConseil &r) { r.Libelle = u"T1"_s; });
    // The unknown number is dropped without leaving a separator, while t1, given twice, is written
    // twice.
    EXPECT_EQ(S.StrLibellesSessionsConseil(std::vector<uint32_t>{t1, t2, t1, 9999}, u", "_s),
              u"T1, T1, T2"_s);
    EXPECT_EQ(S.StrNbMaxConseils(t2), u"12"_s);
    // t1 kept the default limits, which show as a dash. A session that does not exist gives an
    // empty text instead, so the two cases can be told apart.
    EXPECT_EQ(S.StrNbMaxConseils(t1), u"-"_s);
    EXPECT_EQ(S.StrNbMaxConseilParProfesseur(t1), u"-"_s);
    EXPECT_EQ(S.StrNbMaxConseils(9999), QString());
    EXPECT_FALSE(S.StrPeriodeNotation(t1).isEmpty());
    EXPECT_EQ(S.StrLibelle(t1), u"T1"_s);
    EXPECT_EQ(S.StrDateDebut(9999), QString());
}

// The session message in its order of checks; a meeting's participants, teacher first.
TEST_F(TConseilsVisuEssai, Rencontres) {
    TRequetesVisuRencontre &R = *Base->RequetesVisuRencontre;
    // This must run before a session is created: the same number 0 asks the user to select a
    // session once one exists.
    EXPECT_EQ(R.StrMessageSession(0), u"Aucune session de rencontres n'a été crée"_s);
    TOutilsRencontres outils(*Base);
    const uint32_t session = outils.Session(J(2021, 11, 18));
    EXPECT_EQ(R.StrMessageSession(session), QString());
    EXPECT_EQ(R.StrMessageSession(0), u"Sélectionnez une session."_s);
    EXPECT_EQ(R.StrMessageSession(9999), u"La session de rencontre sélectionnée n'existe plus."_s);
    // Here an unknown session throws instead of giving an empty text, so a caller must pass the
    // number of an existing row.
    EXPECT_THROW(R.StrDateSession(9999, QString()), EExceptionArticleInexistant);
    EXPECT_EQ(R.StrDateSession(session, u"yyyymmdd"_s), u"20211118"_s);
    const uint32_t prof = outils.Professeur();
    const uint32_t rencontre = outils.Rencontre(session, outils.Eleve(), prof);
    const uint32_t p1 = outils.Responsable(), p2 = outils.Responsable();
    outils.Assister(rencontre, p1);
    outils.Assister(rencontre, p2);
    // The helper chooses the names, so the expected text is put together from the person queries:
    // the teacher, then the two parents in the order they were attached.
    const QString attendu = Base->RequetesVisuProfesseur->StrNomDefaut(prof) + u" - "_s +
                            Base->RequetesVisuResponsable->StrNom(p1, MNP_Civ_Nom) + u" - "_s +
                            Base->RequetesVisuResponsable->StrNom(p2, MNP_Civ_Nom);
    EXPECT_EQ(R.StrParticipantsRencontre(rencontre), attendu);
    EXPECT_EQ(R.StrParticipantsRencontre(9999), QString());
    // The changed record has to be written back, because the duration query receives only the
    // number and reads the row itself.
    TypeRencontre r = Base->XiRencontre->GetExistant(rencontre);
    r.Duree = 15;
    Base->XiRencontre->Modifier(rencontre, r);
    EXPECT_EQ(R.StrDureeRencontre(rencontre), u"15 mn"_s);
    EXPECT_EQ(R.StrDureeRencontre(9999), QString());
}

// A council's classes by name, each once.
TEST_F(TConseilsVisuEssai, ClassesEtParticipants) {
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    const uint32_t conseil = CreerConseil(*Base, session, 0, APoser, 1);
    // Classes are linked to the council's course, not to the council, so the course number is read
    // from the council row first.
    const uint32_t cours = Base->XiConseilDeClasse->Get(conseil)->NumeroCours;
    // 6B is created and linked before 6A, so the expected order can only come from the names.
    const uint32_t b = Base->CreerClasse(u"6B"_s), a = Base->CreerClasse(u"6A"_s);
    LierAuCours(*Base, cours, TypeGenreRessource::Classe, b);
    LierAuCours(*Base, cours, TypeGenreRessource::Classe, a);
    EXPECT_EQ(C.StrClassesConseilNumero(conseil, u", "_s), u"6A, 6B"_s);
    EXPECT_EQ(C.ListeNomsClassesConseil(conseil).Items(), (QList<QString>{u"6A"_s, u"6B"_s}));
    // Nobody, or a teacher who teaches none of its classes, gives no teaching text.
    EXPECT_EQ(C.StrInfosEnseignementProfesseursDeConseil(conseil, {}), QString());
    // This teacher exists but is linked to no course, so the text is empty for want of teaching,
    // not because the number is unknown.
    const uint32_t profs[] = {Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"M"_s, u"P"_s))};
    EXPECT_EQ(C.StrInfosEnseignementProfesseursDeConseil(conseil, profs), QString());
    EXPECT_EQ(C.StrInfosEnseignementProfesseurNumeroDeConseilNumeroSurDomaine(
                  9999, profs[0], DomainePlein, u", "_s, true),
              QString());
}
