/*
 * Adds the owner's reference, by number and genre, to the shared signature table and looks up an
 * owner's signatures.
 */
#include "school/communication/SignatureEMail.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

void TXiSignatureEMail::DeclarerReferencements() {
    TXiSignatureEMailCP::DeclarerReferencements();
    DeclarerReferenceAuteur(*this, u"_NumeroProprietaire"_s, u"_GenreProprietaire"_s, true);
}

TCardinalDynArray TXiSignatureEMail::SignaturesDeProprietaire(TypeGenreIndividuAuteur AGenre,
                                                              uint32_t ANumero) const {
    TypeSignatureEMailCP cle{};
    cle.GenreProprietaire_ = int32_t(AGenre);
    cle.NumeroProprietaire_ = ANumero;
    // Only the first two index fields are matched; Libelle, the third, is left free and gives the
    // order.
    return FIndexProprietaireLibelle->NumerosDeCle(&cle, 2);
}
