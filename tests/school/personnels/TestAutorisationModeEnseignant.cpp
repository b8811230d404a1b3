// The older layouts of the teacher rights, converted into the current records.
#include "school/personnels/AutorisationModeEnseignant.h"
#include "school/personnels/AutorisationVelmar.h"

#include <gtest/gtest.h>

#include <cstring>

// Two records that share some names: only a field of the same name and type is carried.
struct TypeReportSource {
    // A has no counterpart in the destination, while B and D do but sit at other positions, so a
    // copy by offset instead of by name would fail the test.
    bool A;
    uint32_t B;
    bool C; // a Cardinal in the destination
    int32_t D;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeReportSource, TAV_CHAMP(A), TAV_CHAMP(B), TAV_CHAMP(C),
                             TAV_CHAMP(D))
struct TypeReportDestination {
    int32_t D;
    uint32_t C;
    bool E;
    uint32_t B;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeReportDestination, TAV_CHAMP(D), TAV_CHAMP(C), TAV_CHAMP(E),
                             TAV_CHAMP(B))

TEST(AutorisationAncienne, ReportDesChampsHomonymes) {
    const TypeReportSource source{true, 0xA1B2C3D4u, true, -7};
    TypeReportDestination d;
    // The fill makes an untouched field recognisable: if the bool C were converted into the
    // Cardinal C, it would read 1 instead of 0x55555555.
    std::memset(&d, 0x55, sizeof d);
    const TypeReportDestination avant = d;
    ReporterChampsHomonymes(source, d);
    EXPECT_EQ(d.D, -7);
    EXPECT_EQ(d.B, 0xA1B2C3D4u);
    EXPECT_EQ(d.C, avant.C);
    // E still holds the 0x55 fill, which is no valid bool, so its bytes are compared instead of
    // reading it as a bool.
    EXPECT_EQ(std::memcmp(&d.E, &avant.E, sizeof d.E), 0);
}

// Fills an old record with rights that end up in different places of the current one, then
// compares whole sub-records where it can, so that a right granted by mistake fails as well as one
// that is lost.
TEST(AutorisationAncienne, ModeAvant26) {
    TypeAutorisationModeEnseignantAvant26 a{};
    a.SaisieNotes = true;
    a.AccesPhotoEleve = true;
    a.AccesTrombinoProf = false;
    a.UniquementMesEvenements = true;
    a.AccesCorrecteurOrthographique = true;
    a.DeposerDocumentCasierNumerique = true;
    a.AutStage.SaisieStage = true;
    a.AutAbsence.AccederToutesAbsences = true;
    // The two counts differ on purpose: 3 has to stay with the absence rights and 4 has to move to
    // the roll-call sheet, so mixing them up would show.
    a.AutAbsence.NbCyclesAvant = 3;
    a.AutAbsence.SaisieAppelAbsence = true;
    a.AutAbsence.SaisieNbJoursAvant = 4;
    a.AutProfPrincipal.ModifPhotoEleve = true;
    a.AutProfPrincipal.ImpressionBulletin = true;
    a.AutIncident.SaisieIncidents = true;
    const TypeAutorisationModeEnseignant r = a.Convert();

    EXPECT_TRUE(r.SaisieNotes && r.AccesCorrecteurOrthographique &&
                r.DeposerDocumentCasierNumerique && r.AutStage.SaisieStage);
    // The roll call leaves the absence rights for the roll-call sheet.
    TypeAutorisationAbsenceEnseignant absence{};
    absence.AccederToutesAbsences = true;
    absence.NbCyclesAvant = 3;
    // Comparing the whole record also proves that SaisieAppelAbsence and the 4 days are not left
    // behind here.
    EXPECT_EQ(r.AutAbsence, absence);
    TypeAutorisationFeuilleAppelCommun appel{};
    appel.SaisieAppelAbsence = true;
    appel.SaisieNbJoursAvant = 4;
    EXPECT_EQ(r.AutFeuilleAppel, appel);
    EXPECT_TRUE(r.AutIncident.SaisieIncidents);
    // Entering incidents does not bring the right to publish them; the old record holds no such
    // permission to carry over.
    EXPECT_FALSE(r.AutIncident.PublierIncidents);
    EXPECT_TRUE(r.AutProfPrincipal.ImpressionBulletin);
    // The photo boards: the staff's always, the teachers' as the old right said.
    EXPECT_EQ(r.AutTrombinoscope, (TypeAutorisationTrombinoscope{true, true, false, false, true}));
    // None of these three is set in the old record above: the conversion grants them itself.
    EXPECT_TRUE(r.AutContactVS && r.PublierListeDiffusion && r.AutAlerte);
    EXPECT_FALSE(r.AccesTAVPersonnels || r.AccesTAVMateriel || r.ModifierParcours ||
                 r.AccesATousLesEleves || r.SaisieCommunicationToutesClasses);
    EXPECT_EQ(r.AutIntendance, TypeAutorisationIntendance{});
    // The week management of a record that allowed none.
    EXPECT_TRUE(r.AutGestionSemaine.RechercherCreneauLibre);
}

// Two later layouts are converted here. They hold more of the current rights, so more is carried
// over and less is granted by the conversion.
TEST(AutorisationAncienne, ModeAvant27EtAvant2017) {
    TypeAutorisationModeEnseignantAvant27 a{};
    a.AccesPhotoEleve = true;
    a.AccesTAVSalle = true;
    a.AccesTAVPersonnels = true;
    a.AutAbsence.NbCyclesApres = 2;
    a.AutSanction.AccesPublipostage = true;
    a.AutFeuilleAppel.SaisieAppelRepasAPreparer = true;
    a.AutFeuilleAppel.VerrouillageAppel = true;
    a.AutFeuilleAppel.SaisieNbJoursAvant = 5;
    // These three flags are split up by the conversion: the result has true then false as the last
    // two flags of AutTrombinoscope, and false for AutContactVS.
    a.AutProfesseurPersonnel = {true, false, false};
    // The current record has one flag more: the old third flag lands fourth, and the size 2048 is
    // carried as it is.
    a.AutCahierDeTexte = {true, false, true, 2048};
    const TypeAutorisationModeEnseignant r = a.Convert();
    TypeAutorisationFeuilleAppelCommun appel{};
    appel.SaisieAppelRepasAPreparer = appel.VerrouillageAppel = true;
    appel.SaisieNbJoursAvant = 5;
    EXPECT_EQ(r.AutFeuilleAppel, appel);
    EXPECT_EQ(r.AutAbsence.NbCyclesApres, 2u);
    EXPECT_TRUE(r.AutSanction.AccesPublipostage);
    EXPECT_EQ(r.AutCahierDeTexte, (TypeAutorisationCahierDeTexte{true, false, false, true, 2048}));
    EXPECT_EQ(r.AutTrombinoscope, (TypeAutorisationTrombinoscope{true, false, false, true, false}));
    // Unlike the conversion from before 26, which grants this right, this one leaves it false for
    // the old record above.
    EXPECT_FALSE(r.AutContactVS);
    // AccesTAVMateriel, PublierListeDiffusion and AutAlerte come out true although the old record
    // sets none of them.
    EXPECT_TRUE(r.AccesTAVPersonnels && r.AccesTAVMateriel && r.PublierListeDiffusion &&
                r.AutAlerte);

    TypeAutorisationModeEnseignantAvant2017 b{};
    // The photo-board flags already have their current form in this layout, so the result is
    // compared with the input itself.
    b.AutTrombinoscope = {true, true, true, false, false};
    b.AutContactVS = true;
    b.AccesTAVMateriel = true;
    // This single right yields both flags of the current AutIntendance. When it is false the
    // result is an empty record, as the sub-record test below checks.
    b.AutIntendance.AutoriserADemanderDesTravaux = true;
    // One right to enter evaluations becomes two, for the subject grids and for the domain grids;
    // both have to follow it.
    b.AutCompetence.SaisirEvaluations = true;
    b.AutCompetence.AccesAncienSocle = true;
    b.AutGestionSemaine.AccesAbsenceProfs = true;
    const TypeAutorisationModeEnseignant s = b.Convert();
    EXPECT_EQ(s.AutTrombinoscope, b.AutTrombinoscope);
    EXPECT_TRUE(s.AutContactVS && s.AccesTAVMateriel && s.AutAlerte &&
                s.AutGestionSemaine.AccesAbsenceProfs);
    EXPECT_EQ(s.AutIntendance, (TypeAutorisationIntendance{true, true}));
    EXPECT_TRUE(s.AutCompetence.SaisirEvaluationsGrillesMatiere &&
                s.AutCompetence.SaisirEvaluationsGrillesDomaine &&
                s.AutCompetence.AccesAncienSocle);
    // With no starting record passed to Convert, a right the old layout does not store stays
    // withdrawn.
    EXPECT_FALSE(s.AccesATousLesEleves);
}

TEST(AutorisationAncienne, GestionSemaine) {
    struct Cas {
        const char *nom;
        bool modifier, ajouter, memo, deplacer;
        bool attendu;
    };
    // The four old rights on a teacher's own lessons are granted or refused as a block.
    // ModifierMesCours alone, or DeplacerMesCours alone, gives none of the four; holding all of
    // them gives all.
    const Cas cas[] = {
        {"modifier sans déplacer", true, false, false, false, false},
        {"déplacer seul", false, false, false, true, false},
        {"les quatre", true, true, true, true, true},
        {"aucun", false, false, false, false, false},
    };
    for (const Cas &c : cas) {
        TypeAutorisationGestionSemaineAvant26 a{};
        a.ModifierMesCours = c.modifier;
        a.AjouterProfMesCours = c.ajouter;
        a.ModifierMemoMesCours = c.memo;
        a.DeplacerMesCours = c.deplacer;
        const TypeAutorisationGestionSemaine r = a.Convert();
        // The four results are checked against the same expected value, so a conversion that
        // simply copied the single true flag of the first row would fail.
        for (const bool v : {r.ModifierMesCours, r.AjouterProfMesCours, r.ModifierMemoMesCours,
                             r.DeplacerMesCours})
            EXPECT_EQ(v, c.attendu) << c.nom;
    }

    TypeAutorisationGestionSemaineAvant26 a{};
    // Of the room rights, ModifierSalleMesCours has its equipment counterpart in the result, but
    // searching and booking rooms does not bring searching and booking equipment in this layout.
    a.RechercherUneSalle = a.ReserverUneSalle = a.ModifierSalleMesCours = true;
    a.NbCyclesApresModif = 4;
    const TypeAutorisationGestionSemaine r = a.Convert();
    EXPECT_TRUE(r.RechercherCreneauLibre && r.ConsultationNonLimiteeAuxCycles &&
                r.ModifierMaterielMesCours && r.RechercherUneSalle);
    EXPECT_FALSE(r.RechercherUnMateriel || r.ReserverUnMateriel || r.AccesAbsenceProfs ||
                 r.ModifierMatiereMesCours);
    EXPECT_EQ(r.NbCyclesApresModif, 4u);
    // The old record sets no consultation limits here; the conversion supplies 62 cycles back and
    // 1 ahead, while the modification limit of 4 above is the old value.
    EXPECT_EQ(r.NbCyclesAvantConsult, 62u);
    EXPECT_EQ(r.NbCyclesApresConsult, 1u);

    // Before 27 the equipment follows the rooms, the teachers' absences are kept and the
    // consultation limits are reset.
    TypeAutorisationGestionSemaineAvant27 b{};
    b.RechercherUneSalle = b.ReserverUneSalle = b.AccesAbsenceProfs = true;
    // Neither 3 nor 9 equals the values the conversion sets, 62 and 1, so limits carried over by
    // mistake would be noticed.
    b.NbCyclesAvantConsult = 3;
    b.NbCyclesApresConsult = 9;
    const TypeAutorisationGestionSemaine s = b.Convert();
    EXPECT_TRUE(s.RechercherUnMateriel && s.ReserverUnMateriel && s.AccesAbsenceProfs &&
                s.ConsultationNonLimiteeAuxCycles && s.RechercherCreneauLibre);
    EXPECT_EQ(s.NbCyclesAvantConsult, 62u);
    EXPECT_EQ(s.NbCyclesApresConsult, 1u);
}

// Follows the skills rights through three layouts. The same old right can have different effects:
// SaisirCompetences is set in the first two records, yet only the second result has
// AccesAncienSocle.
TEST(AutorisationAncienne, Competences) {
    TypeAutorisationCompetenceAvant26 a{};
    a.CreerGrille = true;
    a.ValiderPalier = true;
    a.ValiderItems = true;
    a.SaisirCompetences = true;
    const TypeAutorisationCompetence r = a.Convert();
    // The single right to create grids covers both kinds of grid, but not the domain grids of the
    // common core, checked next.
    EXPECT_TRUE(r.CreerModifierGrillesMatiere && r.CreerModifierGrillesDomaine);
    EXPECT_FALSE(r.ModifierGrillesDomaineSocleCommun);
    EXPECT_TRUE(r.AccesRecapitulatif && r.ValiderPalier && r.ValiderItems && r.AccesReleves);
    EXPECT_FALSE(r.AccesAncienSocle || r.SaisieAncienScole || r.SaisirEvaluationsGrillesMatiere);

    TypeAutorisationCompetenceAvant27 b{};
    b.ModifierGrille = true;
    b.SaisirCompetences = true;
    const TypeAutorisationCompetence s = b.Convert();
    // Here ModifierGrille is the right held, and the common-core domain grids are included, unlike
    // in the conversion from before 26.
    EXPECT_TRUE(s.CreerModifierGrillesMatiere && s.ModifierGrillesDomaineSocleCommun &&
                s.AccesAncienSocle);
    EXPECT_FALSE(s.SaisieAncienScole || s.AccesRecapitulatif);

    TypeAutorisationCompetenceAvant2017 c{};
    c.SaisieAncienScole = true;
    // This layout stores the right itself, so it is carried; the two earlier conversions leave it
    // false.
    EXPECT_TRUE(c.Convert().SaisieAncienScole);
}

// The records are built by position, so these checks depend on the field order of both layouts: a
// field added or moved in either one shifts the meaning of the lists.
TEST(AutorisationAncienne, SousEnregistrements) {
    EXPECT_EQ((TypeAutorisationIncidentAvant26{true, true}.Convert()),
              (TypeAutorisationIncident{true, true, false}));
    // The four old flags keep their places and the fifth, new one starts as false.
    EXPECT_EQ((TypeAutorisationSanctionAvant26{true, false, true, true}.Convert()),
              (TypeAutorisationSanction{true, false, true, true, false}));
    // The size -1 has to come through unchanged: the conversion neither clamps it nor replaces it
    // with a default.
    EXPECT_EQ((TypeAutorisationCahierDeTexteAvant26{true, true, false, -1}.Convert()),
              (TypeAutorisationCahierDeTexte{true, true, false, false, -1}));
    // One of the old flags has no place in the current record: four values go in and three come
    // out.
    EXPECT_EQ((TypeAutorisationNetAvant27{true, false, true, true}.Convert()),
              (TypeAutorisationNet{true, false, true}));
    // Eight old flags become seven: one of the two adjacent true values in third and fourth place
    // is dropped, and the flags after them move up by one.
    EXPECT_EQ(
        (TypeAutorisationProfPrincipalAvant26{true, false, true, true, false, true, false, true}
             .Convert()),
        (TypeAutorisationProfPrincipal{true, false, true, false, true, false, true}));
    EXPECT_EQ((TypeAutorisationIntendanceAvant2017{false}.Convert()), TypeAutorisationIntendance{});

    TypeAutorisationFeuilleAppelCommunAvant27 appel{};
    appel.SaisieProgrammationPunition = appel.AutoriserSaisieAutresPermanences = true;
    const TypeAutorisationFeuilleAppelCommun f = appel.Convert();
    EXPECT_TRUE(f.SaisieProgrammationPunition && f.AutoriserSaisieAutresPermanences);
    // Rights that the old record did not hold must not appear beside the two that were carried.
    EXPECT_FALSE(f.SaisieEncouragement || f.AutoriserSaisieDuMotifDeRetard);

    TypeAutorisationVelmarAvant27 v{};
    v.SaisirB2i = true;
    v.AutProfPrincipal.ModifPhotoEleve = true;
    v.AutProfPrincipal.SaisieOrientation = true;
    const TypeAutorisationVelmar w = v.Convert();
    EXPECT_TRUE(w.SaisirB2i && w.AutProfPrincipal.SaisieOrientation);
}
