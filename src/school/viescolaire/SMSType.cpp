/*
 * Lets callers use the school's enumerations on a template table that stores them as plain
 * integers: arguments are turned into integers on the way in, results are cast back on the way
 * out, and the base class does the searching.
 */
#include "school/viescolaire/SMSType.h"

#include "school/viescolaire/EnumereVersCardinal.h"

TCardinalDynArray TXiSMSType::SMSTypesDeGenreEtCategorie(TypeGenreIndividu AGenre,
                                                         TypeCategorieMessage ACategorie,
                                                         const TypeProduitsMessage &AMasque) const {
    return TXiSMSTypeCP::SMSTypesDeGenreEtCategorie(
        int32_t(EnumereVersCardinal(AGenre)), int32_t(EnumereVersCardinal(ACategorie)), AMasque);
}

TypeGenreIndividu TXiSMSType::GenreDestinataireSMSType(uint32_t ANumero) const {
    return TypeGenreIndividu(TXiSMSTypeCP::GenreDestinataireSMSType(ANumero));
}

TypeCategorieMessage TXiSMSType::CategorieSMSType(uint32_t ANumero) const {
    return TypeCategorieMessage(TXiSMSTypeCP::CategorieSMSType(ANumero));
}

bool TXiSMSType::EstSMSTypeConnexion(uint32_t ANumero) const {
    const TypeSMSTypeCP *r = Get(ANumero);
    if (!r) return false;
    // The stored origin is a plain integer, so a value outside this list, known or not, falls to
    // default and gives false.
    switch (r->OrigineCreation_) {
    case OCSMST_Pre_ProfMotDePasse:
    case OCSMST_Pre_RespMotDePasse:
    case OCSMST_Pre_PersMotDePasse:
    case OCSMST_Pre_MdsMotDePasse:
    case OCSMST_Pre_EleveMotDePasse:
    case OCSMST_Pre_RespMotDePasseDivers:
    case OCSMST_Pre_ProfMotDePasseTAV: return true;
    default: return false;
    }
}
