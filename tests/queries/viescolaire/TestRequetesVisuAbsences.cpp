/*
 * Checks how absences of pupils and resources, boarding absences, missed meals and exemptions are
 * put into French text. The fixture adds hour labels and a reason to the inherited pupil base, and
 * its helpers turn a date and a slot into a year place and store an absence between two places.
 * The tests create rows and compare the text of the matching display query with literals, or with
 * another query's answer when the wording of a name is not the point. Places are inclusive at both
 * ends, so an end time is the end of the last place, not its start.
 */
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "queries/viescolaire/RequetesVisuAbsenceEleve.h"
#include "queries/viescolaire/RequetesVisuAbsenceInternat.h"
#include "queries/viescolaire/RequetesVisuAbsenceRepas.h"
#include "queries/viescolaire/RequetesVisuAbsenceRessource.h"
#include "queries/viescolaire/RequetesVisuDispense.h"
#include "queries/viescolaire/RequetesVisuSuiviAbsenceRetard.h"

#include "school/requetes/ElevesEssai.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Matiere.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/personnels/Personnel.h"
#include "school/types/PositionPlage.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Ten one-hour places a day from 08:00; year place 0 is Monday 3 September 2018, slot 0.
struct TAbsencesVisuEssai : TElevesEssai {
    // Base is inherited, so it is already constructed when this reference is bound through it.
    TRequetesVisuAbsenceEleve &V = *Base->RequetesVisuAbsenceEleve;
    uint32_t Motif = 0;

    // Fin is assigned before the inherited SetUp so that the value is in place when that step
    // runs. The hour labels and the reason are rows of the base and come after it.
    void SetUp() override {
        Fin = J(2018, 12, 21);
        TElevesEssai::SetUp();
        Base->LibellesHorairesEssai();
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        Motif = Base->XiMotifAbsenceEleve->Creer(m);
    }
    // Turns a date and a slot counted from 0 into a year place: slot 2 of a day is its third hour,
    // starting at 10h00.
    uint32_t P(TDateTime ADate, uint32_t ASlot) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + ASlot;
    }
    // Stores an absence of the pupil Anne over the places ADebut to AFin, both included: slots 2
    // to 4 run from 10h00 to 13h00, because slot 4 ends at 13h00. Without further arguments the
    // author is the office, with number 0.
    uint32_t Absence(uint32_t ADebut, uint32_t AFin,
                     TypeGenreIndividuAuteur AAuteur = GIA_Administratif, uint32_t AIndividu = 0) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = Anne;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.GenreIndividu = AAuteur;
        r.NumeroIndividu = AIndividu;
        return Base->XiAbsenceEleve->Creer(r);
    }
};

const TDateTime Lundi10 = J(2018, 9, 10), Mardi11 = J(2018, 9, 11), Mercredi12 = J(2018, 9, 12);
} // namespace

// The three forms of a pupil's period, with and without hours and year.
TEST_F(TAbsencesVisuEssai, PeriodesDUnEleve) {
    const uint32_t unJour = Absence(P(Mardi11, 2), P(Mardi11, 4));
    const uint32_t deuxJours = Absence(P(Lundi10, 6), P(Mercredi12, 1));
    const uint32_t finJournee = Absence(P(Mardi11, 8), P(Mardi11, 9));
    // PlaceFinAbsenceOuverte takes the place of a real end. Such an absence reads "depuis le" with
    // its first day, and the table below expects no hour even when hours are asked for.
    const uint32_t ouverte = Absence(P(Mercredi12, 3), PlaceFinAbsenceOuverte);
    const struct {
        uint32_t absence;
        bool heures, annee;
        const char16_t *attendu;
    } cas[] = {
        {unJour, true, false, u"le 11/09 de 10h00 à 13h00"},
        {unJour, false, true, u"le 11/09/18"},
        {deuxJours, true, false, u"du 10/09 à 14h00 au 12/09 à 10h00"},
        {deuxJours, false, false, u"du 10/09 au 12/09"},
        {finJournee, true, false, u"le 11/09 de 16h00 à 18h00"},
        {ouverte, true, true, u"depuis le 12/09/18"},
        {ouverte, false, false, u"depuis le 12/09"},
        {999, true, true, u""},
    };
    // The absence number is printed on failure, to tell which row of the table broke.
    for (const auto &c : cas)
        EXPECT_EQ(V.StrPeriode(c.absence, c.heures, c.annee), QString::fromUtf16(c.attendu))
            << c.absence;
    EXPECT_EQ(V.StrHeureDebut(deuxJours), u"14h00"_s);
    EXPECT_EQ(V.StrDateFin(deuxJours, true), u"12/09/18"_s);
}

// The list line: period, pupil, and who recorded it, "aucun" for the office.
TEST_F(TAbsencesVisuEssai, Description) {
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Martin"_s;
    p.Prenom = u"Paul"_s;
    // The staff member gets two separate logins, created first because the record refers to them
    // by number.
    p.NumeroAuthentifiant = Base->CreerAuthentifiant(u"martin"_s);
    p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"martin.ent"_s);
    const uint32_t martin = Base->XiPersonnel->Creer(p);
    const uint32_t bureau = Absence(P(Mardi11, 2), P(Mardi11, 3));
    const uint32_t parMartin = Absence(P(Mardi11, 5), P(Mardi11, 5), GIA_Personnel, martin);
    const QStringList d = V.StrDescription(bureau);
    // ASSERT stops the test here if the size is wrong, which keeps the indexing below within the
    // list.
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0], u"le 11/09/18 de 10h00 à 12h00"_s);
    EXPECT_EQ(d[1], Base->RequetesVisuEleve->StrNom(Anne, MNP_Nom_Prenom));
    EXPECT_EQ(d[2], u"aucun"_s);
    // QStringList::value gives an empty string when the index is out of range, so a short list
    // fails the comparison instead of breaking the run.
    EXPECT_EQ(V.StrDescription(parMartin).value(2), u"Martin Paul"_s);
    EXPECT_TRUE(V.StrDescription(999).isEmpty());
}

// A resource's absence has no open form; the resource is named.
TEST_F(TAbsencesVisuEssai, AbsenceDUneRessource) {
    TypeAbsenceRessource r{};
    // Slot 1 on Monday starts at 09h00 and slot 9 on Tuesday, the last of the day, ends at 18h00.
    r.PlaceDebut = P(Lundi10, 1);
    r.PlaceFin = P(Mardi11, 9);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = A;
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = u"Sortie"_s;
    r.NumeroMotif = Base->XiMotifAbsenceRessource->Creer(motif);
    TRequetesVisuAbsenceRessource &R = *Base->RequetesVisuAbsenceRessource;
    const uint32_t a = Base->XiAbsenceRessource->Creer(r);
    EXPECT_EQ(R.StrPeriode(a, true, false), u"du 10/09 à 09h00 au 11/09 à 18h00"_s);
    // The expected name comes from the general resource query, so this checks that both agree and
    // not how a class name is worded.
    EXPECT_EQ(R.StrRessource(a),
              Base->RequetesVisuRessource->StrNomRessource(
                  TypeGenreRessource::Classe, A, MNP_Civ_Nom_Prenom, Partie_ClasseNom, {}));
}

// Boarding periods in whole days, meals in words, an exemption over one day or two.
TEST_F(TAbsencesVisuEssai, InternatRepasEtDispense) {
    TRequetesVisuAbsenceInternat &I = *Base->RequetesVisuAbsenceInternat;
    TypeAbsenceInternat internat{};
    internat.NumeroEleve = Anne;
    internat.NumeroMotif = Motif;
    internat.DateDebut = internat.DateFin = Mardi11;
    const uint32_t i1 = Base->XiAbsenceInternat->Creer(internat);
    // The same record serves for the second absence: the pupil and the reason stay, only the dates
    // change.
    internat.DateDebut = J(2018, 9, 13);
    internat.DateFin = J(2018, 9, 14);
    const uint32_t i2 = Base->XiAbsenceInternat->Creer(internat);
    EXPECT_EQ(I.StrPeriode(i1, false), u"le 11/09"_s);
    EXPECT_EQ(I.StrPeriode(i2, true), u"du 13/09/18 au 14/09/18"_s);
    EXPECT_EQ(I.StrDateFin(i2, false, true), u"14/09/2018"_s);

    TRequetesVisuAbsenceRepas &R = *Base->RequetesVisuAbsenceRepas;
    // Stores a missed meal with one set of states for midday and one for the evening; an empty set
    // means that meal is not concerned. The date depends on the flags, with midday tested first:
    // both meals fall on Tuesday, evening alone on Wednesday, neither on Monday.
    const auto repas = [&](bool AMidi, bool ASoir) {
        TypeAbsenceRepas r;
        Base->XiAbsenceRepas->ValeursParDefautDe(r);
        r.NumeroEleve = Anne;
        r.NumeroMotif = Motif;
        r.DateRepas = AMidi ? Mardi11 : ASoir ? Mercredi12 : Lundi10;
        r.GenreAbsenceRepas = {
            AMidi ? TypeSetEtatAbsenceRepas{EAR_Prevue} : TypeSetEtatAbsenceRepas{},
            ASoir ? TypeSetEtatAbsenceRepas{EAR_Validee} : TypeSetEtatAbsenceRepas{}};
        return Base->XiAbsenceRepas->Creer(r);
    };
    // Midday is stored as EAR_Prevue and the evening as EAR_Validee, so the words expected below
    // do not depend on which of the two states is set.
    const uint32_t deux = repas(true, true), soir = repas(false, true), aucun = repas(false, false);
    const struct {
        uint32_t absence;
        bool parentheses;
        const char16_t *attendu;
    } cas[] = {
        {deux, true, u"(Midi, Soir)"}, {deux, false, u"Midi, Soir"}, {soir, true, u"(Soir)"},
        {soir, false, u"Soir"},        {aucun, true, u""},           {999, true, u""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.StrRepas(c.absence, c.parentheses), QString::fromUtf16(c.attendu)) << c.absence;
    EXPECT_EQ(R.StrAbsence(soir, true, false, true), u"le 12/09/18 (Soir)"_s);

    TRequetesVisuDispense &D = *Base->RequetesVisuDispense;
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"EPS"_s;
    const uint32_t eps = Base->XiMatiere->Creer(m);
    // Stores an exemption from the EPS subject over inclusive places and returns its number, so
    // that it can be created inside the expectation that reads it.
    const auto dispense = [&](uint32_t ADebut, uint32_t AFin) {
        TypeDispense d{};
        d.NumeroEleve = Anne;
        d.NumeroMatiere = eps;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreIndividu = GIA_Administratif;
        return Base->XiDispense->Creer(d);
    };
    EXPECT_EQ(D.StrPeriodeDispense(dispense(P(Mardi11, 1), P(Mardi11, 2))),
              u"le 11/09/18 de 09h00 à 11h00"_s);
    // Slot 8 on Tuesday starts at 16h00 and slot 0 on Wednesday ends at 09h00. Crossing midnight
    // switches the text to the "du ... au" form, each date with its own hour.
    EXPECT_EQ(D.StrPeriodeDispense(dispense(P(Mardi11, 8), P(Mercredi12, 0))),
              u"du 11/09/18 à 16h00 au 12/09/18 à 09h00"_s);
    EXPECT_EQ(D.StrPeriodeDispense(999), QString());
}

// The follow-ups' display query holds the follow-ups and the four kinds' display queries.
TEST_F(TAbsencesVisuEssai, SuivisTiennentLeursRequetes) {
    TRequetesVisuSuiviAbsenceRetard &S = *Base->RequetesVisuSuiviAbsenceRetard;
    // Addresses are compared, not contents: the query has to refer to the very objects the base
    // holds, not to copies.
    EXPECT_EQ(&S.XiSuiviAbsenceRetard(), Base->XiSuiviAbsenceRetard);
    EXPECT_EQ(&S.RequetesVisuAbsenceEleve(), Base->RequetesVisuAbsenceEleve);
    EXPECT_EQ(&S.RequetesVisuRetard(), Base->RequetesVisuRetard);
    EXPECT_EQ(&S.RequetesVisuAbsenceRepas(), Base->RequetesVisuAbsenceRepas);
    EXPECT_EQ(&S.RequetesVisuAbsenceInternat(), Base->RequetesVisuAbsenceInternat);
}
