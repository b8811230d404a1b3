#include "core/texte/RestrictionsApiWindows.h"

TypeRestrictionsApiWindows RestrictionsApiWindows;

void DefinirRestrictionsApiWindows() {
    TypeRestrictionsApiWindows &r = RestrictionsApiWindows;
    if (r.Definies) return;
    r.Definies = true;
    // The platform layer offers what a current Windows offers: the time zones of every
    // year, Unicode URL escaping, the preferred-language functions, languages named in
    // their own language, exclusive opening (the comparisons never ignore accents when
    // asked to count them) and explicit TLS versions. Nothing is added to user agents.
    r.GetTimeZoneInformationForYearNonImplementee = false;
    r.UrlEscapeAnsi = false;
    r.RappelerCreateIoCompletionPort = false;
    r.PreferencesLinguistiquesSysteme = true;
    r.PreferencesLinguistiquesUtilisateur = true;
    r.PreferencesLinguistiquesProcessus = true;
    r.NeConnaitPasLanguesDansleurLangue = false;
    r.InterdireModeExclusif = false;
    r.UtiliserVersionsTLSDuSysteme = false;
    r.InformationsComplementairesUserAgent.clear();
    r.SansThemeZoneNCFenetres = false;
    r.AvecCorrectionControleCapturePourFantome = false;
}
