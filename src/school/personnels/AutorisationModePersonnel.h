/*
 * Holds a staff member's rights as plain data, one TypeRubriqueAutorisation for each way of
 * connecting, and keeps beside it the record shapes that older bases store. Each record is
 * followed by a description that lists its fields again in declaration order, so a field added to
 * one has to be added to the other at the same place. Old data goes one way: an Avant record
 * describes what was stored, and its Convert hands back the current form. Several current
 * sub-records are also embedded in older rubriques, so changing their shape changes those old
 * layouts as well.
 */
#pragma once

// What a staff member may do in one way of connecting, as sub-records of rights. Fields in
// stored order.

#include "school/personnels/AutorisationProfesseurPersonnel.h"

#include <array>
#include <cstdint>

// The school-management client program, the web space. Ordinals are the stored values.
enum TypeModeConnectionPersonnel : uint8_t { MCP_Dorvane, MCP_Net };
// The names are listed in ordinal order, MCP_Dorvane 0 and MCP_Net 1. A new way of connecting goes
// at the end, since inserting one would shift ordinals already stored, and
// NombreModesConnectionPersonnel has to grow with it.
TAV_INFO_TYPE_ENUMERATION(TypeModeConnectionPersonnel, u"MCP_Dorvane", u"MCP_Net")
constexpr int NombreModesConnectionPersonnel = 2;

// Absences.
struct TypeAutorisationAbsencePersonnel {
    // Also embedded as it stands in TypeRubriqueAutorisationAvant27 and
    // TypeRubriqueAutorisationAvant2017. A field added here would move everything that follows
    // AutAbsence in those two layouts, so they would first need a frozen copy of this shape.
    bool AutoriserSaisie_Absence;
    bool ModifierMotifs_Absence;
    bool AutoriserSaisie_AbsenceRepas;
    bool AutoriserSaisie_AbsenceInternat;
    bool ConsulterAbsence;
    bool AutoriserSaisie_Suivi;
    bool AutoriserSaisie_AncienAppel;
    bool SaisieSimplifiee_AncienAppel;
    bool AutoriserEnvoi_Courrier;
    bool AutoriserEnvoi_SMS;
    bool ConsulterDispense;
    bool AutoriserSaisie_Dispense;
    bool AutoriserSaisieDecompteRepasAPreparer;
    bool AutoriserSaisieAbsencesDemiPension;
    // Compares field by field, so a new field joins the comparison without further code.
    bool operator==(const TypeAutorisationAbsencePersonnel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationAbsencePersonnel, TAV_CHAMP(AutoriserSaisie_Absence),
                             TAV_CHAMP(ModifierMotifs_Absence),
                             TAV_CHAMP(AutoriserSaisie_AbsenceRepas),
                             TAV_CHAMP(AutoriserSaisie_AbsenceInternat),
                             TAV_CHAMP(ConsulterAbsence), TAV_CHAMP(AutoriserSaisie_Suivi),
                             TAV_CHAMP(AutoriserSaisie_AncienAppel),
                             TAV_CHAMP(SaisieSimplifiee_AncienAppel),
                             TAV_CHAMP(AutoriserEnvoi_Courrier), TAV_CHAMP(AutoriserEnvoi_SMS),
                             TAV_CHAMP(ConsulterDispense), TAV_CHAMP(AutoriserSaisie_Dispense),
                             TAV_CHAMP(AutoriserSaisieDecompteRepasAPreparer),
                             TAV_CHAMP(AutoriserSaisieAbsencesDemiPension))

// Pupil data.
struct TypeAutorisationEleve {
    // Three older layouts lead here. AutoriserSaisieParcours is in none of them, so after a
    // conversion its value can come only from ADepart or from a choice made in Convert.
    bool ConsulterMemosEleves;
    bool ModifierMemosEleves;
    bool AccesTravailAFaire;
    bool ConsulterReleveDeNotes;
    bool ConsulterDonneesAdministratives;
    bool AutoriserSaisieParcours;
    bool operator==(const TypeAutorisationEleve &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationEleve, TAV_CHAMP(ConsulterMemosEleves),
                             TAV_CHAMP(ModifierMemosEleves), TAV_CHAMP(AccesTravailAFaire),
                             TAV_CHAMP(ConsulterReleveDeNotes),
                             TAV_CHAMP(ConsulterDonneesAdministratives),
                             TAV_CHAMP(AutoriserSaisieParcours))

// Punishments and incidents.
struct TypeAutorisationPunitionPersonnel {
    // Access, entry and publication are separate flags and nothing in the record ties them
    // together: SaisirPunitions can be true while AccesAuxPunitions is false, so a caller has to
    // test each one it depends on.
    bool AccesAuxPunitions;
    bool SaisirPunitions;
    bool PublierPunitionsSurEspaceParents;
    bool ConsulterRetenuesEtTIG;
    // Same names as two fields of TypeAutorisationAbsencePersonnel, but separate rights: allowing
    // letters or text messages for absences grants nothing for punishments. None of the older
    // punishment layouts stores this pair.
    bool AutoriserEnvoi_Courrier;
    bool AutoriserEnvoi_SMS;
    bool AccesAuxIncidents;
    bool SaisirIncidents;
    bool PublierIncidentsSurEspaceParents;
    bool AutoriserSaisie_DefautCarnet;
    bool AutoriserSaisie_ObservationsParents;
    bool operator==(const TypeAutorisationPunitionPersonnel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationPunitionPersonnel, TAV_CHAMP(AccesAuxPunitions), TAV_CHAMP(SaisirPunitions),
    TAV_CHAMP(PublierPunitionsSurEspaceParents), TAV_CHAMP(ConsulterRetenuesEtTIG),
    TAV_CHAMP(AutoriserEnvoi_Courrier), TAV_CHAMP(AutoriserEnvoi_SMS), TAV_CHAMP(AccesAuxIncidents),
    TAV_CHAMP(SaisirIncidents), TAV_CHAMP(PublierIncidentsSurEspaceParents),
    TAV_CHAMP(AutoriserSaisie_DefautCarnet), TAV_CHAMP(AutoriserSaisie_ObservationsParents))

// Communication.
struct TypeAutorisationCommunication {
    bool ConsulterActualites;
    bool SaisirActualites;
    bool ConsulterAgenda;
    bool TelechargementFormatIcal;
    bool AutoriserSaisieAgendas;
    bool ConsulterMenus;
    bool SaisirMenus;
    bool DeposerDocumentCasierNumerique;
    bool AutContactVS;
    bool PublierListeDiffusion;
    // The one field that TypeAutorisationCommunicationAvant2017 lacks. It sits last, so the ten
    // fields before it keep the order they have in that layout.
    bool AutAlerte;
    bool operator==(const TypeAutorisationCommunication &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCommunication, TAV_CHAMP(ConsulterActualites),
                             TAV_CHAMP(SaisirActualites), TAV_CHAMP(ConsulterAgenda),
                             TAV_CHAMP(TelechargementFormatIcal), TAV_CHAMP(AutoriserSaisieAgendas),
                             TAV_CHAMP(ConsulterMenus), TAV_CHAMP(SaisirMenus),
                             TAV_CHAMP(DeposerDocumentCasierNumerique), TAV_CHAMP(AutContactVS),
                             TAV_CHAMP(PublierListeDiffusion), TAV_CHAMP(AutAlerte))

// Skills.
struct TypeAutorisationCompetencePersonnel {
    // Rights are split by kind of grid, Matiere and Domaine, both for the grids themselves and for
    // the evaluations entered on them. The older layouts have a single SaisirEvaluations flag and
    // a row of AccesPilier flags instead, so most of this record has no field of the same name
    // there.
    bool CreerModifierGrillesMatiere;
    bool CreerModifierGrillesDomaine;
    bool ModifierGrillesDomaineSocleCommun;
    bool SaisirEvaluationsGrillesMatiere;
    bool SaisirEvaluationsGrillesDomaine;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesBulletinCompetence;
    bool AccesBilansFinCycle;
    bool SaisirSyntheseAcquisScolaire;
    // This pair keeps its names from TypeAutorisationCompetencePersonnelAvant2017; the Avant26 and
    // Avant27 layouts do not have it.
    bool AccesAncienSocle;
    bool SaisieAncienSocle;
    bool AccesReleves;
    bool operator==(const TypeAutorisationCompetencePersonnel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationCompetencePersonnel, TAV_CHAMP(CreerModifierGrillesMatiere),
    TAV_CHAMP(CreerModifierGrillesDomaine), TAV_CHAMP(ModifierGrillesDomaineSocleCommun),
    TAV_CHAMP(SaisirEvaluationsGrillesMatiere), TAV_CHAMP(SaisirEvaluationsGrillesDomaine),
    TAV_CHAMP(ValiderItems), TAV_CHAMP(ValiderCompetences), TAV_CHAMP(AccesBulletinCompetence),
    TAV_CHAMP(AccesBilansFinCycle), TAV_CHAMP(SaisirSyntheseAcquisScolaire),
    TAV_CHAMP(AccesAncienSocle), TAV_CHAMP(SaisieAncienSocle), TAV_CHAMP(AccesReleves))

// The own sheet and the school services.
struct TypeAutorisationInfosPersonnel {
    // The four fields are those of TypeAutorisationInfosPersonnelAvant26, in the same order.
    // TypeRubriqueAutorisationAvant2017 embeds this record itself, so a change of shape here would
    // also change the layout described there.
    bool ModifierFichePersonnel;
    bool AccesPageAccueil;
    bool EstAutoriseAEnvoyerMailEtablissement;
    bool EstAutoriseATelechargerClient;
    bool operator==(const TypeAutorisationInfosPersonnel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationInfosPersonnel, TAV_CHAMP(ModifierFichePersonnel),
                             TAV_CHAMP(AccesPageAccueil),
                             TAV_CHAMP(EstAutoriseAEnvoyerMailEtablissement),
                             TAV_CHAMP(EstAutoriseATelechargerClient))

// Timetable viewing.
struct TypeAutorisationAccesTAV {
    // TypeRubriqueAutorisationAvant2017 embeds this record too. TypeAutorisationAccesTAVAvant27
    // has five bools as well, but not the same five, so the two cannot be copied into each other
    // as blocks.
    bool AccesTAVSalles;
    bool AccesTAVProf;
    bool AccesTAVClasses;
    bool AccesTAVPersonnels;
    bool AccesTAVMateriels;
    bool operator==(const TypeAutorisationAccesTAV &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationAccesTAV, TAV_CHAMP(AccesTAVSalles),
                             TAV_CHAMP(AccesTAVProf), TAV_CHAMP(AccesTAVClasses),
                             TAV_CHAMP(AccesTAVPersonnels), TAV_CHAMP(AccesTAVMateriels))

// Room and equipment bookings; the count is cycles from the entry.
struct TypeAutorisationReservationSalleMateriel {
    // Two separate grants: booking for lessons the person already has, and booking by adding new
    // lessons.
    bool ReserverSalleMaterielSurSesCours;
    bool ReserverSalleMaterielNouveauxCours;
    bool LimiterSaisieNbCyclesModifiables;
    // Read together with the flag above. The defaults in
    // TXiAutorisationPersonnel::ValeursParDefautDe set the flag with a count of 1; a cleared
    // record has the flag false and a count of 0, and there it is the flag, not the 0, that tells
    // whether a limit applies.
    int32_t NombreCyclesApresSaisieModifiable;
    // Memberwise, so padding between the three bools and the int32_t is not compared, as it would
    // be with memcmp. With the usual four-byte alignment that is one byte, at offset 3.
    bool operator==(const TypeAutorisationReservationSalleMateriel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationReservationSalleMateriel,
                             TAV_CHAMP(ReserverSalleMaterielSurSesCours),
                             TAV_CHAMP(ReserverSalleMaterielNouveauxCours),
                             TAV_CHAMP(LimiterSaisieNbCyclesModifiables),
                             TAV_CHAMP(NombreCyclesApresSaisieModifiable))

// Teachers' absences.
struct TypeAutorisationAbsenceProf {
    // None of the three older rubriques has a field of this type, so a converted base holds no
    // stored answer for this right; that is why it needs a starting value from Init.
    bool AccesAbsenceProfs;
    bool operator==(const TypeAutorisationAbsenceProf &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationAbsenceProf, TAV_CHAMP(AccesAbsenceProfs))

// Upkeep requests (the teachers' record of that kind has other fields).
struct TypeAutorisationIntendancePersonnel {
    // TypeRubriqueAutorisationAvant2017 stores this record as it stands, while the Avant26 and
    // Avant27 rubriques have nothing for it and depend on a starting value.
    bool AccesAuxTravauxAEffectuer;
    bool CreerDesDemandesTravaux;
    bool operator==(const TypeAutorisationIntendancePersonnel &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationIntendancePersonnel,
                             TAV_CHAMP(AccesAuxTravauxAEffectuer),
                             TAV_CHAMP(CreerDesDemandesTravaux))

// One way of connecting; without SaisieAutorisee the staff member only reads.
struct TypeRubriqueAutorisation {
    // A master switch beside the detailed rights, not a summary of them. The record does not clear
    // the entry flags below when this is false, so code that tests one of them, such as
    // AutAbsence.AutoriserSaisie_Absence, has to take this one into account as well.
    bool SaisieAutorisee;
    TypeAutorisationAbsencePersonnel AutAbsence;
    // Comes through AutorisationProfesseurPersonnel.h, like TypeAutorisationTrombinoscope and the
    // Avant27 types of the attendance sheet and of the teacher rights.
    // TypeRubriqueAutorisationAvant2017 embeds it too, so its shape is bound to that layout.
    TypeAutorisationFeuilleAppelCommun AutFeuilleAppel;
    TypeAutorisationEleve AutEleve;
    TypeAutorisationPunitionPersonnel AutPunition;
    TypeAutorisationCommunication AutCommunication;
    TypeAutorisationCompetencePersonnel AutCompetence;
    TypeAutorisationInfosPersonnel AutInfos;
    TypeAutorisationAccesTAV AutAccesTAV;
    TypeAutorisationReservationSalleMateriel AutReservationSalleMateriel;
    TypeAutorisationAbsenceProf AutAbsenceProf;
    TypeAutorisationTrombinoscope AutTrombinoscope;
    TypeAutorisationIntendancePersonnel AutIntendance;
    // Goes down into the sub-records through their own operators. A sub-record type without an
    // operator== would make this one deleted, and comparisons of rubriques would stop compiling.
    bool operator==(const TypeRubriqueAutorisation &) const = default;
};
// The flag, then twelve sub-records. AutAbsenceProf stands between AutReservationSalleMateriel and
// AutTrombinoscope, which are neighbours in the Avant2017 rubrique, so the order has to be
// followed from this list and not from the older one.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRubriqueAutorisation, TAV_CHAMP(SaisieAutorisee),
                             TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel), TAV_CHAMP(AutEleve),
                             TAV_CHAMP(AutPunition), TAV_CHAMP(AutCommunication),
                             TAV_CHAMP(AutCompetence), TAV_CHAMP(AutInfos), TAV_CHAMP(AutAccesTAV),
                             TAV_CHAMP(AutReservationSalleMateriel), TAV_CHAMP(AutAbsenceProf),
                             TAV_CHAMP(AutTrombinoscope), TAV_CHAMP(AutIntendance))

// One element per way of connecting, by TypeModeConnectionPersonnel.
using TypeModeAutorisationPersonnel =
    std::array<TypeRubriqueAutorisation, NombreModesConnectionPersonnel>;

// The starting values of the older layouts' conversions: both upkeep rights; no access to
// the teachers' absences.
void Init(TypeAutorisationIntendancePersonnel &AAutorisation);
// Sets what a cleared record already has; the upkeep overload is the one whose result differs from
// clearing. The type of the argument alone selects between the two.
void Init(TypeAutorisationAbsenceProf &AAutorisation);

// --- The layouts older bases store, named after the version that replaced them. Each
// Convert gives the current record, starting from ADepart (cleared when not given), and
// never fails. ---

struct TypeAutorisationAbsencePersonnelAvant26 {
    // The fourteen fields of the current absence record, in the same order, with four more placed
    // before AutoriserEnvoi_Courrier: 18 bools in all.
    bool AutoriserSaisie_Absence;
    bool ModifierMotifs_Absence;
    bool AutoriserSaisie_AbsenceRepas;
    bool AutoriserSaisie_AbsenceInternat;
    bool ConsulterAbsence;
    bool AutoriserSaisie_Suivi;
    bool AutoriserSaisie_AncienAppel;
    bool SaisieSimplifiee_AncienAppel;
    // These four AutoriserAppelAuNomDuProf rights have no field in
    // TypeAutorisationAbsencePersonnel, which is all that this Convert returns. If they are to
    // survive, the enclosing rubrique, which holds this record as AutAbsence, has to pass them on.
    bool AutoriserAppelAuNomDuProf_NouvelleFeuille;
    bool AutoriserAppelAuNomDuProf_DefautCarnet;
    bool AutoriserAppelAuNomDuProf_ObservationsParents;
    bool AutoriserAppelAuNomDuProf_AutresObservations;
    bool AutoriserEnvoi_Courrier;
    bool AutoriserEnvoi_SMS;
    bool ConsulterDispense;
    bool AutoriserSaisie_Dispense;
    bool AutoriserSaisieDecompteRepasAPreparer;
    bool AutoriserSaisieAbsencesDemiPension;
    // The default argument {} is a record with its bools false. The method is const and returns a
    // new record by value, so neither the old data nor ADepart is altered.
    TypeAutorisationAbsencePersonnel
    Convert(const TypeAutorisationAbsencePersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationAbsencePersonnelAvant26, TAV_CHAMP(AutoriserSaisie_Absence),
    TAV_CHAMP(ModifierMotifs_Absence), TAV_CHAMP(AutoriserSaisie_AbsenceRepas),
    TAV_CHAMP(AutoriserSaisie_AbsenceInternat), TAV_CHAMP(ConsulterAbsence),
    TAV_CHAMP(AutoriserSaisie_Suivi), TAV_CHAMP(AutoriserSaisie_AncienAppel),
    TAV_CHAMP(SaisieSimplifiee_AncienAppel), TAV_CHAMP(AutoriserAppelAuNomDuProf_NouvelleFeuille),
    TAV_CHAMP(AutoriserAppelAuNomDuProf_DefautCarnet),
    TAV_CHAMP(AutoriserAppelAuNomDuProf_ObservationsParents),
    TAV_CHAMP(AutoriserAppelAuNomDuProf_AutresObservations), TAV_CHAMP(AutoriserEnvoi_Courrier),
    TAV_CHAMP(AutoriserEnvoi_SMS), TAV_CHAMP(ConsulterDispense),
    TAV_CHAMP(AutoriserSaisie_Dispense), TAV_CHAMP(AutoriserSaisieDecompteRepasAPreparer),
    TAV_CHAMP(AutoriserSaisieAbsencesDemiPension))

struct TypeAutorisationEleveAvant26 {
    // The current pupil record has no such field: the matching sub-record is
    // TypeRubriqueAutorisation::AutTrombinoscope, which this Convert cannot set because it returns
    // the pupil part alone.
    bool ConsulterTrombinoscope;
    bool ConsulterMemosEleves;
    bool ModifierMemosEleves;
    // Of the six current fields, two exist here by name. AccesTravailAFaire is held one level up,
    // in TypeRubriqueAutorisationAvant26, and the other three have no stored value.
    TypeAutorisationEleve Convert(const TypeAutorisationEleve &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationEleveAvant26, TAV_CHAMP(ConsulterTrombinoscope),
                             TAV_CHAMP(ConsulterMemosEleves), TAV_CHAMP(ModifierMemosEleves))

struct TypeAutorisationPunitionPersonnelAvant26 {
    // Three of the eleven current rights. The other eight, among them access to punishments and
    // their entry, are not stored in this layout, so their values come from ADepart or are decided
    // in Convert.
    bool ConsulterRetenuesEtTIG;
    bool AutoriserSaisie_DefautCarnet;
    bool AutoriserSaisie_ObservationsParents;
    TypeAutorisationPunitionPersonnel
    Convert(const TypeAutorisationPunitionPersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationPunitionPersonnelAvant26,
                             TAV_CHAMP(ConsulterRetenuesEtTIG),
                             TAV_CHAMP(AutoriserSaisie_DefautCarnet),
                             TAV_CHAMP(AutoriserSaisie_ObservationsParents))

struct TypeAutorisationCommunicationAvant26 {
    bool ConsulterActualites;
    bool SaisirActualites;
    bool ConsulterAgenda;
    // The one field without a counterpart in the current record. It stands in the middle, so it
    // has to stay even if nothing reads it: without it the four fields after it would be taken
    // from the wrong places in the stored data.
    bool UniquementMesEvenements;
    bool TelechargementFormatIcal;
    bool AutoriserSaisieAgendas;
    bool ConsulterMenus;
    bool DeposerDocumentCasierNumerique;
    // SaisirMenus, AutContactVS, PublierListeDiffusion and AutAlerte have no source here.
    TypeAutorisationCommunication Convert(const TypeAutorisationCommunication &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCommunicationAvant26, TAV_CHAMP(ConsulterActualites),
                             TAV_CHAMP(SaisirActualites), TAV_CHAMP(ConsulterAgenda),
                             TAV_CHAMP(UniquementMesEvenements),
                             TAV_CHAMP(TelechargementFormatIcal), TAV_CHAMP(AutoriserSaisieAgendas),
                             TAV_CHAMP(ConsulterMenus), TAV_CHAMP(DeposerDocumentCasierNumerique))

struct TypeAutorisationCompetencePersonnelAvant26 {
    // One general flag, eight AccesPilier flags (1 to 7 and Perso) and four other rights make 13
    // bools. The current record also has 13, but only three names are common to both, so the equal
    // size does not make the layouts interchangeable.
    bool AccesCompetences;
    bool AccesPilier1;
    bool AccesPilier2;
    bool AccesPilier3;
    bool AccesPilier4;
    bool AccesPilier5;
    bool AccesPilier6;
    bool AccesPilier7;
    bool AccesPilierPerso;
    // One flag where the current record has two, SaisirEvaluationsGrillesMatiere and
    // SaisirEvaluationsGrillesDomaine; a conversion has to settle what the single answer means for
    // each.
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesBulletinCompetence;
    TypeAutorisationCompetencePersonnel
    Convert(const TypeAutorisationCompetencePersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetencePersonnelAvant26,
                             TAV_CHAMP(AccesCompetences), TAV_CHAMP(AccesPilier1),
                             TAV_CHAMP(AccesPilier2), TAV_CHAMP(AccesPilier3),
                             TAV_CHAMP(AccesPilier4), TAV_CHAMP(AccesPilier5),
                             TAV_CHAMP(AccesPilier6), TAV_CHAMP(AccesPilier7),
                             TAV_CHAMP(AccesPilierPerso), TAV_CHAMP(SaisirEvaluations),
                             TAV_CHAMP(ValiderItems), TAV_CHAMP(ValiderCompetences),
                             TAV_CHAMP(AccesBulletinCompetence))

struct TypeAutorisationInfosPersonnelAvant26 {
    // Field for field the same as the current record. Being a type of its own, it keeps the stored
    // shape when TypeAutorisationInfosPersonnel changes.
    bool ModifierFichePersonnel;
    bool AccesPageAccueil;
    bool EstAutoriseAEnvoyerMailEtablissement;
    bool EstAutoriseATelechargerClient;
    TypeAutorisationInfosPersonnel
    Convert(const TypeAutorisationInfosPersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationInfosPersonnelAvant26,
                             TAV_CHAMP(ModifierFichePersonnel), TAV_CHAMP(AccesPageAccueil),
                             TAV_CHAMP(EstAutoriseAEnvoyerMailEtablissement),
                             TAV_CHAMP(EstAutoriseATelechargerClient))

struct TypeRubriqueAutorisationAvant26 {
    // Six sub-records, against twelve in the current form. Each has a Convert for its own part;
    // what crosses from one part to another can be handled only at the level of this record.
    bool SaisieAutorisee;
    TypeAutorisationAbsencePersonnelAvant26 AutAbsence;
    TypeAutorisationEleveAvant26 AutEleve;
    TypeAutorisationPunitionPersonnelAvant26 AutPunition;
    TypeAutorisationCommunicationAvant26 AutCommunication;
    TypeAutorisationCompetencePersonnelAvant26 AutCompetence;
    TypeAutorisationInfosPersonnelAvant26 AutInfos;
    // Loose flags beside the sub-records, whose own conversions cannot see them. In the current
    // form AccesTAVSalles is found in AutAccesTAV and AccesTravailAFaire in AutEleve.
    bool AccesTAVSalles;
    bool AccesTravailAFaire;
    // Has no field in the current form, but keeps its place as the last stored field of the
    // rubrique.
    bool RechercherCreneau;
    // Parts such as AutReservationSalleMateriel have no source here. Unless Convert decides
    // otherwise they keep what ADepart holds, which with the default argument means no booking
    // right and a count of 0.
    TypeRubriqueAutorisation Convert(const TypeRubriqueAutorisation &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRubriqueAutorisationAvant26, TAV_CHAMP(SaisieAutorisee),
                             TAV_CHAMP(AutAbsence), TAV_CHAMP(AutEleve), TAV_CHAMP(AutPunition),
                             TAV_CHAMP(AutCommunication), TAV_CHAMP(AutCompetence),
                             TAV_CHAMP(AutInfos), TAV_CHAMP(AccesTAVSalles),
                             TAV_CHAMP(AccesTravailAFaire), TAV_CHAMP(RechercherCreneau))

struct TypeAutorisationEleveAvant27 {
    // The first three fields are those of Avant26. AccesTravailAFaire is now part of the pupil
    // record instead of standing loose in the rubrique, and ConsulterReleveDeNotes follows it.
    bool ConsulterTrombinoscope;
    bool ConsulterMemosEleves;
    bool ModifierMemosEleves;
    bool AccesTravailAFaire;
    bool ConsulterReleveDeNotes;
    // ConsulterDonneesAdministratives and AutoriserSaisieParcours have no stored value to start
    // from.
    TypeAutorisationEleve Convert(const TypeAutorisationEleve &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationEleveAvant27, TAV_CHAMP(ConsulterTrombinoscope),
                             TAV_CHAMP(ConsulterMemosEleves), TAV_CHAMP(ModifierMemosEleves),
                             TAV_CHAMP(AccesTravailAFaire), TAV_CHAMP(ConsulterReleveDeNotes))

struct TypeAutorisationPunitionPersonnelAvant27 {
    // The same three fields in the same order as TypeAutorisationPunitionPersonnelAvant26, yet a
    // distinct type with its own Convert: a value of one cannot be passed for the other.
    bool ConsulterRetenuesEtTIG;
    bool AutoriserSaisie_DefautCarnet;
    bool AutoriserSaisie_ObservationsParents;
    TypeAutorisationPunitionPersonnel
    Convert(const TypeAutorisationPunitionPersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationPunitionPersonnelAvant27,
                             TAV_CHAMP(ConsulterRetenuesEtTIG),
                             TAV_CHAMP(AutoriserSaisie_DefautCarnet),
                             TAV_CHAMP(AutoriserSaisie_ObservationsParents))

struct TypeAutorisationCommunicationAvant27 {
    // Matches TypeAutorisationCommunicationAvant26 field for field, UniquementMesEvenements
    // included. That field is no longer in TypeAutorisationCommunicationAvant2017.
    bool ConsulterActualites;
    bool SaisirActualites;
    bool ConsulterAgenda;
    bool UniquementMesEvenements;
    bool TelechargementFormatIcal;
    bool AutoriserSaisieAgendas;
    bool ConsulterMenus;
    bool DeposerDocumentCasierNumerique;
    TypeAutorisationCommunication Convert(const TypeAutorisationCommunication &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCommunicationAvant27, TAV_CHAMP(ConsulterActualites),
                             TAV_CHAMP(SaisirActualites), TAV_CHAMP(ConsulterAgenda),
                             TAV_CHAMP(UniquementMesEvenements),
                             TAV_CHAMP(TelechargementFormatIcal), TAV_CHAMP(AutoriserSaisieAgendas),
                             TAV_CHAMP(ConsulterMenus), TAV_CHAMP(DeposerDocumentCasierNumerique))

struct TypeAutorisationCompetencePersonnelAvant27 {
    // The same 13 fields as Avant26. Avant2017 places AccesPilier8 and AccesPilier9 before
    // AccesPilierPerso, which is therefore the ninth field here and the eleventh there.
    bool AccesCompetences;
    bool AccesPilier1;
    bool AccesPilier2;
    bool AccesPilier3;
    bool AccesPilier4;
    bool AccesPilier5;
    bool AccesPilier6;
    bool AccesPilier7;
    bool AccesPilierPerso;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesBulletinCompetence;
    TypeAutorisationCompetencePersonnel
    Convert(const TypeAutorisationCompetencePersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetencePersonnelAvant27,
                             TAV_CHAMP(AccesCompetences), TAV_CHAMP(AccesPilier1),
                             TAV_CHAMP(AccesPilier2), TAV_CHAMP(AccesPilier3),
                             TAV_CHAMP(AccesPilier4), TAV_CHAMP(AccesPilier5),
                             TAV_CHAMP(AccesPilier6), TAV_CHAMP(AccesPilier7),
                             TAV_CHAMP(AccesPilierPerso), TAV_CHAMP(SaisirEvaluations),
                             TAV_CHAMP(ValiderItems), TAV_CHAMP(ValiderCompetences),
                             TAV_CHAMP(AccesBulletinCompetence))

struct TypeAutorisationInfosPersonnelAvant27 {
    bool ModifierFichePersonnel;
    bool AccesPageAccueil;
    bool EstAutoriseAEnvoyerMailEtablissement;
    bool EstAutoriseATelechargerClient;
    // A whole record of rights inside the personal part. TypeAutorisationInfosPersonnel has no
    // field for it, so the result of this Convert cannot hold it; the enclosing rubrique can still
    // reach it through AutInfos.
    TypeAutorisationProfesseurPersonnelAvant27 AutProfesseurPersonnel;
    TypeAutorisationInfosPersonnel
    Convert(const TypeAutorisationInfosPersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationInfosPersonnelAvant27,
                             TAV_CHAMP(ModifierFichePersonnel), TAV_CHAMP(AccesPageAccueil),
                             TAV_CHAMP(EstAutoriseAEnvoyerMailEtablissement),
                             TAV_CHAMP(EstAutoriseATelechargerClient),
                             TAV_CHAMP(AutProfesseurPersonnel))

struct TypeAutorisationAccesTAVAvant27 {
    bool AccesTAVSalles;
    // Second in stored order and absent from the current record, so AccesTAVProf is third here but
    // second there.
    bool RechercherCreneau;
    bool AccesTAVProf;
    bool AccesTAVClasses;
    bool AccesTAVPersonnels;
    // AccesTAVMateriels has no source in this layout; a cleared ADepart starts it at false.
    TypeAutorisationAccesTAV Convert(const TypeAutorisationAccesTAV &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationAccesTAVAvant27, TAV_CHAMP(AccesTAVSalles),
                             TAV_CHAMP(RechercherCreneau), TAV_CHAMP(AccesTAVProf),
                             TAV_CHAMP(AccesTAVClasses), TAV_CHAMP(AccesTAVPersonnels))

struct TypeRubriqueAutorisationAvant27 {
    // Mixes current and old types: AutAbsence already has the current shape and can be taken over
    // as it is, while the other seven sub-records are Avant27 forms.
    bool SaisieAutorisee;
    TypeAutorisationAbsencePersonnel AutAbsence;
    TypeAutorisationFeuilleAppelCommunAvant27 AutFeuilleAppel;
    TypeAutorisationEleveAvant27 AutEleve;
    TypeAutorisationPunitionPersonnelAvant27 AutPunition;
    TypeAutorisationCommunicationAvant27 AutCommunication;
    TypeAutorisationCompetencePersonnelAvant27 AutCompetence;
    TypeAutorisationInfosPersonnelAvant27 AutInfos;
    TypeAutorisationAccesTAVAvant27 AutAccesTAV;
    // Four current sub-records do not exist here: AutReservationSalleMateriel, AutAbsenceProf,
    // AutTrombinoscope and AutIntendance. For the third, one answer is stored all the same, in
    // AutEleve.ConsulterTrombinoscope.
    TypeRubriqueAutorisation Convert(const TypeRubriqueAutorisation &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRubriqueAutorisationAvant27, TAV_CHAMP(SaisieAutorisee),
                             TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel), TAV_CHAMP(AutEleve),
                             TAV_CHAMP(AutPunition), TAV_CHAMP(AutCommunication),
                             TAV_CHAMP(AutCompetence), TAV_CHAMP(AutInfos), TAV_CHAMP(AutAccesTAV))

struct TypeAutorisationEleveAvant2017 {
    // The current pupil record without its last field. The five shared fields come first in both,
    // in the same order, which leaves AutoriserSaisieParcours as the one value to settle.
    bool ConsulterMemosEleves;
    bool ModifierMemosEleves;
    bool AccesTravailAFaire;
    bool ConsulterReleveDeNotes;
    bool ConsulterDonneesAdministratives;
    TypeAutorisationEleve Convert(const TypeAutorisationEleve &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationEleveAvant2017, TAV_CHAMP(ConsulterMemosEleves),
                             TAV_CHAMP(ModifierMemosEleves), TAV_CHAMP(AccesTravailAFaire),
                             TAV_CHAMP(ConsulterReleveDeNotes),
                             TAV_CHAMP(ConsulterDonneesAdministratives))

struct TypeAutorisationPunitionPersonnelAvant2017 {
    // Nine of the eleven current rights. The two for sending letters and text messages stand fifth
    // and sixth in the current record, so AccesAuxIncidents is fifth here and seventh there.
    bool AccesAuxPunitions;
    bool SaisirPunitions;
    bool PublierPunitionsSurEspaceParents;
    bool ConsulterRetenuesEtTIG;
    bool AccesAuxIncidents;
    bool SaisirIncidents;
    bool PublierIncidentsSurEspaceParents;
    bool AutoriserSaisie_DefautCarnet;
    bool AutoriserSaisie_ObservationsParents;
    TypeAutorisationPunitionPersonnel
    Convert(const TypeAutorisationPunitionPersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationPunitionPersonnelAvant2017,
                             TAV_CHAMP(AccesAuxPunitions), TAV_CHAMP(SaisirPunitions),
                             TAV_CHAMP(PublierPunitionsSurEspaceParents),
                             TAV_CHAMP(ConsulterRetenuesEtTIG), TAV_CHAMP(AccesAuxIncidents),
                             TAV_CHAMP(SaisirIncidents),
                             TAV_CHAMP(PublierIncidentsSurEspaceParents),
                             TAV_CHAMP(AutoriserSaisie_DefautCarnet),
                             TAV_CHAMP(AutoriserSaisie_ObservationsParents))

struct TypeAutorisationCommunicationAvant2017 {
    bool ConsulterActualites;
    bool SaisirActualites;
    bool ConsulterAgenda;
    bool TelechargementFormatIcal;
    bool AutoriserSaisieAgendas;
    bool ConsulterMenus;
    // SaisirMenus, AutContactVS and PublierListeDiffusion are stored in this layout but not in
    // those of Avant26 and Avant27, so here their values need not be invented.
    bool SaisirMenus;
    bool DeposerDocumentCasierNumerique;
    bool AutContactVS;
    bool PublierListeDiffusion;
    TypeAutorisationCommunication Convert(const TypeAutorisationCommunication &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCommunicationAvant2017, TAV_CHAMP(ConsulterActualites),
                             TAV_CHAMP(SaisirActualites), TAV_CHAMP(ConsulterAgenda),
                             TAV_CHAMP(TelechargementFormatIcal), TAV_CHAMP(AutoriserSaisieAgendas),
                             TAV_CHAMP(ConsulterMenus), TAV_CHAMP(SaisirMenus),
                             TAV_CHAMP(DeposerDocumentCasierNumerique), TAV_CHAMP(AutContactVS),
                             TAV_CHAMP(PublierListeDiffusion))

struct TypeAutorisationCompetencePersonnelAvant2017 {
    // Seventeen flags that lead to a record of thirteen. Five keep their names: ValiderItems,
    // ValiderCompetences, AccesBulletinCompetence and the two AncienSocle rights. The eleven flags
    // from AccesCompetences to AccesPilierPerso have no field of their own in the current record.
    bool AccesCompetences;
    bool AccesPilier1;
    bool AccesPilier2;
    bool AccesPilier3;
    bool AccesPilier4;
    bool AccesPilier5;
    bool AccesPilier6;
    bool AccesPilier7;
    bool AccesPilier8;
    bool AccesPilier9;
    bool AccesPilierPerso;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesBulletinCompetence;
    bool AccesAncienSocle;
    bool SaisieAncienSocle;
    TypeAutorisationCompetencePersonnel
    Convert(const TypeAutorisationCompetencePersonnel &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationCompetencePersonnelAvant2017,
                             TAV_CHAMP(AccesCompetences), TAV_CHAMP(AccesPilier1),
                             TAV_CHAMP(AccesPilier2), TAV_CHAMP(AccesPilier3),
                             TAV_CHAMP(AccesPilier4), TAV_CHAMP(AccesPilier5),
                             TAV_CHAMP(AccesPilier6), TAV_CHAMP(AccesPilier7),
                             TAV_CHAMP(AccesPilier8), TAV_CHAMP(AccesPilier9),
                             TAV_CHAMP(AccesPilierPerso), TAV_CHAMP(SaisirEvaluations),
                             TAV_CHAMP(ValiderItems), TAV_CHAMP(ValiderCompetences),
                             TAV_CHAMP(AccesBulletinCompetence), TAV_CHAMP(AccesAncienSocle),
                             TAV_CHAMP(SaisieAncienSocle))

struct TypeRubriqueAutorisationAvant2017 {
    // Of the eleven sub-records, seven are current types and can be taken over as they are; the
    // pupil, punishment, communication and skills parts are the four with an Avant2017 form.
    bool SaisieAutorisee;
    TypeAutorisationAbsencePersonnel AutAbsence;
    TypeAutorisationFeuilleAppelCommun AutFeuilleAppel;
    TypeAutorisationEleveAvant2017 AutEleve;
    TypeAutorisationPunitionPersonnelAvant2017 AutPunition;
    TypeAutorisationCommunicationAvant2017 AutCommunication;
    TypeAutorisationCompetencePersonnelAvant2017 AutCompetence;
    TypeAutorisationInfosPersonnel AutInfos;
    TypeAutorisationAccesTAV AutAccesTAV;
    TypeAutorisationReservationSalleMateriel AutReservationSalleMateriel;
    TypeAutorisationTrombinoscope AutTrombinoscope;
    TypeAutorisationIntendancePersonnel AutIntendance;
    // AutAbsenceProf is the one current sub-record without a stored counterpart here.
    // AutIntendance is stored, so the starting value for upkeep rights must not replace it.
    TypeRubriqueAutorisation Convert(const TypeRubriqueAutorisation &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRubriqueAutorisationAvant2017, TAV_CHAMP(SaisieAutorisee),
                             TAV_CHAMP(AutAbsence), TAV_CHAMP(AutFeuilleAppel), TAV_CHAMP(AutEleve),
                             TAV_CHAMP(AutPunition), TAV_CHAMP(AutCommunication),
                             TAV_CHAMP(AutCompetence), TAV_CHAMP(AutInfos), TAV_CHAMP(AutAccesTAV),
                             TAV_CHAMP(AutReservationSalleMateriel), TAV_CHAMP(AutTrombinoscope),
                             TAV_CHAMP(AutIntendance))
