#pragma once

#include <QString>

// The differences of old Windows versions and of the Wine layer that the system's code
// asks about. This platform has none of them: the record is filled with fixed values.
struct TypeRestrictionsApiWindows {
    bool Definies = false;
    bool GetTimeZoneInformationForYearNonImplementee = false;
    bool UrlEscapeAnsi = false;
    bool RappelerCreateIoCompletionPort = false;
    bool PreferencesLinguistiquesSysteme = false;
    bool PreferencesLinguistiquesUtilisateur = false;
    bool PreferencesLinguistiquesProcessus = false;
    bool NeConnaitPasLanguesDansleurLangue = false;
    bool InterdireModeExclusif = false;
    bool UtiliserVersionsTLSDuSysteme = false;
    // Extra platform information for user agents and reports.
    QString InformationsComplementairesUserAgent;
    bool SansThemeZoneNCFenetres = false;
    bool AvecCorrectionControleCapturePourFantome = false;
};

// The process's record, read directly; filled on the main thread before other threads start.
extern TypeRestrictionsApiWindows RestrictionsApiWindows;

// Fills the record the first time; later calls change nothing.
void DefinirRestrictionsApiWindows();
