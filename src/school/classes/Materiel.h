#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>

#include <cstdint>
#include <span>

// Equipment that courses book, a resource of genre Materiel, in one or several copies.
struct TypeMateriel {
    uint32_t Ident;
    QString Nom; // unique
    int32_t NombreDOccurrences;
    QString Infos;
    bool EstExtrait;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMateriel, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurrences), TAV_CHAMP(Infos), TAV_CHAMP(EstExtrait))

class TXiMateriel_Base : public TXiClientServeur<TypeMateriel> {
    TAV_CLASSE_XI(TXiMateriel_Base, TXiClientServeur_)
public:
    TXiMateriel_Base();

    // The rows in name order.
    const TIndexComparaison<TypeMateriel> &IndexOrdreNom() const { return *FIndexNom; }

protected:
    TIndexComparaison<TypeMateriel> *FIndexNom;
    TIndexComparaison<TypeMateriel> *FIndexExtraitNom;
};

class TXiMateriel : public TXiMateriel_Base {
    TAV_CLASSE_XI(TXiMateriel, TXiMateriel_Base)
public:
    uint32_t MaterielDeNom(const QString &ANom) const;
    int32_t NombreMaterielsExtraits() const;
    int32_t GetNombreDOccurrences(uint32_t AMateriel) const;
    bool EstMaterielMultiple(uint32_t AMateriel) const;
    // Writes the row even when unchanged; whether the item exists.
    bool SetEstExtrait(uint32_t AMateriel, bool AValeur);
    void ExtraireTousLesMateriels();
    // With AExclusif the extraction becomes exactly the listed items; without it the listed
    // items leave it.
    void ExtraireMateriels(std::span<const uint32_t> AMateriels, bool AExclusif);
};
