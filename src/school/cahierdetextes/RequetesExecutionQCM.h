#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/Note.h"

#include <cstdint>

class TRequetesCahierDeTexte;
class TRequetesDevoir;
class TRequetesServiceNotation;
class TXiCahierDeTexte;
class TXiExecutionQCM;
class TXiQCM;
class TXiRelationCahierDeTexteElement;
class TXiRelationExecutionQCMRepondant;
class TXiTravailAFaire;
class TXrEverer;

// What the questionnaire-run service asks of a run: who is expected to answer, a
// respondent's points against the questionnaire's answer key, and whether his allowed time
// has run out. It reads only and raises nothing: missing rows or unreadable answers give an
// empty list, false or a special note.
class TRequetesExecutionQCM : public TRequetesViVUR {
    TAV_CLASSE(TRequetesExecutionQCM, TRequetesViVUR)
public:
    // The entries, works, questionnaires and assessment queries are taken in the base's
    // order; the operations here do not read them.
    TRequetesExecutionQCM(TXiCahierDeTexte &, TXrEverer &ADevoirs, TXiTravailAFaire &,
                          TXiRelationCahierDeTexteElement &AElements, TXiExecutionQCM &AExecutions,
                          TXiQCM &AQCM, TXiRelationExecutionQCMRepondant &ARepondants,
                          TRequetesServiceNotation &AServicesNotation,
                          TRequetesCahierDeTexte &ACahiersDeTexte, TRequetesDevoir &);

    bool ExecutionARepondants(uint32_t AExecution) const;
    // A run of an assessment: the pupils of its service between the publication's first and
    // last days; a run of a work without assessment: the pupils the work is given to; else
    // nobody.
    TCardinalDynArray RepondantsAttendus(uint32_t AExecution) const;
    // NoteMasquee without the respondent or his run, NoteNonRendu without an answered
    // question (an unreadable answers value counts as none), else the scored points under
    // the run's settings for incomplete and wrong answers.
    TypeNote NoteDeRepondant(uint32_t ARepondant) const;
    // Only for a run limited in time (DureeMaxQCM above 0): the time since the respondent
    // started passes that limit in whole minutes.
    bool DureeDepassee(uint32_t ARepondant) const;

private:
    TXrEverer &FDevoirs;
    TXiRelationCahierDeTexteElement &FElements;
    TXiExecutionQCM &FExecutions;
    TXiQCM &FQCM;
    TXiRelationExecutionQCMRepondant &FRepondants;
    TRequetesServiceNotation &FServicesNotation;
    TRequetesCahierDeTexte &FCahiersDeTexte;
};
