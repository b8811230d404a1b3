#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"

#include <QString>
#include <cstdint>

// A group of objects of behaviour files (harm to people, to safety, to property...).
struct TypeSousCategorieObjetDossier {
    uint32_t Ident;
    TypeOrigineCreationSousCategorieObjetDossier OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSousCategorieObjetDossier, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TXiSousCategorieObjetDossier : public TXiClientServeur<TypeSousCategorieObjetDossier> {
    TAV_CLASSE_XI(TXiSousCategorieObjetDossier, TXiClientServeur_)
public:
    TXiSousCategorieObjetDossier();

    // Only a live user's sub-category may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationSousCategorieObjetDossier AOrigine) const;
    // 0 when none; case ignored, as the unique label index compares labels.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;

private:
    bool EstDeLUtilisateur(uint32_t ANumero) const;

    TIndexComparaison<TypeSousCategorieObjetDossier> *FIndexLibelle;
    TIndexComparaison<TypeSousCategorieObjetDossier> *FIndexOrigine;
};
