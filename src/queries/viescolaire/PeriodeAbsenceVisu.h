#pragma once

// The period of an absence in words, shared by the pupils' and the resources' absences.

#include <QString>

struct TBornesAbsenceVisu {
    QString DateDebut, DateFin;   // short dates, "" for none
    QString HeureDebut, HeureFin; // the first place's start, the last place's end
    bool MemeJour = false;
};

// "le S de hs à he" for one day, "du S à hs au E à he" with hours, else "du S au E".
QString StrPeriodeAbsenceVisu(const TBornesAbsenceVisu &ABornes, bool AAvecHeures);
