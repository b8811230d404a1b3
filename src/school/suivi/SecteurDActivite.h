#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Who made an activity sector: the user, or one of the predefined sectors of education.
// Ordinals are the stored values.
enum TypeOrigineCreationSecteurDActivite : uint8_t {
    OCSDA_Utilisateur,
    OCSDA_Expl_EnsAgricole,
    OCSDA_Expl_EnsGeneral,
    OCSDA_Expl_EnsTechHotelier,
    OCSDA_Expl_EnsTechIndustriel,
    OCSDA_Expl_EnsTechTertiaire
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSecteurDActivite, u"OCSDA_Utilisateur",
                          u"OCSDA_Expl_EnsAgricole", u"OCSDA_Expl_EnsGeneral",
                          u"OCSDA_Expl_EnsTechHotelier", u"OCSDA_Expl_EnsTechIndustriel",
                          u"OCSDA_Expl_EnsTechTertiaire")

// An activity sector grouping specialities.
struct TypeSecteurDActivite {
    uint32_t Ident;
    TypeOrigineCreationSecteurDActivite OrigineCreation; // each predefined origin once
    QString Libelle;                                     // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSecteurDActivite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiSecteurDActivite_Base : public TXiClientServeur<TypeSecteurDActivite> {
    TAV_CLASSE_XI(TXiSecteurDActivite_Base, TXiClientServeur_)
public:
    TXiSecteurDActivite_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeSecteurDActivite &ARecord) const = 0;

protected:
    TIndexComparaison<TypeSecteurDActivite> *FIndexLibelle; // unique
    TIndexComparaison<TypeSecteurDActivite> *FIndexOrigine;
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
    TAV_CLASSE_XI(TXiSecteurDActivite, TXiSecteurDActivite_Base)
public:
    using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;

    // Unique for a predefined origin; the user's sectors are left out.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeSecteurDActivite &ARecord) const override;
    void ValeursParDefautDe(TypeSecteurDActivite &ARecord) const override;

    // The label index, with which the specialities sort sectors.
    const TIndexComparaison<TypeSecteurDActivite> &IndexLibelle() const { return *FIndexLibelle; }
    QString GetLibelle(uint32_t ANumero) const;
};
