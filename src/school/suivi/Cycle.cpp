/*
 * Gives a cycle's full label or its bracketed suffix, each looked up by the cycle's ordinal in its
 * own table of resource strings.
 */
#include "school/suivi/Cycle.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_Cycle, RS_Aucun, "Aucun")
TAV_RESSOURCE(Type_Cycle, RS_Court, "Court (C.C.)")
TAV_RESSOURCE(Type_Cycle, RS_Long, "Long (C.L.)")
TAV_RESSOURCE(Type_Cycle, RS_SuffixeCourt, "(C.C.)")
TAV_RESSOURCE(Type_Cycle, RS_SuffixeLong, "(C.L.)")

QString LibelleDeCycle(TypeCycle ACycle) {
    static constexpr const TChaineRessource *libelles[] = {
        &Type_Cycle_RS_Aucun, &Type_Cycle_RS_Court, &Type_Cycle_RS_Long};
    return TexteRessourceDe(libelles, ACycle);
}

QString SuffixeDeCycle(TypeCycle ACycle) {
    // Null holds position 0, so CycleCourt, ordinal 1, still lands on "(C.C.)" and CycleLong,
    // ordinal 2, on "(C.L.)".
    static constexpr const TChaineRessource *suffixes[] = {nullptr, &Type_Cycle_RS_SuffixeCourt,
                                                           &Type_Cycle_RS_SuffixeLong};
    return TexteRessourceDe(suffixes, ACycle);
}
