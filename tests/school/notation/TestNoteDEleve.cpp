/*
 * Checks the marks of pupils in assessments, then the mastery levels given to a pupil for a
 * service. The first fixture places five assessments before, inside and after a period; tests add
 * marks and see which ones a date search or a list keeps. Absence decides much of this: the
 * searches for a first or last mark pass over those that EstAbsence accepts, while the plain lists
 * keep them. The second fixture creates rows naming a pupil, a period, a service and the element
 * evaluated, whose kind says what its number refers to.
 */
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/NoteDEleve.h"

#include "school/notation/ServicesNotationEssai.h"

#include "core/dates/UtilitaireDate.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Devoir.h"
#include "school/notation/GenreElementEvalue.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Two pupils and assessments of MATHS on days 45000 (the start of the period), 45005 and
// 45010 (its end), one before and one after it.
struct TNotesEssai : TServicesNotationEssai {
    TXiNoteDEleve &N = *Base->XiNoteDEleve;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s), Autre = Base->CreerEleve(u"Martin"_s);
    static constexpr TDateTime Debut = 45000.0, Fin = 45010.0;
    uint32_t Avant = CreerDevoir(Maths, 44990.0), AuDebut = CreerDevoir(Maths, Debut),
             AuMilieu = CreerDevoir(Maths, 45005.0), AFin = CreerDevoir(Maths, Fin),
             Apres = CreerDevoir(Maths, 45020.0);

    // The row takes mark, pupil, then assessment, while the parameters start with the assessment;
    // pupil and assessment are both plain numbers, so a swap would compile.
    uint32_t Noter(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
        return N.Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir, {}});
    }
};

// Two marks count as absence, NoteAbsent and NoteNonNote. The other special marks, among them a
// dispensation and an absence counted as zero, answer false just as 0 and 12 do.
TEST(NotesDEleve, Absences) {
    const struct {
        const char *cas;
        TypeNote note;
        bool absence;
    } cas[] = {
        {"Abs", NoteAbsent, true},
        {"non noté", NoteNonNote, true},
        {"Disp", NoteDispense, false},
        {"absent compté zéro", NoteAbsentZero, false},
        {"non rendu", NoteNonRendu, false},
        {"vide", NoteVide, false},
        {"zéro", 0.0, false},
        {"douze", 12.0, false},
    };
    for (const auto &c : cas) EXPECT_EQ(TXiNoteDEleve::EstAbsence(c.note), c.absence) << c.cas;
}

TEST_F(TNotesEssai, UneNoteParEleveEtDevoir) {
    const uint32_t n = Noter(AuMilieu, Eleve, 12.0);
    // One row for a pair of assessment and pupil: a different mark doesn't make a second one
    // acceptable.
    EXPECT_THROW(Noter(AuMilieu, Eleve, 13.0), EExceptionCreationImpossible);
    EXPECT_THROW(Noter(0, Eleve, 13.0), EExceptionReferencementInvalide);
    EXPECT_THROW(Noter(AuMilieu, 0, 13.0), EExceptionReferencementInvalide);
    EXPECT_EQ(N.NumeroNoteDEleveDeDevoir(AuMilieu, Eleve), n);
    EXPECT_EQ(N.DateDeNote(n), 45005.0);
    EXPECT_EQ(N.DateDeNote(999), 0.0);
    EXPECT_FALSE(N.EstNoteAbsente(999));
}

TEST_F(TNotesEssai, ElevesNotesDeDevoir) {
    const uint32_t dispense = Base->CreerEleve(u"Petit"_s), nonNote = Base->CreerEleve(u"Roux"_s);
    Noter(AuMilieu, Eleve, NoteAbsent);
    const uint32_t note = Noter(AuMilieu, Autre, 8.0);
    Noter(AuMilieu, dispense, NoteDispense);
    const uint32_t rienNote = Noter(AuMilieu, nonNote, NoteNonNote);
    // The dispensed pupil counts as marked; the absent one and the unmarked one don't, though
    // ElevesDeDevoir and the count below include all four.
    EXPECT_EQ(N.ElevesNotesDeDevoir(AuMilieu), TypeEnsembleCardinal({Autre, dispense}));
    EXPECT_EQ(N.ElevesDeDevoir(AuMilieu), TableauCardinal({Eleve, Autre, dispense, nonNote}));
    EXPECT_EQ(N.NombreNotesDeDevoir(AuMilieu), 4);
    EXPECT_TRUE(N.EstNoteAbsente(rienNote));
    EXPECT_FALSE(N.EstNoteAbsente(note));
    EXPECT_TRUE(N.ElevesNotesDeDevoir(Avant).IsEmpty());
}

TEST_F(TNotesEssai, DatesDesNotesSansAbsence) {
    const struct {
        const char *cas;
        std::vector<std::pair<uint32_t, TypeNote>> notes;
        // With no mark to keep, the first date is DateFinOuverte and the last is 0; these stand
        // for no date, and a caller must test for them before using the results as days.
        TDateTime premiere, derniere;
    } cas[] = {
        {"aucune note", {}, DateFinOuverte, 0.0},
        {"seulement Abs et non noté",
         {{AuDebut, NoteAbsent}, {AuMilieu, NoteNonNote}},
         DateFinOuverte,
         0.0},
        {"Disp compte", {{AuMilieu, NoteDispense}, {AFin, NoteAbsent}}, 45005.0, 45005.0},
        {"absent compté zéro compte", {{AuMilieu, NoteAbsentZero}}, 45005.0, 45005.0},
        {"zéro compte", {{AFin, 0.0}}, Fin, Fin},
        {"bornes comprises", {{AuDebut, 10.0}, {AFin, 11.0}}, Debut, Fin},
        {"hors période", {{Avant, 10.0}, {Apres, 11.0}}, DateFinOuverte, 0.0},
    };
    // Another pupil's mark never counts.
    Noter(AuMilieu, Autre, 15.0);
    // A new pupil for each case keeps the marks of earlier cases out of the search, as the
    // assessments are shared.
    for (const auto &c : cas) {
        const uint32_t eleve = Base->CreerEleve(QString::fromUtf8(c.cas));
        for (const auto &[devoir, note] : c.notes) Noter(devoir, eleve, note);
        EXPECT_EQ(N.DatePremiereNoteDEleveEntreLesDates(eleve, Debut, Fin), c.premiere) << c.cas;
        EXPECT_EQ(N.DateDerniereNoteDEleveEntreLesDates(eleve, Debut, Fin), c.derniere) << c.cas;
    }
}

TEST_F(TNotesEssai, UneNoteCreeeSansNoteCompte) {
    // Value initialisation leaves Note at 0.0, a real mark and not NoteVide, so the row counts in
    // the date search.
    TypeNoteDEleve r{};
    r.NumeroDevoir = AuMilieu;
    r.NumeroEleve = Eleve;
    EXPECT_EQ(N.Get(N.Creer(r))->Note, 0.0);
    EXPECT_EQ(N.DateDerniereNoteDEleveEntreLesDates(Eleve, Debut, Fin), 45005.0);
    // Numbers naming no row are skipped.
    const uint32_t notes[] = {999, N.NumeroNoteDEleveDeDevoir(AuMilieu, Eleve)};
    EXPECT_EQ(N.DatePremiereNoteDeNotesSansAbsenceEntreLesDates(notes, Debut, Fin), 45005.0);
}

TEST_F(TNotesEssai, ListesEtDernierDevoir) {
    const uint32_t avant = Noter(Avant, Eleve, 9.0);
    const uint32_t debut = Noter(AuDebut, Eleve, NoteAbsent);
    const uint32_t fin = Noter(AFin, Eleve, 14.0);
    const uint32_t apres = Noter(Apres, Eleve, 15.0);
    Noter(AuMilieu, Autre, 10.0);
    const uint32_t sansDate = CreerDevoir(Anglais, 0.0);
    const uint32_t noteSansDate = Noter(sansDate, Eleve, 10.0);
    // Both ends are included, and the absence at Debut is listed although the search for a first
    // mark would pass over it.
    EXPECT_EQ(N.ListeNotesDEleveEntreLesDates(Eleve, Debut, Fin), TableauCardinal({debut, fin}));
    // An interval ending at 0 or earlier gives nothing, even though the undated mark carries the
    // date 0; the one from 0 to Debut, further down, does list it.
    EXPECT_TRUE(N.ListeNotesDEleveEntreLesDates(Eleve, 0.0, 0.0).empty());
    EXPECT_TRUE(N.ListeNotesDEleveEntreLesDates(Eleve, -1.0, -0.5).empty());
    EXPECT_EQ(N.ListeNotesDEleveEntreLesDates(Eleve, 0.0, Debut),
              TableauCardinal({avant, debut, noteSansDate}));
    EXPECT_EQ(N.ListeNotesDEleve(Eleve), TableauCardinal({avant, debut, fin, apres, noteSansDate}));
    EXPECT_EQ(N.DevoirsDEleve(Eleve), TableauCardinal({Avant, AuDebut, AFin, Apres, sansDate}));
    // The undated mark belongs to an English assessment, so it drops out here.
    EXPECT_EQ(N.ListeNotesDEleveDeService(Maths, Eleve),
              TypeEnsembleCardinal({avant, debut, fin, apres}));
    // The date given is included and absences count: Debut answers Debut. 45009 does too, since
    // the assessment of 45005 has a mark for the other pupil only. At 44000 no dated assessment is
    // early enough and the answer is 0.
    const struct {
        TDateTime date, attendu;
    } cas[] = {{44000.0, 0.0}, {Debut, Debut}, {45009.0, Debut}, {50000.0, 45020.0}};
    for (const auto &c : cas)
        EXPECT_EQ(N.DateDernierDevoirDEleveAvantLe(Eleve, c.date), c.attendu) << c.date;
    EXPECT_EQ(N.DateDernierDevoirDEleveAvantLe(Base->CreerEleve(u"Neuf"_s), 50000.0), 0.0);
    // An assessment that marks still refer to can't be deleted.
    EXPECT_THROW(Base->XrEverer->Supprimer(TCardinalDynArray{AFin}),
                 EExceptionReferencementArticleSurSuppression);
}

// FOrdre must stay before Acquis: the initialiser of Acquis calls Niveau, which increments it, so
// it has to hold its 0 by then.
struct TNiveauxMaitriseEssai : TServicesNotationEssai {
    int32_t FOrdre = 0;
    TXiNiveauMaitriseEleveService &M = *Base->XiNiveauMaitriseEleveService;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    uint32_t Acquis = Niveau(u"A"_s);

    uint32_t Niveau(const QString &AAbreviation) {
        TypeNiveauDAcquisition r;
        Base->XiNiveauDAcquisition->ValeursParDefautDe(r);
        r.Abreviation = AAbreviation;
        r.Libelle = AAbreviation;
        r.Ordre = ++FOrdre;
        return Base->XiNiveauDAcquisition->Creer(r);
    }
    uint32_t Maitrise(uint32_t APeriode, uint32_t AService, TypeGenreElementEvalue AGenre,
                      uint32_t AElement, uint32_t ANiveau) {
        TypeNiveauMaitriseEleveService r;
        M.ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.GenreElementEvalue = AGenre;
        r.NumeroElementEvalue = AElement;
        r.NumeroNiveauDAcquisition = ANiveau;
        return M.Creer(r);
    }
};

TEST_F(TNiveauxMaitriseEssai, NouvelleLigneEtReferences) {
    TypeNiveauMaitriseEleveService r;
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreElementEvalue, TGEEV_Service);
    EXPECT_TRUE(NotesEgales(r.Note, NoteVide));
    EXPECT_EQ(r.NumeroElementEvalue, 0u);
    const uint32_t n = Maitrise(T1, Maths, TGEEV_Service, Maths, Acquis);
    // This repeats the pupil, period, service and element of n, and names no level; the refusal is
    // one of creation, not of reference.
    EXPECT_THROW(Maitrise(T1, Maths, TGEEV_Service, Maths, 0), EExceptionCreationImpossible);
    // The element's number is checked according to its kind, so 999 is refused for each kind
    // tried, and 0 is refused too. The cases about the element use Francais, which keeps them
    // apart from the row n.
    const struct {
        const char *cas;
        uint32_t periode, service;
        TypeGenreElementEvalue genre;
        uint32_t element;
    } refuses[] = {
        {"sans période", 0, Maths, TGEEV_Service, Maths},
        {"sans service", T1, 0, TGEEV_Service, Maths},
        {"service évalué absent", T1, Francais, TGEEV_Service, 999},
        {"élément absent", T1, Francais, TGEEV_ElementPilier, 999},
        {"compétence absente", T1, Francais, TGEEV_Competence, 999},
        {"sous-item absent", T1, Francais, TGEEV_SousItem, 999},
        {"sans élément", T1, Francais, TGEEV_Competence, 0},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Maitrise(c.periode, c.service, c.genre, c.element, Acquis),
                     EExceptionReferencementInvalide)
            << c.cas;
    EXPECT_EQ(M.NiveauxMaitriseDEleve(Eleve), TableauCardinal({n}));
    EXPECT_EQ(M.NiveauxMaitriseDElementEvalue(Maths, TGEEV_Service), TableauCardinal({n}));
    // The number of Maths under another kind is another element.
    EXPECT_TRUE(M.NiveauxMaitriseDElementEvalue(Maths, TGEEV_Competence).empty());
    EXPECT_EQ(M.NiveauxMaitriseDeNiveauDAcquisition(Acquis), TableauCardinal({n}));
    EXPECT_EQ(M.NiveauxMaitriseDePeriode(T1), TableauCardinal({n}));
    EXPECT_EQ(M.NiveauxMaitriseDeService(Maths), TableauCardinal({n}));
    EXPECT_EQ(M.GetNumeroEleve(n), Eleve);
    EXPECT_EQ(M.GetNumeroEleve(999), 0u);
}

TEST_F(TNiveauxMaitriseEssai, NiveauSurLeService) {
    const uint32_t moyen = Niveau(u"B"_s);
    Maitrise(T1, Maths, TGEEV_Service, Maths, Acquis);
    // The level of the service as a whole, not of an element evaluated in it.
    Maitrise(T1, Francais, TGEEV_Service, Maths, moyen);
    // A row counts when the service is also the element evaluated: the one under Francais
    // evaluates Maths, so Francais gives 0. A zero for pupil, service or period gives 0 too, and
    // period 0 doesn't fall back on T1.
    const struct {
        const char *cas;
        uint32_t eleve, periode, service, attendu;
    } cas[] = {
        {"ligne du service", Eleve, T1, Maths, Acquis},
        {"élève 0", 0, T1, Maths, 0},
        {"service 0", Eleve, T1, 0, 0},
        {"période 0 cherchée telle quelle", Eleve, 0, Maths, 0},
        {"autre élément seulement", Eleve, T1, Francais, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(M.NiveauDAcquisitionDEleveSurService(c.eleve, c.periode, c.service), c.attendu)
            << c.cas;
}

TEST_F(TNiveauxMaitriseEssai, ServiceSansNotesAvecNiveaux) {
    TypeService sansNotes = *S.Get(Maths);
    sansNotes.SansNotes = true;
    S.Modifier(Maths, sansNotes);
    // The flag alone isn't enough; the same call turns true once a level is recorded for the
    // service.
    EXPECT_FALSE(M.ServiceSansNotesAvecNiveauxMaitrise(Maths));
    Maitrise(T1, Maths, TGEEV_Service, Maths, Acquis);
    EXPECT_TRUE(M.ServiceSansNotesAvecNiveauxMaitrise(Maths));
    // Marked services answer false whatever their levels.
    Maitrise(T1, Francais, TGEEV_Service, Francais, Acquis);
    EXPECT_FALSE(M.ServiceSansNotesAvecNiveauxMaitrise(Francais));
    EXPECT_FALSE(M.ServiceSansNotesAvecNiveauxMaitrise(999));
}
} // namespace
