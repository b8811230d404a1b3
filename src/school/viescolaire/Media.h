#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationMedia.h"

#include <QString>
#include <cstdint>

// A medium of communication with families (telephone, letter, interview...).
struct TypeMedia {
    uint32_t Ident;
    TypeOrigineCreationMedia OrigineCreation;
    uint32_t Ordre; // display order
    QString Code;
    QString Libelle; // unique for each value of Envoi
    bool Envoi;      // the medium serves for sending
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMedia, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Ordre), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Envoi))

class TXiMedia : public TXiClientServeur<TypeMedia> {
    TAV_CLASSE_XI(TXiMedia, TXiClientServeur_)
public:
    TXiMedia();

    // Only a live user's medium may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The predefined medium of that origin and flag; 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationMedia AOrigine, bool AEnvoi) const;
    // The predefined media that serve for sending.
    uint32_t NumeroMediaLettre() const;
    uint32_t NumeroMediaSMS() const;
    uint32_t NumeroMediaMail() const;
    uint32_t NumeroMediaLettreManuscrite() const;

private:
    bool EstDeLUtilisateur(uint32_t ANumero) const;

    TIndexComparaison<TypeMedia> *FIndexLibelleEnvoi;
    TIndexComparaison<TypeMedia> *FIndexOrdreLibelle;
    TIndexComparaison<TypeMedia> *FIndexEnvoiOrdreLibelle;
    // Each predefined origin once per value of Envoi; the user's media left out.
    TIndexComparaison<TypeMedia> *FIndexOrigineEnvoi;
};
