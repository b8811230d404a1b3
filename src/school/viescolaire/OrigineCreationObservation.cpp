/*
 * Maps the origin of an observation kind to its genre; values other than the three predefined ones
 * give OVS_Autres.
 */
#include "school/viescolaire/OrigineCreationObservation.h"

TypeGenreObservationVS GenreObservationVSDeOrigine(TypeOrigineCreationObservation AOrigine) {
    switch (AOrigine) {
    case OCO_Pre_DefautDeCarnet: return OVS_DefautCarnet;
    case OCO_Pre_Encouragement: return OVS_Encouragement;
    case OCO_Pre_ObservationParents: return OVS_ObservationParent;
    default: return OVS_Autres;
    }
}
