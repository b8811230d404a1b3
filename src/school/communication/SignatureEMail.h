#pragma once

#include "school/communication/SignatureEMailCP.h"
#include "school/types/GenreIndividuAuteur.h"

// The school's e-mail signatures: the shared table, with the owner referenced by the
// genre of an individual.
class TXiSignatureEMail : public TXiSignatureEMailCP {
    TAV_CLASSE_XI(TXiSignatureEMail, TXiSignatureEMailCP)
public:
    using TXiSignatureEMailCP::TXiSignatureEMailCP;

    void DeclarerReferencements() override;

    // The shared layer's: only the owner's own signatures (DefautRef 0), by name.
    using TXiSignatureEMailCP::SignaturesDeProprietaire;
    // Every signature of the owner, by name, those standing for another one included.
    TCardinalDynArray SignaturesDeProprietaire(TypeGenreIndividuAuteur AGenre,
                                               uint32_t ANumero) const;
};
