#pragma once

#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/OrigineCreationSMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

#include <cstdint>

// The school's SMS templates: the shared table read through the school enumerations.
class TXiSMSType : public TXiSMSTypeCP {
    TAV_CLASSE_XI(TXiSMSType, TXiSMSTypeCP)
public:
    using TXiSMSTypeCP::SMSTypesDeGenreEtCategorie;
    // Raises "Valeur hors limites" for a value outside its enumeration.
    TCardinalDynArray SMSTypesDeGenreEtCategorie(TypeGenreIndividu AGenre,
                                                 TypeCategorieMessage ACategorie,
                                                 const TypeProduitsMessage &AMasque) const;
    TypeGenreIndividu GenreDestinataireSMSType(uint32_t ANumero) const;
    TypeCategorieMessage CategorieSMSType(uint32_t ANumero) const;
    // A live row of one of the connection-details origins.
    bool EstSMSTypeConnexion(uint32_t ANumero) const;
};
