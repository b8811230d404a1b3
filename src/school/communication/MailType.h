#pragma once

#include "school/communication/CategorieModeleEmail.h"
#include "school/communication/MailTypeCP.h"

// The school's e-mail templates: the shared table read through the school's categories.
class TXiMailType : public TXiMailTypeCP {
    TAV_CLASSE_XI(TXiMailType, TXiMailTypeCP)
public:
    using TXiMailTypeCP::MailsTypesDeCategorie;
    // Raises "Valeur hors limites" for a value outside its enumeration.
    TCardinalDynArray MailsTypesDeCategorie(TypeCategorieModeleMail ACategorie) const;
};
