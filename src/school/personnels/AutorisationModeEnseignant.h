/*
 * Holds the teacher-mode rights as one current record built from sub-records, followed by three
 * generations of older layouts that convert into it. The older mode record is the entry point: its
 * Convert carries the parts whose type did not change and calls Convert on the sub-records whose
 * type did. Every generation goes straight to the current record, so a change to a current member
 * has to be thought through in three conversions. The members have no initializers; clear a record
 * with braces before filling it, as the ADepart defaults do.
 */
#pragma once

// What a teacher may do in the teacher mode of the client program, or through the web space:
// one record of 64 rights, most of them grouped in sub-records. Fields in stored order.

#include "school/personnels/AutorisationProfesseurPersonnel.h"

#include <cstdint>

// School-life files.
struct TypeAutorisationDossier {
    // The three older mode records embed this same type, so the five rights pass to the current
    // record as one member, without a Convert of their own.
    bool AccesDossierDirIzirorar;
    bool CreerDossierDirIzirorar;
    bool ModifierDossierDirIzirorar;
    bool CreerMotifDossierDirIzirorar;
    bool SaisiePublicationDossierDirIzirorar;
    // The defaulted comparison goes member by member, so a member added above takes part in it
    // without further change.
    bool operator==(const TypeAutorisationDossier &) const = default;
};
// Names the members in declaration order. A member added to the struct needs its entry at the same
// place here, or the description no longer matches the struct.
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationDossier, TAV_CHAMP(AccesDossierDirIzirorar),
                             TAV_CHAMP(CreerDossierDirIzirorar),
                             TAV_CHAMP(ModifierDossierDirIzirorar),
                             TAV_CHAMP(CreerMotifDossierDirIzirorar),
                             TAV_CHAMP(SaisiePublicationDossierDirIzirorar))

// Absences; the counts are cycles around the current one.
struct TypeAutorisationAbsenceEnseignant {
    // The layouts before 27 and before 2017 embed this type as it is; the one before 26 mixes
    // these nine members with roll-call members and has to be split.
    bool AccederToutesAbsences;
    bool AccederAbsencesCycleEnCours;
    // Unsigned, like the next count: subtracting it from a smaller unsigned cycle number wraps to
    // a huge value instead of going below zero.
    uint32_t NbCyclesAvant;
    uint32_t NbCyclesApres;
    bool AccederStatistiqueParClasse;
    bool SaisieAbsenceOuverte;
    bool SaisieAbsenceDemiPension;
    bool AccederDispense;
    bool SaisieDispense;
    // Two flags precede the first 32-bit count, so the usual alignment leaves two padding bytes
    // between them. Comparing members skips the padding, where a byte comparison could find equal
    // rights different.
    bool operator==(const TypeAutorisationAbsenceEnseignant &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationAbsenceEnseignant, TAV_CHAMP(AccederToutesAbsences),
                             TAV_CHAMP(AccederAbsencesCycleEnCours), TAV_CHAMP(NbCyclesAvant),
                             TAV_CHAMP(NbCyclesApres), TAV_CHAMP(AccederStatistiqueParClasse),
                             TAV_CHAMP(SaisieAbsenceOuverte), TAV_CHAMP(SaisieAbsenceDemiPension),
                             TAV_CHAMP(AccederDispense), TAV_CHAMP(SaisieDispense))

// Incidents.
struct TypeAutorisationIncident {
    bool AccesIncidents;
    bool SaisieIncidents;
    // Missing from the layout before 26, whose conversion leaves here the value of ADepart: false
    // unless the caller passes a record.
    bool PublierIncidents;
    bool operator==(const TypeAutorisationIncident &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationIncident, TAV_CHAMP(AccesIncidents),
                             TAV_CHAMP(SaisieIncidents), TAV_CHAMP(PublierIncidents))

// Punishments.
struct TypeAutorisationPunition {
    // The older mode records embed this type itself, not a copy of it. Adding or moving a member
    // would therefore also change the described layout of the three old records; a frozen Avant
    // type has to be made first.
    bool AccesPunitions;
    bool SaisiePunitions;
    bool CreerMotif;
    bool AccesStatsPunitions;
    bool AccesPublipostage;
    bool PublierPunitions;
    bool operator==(const TypeAutorisationPunition &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationPunition, TAV_CHAMP(AccesPunitions),
                             TAV_CHAMP(SaisiePunitions), TAV_CHAMP(CreerMotif),
                             TAV_CHAMP(AccesStatsPunitions), TAV_CHAMP(AccesPublipostage),
                             TAV_CHAMP(PublierPunitions))

// Sanctions.
struct TypeAutorisationSanction {
    bool AccesSanctions;
    bool SaisieSanctions;
    bool AccesStatsSanctions;
    bool PublierSanctions;
    // Added at the end after the layout before 26, so converting from there leaves the value of
    // ADepart. TypeAutorisationPunition has a member of the same name, but placed before its
    // publication right.
    bool AccesPublipostage;
    bool operator==(const TypeAutorisationSanction &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationSanction, TAV_CHAMP(AccesSanctions),
                             TAV_CHAMP(SaisieSanctions), TAV_CHAMP(AccesStatsSanctions),
                             TAV_CHAMP(PublierSanctions), TAV_CHAMP(AccesPublipostage))

// The class logbook.
struct TypeAutorisationCahierDeTexte {
    bool SaisieCahierDeTexte;
    bool ToutConsulter;
    // Neither older logbook layout has this member, so a converted record takes it from ADepart.
    // It sits in the middle, which shifts JoindreDocument from third to fourth place; old data
    // cannot be read through this struct directly.
    bool CreerCategoriesCDT;
    bool JoindreDocument;
    // The one member here that is not a flag. The conversions carry it as stored, without checking
    // its range, and it is signed, so code using it cannot assume a positive value.
    int32_t TailleMaxDocJoint;
    bool operator==(const TypeAutorisationCahierDeTexte &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCahierDeTexte, TAV_CHAMP(SaisieCahierDeTexte),
                             TAV_CHAMP(ToutConsulter), TAV_CHAMP(CreerCategoriesCDT),
                             TAV_CHAMP(JoindreDocument), TAV_CHAMP(TailleMaxDocJoint))

// The head teacher of a class.
struct TypeAutorisationProfPrincipal {
    // These seven members are the older head-teacher layouts minus ModifPhotoEleve, which now
    // belongs to AutTrombinoscope in the mode record.
    bool SaisieAppGenerale;
    bool ModifAppAutresProfs;
    bool ImpressionBulletin;
    bool SaisieOrientation;
    bool ModifierMaquetteReleve;
    bool AccesModeConseilDeClasse;
    bool ModifDevoirsAutresProfs;
    bool operator==(const TypeAutorisationProfPrincipal &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationProfPrincipal, TAV_CHAMP(SaisieAppGenerale),
                             TAV_CHAMP(ModifAppAutresProfs), TAV_CHAMP(ImpressionBulletin),
                             TAV_CHAMP(SaisieOrientation), TAV_CHAMP(ModifierMaquetteReleve),
                             TAV_CHAMP(AccesModeConseilDeClasse),
                             TAV_CHAMP(ModifDevoirsAutresProfs))

// The web space.
struct TypeAutorisationNet {
    // The three members kept from the older web layouts; their fourth,
    // SaisirUniquementSurMesClasses, has no place here and is lost on conversion.
    bool AccesLoginEleve;
    bool AccesActualites;
    bool SaisirActualites;
    bool operator==(const TypeAutorisationNet &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationNet, TAV_CHAMP(AccesLoginEleve),
                             TAV_CHAMP(AccesActualites), TAV_CHAMP(SaisirActualites))

// Internships.
struct TypeAutorisationStage {
    // Twenty flags shared unchanged by the three older mode records. Consultation and entry each
    // have their own pair of Limiter flags, so the two pairs can differ in one record.
    bool ConsulterStage;
    bool LimiterConsultEleves;
    bool LimiterConsultClasse;
    bool SaisieStage;
    bool LimiterSaisieEleves;
    bool LimiterSaisieClasse;
    bool AccesOffreDeStage;
    bool SaisieOffreDeStage;
    bool AccesSession;
    bool SaisieSession;
    bool AccesEntreprise;
    bool SaisieEntreprise;
    bool AccesMaitreDeStage;
    bool SaisieMaitreDeStage;
    bool SaisieSuivi;
    bool PublipostageConvention;
    bool ModifierConvention;
    bool PublipostageAbsence;
    bool PubliposterOrdreDeMission;
    bool SaisieAppreciations;
    bool operator==(const TypeAutorisationStage &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationStage, TAV_CHAMP(ConsulterStage),
                             TAV_CHAMP(LimiterConsultEleves), TAV_CHAMP(LimiterConsultClasse),
                             TAV_CHAMP(SaisieStage), TAV_CHAMP(LimiterSaisieEleves),
                             TAV_CHAMP(LimiterSaisieClasse), TAV_CHAMP(AccesOffreDeStage),
                             TAV_CHAMP(SaisieOffreDeStage), TAV_CHAMP(AccesSession),
                             TAV_CHAMP(SaisieSession), TAV_CHAMP(AccesEntreprise),
                             TAV_CHAMP(SaisieEntreprise), TAV_CHAMP(AccesMaitreDeStage),
                             TAV_CHAMP(SaisieMaitreDeStage), TAV_CHAMP(SaisieSuivi),
                             TAV_CHAMP(PublipostageConvention), TAV_CHAMP(ModifierConvention),
                             TAV_CHAMP(PublipostageAbsence), TAV_CHAMP(PubliposterOrdreDeMission),
                             TAV_CHAMP(SaisieAppreciations))

// Skills (SaisieAncienScole is the stored spelling).
struct TypeAutorisationCompetence {
    // Set together with the next member from the old CreerGrille or ModifierGrille. The current
    // record no longer tells creation from modification, so the old pair cannot be recovered from
    // it.
    bool CreerModifierGrillesMatiere;
    bool CreerModifierGrillesDomaine;
    // Follows the old ModifierGrille alone: a teacher who could create grids but not modify them
    // gets the two rights above and not this one.
    bool ModifierGrillesDomaineSocleCommun;
    // This right and the next both copy the old SaisirEvaluations, so a converted record holds the
    // same value in the two; they can differ only once edited.
    bool SaisirEvaluationsGrillesMatiere;
    bool SaisirEvaluationsGrillesDomaine;
    // Carried by name, and also the source of AccesReleves when an old record is converted.
    bool ValiderItems;
    bool ValiderCompetences;
    // After a conversion this is true whenever ValiderPalier is true. Nothing in the struct
    // enforces that link, so later edits can separate them.
    bool AccesRecapitulatif;
    bool ValiderPalier;
    bool AccesBulletinCompetence;
    // Each generation fills this differently: before 26 it stays as ADepart has it, before 27 it
    // copies SaisirCompetences, before 2017 it is carried by name.
    bool AccesAncienSocle;
    // The spelling has to stay the same as in the layout before 2017, because the right is carried
    // by matching names; correcting it on one side alone would silently leave the value of
    // ADepart.
    bool SaisieAncienScole;
    // No older layout stores this right. Converted records take it from ValiderItems, replacing
    // any value from ADepart.
    bool AccesReleves;
    bool operator==(const TypeAutorisationCompetence &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetence, TAV_CHAMP(CreerModifierGrillesMatiere),
                             TAV_CHAMP(CreerModifierGrillesDomaine),
                             TAV_CHAMP(ModifierGrillesDomaineSocleCommun),
                             TAV_CHAMP(SaisirEvaluationsGrillesMatiere),
                             TAV_CHAMP(SaisirEvaluationsGrillesDomaine), TAV_CHAMP(ValiderItems),
                             TAV_CHAMP(ValiderCompetences), TAV_CHAMP(AccesRecapitulatif),
                             TAV_CHAMP(ValiderPalier), TAV_CHAMP(AccesBulletinCompetence),
                             TAV_CHAMP(AccesAncienSocle), TAV_CHAMP(SaisieAncienScole),
                             TAV_CHAMP(AccesReleves))

// Parent-teacher meetings.
struct TypeAutorisationRencontre {
    // The eight members have the same type in the three older mode records and are carried as a
    // block.
    bool AccesMesRencontres;
    bool SaisieDesiderataProfMesRencontres;
    bool SaisieDureeProfMesRencontres;
    bool SaisieIProfMesRencontres;
    bool SaisieDRespMesRencontres;
    bool SaisieIRespMesRencontres;
    bool ConsulterAutresRencontres;
    bool ConsulterMonPlanningRencontres;
    bool operator==(const TypeAutorisationRencontre &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationRencontre, TAV_CHAMP(AccesMesRencontres),
                             TAV_CHAMP(SaisieDesiderataProfMesRencontres),
                             TAV_CHAMP(SaisieDureeProfMesRencontres),
                             TAV_CHAMP(SaisieIProfMesRencontres),
                             TAV_CHAMP(SaisieDRespMesRencontres),
                             TAV_CHAMP(SaisieIRespMesRencontres),
                             TAV_CHAMP(ConsulterAutresRencontres),
                             TAV_CHAMP(ConsulterMonPlanningRencontres))

// The week of the own timetable; the counts are cycles.
struct TypeAutorisationGestionSemaine {
    // The older week layouts are subsets of this one: 13 members before 26 and 17 before 27,
    // against 21 here. The layout before 2017 already embeds this type.
    bool RechercherUneSalle;
    bool ReserverUneSalle;
    // Equipment rights, this one and the next, do not exist in the two older week layouts. From
    // before 27 they copy the room rights; from before 26 they keep the values of ADepart.
    bool RechercherUnMateriel;
    bool ReserverUnMateriel;
    // The two older week layouts store this right, yet their conversions set it to true whatever
    // was stored.
    bool RechercherCreneauLibre;
    bool ReserverCreneau;
    // One of four rights that conversion treats as a block, with AjouterProfMesCours,
    // ModifierMemoMesCours and DeplacerMesCours. If the old values differ, the four become false,
    // so a converted teacher may lose a right but does not gain one.
    bool ModifierMesCours;
    bool AjouterProfMesCours;
    // Stays outside the block of four, so it keeps its old value even when ModifierMesCours is
    // reset. It also supplies ModifierMaterielMesCours on conversion.
    bool ModifierSalleMesCours;
    bool ModifierMemoMesCours;
    bool ModifierMemoPPEquipePedagogique;
    bool DeplacerMesCours;
    bool TelechargerTAVIcal;
    // Unlike the consultation limits below, the modification limit is carried as stored by every
    // conversion, together with NbCyclesApresModif.
    bool ModificationNonLimiteeAuxCycles;
    // Fourteen flags come before this count, so with the usual alignment it starts at byte 16,
    // after two bytes of padding.
    uint32_t NbCyclesApresModif;
    // Carried from the layout before 27; the one before 26 does not have it, so the value of
    // ADepart remains.
    bool AccesAbsenceProfs;
    // Converting from the layouts before 26 or 27 sets this to true, so the two counts after it
    // are then stored beside a flag that already lifts the limit.
    bool ConsultationNonLimiteeAuxCycles;
    // Conversions from before 26 and before 27 put 62 here and 1 in NbCyclesApresConsult. A record
    // from before 2017 keeps its own two counts.
    uint32_t NbCyclesAvantConsult;
    uint32_t NbCyclesApresConsult;
    // Equals ModifierSalleMesCours after a conversion from before 26 or 27; from then on the two
    // are independent.
    bool ModifierMaterielMesCours;
    // Absent from the two older week layouts and not set by their conversions, so it comes from
    // ADepart, false by default.
    bool ModifierMatiereMesCours;
    bool operator==(const TypeAutorisationGestionSemaine &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationGestionSemaine, TAV_CHAMP(RechercherUneSalle), TAV_CHAMP(ReserverUneSalle),
    TAV_CHAMP(RechercherUnMateriel), TAV_CHAMP(ReserverUnMateriel),
    TAV_CHAMP(RechercherCreneauLibre), TAV_CHAMP(ReserverCreneau), TAV_CHAMP(ModifierMesCours),
    TAV_CHAMP(AjouterProfMesCours), TAV_CHAMP(ModifierSalleMesCours),
    TAV_CHAMP(ModifierMemoMesCours), TAV_CHAMP(ModifierMemoPPEquipePedagogique),
    TAV_CHAMP(DeplacerMesCours), TAV_CHAMP(TelechargerTAVIcal),
    TAV_CHAMP(ModificationNonLimiteeAuxCycles), TAV_CHAMP(NbCyclesApresModif),
    TAV_CHAMP(AccesAbsenceProfs), TAV_CHAMP(ConsultationNonLimiteeAuxCycles),
    TAV_CHAMP(NbCyclesAvantConsult), TAV_CHAMP(NbCyclesApresConsult),
    TAV_CHAMP(ModifierMaterielMesCours), TAV_CHAMP(ModifierMatiereMesCours))

// Upkeep requests (the staff profiles have a record of their own).
struct TypeAutorisationIntendance {
    // Older records have just the right to request work. Conversion from before 2017 copies it
    // into both members, and the two earlier generations, which store no upkeep rights, take both
    // from ADepart.
    bool AutoriserAVoirLesTravauxAFaire;
    bool AutoriserADemanderDesTravaux;
    bool operator==(const TypeAutorisationIntendance &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationIntendance, TAV_CHAMP(AutoriserAVoirLesTravauxAFaire),
                             TAV_CHAMP(AutoriserADemanderDesTravaux))

// One way of connecting; Droit1NonUtilise is read by nothing and stays false.
struct TypeAutorisationModeEnseignant {
    // Plain flags whose names also exist in an older mode record are carried by name. Renaming one
    // here without handling it in the three conversions would make the old value disappear without
    // any error.
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    TypeAutorisationDossier AutDossierDirIzirorar;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    // The older layouts before 26 and 27 store two further event flags next to this one; they have
    // no member here, and this right is carried without regard to them.
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    // Has its current type since the layout before 27. From before 26, one old sub-record fills
    // both this member and the next.
    TypeAutorisationAbsenceEnseignant AutAbsence;
    TypeAutorisationFeuilleAppelCommun AutFeuilleAppel;
    TypeAutorisationPunition AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationIncident AutIncident;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    // No longer holds the right to change pupils' photos; look for it in AutTrombinoscope.
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportVelmar;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesFicheResponsables;
    // The sub-record that changes most: each of the three older generations has its own type for
    // it, and the grid rights are computed in each case.
    TypeAutorisationCompetence AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    bool AccesIdentifiantConnexion;
    bool AccesPageAccueil;
    bool AccesVacances;
    bool GestionGAEVAutorisee;
    bool GestionNonGAEVAutorisee;
    bool ActivationIManuelDivera;
    bool AccesFicheEleve;
    TypeAutorisationRencontre AutRencontres;
    // Converted from the two earlier generations with fixed and derived values, so it is not a
    // faithful copy of the old week rights. From before 2017 it is carried unchanged.
    TypeAutorisationGestionSemaine AutGestionSemaine;
    bool AccesTAVMesEleves;
    bool AccesTAVClasses;
    bool AccesTAVMonEquipe;
    bool AccesTAVProfs;
    // Besides its own use, it gives AccesTAVMateriel its value when a record from before 27 is
    // converted.
    bool AccesTAVSalle;
    bool SaisieDesMemosEleves;
    // Present in the three older mode records under the same name, so a stored value is carried
    // along. Removing it would change the stored order of the members that follow.
    bool Droit1NonUtilise;
    bool DeposerDocumentCasierNumerique;
    // Stored from the layout before 27 onwards; a record from before 26 gets the value of ADepart.
    bool AccesTAVPersonnels;
    // Gathers photo and board rights that the layouts before 26 and 27 spread over the mode record
    // and its sub-records. Converting those builds it afresh, without the value of ADepart; from
    // before 2017 it is carried whole.
    TypeAutorisationTrombinoscope AutTrombinoscope;
    // Source by generation: true from before 26, AutProfesseurPersonnel.AutContactVS from before
    // 27, the stored value from before 2017.
    bool AutContactVS;
    // Granted when converting from before 26 or 27, where nothing was stored; a false stored
    // before 2017 stays false.
    bool PublierListeDiffusion;
    // From before 26 this keeps the value of ADepart even when AccesTAVSalle is true, whereas from
    // before 27 it copies AccesTAVSalle.
    bool AccesTAVMateriel;
    // First stored in the layout before 2017. For the two earlier generations it remains as
    // ADepart has it, and so does SaisieCommunicationToutesClasses.
    bool ModifierParcours;
    TypeAutorisationIntendance AutIntendance;
    bool SaisieCommunicationToutesClasses;
    // None of the three older layouts holds this right and no conversion sets it, so ADepart
    // decides: an old teacher gets it only if the caller's starting record grants it.
    bool AccesATousLesEleves;
    // Set to true by the three mode conversions, after ADepart has been applied, so a caller
    // cannot withhold it through the starting record.
    bool AutAlerte;
    // Compares nested records through their own operators, so every sub-record type used above has
    // to offer an equality comparison.
    bool operator==(const TypeAutorisationModeEnseignant &) const = default;
};
// The 64 entries name sub-records as single members; their inner members are described by the
// lists of their own types.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationModeEnseignant, TAV_CHAMP(SaisieNotes), TAV_CHAMP(CreationSousService),
    TAV_CHAMP(AccesServiceAutreProfs), TAV_CHAMP(MasquerAppreciation), TAV_CHAMP(AccesOrientation),
    TAV_CHAMP(AccesDossierEleve), TAV_CHAMP(AccesStage), TAV_CHAMP(AccesFicheInfirmerie),
    TAV_CHAMP(AutDossierDirIzirorar), TAV_CHAMP(AccesHistorique), TAV_CHAMP(AccesToutBulletin),
    TAV_CHAMP(AccesAgenda), TAV_CHAMP(SaisieAgenda), TAV_CHAMP(ModifToutEvenement),
    TAV_CHAMP(AccesMenu), TAV_CHAMP(AccesAssistantSaisie), TAV_CHAMP(AccesCorrecteurOrthographique),
    TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel), TAV_CHAMP(AutPunition),
    TAV_CHAMP(AutSanction), TAV_CHAMP(AutIncident), TAV_CHAMP(AutCahierDeTexte),
    TAV_CHAMP(AutProfPrincipal), TAV_CHAMP(ImportVelmar),
    TAV_CHAMP(AutoriserEnvoieMailEtablissement), TAV_CHAMP(AutoriserTelechargementClient),
    TAV_CHAMP(AutNet), TAV_CHAMP(AccesNotesEtDevoirs), TAV_CHAMP(ModifierFicheService),
    TAV_CHAMP(ModifCoefGeneral), TAV_CHAMP(AccesFicheResponsables), TAV_CHAMP(AutCompetence),
    TAV_CHAMP(AutStage), TAV_CHAMP(AccesExportICAL), TAV_CHAMP(ModifierFicheProf),
    TAV_CHAMP(AccesSimulation), TAV_CHAMP(AccesIdentifiantConnexion), TAV_CHAMP(AccesPageAccueil),
    TAV_CHAMP(AccesVacances), TAV_CHAMP(GestionGAEVAutorisee), TAV_CHAMP(GestionNonGAEVAutorisee),
    TAV_CHAMP(ActivationIManuelDivera), TAV_CHAMP(AccesFicheEleve), TAV_CHAMP(AutRencontres),
    TAV_CHAMP(AutGestionSemaine), TAV_CHAMP(AccesTAVMesEleves), TAV_CHAMP(AccesTAVClasses),
    TAV_CHAMP(AccesTAVMonEquipe), TAV_CHAMP(AccesTAVProfs), TAV_CHAMP(AccesTAVSalle),
    TAV_CHAMP(SaisieDesMemosEleves), TAV_CHAMP(Droit1NonUtilise),
    TAV_CHAMP(DeposerDocumentCasierNumerique), TAV_CHAMP(AccesTAVPersonnels),
    TAV_CHAMP(AutTrombinoscope), TAV_CHAMP(AutContactVS), TAV_CHAMP(PublierListeDiffusion),
    TAV_CHAMP(AccesTAVMateriel), TAV_CHAMP(ModifierParcours), TAV_CHAMP(AutIntendance),
    TAV_CHAMP(SaisieCommunicationToutesClasses), TAV_CHAMP(AccesATousLesEleves),
    TAV_CHAMP(AutAlerte))

// --- The layouts older bases store, named after the version that replaced them. Each
// Convert gives the current record, starting from ADepart (cleared when not given), and
// never fails. ---

struct TypeAutorisationAbsenceEnseignantAvant26 {
    // The first nine members are those of TypeAutorisationAbsenceEnseignant, with the same names
    // and types, and Convert carries exactly these.
    bool AccederToutesAbsences;
    bool AccederAbsencesCycleEnCours;
    uint32_t NbCyclesAvant;
    uint32_t NbCyclesApres;
    bool AccederStatistiqueParClasse;
    bool SaisieAbsenceOuverte;
    bool SaisieAbsenceDemiPension;
    bool AccederDispense;
    bool SaisieDispense;
    // From here to the end, seventeen members have no place in the current absence record. They
    // can reach the current rights through Convert2FeuilleAppel alone, and only where the
    // roll-call record has a member of the same name and type.
    bool AfficherSaisieAppelEtVS;
    bool AccederAuxEvenementsAutresCours;
    bool SaisieObservation;
    bool SaisieObservationAuxParents;
    bool AccesDefautCDC;
    bool SaisieDefautCDC;
    bool SaisieAppelAbsence;
    bool SaisieAppelRetard;
    bool SaisieAppelDispense;
    bool AfficherSaisieAncienAppel;
    bool LimiterSaisieSurSesCours;
    bool SaisieSimplifieeAncienAppel;
    bool SaisieExclusion;
    bool SaisieAutrePunition;
    bool SaisiePassageInfirmerie;
    // A 32-bit count among flags: a target member of the same name but another type would not
    // receive it, since carrying needs both to match.
    uint32_t SaisieNbJoursAvant;
    bool ReglerAbsenceAdministrativement;
    // Returns a new record and leaves this one untouched. The default ADepart is a temporary that
    // lives until the call's full expression ends, which is long enough because the result is a
    // value.
    TypeAutorisationAbsenceEnseignant
    Convert(const TypeAutorisationAbsenceEnseignant &ADepart = {}) const;
    // Independent of Convert: each reads the stored members, so the two can be called in either
    // order, and calling just one loses the other half of the rights.
    TypeAutorisationFeuilleAppelCommun
    Convert2FeuilleAppel(const TypeAutorisationFeuilleAppelCommun &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationAbsenceEnseignantAvant26, TAV_CHAMP(AccederToutesAbsences),
    TAV_CHAMP(AccederAbsencesCycleEnCours), TAV_CHAMP(NbCyclesAvant), TAV_CHAMP(NbCyclesApres),
    TAV_CHAMP(AccederStatistiqueParClasse), TAV_CHAMP(SaisieAbsenceOuverte),
    TAV_CHAMP(SaisieAbsenceDemiPension), TAV_CHAMP(AccederDispense), TAV_CHAMP(SaisieDispense),
    TAV_CHAMP(AfficherSaisieAppelEtVS), TAV_CHAMP(AccederAuxEvenementsAutresCours),
    TAV_CHAMP(SaisieObservation), TAV_CHAMP(SaisieObservationAuxParents), TAV_CHAMP(AccesDefautCDC),
    TAV_CHAMP(SaisieDefautCDC), TAV_CHAMP(SaisieAppelAbsence), TAV_CHAMP(SaisieAppelRetard),
    TAV_CHAMP(SaisieAppelDispense), TAV_CHAMP(AfficherSaisieAncienAppel),
    TAV_CHAMP(LimiterSaisieSurSesCours), TAV_CHAMP(SaisieSimplifieeAncienAppel),
    TAV_CHAMP(SaisieExclusion), TAV_CHAMP(SaisieAutrePunition), TAV_CHAMP(SaisiePassageInfirmerie),
    TAV_CHAMP(SaisieNbJoursAvant), TAV_CHAMP(ReglerAbsenceAdministrativement))

struct TypeAutorisationSanctionAvant26 {
    // The current sanction record with one member fewer, AccesPublipostage. The four others keep
    // their order and are carried by name.
    bool AccesSanctions;
    bool SaisieSanctions;
    bool AccesStatsSanctions;
    bool PublierSanctions;
    TypeAutorisationSanction Convert(const TypeAutorisationSanction &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationSanctionAvant26, TAV_CHAMP(AccesSanctions),
                             TAV_CHAMP(SaisieSanctions), TAV_CHAMP(AccesStatsSanctions),
                             TAV_CHAMP(PublierSanctions))

struct TypeAutorisationIncidentAvant26 {
    // Two of the current three members; publication of incidents has no stored value in this
    // generation.
    bool AccesIncidents;
    bool SaisieIncidents;
    TypeAutorisationIncident Convert(const TypeAutorisationIncident &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationIncidentAvant26, TAV_CHAMP(AccesIncidents),
                             TAV_CHAMP(SaisieIncidents))

struct TypeAutorisationCahierDeTexteAvant26 {
    // Compared with the current logbook record, CreerCategoriesCDT is missing between
    // ToutConsulter and JoindreDocument.
    bool SaisieCahierDeTexte;
    bool ToutConsulter;
    bool JoindreDocument;
    int32_t TailleMaxDocJoint;
    TypeAutorisationCahierDeTexte Convert(const TypeAutorisationCahierDeTexte &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCahierDeTexteAvant26, TAV_CHAMP(SaisieCahierDeTexte),
                             TAV_CHAMP(ToutConsulter), TAV_CHAMP(JoindreDocument),
                             TAV_CHAMP(TailleMaxDocJoint))

struct TypeAutorisationProfPrincipalAvant26 {
    bool SaisieAppGenerale;
    bool ModifAppAutresProfs;
    // Convert has no target for this member. The conversion of the mode record reads it directly,
    // so calling this sub-record's Convert alone drops the right.
    bool ModifPhotoEleve;
    bool ImpressionBulletin;
    bool SaisieOrientation;
    bool ModifierMaquetteReleve;
    bool AccesModeConseilDeClasse;
    bool ModifDevoirsAutresProfs;
    // Needs the mode record's conversion beside it to be complete; the other seven members are
    // carried here.
    TypeAutorisationProfPrincipal Convert(const TypeAutorisationProfPrincipal &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationProfPrincipalAvant26, TAV_CHAMP(SaisieAppGenerale),
                             TAV_CHAMP(ModifAppAutresProfs), TAV_CHAMP(ModifPhotoEleve),
                             TAV_CHAMP(ImpressionBulletin), TAV_CHAMP(SaisieOrientation),
                             TAV_CHAMP(ModifierMaquetteReleve), TAV_CHAMP(AccesModeConseilDeClasse),
                             TAV_CHAMP(ModifDevoirsAutresProfs))

struct TypeAutorisationNetAvant26 {
    bool AccesLoginEleve;
    bool AccesActualites;
    bool SaisirActualites;
    // A restriction with no equivalent in the current web record. A teacher with SaisirActualites
    // true keeps that right, and the limit to their own classes is not recorded any more.
    bool SaisirUniquementSurMesClasses;
    TypeAutorisationNet Convert(const TypeAutorisationNet &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationNetAvant26, TAV_CHAMP(AccesLoginEleve),
                             TAV_CHAMP(AccesActualites), TAV_CHAMP(SaisirActualites),
                             TAV_CHAMP(SaisirUniquementSurMesClasses))

struct TypeAutorisationCompetenceAvant26 {
    // Convert does not use this right for this generation; the layout before 27 has the same
    // member and turns it into AccesAncienSocle.
    bool SaisirCompetences;
    // This member and the seven that follow, up to SaisirPilierPerso, are stored but have no
    // counterpart in the current record, so their values end here.
    bool SaisirPilier1;
    bool SaisirNiveauA2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    bool SaisirPilierPerso;
    // Combined with ModifierGrille on conversion: false and true, true and false, or true and true
    // all give the two merged grid rights; false and false gives neither.
    bool CreerGrille;
    bool ModifierGrille;
    // One old right that becomes two, for subject grids and for domain grids, with the same value.
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesRecapitulatif;
    // Not carried, like AccesNonAttibue below: the current record has no member of that name.
    bool AccesBilanClasse;
    // Carried as itself and also added to AccesRecapitulatif, so the old right is counted twice on
    // purpose of access to the summary.
    bool ValiderPalier;
    bool AccesNonAttibue;
    bool AccesBulletinCompetence;
    // Leaves AccesAncienSocle and SaisieAncienScole as ADepart has them, because neither is stored
    // in this generation.
    TypeAutorisationCompetence Convert(const TypeAutorisationCompetence &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetenceAvant26, TAV_CHAMP(SaisirCompetences),
                             TAV_CHAMP(SaisirPilier1), TAV_CHAMP(SaisirNiveauA2),
                             TAV_CHAMP(SaisirPilier3), TAV_CHAMP(SaisirPilier4),
                             TAV_CHAMP(SaisirPilier5), TAV_CHAMP(SaisirPilier6),
                             TAV_CHAMP(SaisirPilier7), TAV_CHAMP(SaisirPilierPerso),
                             TAV_CHAMP(CreerGrille), TAV_CHAMP(ModifierGrille),
                             TAV_CHAMP(SaisirEvaluations), TAV_CHAMP(ValiderItems),
                             TAV_CHAMP(ValiderCompetences), TAV_CHAMP(AccesRecapitulatif),
                             TAV_CHAMP(AccesBilanClasse), TAV_CHAMP(ValiderPalier),
                             TAV_CHAMP(AccesNonAttibue), TAV_CHAMP(AccesBulletinCompetence))

struct TypeAutorisationGestionSemaineAvant26 {
    // Knows rooms but not equipment, and has no limits on consulting past or coming weeks; the
    // conversion supplies those limits as fixed values.
    bool RechercherUneSalle;
    bool ReserverUneSalle;
    bool RechercherCreneauLibre;
    bool ReserverCreneau;
    // If this differs from any of AjouterProfMesCours, ModifierMemoMesCours or DeplacerMesCours,
    // the converted record has the four at false. The stored record itself is not changed.
    bool ModifierMesCours;
    bool AjouterProfMesCours;
    bool ModifierSalleMesCours;
    bool ModifierMemoMesCours;
    bool ModifierMemoPPEquipePedagogique;
    bool DeplacerMesCours;
    bool TelechargerTAVIcal;
    bool ModificationNonLimiteeAuxCycles;
    uint32_t NbCyclesApresModif;
    // The result does not depend on ADepart for the consultation limits, which are fixed. It does
    // for the equipment search and booking rights, AccesAbsenceProfs and ModifierMatiereMesCours.
    TypeAutorisationGestionSemaine
    Convert(const TypeAutorisationGestionSemaine &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationGestionSemaineAvant26, TAV_CHAMP(RechercherUneSalle),
                             TAV_CHAMP(ReserverUneSalle), TAV_CHAMP(RechercherCreneauLibre),
                             TAV_CHAMP(ReserverCreneau), TAV_CHAMP(ModifierMesCours),
                             TAV_CHAMP(AjouterProfMesCours), TAV_CHAMP(ModifierSalleMesCours),
                             TAV_CHAMP(ModifierMemoMesCours),
                             TAV_CHAMP(ModifierMemoPPEquipePedagogique),
                             TAV_CHAMP(DeplacerMesCours), TAV_CHAMP(TelechargerTAVIcal),
                             TAV_CHAMP(ModificationNonLimiteeAuxCycles),
                             TAV_CHAMP(NbCyclesApresModif))

struct TypeAutorisationModeEnseignantAvant26 {
    // Of the 57 members here, those with an unchanged name and type go across in one call. The
    // nine sub-records with an Avant26 type, AccesPhotoEleve and AccesTrombinoProf need explicit
    // lines in Convert.
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    TypeAutorisationDossier AutDossierDirIzirorar;
    // Goes to AutTrombinoscope.AccesPhotoEleve; a namesake search in the current mode record would
    // not find it, because it now sits one level deeper.
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    // This flag and the next have no current counterpart, so what they stored about events is not
    // kept.
    bool UniquementMesEvenements;
    bool UniquementPublicDEvenements;
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    // Converted twice, into AutAbsence and into AutFeuilleAppel, each time with the matching part
    // of ADepart.
    TypeAutorisationAbsenceEnseignantAvant26 AutAbsence;
    TypeAutorisationPunition AutPunition;
    TypeAutorisationSanctionAvant26 AutSanction;
    TypeAutorisationIncidentAvant26 AutIncident;
    TypeAutorisationCahierDeTexteAvant26 AutCahierDeTexte;
    TypeAutorisationProfPrincipalAvant26 AutProfPrincipal;
    bool ImportVelmar;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNetAvant26 AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    // Becomes AutTrombinoscope.AccesTrombinoscopeProfesseur. The staff board has no stored right
    // in this generation and is left as the rebuilt board record has it.
    bool AccesTrombinoProf;
    bool AccesFicheResponsables;
    TypeAutorisationCompetenceAvant26 AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    bool AccesIdentifiantConnexion;
    bool AccesPageAccueil;
    bool AccesVacances;
    bool GestionGAEVAutorisee;
    bool GestionNonGAEVAutorisee;
    bool ActivationIManuelDivera;
    bool AccesFicheEleve;
    TypeAutorisationRencontre AutRencontres;
    TypeAutorisationGestionSemaineAvant26 AutGestionSemaine;
    bool AccesTAVMesEleves;
    bool AccesTAVClasses;
    bool AccesTAVMonEquipe;
    bool AccesTAVProfs;
    bool AccesTAVSalle;
    bool SaisieDesMemosEleves;
    bool Droit1NonUtilise;
    // The last stored member; AccesTAVPersonnels and those after it in the current record came
    // later, so they are fixed by the conversion or taken from ADepart.
    bool DeposerDocumentCasierNumerique;
    // Pass a starting record when the rights unknown to this generation should not default to
    // false. AutContactVS, PublierListeDiffusion and AutAlerte are true in either case.
    TypeAutorisationModeEnseignant
    Convert(const TypeAutorisationModeEnseignant &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationModeEnseignantAvant26, TAV_CHAMP(SaisieNotes), TAV_CHAMP(CreationSousService),
    TAV_CHAMP(AccesServiceAutreProfs), TAV_CHAMP(MasquerAppreciation), TAV_CHAMP(AccesOrientation),
    TAV_CHAMP(AccesDossierEleve), TAV_CHAMP(AccesStage), TAV_CHAMP(AccesFicheInfirmerie),
    TAV_CHAMP(AutDossierDirIzirorar), TAV_CHAMP(AccesPhotoEleve), TAV_CHAMP(AccesHistorique),
    TAV_CHAMP(AccesToutBulletin), TAV_CHAMP(AccesAgenda), TAV_CHAMP(SaisieAgenda),
    TAV_CHAMP(UniquementMesEvenements), TAV_CHAMP(UniquementPublicDEvenements),
    TAV_CHAMP(ModifToutEvenement), TAV_CHAMP(AccesMenu), TAV_CHAMP(AccesAssistantSaisie),
    TAV_CHAMP(AccesCorrecteurOrthographique), TAV_CHAMP(AutAbsence), TAV_CHAMP(AutPunition),
    TAV_CHAMP(AutSanction), TAV_CHAMP(AutIncident), TAV_CHAMP(AutCahierDeTexte),
    TAV_CHAMP(AutProfPrincipal), TAV_CHAMP(ImportVelmar),
    TAV_CHAMP(AutoriserEnvoieMailEtablissement), TAV_CHAMP(AutoriserTelechargementClient),
    TAV_CHAMP(AutNet), TAV_CHAMP(AccesNotesEtDevoirs), TAV_CHAMP(ModifierFicheService),
    TAV_CHAMP(ModifCoefGeneral), TAV_CHAMP(AccesTrombinoProf), TAV_CHAMP(AccesFicheResponsables),
    TAV_CHAMP(AutCompetence), TAV_CHAMP(AutStage), TAV_CHAMP(AccesExportICAL),
    TAV_CHAMP(ModifierFicheProf), TAV_CHAMP(AccesSimulation), TAV_CHAMP(AccesIdentifiantConnexion),
    TAV_CHAMP(AccesPageAccueil), TAV_CHAMP(AccesVacances), TAV_CHAMP(GestionGAEVAutorisee),
    TAV_CHAMP(GestionNonGAEVAutorisee), TAV_CHAMP(ActivationIManuelDivera),
    TAV_CHAMP(AccesFicheEleve), TAV_CHAMP(AutRencontres), TAV_CHAMP(AutGestionSemaine),
    TAV_CHAMP(AccesTAVMesEleves), TAV_CHAMP(AccesTAVClasses), TAV_CHAMP(AccesTAVMonEquipe),
    TAV_CHAMP(AccesTAVProfs), TAV_CHAMP(AccesTAVSalle), TAV_CHAMP(SaisieDesMemosEleves),
    TAV_CHAMP(Droit1NonUtilise), TAV_CHAMP(DeposerDocumentCasierNumerique))

struct TypeAutorisationCahierDeTexteAvant27 {
    // Same members as the layout before 26. The two stay separate types, each embedded in the mode
    // record of its own generation.
    bool SaisieCahierDeTexte;
    bool ToutConsulter;
    bool JoindreDocument;
    int32_t TailleMaxDocJoint;
    TypeAutorisationCahierDeTexte Convert(const TypeAutorisationCahierDeTexte &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCahierDeTexteAvant27, TAV_CHAMP(SaisieCahierDeTexte),
                             TAV_CHAMP(ToutConsulter), TAV_CHAMP(JoindreDocument),
                             TAV_CHAMP(TailleMaxDocJoint))

struct TypeAutorisationProfPrincipalAvant27 {
    bool SaisieAppGenerale;
    bool ModifAppAutresProfs;
    // As in the generation before 26, the mode record's conversion reads this member directly and
    // puts it with the pupils' photos in AutTrombinoscope.
    bool ModifPhotoEleve;
    bool ImpressionBulletin;
    bool SaisieOrientation;
    bool ModifierMaquetteReleve;
    bool AccesModeConseilDeClasse;
    bool ModifDevoirsAutresProfs;
    TypeAutorisationProfPrincipal Convert(const TypeAutorisationProfPrincipal &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationProfPrincipalAvant27, TAV_CHAMP(SaisieAppGenerale),
                             TAV_CHAMP(ModifAppAutresProfs), TAV_CHAMP(ModifPhotoEleve),
                             TAV_CHAMP(ImpressionBulletin), TAV_CHAMP(SaisieOrientation),
                             TAV_CHAMP(ModifierMaquetteReleve), TAV_CHAMP(AccesModeConseilDeClasse),
                             TAV_CHAMP(ModifDevoirsAutresProfs))

struct TypeAutorisationNetAvant27 {
    bool AccesLoginEleve;
    bool AccesActualites;
    bool SaisirActualites;
    // Dropped on conversion, since TypeAutorisationNet has no such member.
    bool SaisirUniquementSurMesClasses;
    TypeAutorisationNet Convert(const TypeAutorisationNet &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationNetAvant27, TAV_CHAMP(AccesLoginEleve),
                             TAV_CHAMP(AccesActualites), TAV_CHAMP(SaisirActualites),
                             TAV_CHAMP(SaisirUniquementSurMesClasses))

struct TypeAutorisationCompetenceAvant27 {
    // The source of AccesAncienSocle. This is the difference between this conversion and the one
    // before 26, although the two layouts hold the same members.
    bool SaisirCompetences;
    bool SaisirPilier1;
    bool SaisirNiveauA2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    bool SaisirPilierPerso;
    bool CreerGrille;
    bool ModifierGrille;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesRecapitulatif;
    bool AccesBilanClasse;
    bool ValiderPalier;
    bool AccesNonAttibue;
    bool AccesBulletinCompetence;
    // Overrides ADepart for both old common-base rights: the first follows SaisirCompetences and
    // the second is false. Merging this type with the one before 26 would lose that difference.
    TypeAutorisationCompetence Convert(const TypeAutorisationCompetence &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetenceAvant27, TAV_CHAMP(SaisirCompetences),
                             TAV_CHAMP(SaisirPilier1), TAV_CHAMP(SaisirNiveauA2),
                             TAV_CHAMP(SaisirPilier3), TAV_CHAMP(SaisirPilier4),
                             TAV_CHAMP(SaisirPilier5), TAV_CHAMP(SaisirPilier6),
                             TAV_CHAMP(SaisirPilier7), TAV_CHAMP(SaisirPilierPerso),
                             TAV_CHAMP(CreerGrille), TAV_CHAMP(ModifierGrille),
                             TAV_CHAMP(SaisirEvaluations), TAV_CHAMP(ValiderItems),
                             TAV_CHAMP(ValiderCompetences), TAV_CHAMP(AccesRecapitulatif),
                             TAV_CHAMP(AccesBilanClasse), TAV_CHAMP(ValiderPalier),
                             TAV_CHAMP(AccesNonAttibue), TAV_CHAMP(AccesBulletinCompetence))

struct TypeAutorisationGestionSemaineAvant27 {
    // Copied on conversion into the equipment search right, as ReserverUneSalle is into the
    // equipment booking right, because this generation has no separate equipment rights.
    bool RechercherUneSalle;
    bool ReserverUneSalle;
    bool RechercherCreneauLibre;
    bool ReserverCreneau;
    bool ModifierMesCours;
    bool AjouterProfMesCours;
    bool ModifierSalleMesCours;
    bool ModifierMemoMesCours;
    bool ModifierMemoPPEquipePedagogique;
    bool DeplacerMesCours;
    bool TelechargerTAVIcal;
    bool ModificationNonLimiteeAuxCycles;
    uint32_t NbCyclesApresModif;
    // This member and the three after it are what this generation adds to the week layout before
    // 26.
    bool AccesAbsenceProfs;
    // Stored here, but the converted record gets true in its place, with 62 and 1 for the two
    // counts below. AccesAbsenceProfs above is carried as stored.
    bool ConsultationNonLimiteeAuxCycles;
    uint32_t NbCyclesAvantConsult;
    uint32_t NbCyclesApresConsult;
    TypeAutorisationGestionSemaine
    Convert(const TypeAutorisationGestionSemaine &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationGestionSemaineAvant27, TAV_CHAMP(RechercherUneSalle),
                             TAV_CHAMP(ReserverUneSalle), TAV_CHAMP(RechercherCreneauLibre),
                             TAV_CHAMP(ReserverCreneau), TAV_CHAMP(ModifierMesCours),
                             TAV_CHAMP(AjouterProfMesCours), TAV_CHAMP(ModifierSalleMesCours),
                             TAV_CHAMP(ModifierMemoMesCours),
                             TAV_CHAMP(ModifierMemoPPEquipePedagogique),
                             TAV_CHAMP(DeplacerMesCours), TAV_CHAMP(TelechargerTAVIcal),
                             TAV_CHAMP(ModificationNonLimiteeAuxCycles),
                             TAV_CHAMP(NbCyclesApresModif), TAV_CHAMP(AccesAbsenceProfs),
                             TAV_CHAMP(ConsultationNonLimiteeAuxCycles),
                             TAV_CHAMP(NbCyclesAvantConsult), TAV_CHAMP(NbCyclesApresConsult))

struct TypeAutorisationModeEnseignantAvant27 {
    // Against the generation before 26, roll call has its own sub-record, AutProfesseurPersonnel
    // takes the place of AccesTrombinoProf, and AccesTAVPersonnels is new: 57 + 3 - 1 = 59
    // members.
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    TypeAutorisationDossier AutDossierDirIzirorar;
    // Still at the top level here; the conversion moves it into the photo boards, together with
    // AutProfPrincipal.ModifPhotoEleve.
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    // Neither this flag nor the next is read by the conversion, and the current record has no
    // namesake for them.
    bool UniquementMesEvenements;
    bool UniquementPublicDEvenements;
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    // Already the current type, so it needs no Convert. Changing TypeAutorisationAbsenceEnseignant
    // would change this old layout too.
    TypeAutorisationAbsenceEnseignant AutAbsence;
    // An older type declared with the staff rights, converted separately because a member of
    // another type is not carried by name.
    TypeAutorisationFeuilleAppelCommunAvant27 AutFeuilleAppel;
    TypeAutorisationPunition AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationIncident AutIncident;
    TypeAutorisationCahierDeTexteAvant27 AutCahierDeTexte;
    TypeAutorisationProfPrincipalAvant27 AutProfPrincipal;
    bool ImportVelmar;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNetAvant27 AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    // Has no member of its own in the current mode record. The conversion takes three rights from
    // it: the teachers' board, the staff board and AutContactVS.
    TypeAutorisationProfesseurPersonnelAvant27 AutProfesseurPersonnel;
    bool AccesFicheResponsables;
    TypeAutorisationCompetenceAvant27 AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    bool AccesIdentifiantConnexion;
    bool AccesPageAccueil;
    bool AccesVacances;
    bool GestionGAEVAutorisee;
    bool GestionNonGAEVAutorisee;
    bool ActivationIManuelDivera;
    bool AccesFicheEleve;
    TypeAutorisationRencontre AutRencontres;
    TypeAutorisationGestionSemaineAvant27 AutGestionSemaine;
    bool AccesTAVMesEleves;
    bool AccesTAVClasses;
    bool AccesTAVMonEquipe;
    bool AccesTAVProfs;
    // Carried as itself, then copied to AccesTAVMateriel: true here gives true in both.
    bool AccesTAVSalle;
    bool SaisieDesMemosEleves;
    bool Droit1NonUtilise;
    bool DeposerDocumentCasierNumerique;
    bool AccesTAVPersonnels;
    // AutTrombinoscope, AutContactVS, PublierListeDiffusion, AutAlerte and AccesTAVMateriel do not
    // depend on ADepart. ModifierParcours, AutIntendance, SaisieCommunicationToutesClasses and
    // AccesATousLesEleves come entirely from it.
    TypeAutorisationModeEnseignant
    Convert(const TypeAutorisationModeEnseignant &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationModeEnseignantAvant27, TAV_CHAMP(SaisieNotes), TAV_CHAMP(CreationSousService),
    TAV_CHAMP(AccesServiceAutreProfs), TAV_CHAMP(MasquerAppreciation), TAV_CHAMP(AccesOrientation),
    TAV_CHAMP(AccesDossierEleve), TAV_CHAMP(AccesStage), TAV_CHAMP(AccesFicheInfirmerie),
    TAV_CHAMP(AutDossierDirIzirorar), TAV_CHAMP(AccesPhotoEleve), TAV_CHAMP(AccesHistorique),
    TAV_CHAMP(AccesToutBulletin), TAV_CHAMP(AccesAgenda), TAV_CHAMP(SaisieAgenda),
    TAV_CHAMP(UniquementMesEvenements), TAV_CHAMP(UniquementPublicDEvenements),
    TAV_CHAMP(ModifToutEvenement), TAV_CHAMP(AccesMenu), TAV_CHAMP(AccesAssistantSaisie),
    TAV_CHAMP(AccesCorrecteurOrthographique), TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel),
    TAV_CHAMP(AutPunition), TAV_CHAMP(AutSanction), TAV_CHAMP(AutIncident),
    TAV_CHAMP(AutCahierDeTexte), TAV_CHAMP(AutProfPrincipal), TAV_CHAMP(ImportVelmar),
    TAV_CHAMP(AutoriserEnvoieMailEtablissement), TAV_CHAMP(AutoriserTelechargementClient),
    TAV_CHAMP(AutNet), TAV_CHAMP(AccesNotesEtDevoirs), TAV_CHAMP(ModifierFicheService),
    TAV_CHAMP(ModifCoefGeneral), TAV_CHAMP(AutProfesseurPersonnel),
    TAV_CHAMP(AccesFicheResponsables), TAV_CHAMP(AutCompetence), TAV_CHAMP(AutStage),
    TAV_CHAMP(AccesExportICAL), TAV_CHAMP(ModifierFicheProf), TAV_CHAMP(AccesSimulation),
    TAV_CHAMP(AccesIdentifiantConnexion), TAV_CHAMP(AccesPageAccueil), TAV_CHAMP(AccesVacances),
    TAV_CHAMP(GestionGAEVAutorisee), TAV_CHAMP(GestionNonGAEVAutorisee),
    TAV_CHAMP(ActivationIManuelDivera), TAV_CHAMP(AccesFicheEleve), TAV_CHAMP(AutRencontres),
    TAV_CHAMP(AutGestionSemaine), TAV_CHAMP(AccesTAVMesEleves), TAV_CHAMP(AccesTAVClasses),
    TAV_CHAMP(AccesTAVMonEquipe), TAV_CHAMP(AccesTAVProfs), TAV_CHAMP(AccesTAVSalle),
    TAV_CHAMP(SaisieDesMemosEleves), TAV_CHAMP(Droit1NonUtilise),
    TAV_CHAMP(DeposerDocumentCasierNumerique), TAV_CHAMP(AccesTAVPersonnels))

struct TypeAutorisationCompetenceAvant2017 {
    // Not used by the conversion of this generation, which has AccesAncienSocle stored as a member
    // of its own and carries that instead.
    bool SaisirCompetences;
    // The ten Pilier rights from here to SaisirPilierPerso end with this layout; the current
    // record has no members for them.
    bool SaisirPilier1;
    bool SaisirPilier2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    bool SaisirPilier8;
    bool SaisirPilier9;
    bool SaisirPilierPerso;
    bool CreerGrille;
    bool ModifierGrille;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesRecapitulatif;
    bool AccesBilanClasse;
    bool ValiderPalier;
    bool AccesBulletinCompetence;
    // This right and the next already carry their current names and types, so no special line is
    // needed for them in the conversion.
    bool AccesAncienSocle;
    bool SaisieAncienScole;
    // Only the grid, evaluation, summary and report rights are computed; a stored AccesAncienSocle
    // or SaisieAncienScole replaces the value of ADepart.
    TypeAutorisationCompetence Convert(const TypeAutorisationCompetence &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationCompetenceAvant2017, TAV_CHAMP(SaisirCompetences), TAV_CHAMP(SaisirPilier1),
    TAV_CHAMP(SaisirPilier2), TAV_CHAMP(SaisirPilier3), TAV_CHAMP(SaisirPilier4),
    TAV_CHAMP(SaisirPilier5), TAV_CHAMP(SaisirPilier6), TAV_CHAMP(SaisirPilier7),
    TAV_CHAMP(SaisirPilier8), TAV_CHAMP(SaisirPilier9), TAV_CHAMP(SaisirPilierPerso),
    TAV_CHAMP(CreerGrille), TAV_CHAMP(ModifierGrille), TAV_CHAMP(SaisirEvaluations),
    TAV_CHAMP(ValiderItems), TAV_CHAMP(ValiderCompetences), TAV_CHAMP(AccesRecapitulatif),
    TAV_CHAMP(AccesBilanClasse), TAV_CHAMP(ValiderPalier), TAV_CHAMP(AccesBulletinCompetence),
    TAV_CHAMP(AccesAncienSocle), TAV_CHAMP(SaisieAncienScole))

struct TypeAutorisationIntendanceAvant2017 {
    // With true here the converted record is true, true; with false it is false, false. The mixed
    // cases arise only from later edits.
    bool AutoriserADemanderDesTravaux;
    // ADepart is accepted so that the call looks like the other conversions, but it does not
    // influence the result.
    TypeAutorisationIntendance Convert(const TypeAutorisationIntendance &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationIntendanceAvant2017,
                             TAV_CHAMP(AutoriserADemanderDesTravaux))

struct TypeAutorisationModeEnseignantAvant2017 {
    // Closest to the current record: 62 of the 64 members exist, and just AutCompetence and
    // AutIntendance have another type.
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    TypeAutorisationDossier AutDossierDirIzirorar;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    // From here to AutProfPrincipal the seven sub-records have their current types and are carried
    // whole, including values that earlier generations could not store, such as PublierIncidents.
    TypeAutorisationAbsenceEnseignant AutAbsence;
    TypeAutorisationFeuilleAppelCommun AutFeuilleAppel;
    TypeAutorisationPunition AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationIncident AutIncident;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportVelmar;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesFicheResponsables;
    // Converted explicitly, as its type differs from the current one. Without that line the result
    // would keep the skills rights of ADepart.
    TypeAutorisationCompetenceAvant2017 AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    bool AccesIdentifiantConnexion;
    bool AccesPageAccueil;
    bool AccesVacances;
    bool GestionGAEVAutorisee;
    bool GestionNonGAEVAutorisee;
    bool ActivationIManuelDivera;
    bool AccesFicheEleve;
    TypeAutorisationRencontre AutRencontres;
    // Carried as stored, so the resetting of the four lesson rights and the fixed consultation
    // limits of the earlier generations do not apply here.
    TypeAutorisationGestionSemaine AutGestionSemaine;
    bool AccesTAVMesEleves;
    bool AccesTAVClasses;
    bool AccesTAVMonEquipe;
    bool AccesTAVProfs;
    bool AccesTAVSalle;
    bool SaisieDesMemosEleves;
    bool Droit1NonUtilise;
    bool DeposerDocumentCasierNumerique;
    bool AccesTAVPersonnels;
    // Stored as its own sub-record in this generation and carried, so the boards are not rebuilt
    // as they are for the two earlier ones.
    TypeAutorisationTrombinoscope AutTrombinoscope;
    bool AutContactVS;
    // A stored false is respected, whereas the two earlier conversions grant this right.
    bool PublierListeDiffusion;
    bool AccesTAVMateriel;
    bool ModifierParcours;
    // The current type has two members against one here, so the sub-record is not carried by name
    // and goes through its own Convert.
    TypeAutorisationIntendanceAvant2017 AutIntendance;
    bool SaisieCommunicationToutesClasses;
    // Takes the least from ADepart of the three mode conversions: AccesATousLesEleves is the one
    // top-level right for which the starting value remains.
    TypeAutorisationModeEnseignant
    Convert(const TypeAutorisationModeEnseignant &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationModeEnseignantAvant2017, TAV_CHAMP(SaisieNotes), TAV_CHAMP(CreationSousService),
    TAV_CHAMP(AccesServiceAutreProfs), TAV_CHAMP(MasquerAppreciation), TAV_CHAMP(AccesOrientation),
    TAV_CHAMP(AccesDossierEleve), TAV_CHAMP(AccesStage), TAV_CHAMP(AccesFicheInfirmerie),
    TAV_CHAMP(AutDossierDirIzirorar), TAV_CHAMP(AccesHistorique), TAV_CHAMP(AccesToutBulletin),
    TAV_CHAMP(AccesAgenda), TAV_CHAMP(SaisieAgenda), TAV_CHAMP(ModifToutEvenement),
    TAV_CHAMP(AccesMenu), TAV_CHAMP(AccesAssistantSaisie), TAV_CHAMP(AccesCorrecteurOrthographique),
    TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel), TAV_CHAMP(AutPunition),
    TAV_CHAMP(AutSanction), TAV_CHAMP(AutIncident), TAV_CHAMP(AutCahierDeTexte),
    TAV_CHAMP(AutProfPrincipal), TAV_CHAMP(ImportVelmar),
    TAV_CHAMP(AutoriserEnvoieMailEtablissement), TAV_CHAMP(AutoriserTelechargementClient),
    TAV_CHAMP(AutNet), TAV_CHAMP(AccesNotesEtDevoirs), TAV_CHAMP(ModifierFicheService),
    TAV_CHAMP(ModifCoefGeneral), TAV_CHAMP(AccesFicheResponsables), TAV_CHAMP(AutCompetence),
    TAV_CHAMP(AutStage), TAV_CHAMP(AccesExportICAL), TAV_CHAMP(ModifierFicheProf),
    TAV_CHAMP(AccesSimulation), TAV_CHAMP(AccesIdentifiantConnexion), TAV_CHAMP(AccesPageAccueil),
    TAV_CHAMP(AccesVacances), TAV_CHAMP(GestionGAEVAutorisee), TAV_CHAMP(GestionNonGAEVAutorisee),
    TAV_CHAMP(ActivationIManuelDivera), TAV_CHAMP(AccesFicheEleve), TAV_CHAMP(AutRencontres),
    TAV_CHAMP(AutGestionSemaine), TAV_CHAMP(AccesTAVMesEleves), TAV_CHAMP(AccesTAVClasses),
    TAV_CHAMP(AccesTAVMonEquipe), TAV_CHAMP(AccesTAVProfs), TAV_CHAMP(AccesTAVSalle),
    TAV_CHAMP(SaisieDesMemosEleves), TAV_CHAMP(Droit1NonUtilise),
    TAV_CHAMP(DeposerDocumentCasierNumerique), TAV_CHAMP(AccesTAVPersonnels),
    TAV_CHAMP(AutTrombinoscope), TAV_CHAMP(AutContactVS), TAV_CHAMP(PublierListeDiffusion),
    TAV_CHAMP(AccesTAVMateriel), TAV_CHAMP(ModifierParcours), TAV_CHAMP(AutIntendance),
    TAV_CHAMP(SaisieCommunicationToutesClasses))
