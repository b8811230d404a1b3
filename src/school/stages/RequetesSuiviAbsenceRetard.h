/*
 * Gathers thirteen references, some to record tables and some to query objects, and hands each
 * back through its own accessor. They are bound once, at construction, and no step here computes,
 * filters or checks anything, so a caller does its own reading through the object it gets.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Forward declarations are enough because this class only stores and returns references; code that
// calls a method on one of these objects must include that object's own header.
class TRequetesAbsenceEleve;
class TRequetesElementDossier;
class TRequetesEleve;
class TRequetesRetard;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiCommunication;
class TXiLettreType;
class TXiMedia;
class TXiRetard;
class TXiSMSType;
class TXiSuiviAbsenceRetard;

// What the absence and lateness follow-ups read, held for their users; no query of its own.
class TRequetesSuiviAbsenceRetard : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSuiviAbsenceRetard, TRequetesViVUR)
public:
    // Nothing is copied, so every object passed in must outlive this one, and a reference cannot
    // be bound anew later. The initialisers follow the order of the field declarations, which is
    // the order C++ initialises in.
    TRequetesSuiviAbsenceRetard(TXiSuiviAbsenceRetard &ASuivis, TXiAbsenceEleve &AAbsences,
                                TXiAbsenceRepas &AAbsencesRepas,
                                TXiAbsenceInternat &AAbsencesInternat, TXiRetard &ARetards,
                                TXiMedia &AMedias, TXiCommunication &ACommunications,
                                TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes,
                                TRequetesEleve &AEleves, TRequetesElementDossier &AElements,
                                TRequetesAbsenceEleve &ARequetesAbsences,
                                TRequetesRetard &ARequetesRetards)
        : FSuivis(ASuivis), FAbsences(AAbsences), FAbsencesRepas(AAbsencesRepas),
          FAbsencesInternat(AAbsencesInternat), FRetards(ARetards), FMedias(AMedias),
          FCommunications(ACommunications), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes),
          FEleves(AEleves), FElements(AElements), FRequetesAbsences(ARequetesAbsences),
          FRequetesRetards(ARequetesRetards) {}

    // Const covers only this holder: the reference returned is not const, so even a const holder
    // lets its caller change the object behind it. The same goes for the accessors that follow.
    TXiSuiviAbsenceRetard &Suivis() const { return FSuivis; }
    TXiAbsenceEleve &Absences() const { return FAbsences; }
    TXiAbsenceRepas &AbsencesRepas() const { return FAbsencesRepas; }
    TXiAbsenceInternat &AbsencesInternat() const { return FAbsencesInternat; }
    TXiRetard &Retards() const { return FRetards; }
    TXiMedia &Medias() const { return FMedias; }
    TXiCommunication &Communications() const { return FCommunications; }
    TXiLettreType &LettresTypes() const { return FLettresTypes; }
    TXiSMSType &SMSTypes() const { return FSMSTypes; }
    TRequetesEleve &Eleves() const { return FEleves; }
    TRequetesElementDossier &Elements() const { return FElements; }
    // Gives the query object on absences, whereas Absences() gives the TXiAbsenceEleve itself;
    // RequetesRetards() and Retards() differ in the same way.
    TRequetesAbsenceEleve &RequetesAbsences() const { return FRequetesAbsences; }
    TRequetesRetard &RequetesRetards() const { return FRequetesRetards; }

private:
    TXiSuiviAbsenceRetard &FSuivis;
    TXiAbsenceEleve &FAbsences;
    TXiAbsenceRepas &FAbsencesRepas;
    TXiAbsenceInternat &FAbsencesInternat;
    TXiRetard &FRetards;
    TXiMedia &FMedias;
    TXiCommunication &FCommunications;
    TXiLettreType &FLettresTypes;
    TXiSMSType &FSMSTypes;
    TRequetesEleve &FEleves;
    TRequetesElementDossier &FElements;
    TRequetesAbsenceEleve &FRequetesAbsences;
    TRequetesRetard &FRequetesRetards;
};
