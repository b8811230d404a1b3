/*
 * Gives the text shown for the origin of an acquisition level, either in full or abbreviated. The
 * texts are declared once as string resources, and each function holds an array of pointers to
 * them in the order of the enumeration's ordinals. The origin then serves as the position in that
 * array, and TexteRessourceDe turns the chosen entry into a string.
 */
#include "school/notation/OrigineCreationNiveauDAcquisition.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

#include <iterator>

// The arrays below take the address of the object each declaration makes, named from the first two
// arguments joined by an underscore. Renaming a resource here means renaming it there too.
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_Expert, "Très bonne maîtrise")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_Acquis, "Maîtrise satisfaisante")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_PresqueAcquis, "Presque maîtrisé")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_EnCoursAcquisition, "Maîtrise fragile")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_DebutAcquisition, "Début de maîtrise")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_NonAcquis, "Maîtrise insuffisante")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_Absent, "Absent")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_NonEvalue, "Non évalué")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_Dispense, "Dispensé")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrExpert, "A+")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrAcquis, "A")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrPresqueAcquis, "B")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrEnCoursAcquisition, "C")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrDebutAcquisition, "D")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrNonAcquis, "E")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrAbsent, "Abs")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrNonEvalue, "Ne")
TAV_RESSOURCE(Type_OrigineCreationNiveauDAcquisition, RS_AbrDispense, "Dsp")

QString LibelleOrigineNiveauDAcquisition(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    // Positions are ordinals: OCNDA_Utilisateur is 0 and has no text, OCNDA_Expert is 1 and
    // OCNDA_Dispense is 9, the last of ten entries. A level inserted in the enumeration needs its
    // entry at the same place, or the labels after it shift by one without any error.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationNiveauDAcquisition_RS_Expert,
        &Type_OrigineCreationNiveauDAcquisition_RS_Acquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_PresqueAcquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_EnCoursAcquisition,
        &Type_OrigineCreationNiveauDAcquisition_RS_DebutAcquisition,
        &Type_OrigineCreationNiveauDAcquisition_RS_NonAcquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_Absent,
        &Type_OrigineCreationNiveauDAcquisition_RS_NonEvalue,
        &Type_OrigineCreationNiveauDAcquisition_RS_Dispense,
    };
    return TexteRessourceDe(libelles, AOrigine);
}

QString AbreviationOrigineNiveauDAcquisition(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    // Same layout as the labels, so both arrays change together. The letters do not follow the
    // ordinals: OCNDA_Expert (1) gives "A+", OCNDA_Acquis (2) gives "A" and OCNDA_NonAcquis (6)
    // gives "E".
    static constexpr const TChaineRessource *abreviations[] = {
        nullptr,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrExpert,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrAcquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrPresqueAcquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrEnCoursAcquisition,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrDebutAcquisition,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrNonAcquis,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrAbsent,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrNonEvalue,
        &Type_OrigineCreationNiveauDAcquisition_RS_AbrDispense,
    };
    return TexteRessourceDe(abreviations, AOrigine);
}
