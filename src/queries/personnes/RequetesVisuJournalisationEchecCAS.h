#pragma once

#include "school/eleves/JournalisationEchecCAS.h"
#include "school/eleves/RelationJournalisationEchecCASDiscipline.h"
#include "school/personnels/Discipline.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesVisuEleve;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;

// The journal of failed single sign-on logins. The login is what a server sent: it is
// written as text, and escaped in HTML, never interpreted.
class TRequetesVisuJournalisationEchecCAS : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuJournalisationEchecCAS, TRequetesViVUR)
public:
    TRequetesVisuJournalisationEchecCAS(TXiJournalisationEchecCAS &AJournal,
                                        TXiRelationJournalisationEchecCASDiscipline &ADisciplines,
                                        TXiDiscipline &ATableDisciplines, TRequetesVisuEleve &,
                                        TRequetesVisuProfesseur &, TRequetesVisuResponsable &,
                                        TRequetesVisuMaitreDeStage &, TRequetesVisuPersonnel &)
        : FJournal(AJournal), FDisciplines(ADisciplines), FTableDisciplines(ATableDisciplines) {}

    // The login as received.
    QString StrIdentifiant(uint32_t AEchec) const;
    // The disciplines' labels, by discipline number, joined by ", ".
    QString StrDisciplines(uint32_t AEchec) const;
    // One line of the journal in HTML: the login, the message, the last failure's date and
    // the disciplines, each escaped.
    QString StrEchecHtml(uint32_t AEchec) const;

private:
    TXiJournalisationEchecCAS &FJournal;
    TXiRelationJournalisationEchecCASDiscipline &FDisciplines;
    TXiDiscipline &FTableDisciplines;
};
