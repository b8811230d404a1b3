/*
 * Describes the stored links between messages and their files, the class that reads them and its
 * factory. The base template receives each row, finds the converter and calls Transmettre with it;
 * if there is none, the rows are lost and the table reports one error after reading.
 */
#pragma once

#include "stored/contrats/ConvertisseursTablesObsoletes.h"
#include "stored/tables/NetTableObsolete.h"

#include <QString>

#include <cstdint>

// "RELATIONMESSAGEFICHIEREXTERNE", below 27: a file attached to a message, both required.
struct TypeNetRelationMessageFichierExterne {
    uint32_t Ident;
    // Both idents belong to the file read and become numbers in Transmettre.
    uint32_t IdentMessage;
    uint32_t IdentFichierExterne;
    QString Libelle;
};
// Follows the struct field by field; keep the two lists in step.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMessageFichierExterne, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMessage), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(Libelle))

class TNetRelationMessageFichierExterneAvant27
    : public TNetTableObsoleteVuz<TypeNetRelationMessageFichierExterne,
                                  IConvertisseurRelationMessageFichierExterneAvant27> {
    TAV_CLASSE(TNetRelationMessageFichierExterneAvant27, TNetViVur)
public:
    // The name given here is the one the handoff uses for its converter.
    explicit TNetRelationMessageFichierExterneAvant27(const TParametresNetXi &AParametres)
        : TNetTableObsoleteVuz(AParametres, KNomConvertisseurRelationMessageFichierExterneAvant27) {
    }

protected:
    void Transmettre(TPtr<IErreur> &AErreurs, const TypeNetRelationMessageFichierExterne &ANet,
                     IConvertisseurRelationMessageFichierExterneAvant27 &AConvertisseur) override;
};

// Stored from 25 to below 27.
struct TInstanciateurRelationMessageFichierExterneAvant27 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
