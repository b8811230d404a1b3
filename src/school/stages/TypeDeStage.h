#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Who made a kind of internship: the user or one of the predefined kinds. Ordinals are the
// stored values.
enum TypeOrigineCreationTypeDeStage : uint8_t {
    OCTDS_Utilisateur,
    OCTDS_Pre_DomaineProfessionnel,
    OCTDS_Pre_Ouvrier,
    OCTDS_Pre_EnEntreprise
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationTypeDeStage, u"OCTDS_Utilisateur",
                          u"OCTDS_Pre_DomaineProfessionnel", u"OCTDS_Pre_Ouvrier",
                          u"OCTDS_Pre_EnEntreprise")

// A kind of internship.
struct TypeTypeDeStage {
    uint32_t Ident;
    TypeOrigineCreationTypeDeStage OrigineCreation; // each predefined kind once
    QString Libelle;                                // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTypeDeStage, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiTypeDeStage_Base : public TXiClientServeur<TypeTypeDeStage> {
    TAV_CLASSE_XI(TXiTypeDeStage_Base, TXiClientServeur_)
public:
    TXiTypeDeStage_Base();

protected:
    TIndexComparaison<TypeTypeDeStage> *FIndexLibelle; // unique
    TIndexComparaison<TypeTypeDeStage> *FIndexOrigine;
    TIndexComparaison<TypeTypeDeStage> *FIndexLibelleSansCasse;
};

class TXiTypeDeStage : public TXiTypeDeStage_Base {
    TAV_CLASSE_XI(TXiTypeDeStage, TXiTypeDeStage_Base)
public:
    TXiTypeDeStage() : FVerrouilles(*this) {}

    // False for a locked kind.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The locked kinds (the predefined ones, as they are created) follow rollbacks and are
    // emptied with the table.
    void VerrouillerTypeDeStage(uint32_t ANumero) { FVerrouilles.Add(ANumero); }
    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigine(TypeOrigineCreationTypeDeStage AOrigine) const;
    uint32_t NumeroTypeEnEntreprise() const { return NumeroDeOrigine(OCTDS_Pre_EnEntreprise); }

private:
    TEnsembleNumerosArticles FVerrouilles;
};
