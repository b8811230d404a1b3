/*
 * Turns an e-mail category into the integer the shared look-up takes.
 */
#include "school/communication/MailType.h"

TCardinalDynArray TXiMailType::MailsTypesDeCategorie(TypeCategorieModeleMail ACategorie) const {
    return TXiMailTypeCP::MailsTypesDeCategorie(CategorieModeleMailVersEntier(ACategorie));
}
