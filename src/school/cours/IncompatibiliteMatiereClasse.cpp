/*
 * Supplies the short and long captions of the imposed succession, and tells whether two subject
 * constraints exclude each other.
 */
#include "school/cours/IncompatibiliteMatiereClasse.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_IncompatibiliteMatiereClasse, RS_SucessionAucune, "Aucun")
TAV_RESSOURCE(Type_IncompatibiliteMatiereClasse, RS_SucessionDemiJourneeCourt, "1/2 jou.")
TAV_RESSOURCE(Type_IncompatibiliteMatiereClasse, RS_SucessionDemiJourneeLong,
              "demi-journée successive")
TAV_RESSOURCE(Type_IncompatibiliteMatiereClasse, RS_SucessionJplus1Court, "1 jou.")
TAV_RESSOURCE(Type_IncompatibiliteMatiereClasse, RS_SucessionJplus1Long, "journée successive")

const std::array<const TChaineRessource *, 3> LibellesCourtsSuccessionImposee = {
    nullptr, &Type_IncompatibiliteMatiereClasse_RS_SucessionDemiJourneeCourt,
    &Type_IncompatibiliteMatiereClasse_RS_SucessionJplus1Court};
// Indexed like the short captions, but entry 0 has a text here where the short array holds a null
// pointer.
const std::array<const TChaineRessource *, 3> LibellesLongsSuccessionImposee = {
    &Type_IncompatibiliteMatiereClasse_RS_SucessionAucune,
    &Type_IncompatibiliteMatiereClasse_RS_SucessionDemiJourneeLong,
    &Type_IncompatibiliteMatiereClasse_RS_SucessionJplus1Long};

// The answer is the same with A and B swapped for the nine constraints named here, so a change to
// one case needs its mirror in the other constraint's case.
bool IncompatibilitesExclusives(TypeIncompatibiliteMatiereClasse A,
                                TypeIncompatibiliteMatiereClasse B) {
    if (A == B) return false;
    // These two constraints must be settled before the second switch: DeuxJours with OrdreHebdo
    // gives false here, but would give true there.
    if (A == OrdreHebdo || A == SuccessionImposee || B == OrdreHebdo || B == SuccessionImposee) {
        switch (A) {
        case DeuxJours:
        case OrdreHebdo:
        case EcartDj: return B == SuccessionImposee;
        case SuccessionImposee: return B == DeuxJours || B == OrdreHebdo || B == EcartDj;
        default: return false;
        }
    }
    // From here exclusion is the rule and the tests list the pairs that may coexist, such as
    // MaxHJournee with MemeDemiJournee.
    switch (A) {
    case MemeDemiJournee: return B != MaxHJournee;
    case MemeJournee:
    case DeuxJours:
    case EcartDj: return true;
    case SuccessionInterdite: return B != MaxHDemiJournee && B != MaxHJournee;
    case MaxHDemiJournee: return B != SuccessionInterdite && B != MaxHJournee;
    case MaxHJournee:
        return B != MemeDemiJournee && B != SuccessionInterdite && B != MaxHDemiJournee;
    default: return false;
    }
}
