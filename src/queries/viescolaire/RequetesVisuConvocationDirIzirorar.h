/*
 * Gathers what is needed to describe a convocation: its own tables, the hour labels, and the
 * display queries of the pupil, the staff and the events it may be about. The constructor binds
 * the references and the accessors return them, with no lookup in between.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// These three absence queries are complete classes elsewhere in the program; naming them is enough
// here, and a caller includes the header of the one it uses.
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAbsenceInternat;
class TRequetesVisuAbsenceRepas;
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TXiConvocationDirIzirorar;
class TXiConvocationDirIzirorarEvenement;
class TXiLibelleHoraire;
class TXiObjetDossier;
class TXiObservation;
class TXiObservationIndividuEleve;

// The tables and display queries of school-life convocations, held for the display queries
// that write them; no operation of its own.
class TRequetesVisuConvocationDirIzirorar : public TRequetesViVUR {
    // Names this class and its direct base, so both arguments have to follow a rename or a change
    // of base.
    TAV_CLASSE(TRequetesVisuConvocationDirIzirorar, TRequetesViVUR)
public:
    // The display queries passed in must already exist, so the absence, lateness and punishment
    // queries are built before this object. It only borrows them, and they must stay alive as long
    // as it is used.
    TRequetesVisuConvocationDirIzirorar(
        TXiConvocationDirIzirorar &AXiConvocationDirIzirorar,
        TXiConvocationDirIzirorarEvenement &AXiConvocationDirIzirorarEvenement,
        TXiLibelleHoraire &AXiLibelleHoraire, TXiObjetDossier &AXiObjetDossier,
        TXiObservation &AXiObservation, TXiObservationIndividuEleve &AXiObservationIndividuEleve,
        TRequetesVisuEleve &ARequetesVisuEleve, TRequetesVisuRetard &ARequetesVisuRetard,
        TRequetesVisuPunition &ARequetesVisuPunition,
        TRequetesVisuPersonnel &ARequetesVisuPersonnel,
        TRequetesVisuAbsenceEleve &ARequetesVisuAbsenceEleve,
        TRequetesVisuAbsenceInternat &ARequetesVisuAbsenceInternat,
        TRequetesVisuAbsenceRepas &ARequetesVisuAbsenceRepas)
        : FXiConvocationDirIzirorar(AXiConvocationDirIzirorar),
          FXiConvocationDirIzirorarEvenement(AXiConvocationDirIzirorarEvenement),
          FXiLibelleHoraire(AXiLibelleHoraire), FXiObjetDossier(AXiObjetDossier),
          FXiObservation(AXiObservation), FXiObservationIndividuEleve(AXiObservationIndividuEleve),
          FRequetesVisuEleve(ARequetesVisuEleve), FRequetesVisuRetard(ARequetesVisuRetard),
          FRequetesVisuPunition(ARequetesVisuPunition),
          FRequetesVisuPersonnel(ARequetesVisuPersonnel),
          FRequetesVisuAbsenceEleve(ARequetesVisuAbsenceEleve),
          FRequetesVisuAbsenceInternat(ARequetesVisuAbsenceInternat),
          FRequetesVisuAbsenceRepas(ARequetesVisuAbsenceRepas) {}

    // References cannot be null, so this accessor and those below need no check before returning.
    TXiConvocationDirIzirorar &XiConvocationDirIzirorar() const {
        return FXiConvocationDirIzirorar;
    }
    TXiConvocationDirIzirorarEvenement &XiConvocationDirIzirorarEvenement() const {
        return FXiConvocationDirIzirorarEvenement;
    }
    // The absence display queries that write hours hold a label table of this same type; nothing
    // here checks that both are one instance.
    TXiLibelleHoraire &XiLibelleHoraire() const { return FXiLibelleHoraire; }
    TXiObjetDossier &XiObjetDossier() const { return FXiObjetDossier; }
    TXiObservation &XiObservation() const { return FXiObservation; }
    TXiObservationIndividuEleve &XiObservationIndividuEleve() const {
        return FXiObservationIndividuEleve;
    }
    TRequetesVisuEleve &RequetesVisuEleve() const { return FRequetesVisuEleve; }
    TRequetesVisuRetard &RequetesVisuRetard() const { return FRequetesVisuRetard; }
    TRequetesVisuPunition &RequetesVisuPunition() const { return FRequetesVisuPunition; }
    TRequetesVisuPersonnel &RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    // Takes the number of an absence row in its StrXxx methods, and gives empty text for a number
    // without a row.
    TRequetesVisuAbsenceEleve &RequetesVisuAbsenceEleve() const {
        return FRequetesVisuAbsenceEleve;
    }
    // Boarding absences are whole days: this query offers dates and a period, with no hours.
    TRequetesVisuAbsenceInternat &RequetesVisuAbsenceInternat() const {
        return FRequetesVisuAbsenceInternat;
    }
    // Meal absences have one date and up to two meals, so this query has no period method.
    TRequetesVisuAbsenceRepas &RequetesVisuAbsenceRepas() const {
        return FRequetesVisuAbsenceRepas;
    }

private:
    // The fields are declared in the order of the initialiser list; C++ initialises by declaration
    // order, so keep the two aligned when adding one.
    TXiConvocationDirIzirorar &FXiConvocationDirIzirorar;
    TXiConvocationDirIzirorarEvenement &FXiConvocationDirIzirorarEvenement;
    TXiLibelleHoraire &FXiLibelleHoraire;
    TXiObjetDossier &FXiObjetDossier;
    TXiObservation &FXiObservation;
    TXiObservationIndividuEleve &FXiObservationIndividuEleve;
    TRequetesVisuEleve &FRequetesVisuEleve;
    TRequetesVisuRetard &FRequetesVisuRetard;
    TRequetesVisuPunition &FRequetesVisuPunition;
    TRequetesVisuPersonnel &FRequetesVisuPersonnel;
    // Reference members cannot be rebound, so the object keeps the queries it was built with and
    // cannot be assigned to.
    TRequetesVisuAbsenceEleve &FRequetesVisuAbsenceEleve;
    TRequetesVisuAbsenceInternat &FRequetesVisuAbsenceInternat;
    TRequetesVisuAbsenceRepas &FRequetesVisuAbsenceRepas;
};
