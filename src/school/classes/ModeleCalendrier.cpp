/*
 * Gives calendar models their display text, finds a model from such a text and tells which models
 * suit a number of cycles. The inverse search has no table of its own: it compares against
 * LibelleModeleCalendrier, so both directions follow the same translated strings.
 */
#include "school/classes/ModeleCalendrier.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_ModeleCalendrier, RS_WinCalendrierTrimestriel, "Trimestriel")
TAV_RESSOURCE(Type_ModeleCalendrier, RS_WinCalendrierSemestriel, "Semestriel")
TAV_RESSOURCE(Type_ModeleCalendrier, RS_Hebdomadaire, "Hebdomadaire")
TAV_RESSOURCE(Type_ModeleCalendrier, RS_Cyclique, "En cycle")
TAV_RESSOURCE(Type_ModeleCalendrier, RS_WinCalendrierPersonnalise, "Personnalisé")

QString LibelleModeleCalendrier(TypeModeleCalendrier AModele, bool AEnCycle) {
    switch (AModele) {
    case Trimestriel:
        return ChargerChaineRessourceTraduite(Type_ModeleCalendrier_RS_WinCalendrierTrimestriel);
    case Semestriel:
        return ChargerChaineRessourceTraduite(Type_ModeleCalendrier_RS_WinCalendrierSemestriel);
    case Hebdomadaire:
        return ChargerChaineRessourceTraduite(AEnCycle ? Type_ModeleCalendrier_RS_Cyclique
                                                       : Type_ModeleCalendrier_RS_Hebdomadaire);
    case Personnalise:
        return ChargerChaineRessourceTraduite(Type_ModeleCalendrier_RS_WinCalendrierPersonnalise);
    // The test model is never translated.
    case PourTestAuto: return QStringLiteral("(pathologique)");
    }
    return QString();
}

TypeModeleCalendrier ModeleCalendrierDeLibelle(const QString &ATexte) {
    // Only Hebdomadaire has a text that depends on enCycle, so the second pass can add just one
    // match, the "En cycle" text; both weekly texts give Hebdomadaire.
    for (const bool enCycle : {false, true})
        for (uint8_t m = Trimestriel; m <= PourTestAuto; ++m)
            if (LibelleModeleCalendrier(TypeModeleCalendrier(m), enCycle) == ATexte)
                return TypeModeleCalendrier(m);
    return TypeModeleCalendrier(ModeleCalendrierAbsent);
}

bool ModeleCalendrierCompatible(TypeModeleCalendrier AModele, int32_t ANombreCycles) {
    switch (AModele) {
    case Trimestriel: return ANombreCycles >= 3;
    case Semestriel:
    case Hebdomadaire:
    case Personnalise: return ANombreCycles >= 2;
    case PourTestAuto: return true;
    }
    return false;
}

bool ExisteModeleCalendrierCompatible(int32_t ANombreCycles) {
    // Stops before PourTestAuto, which accepts any number and would make the answer true even for
    // 0. One cycle suits no model here; two already suit Semestriel.
    for (uint8_t m = Trimestriel; m <= Personnalise; ++m)
        if (ModeleCalendrierCompatible(TypeModeleCalendrier(m), ANombreCycles)) return true;
    return false;
}
